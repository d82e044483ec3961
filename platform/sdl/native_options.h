#pragma once
// Command line of the desktop game.
#include <optional>
#include <string>
#include <vector>

#include "platform/common/game_options.h"

namespace native {

struct NativeOptions {
    platform::GameOptions game;
    bool fullscreen = false;
    int width = 0, height = 0;              // window size; 0 = the stage's
    std::optional<double> exitAfterMs;      // quit by itself (tests)
    std::string reportFile;                 // at exit: frames presented, screen, why it ended
    std::string language;                   // text language override, e.g. "AR"
};

// Parses the arguments (without the program name). Returns nothing and sets `error` on a
// bad command line.
std::optional<NativeOptions> parseNativeOptions(const std::vector<std::string>& args, std::string& error);
const char* nativeUsage();

}  // namespace native
