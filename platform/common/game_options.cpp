/*
 * Fills in the options a backend starts with and changes them one flag at a time.
 * defaultGameOptions() takes each path from the environment or from under the source directory;
 * setGameOption() overwrites single fields, so flags applied after the defaults win.
 */
#include "platform/common/game_options.h"

#include <cstdlib>
#include <stdexcept>

#ifndef ESCAPE_SOURCE_DIR
#define ESCAPE_SOURCE_DIR "."
#endif

namespace platform {

namespace {
std::string fromEnv(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v ? std::string(v) : fallback;
}
}  // namespace

GameOptions defaultGameOptions() {
    GameOptions o;
    o.assetsDir = fromEnv("ESCAPE_ASSETS", std::string(ESCAPE_SOURCE_DIR) + "/assets");
    o.stringsDir = fromEnv("ESCAPE_STRINGS", std::string(ESCAPE_SOURCE_DIR) + "/strings");
    o.settingsFile = fromEnv("ESCAPE_SETTINGS", std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json");
    return o;
}

bool setGameOption(GameOptions& o, const std::string& flag, const std::string& value) {
    if (flag == "--store") o.storeDir = value;
    else if (flag == "--settings") o.settingsFile = value;
    else if (flag == "--assets") o.assetsDir = value;
    else if (flag == "--strings") o.stringsDir = value;
    else if (flag == "--root") o.rootSymbol = value;
    else if (flag == "--seed") {
        std::size_t used = 0;
        unsigned long long seed = 0;
        try {
            seed = std::stoull(value, &used);
        } catch (const std::exception&) {
            // Text without digits and numbers too large for unsigned long long both end here; 0
            // never equals the size of a non-empty value.
            used = 0;
        }
        // stoull stops quietly at the first character it cannot use: "12x" gives used = 2 against
        // a size of 3 and is refused.
        if (value.empty() || used != value.size() || value[0] == '-')
            throw std::invalid_argument("--seed takes a whole number, not '" + value + "'");
        o.seed = seed;
    } else {
        return false;
    }
    return true;
}

}  // namespace platform
