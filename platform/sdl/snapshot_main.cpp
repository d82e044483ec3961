// escape-snapshot: runs a driver command script on the headless game, then draws the
// display offscreen with the desktop renderer and writes a PNG (see docs/snapshot.md).
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/common/driver.h"
#include "platform/common/game_host.h"
#include "platform/sdl/offscreen_renderer.h"

namespace {
// Returns 2, which main passes on as the exit status for a bad command line.
int usage() {
    std::cerr << "usage: escape-snapshot [--out FILE.png] [--size WxH] [--lang CODE] [--quiet]\n"
                 "                       [--store DIR] [--seed N] [--settings FILE] [--assets DIR] [--strings DIR] [--root SYMBOL]\n"
                 "       < driver commands, and 'snap FILE.png' lines for pictures on the way\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    platform::GameOptions options = platform::defaultGameOptions();
    std::string out, language;
    int width = 1200, height = 700;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, or gives null when the option is the last
        // word. The null fails the option's own test, and the chain then ends in usage.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--quiet") quiet = true;
        else if (arg == "--out" && (v = value())) out = v;
        else if (arg == "--lang" && (v = value())) language = v;
        else if (arg == "--size" && (v = value())) {
            if (std::sscanf(v, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return usage();
        } else {
            try {
                // Options not known here go to the shared game options; an unknown name or a
                // rejected value ends in usage.
                if (!(v = value()) || !platform::setGameOption(options, arg, v)) return usage();
            } catch (const std::invalid_argument&) {
                return usage();
            }
        }
    }
    // The exit status: 0 when all went well, 1 when a picture could not be saved or an exception
    // ended the run, 3 when a driver command answered with an error.
    int status = 0;
    try {
        platform::HeadlessGame game(options);
        if (!language.empty()) game.stage().setLanguage(language);
        platform::Driver driver(game);
        native::OffscreenRenderer renderer(options.assetsDir, width, height);
        // Draws the stage as it is at this moment, so each snap shows the effect of the commands
        // before it. A failed save does not stop the script.
        auto snap = [&](const std::string& file) {
            renderer.draw(game.stage());
            if (!renderer.save(file)) status = 1;
        };
        std::string line;
        while (std::getline(std::cin, line)) {
            // Blank lines and lines starting with # are skipped without an answer.
            if (line.empty() || line[0] == '#') continue;
            // Snap lines are handled here and do not reach the driver; the file name is all that
            // follows the five characters of the prefix.
            if (line.rfind("snap ", 0) == 0) {
                snap(line.substr(5));
                // The endl flushes, so a program reading through a pipe gets each answer before it
                // sends the next command.
                if (!quiet) std::cout << nlohmann::json{{"snap", line.substr(5)}}.dump() << std::endl;
                continue;
            }
            nlohmann::json answer = driver.run(line);
            if (answer.contains("error")) {
                std::cerr << "escape-snapshot: " << line << ": " << answer["error"].get<std::string>() << "\n";
                // A command error does not replace a failed picture's 1, though a later failed
                // picture does replace a 3.
                if (status == 0) status = 3;
            }
            if (!quiet) std::cout << answer.dump() << std::endl;
        }
        // The --out picture is taken last, after the input has ended.
        if (!out.empty()) snap(out);
    } catch (const std::exception& e) {
        std::cerr << "escape-snapshot: " << e.what() << "\n";
        return 1;
    }
    SDL_Quit();
    return status;
}
