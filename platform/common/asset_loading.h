#pragma once
#include <memory>
#include <string>

#include "runtime/library.h"

namespace platform {

// Loads and validates the asset set in `assetsDir`. A broken set throws one
// std::runtime_error whose message lists every problem (file, element, what is wrong).
std::shared_ptr<rt::Library> loadAssets(const std::string& assetsDir);

}  // namespace platform
