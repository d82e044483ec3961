/*
 * A function-local static: the first call reads the JSON, later calls share that object.
 */
#include "tests/support/game_settings.h"

namespace testing_support {

const shell::Settings& gameSettings() {
    static const shell::Settings settings = shell::Settings::load(std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json");
    return settings;
}

}  // namespace testing_support
