// shell-snapshot: escape-snapshot with stand-in rooms (a tap on `door` finishes a room), so
// that a script can reach and draw every shell screen before the real rooms exist.
// Usage: shell-snapshot [--lang CODE] [--store DIR] < script with driver commands and
// 'snap FILE.png' lines.
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>

#include <iostream>
#include <string>

#include "tests/support/stand_in_rooms.h"
#include "platform/common/driver.h"
#include "platform/common/game_host.h"
#include "platform/sdl/offscreen_renderer.h"

int main(int argc, char** argv) {
    platform::GameOptions options = platform::defaultGameOptions();
    std::string language;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--lang") language = argv[i + 1];
        else if (arg == "--store") options.storeDir = argv[i + 1];
        else {
            std::cerr << "usage: shell-snapshot [--lang CODE] [--store DIR] < script\n";
            return 2;
        }
    }
    int status = 0;
    try {
        platform::HeadlessGame game(options);
        testing_support::registerStandInRooms();
        if (!language.empty()) game.stage().setLanguage(language);
        platform::Driver driver(game);
        native::OffscreenRenderer renderer(options.assetsDir, 1200, 700);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (line.rfind("snap ", 0) == 0) {
                renderer.draw(game.stage());
                if (!renderer.save(line.substr(5))) status = 1;
                continue;
            }
            nlohmann::json answer = driver.run(line);
            if (answer.contains("error")) {
                std::cerr << "shell-snapshot: " << line << ": " << answer["error"].get<std::string>() << "\n";
                status = 3;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "shell-snapshot: " << e.what() << "\n";
        return 1;
    }
    SDL_Quit();
    return status;
}
