/*
 * Turns the command line into NativeOptions, starting from the common defaults. Options of the
 * desktop game are matched here, and the remaining ones go to platform::setGameOption with their
 * value; the first problem ends parsing with a message in error.
 */
#include "platform/sdl/native_options.h"

#include <cstdio>
#include <stdexcept>

namespace native {

const char* nativeUsage() {
    return "usage: escape-game [--fullscreen] [--window WxH] [--store DIR] [--seed N] [--settings FILE]\n"
           "                   [--assets DIR] [--strings DIR] [--root SYMBOL] [--lang CODE]\n"
           "                   [--exit-after-ms MS] [--report FILE]\n";
}

std::optional<NativeOptions> parseNativeOptions(const std::vector<std::string>& args, std::string& error) {
    NativeOptions o;
    o.game = platform::defaultGameOptions();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it as an option; arg still refers to
        // the option itself.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < args.size()) return args[++i];
            error = arg + " needs a value";
            return std::nullopt;
        };
        try {
            if (arg == "--fullscreen") { o.fullscreen = true; continue; }
            std::optional<std::string> v;
            // A missing value makes the condition false, and the chain falls through to the last
            // branch, which fails too.
            if (arg == "--lang" && (v = value())) o.language = *v;
            else if (arg == "--report" && (v = value())) o.reportFile = *v;
            else if (arg == "--exit-after-ms" && (v = value())) o.exitAfterMs = std::stod(*v);
            else if (arg == "--window" && (v = value())) {
                if (std::sscanf(v->c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) {
                    error = "--window takes WIDTHxHEIGHT, e.g. 1200x700";
                    return std::nullopt;
                }
            } else if (!arg.starts_with("--") || arg == "--" || !(v = value()) || !platform::setGameOption(o.game, arg, *v)) {
                // Keeps the more exact "needs a value" message if there is one.
                if (error.empty()) error = "unknown option " + arg;
                return std::nullopt;
            }
        } catch (const std::exception&) {
            // Reached, for example, when std::stod finds no number.
            error = "bad value for " + arg;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace native
