#pragma once
#include "shell/settings.h"

namespace testing_support {

// The source tree's config/settings.json, loaded once.
const shell::Settings& gameSettings();

}  // namespace testing_support
