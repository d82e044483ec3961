#include "platform/common/game_options.h"

#include <cstdlib>

#ifndef ESCAPE_SOURCE_DIR
#define ESCAPE_SOURCE_DIR "."
#endif

namespace platform {

namespace {
std::string fromEnv(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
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

}  // namespace platform
