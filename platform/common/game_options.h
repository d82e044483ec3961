#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Where a backend finds the game's files, and how it runs it.
struct GameOptions {
    std::string assetsDir;    // holds symbols/, art/, sound/, requires/
    std::string stringsDir;   // the 33 string tables
    std::string settingsFile; // config/settings.json
    std::string storeDir;     // where stores live; empty = in memory only
    std::optional<uint64_t> seed;
    // Show this symbol alone instead of the game (runtime tests and asset previews).
    std::string rootSymbol;
};

// Default locations: next to the executable's source tree as configured at build time,
// overridable by the environment (ESCAPE_ASSETS, ESCAPE_STRINGS, ESCAPE_SETTINGS).
GameOptions defaultGameOptions();

// The command-line options every backend shares: --store, --seed, --settings, --assets,
// --strings, --root. Sets the one named by `flag` and returns true; false when `flag` is not
// one of them. Throws std::invalid_argument for a seed that is not a whole number.
bool setGameOption(GameOptions& options, const std::string& flag, const std::string& value);

}  // namespace platform
