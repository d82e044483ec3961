// escape-game: the desktop game.
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>

#include <iostream>

#include "platform/sdl/native_game.h"

// Parses the command line, runs the game and turns the outcome into an exit status: 0 after a
// normal end, 2 for bad arguments, 3 without a display, 1 for another exception, with failures
// explained on standard error.
int main(int argc, char** argv) {
    std::string error;
    auto options = native::parseNativeOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "escape-game: " << error << "\n" << native::nativeUsage();
        return 2;
    }
    int status = 0;
    try {
        native::NativeGame game(*options);
        game.run();
    } catch (const native::NoDisplay& e) {
        std::cerr << "escape-game: " << e.what() << "\n";
        status = 3;
    } catch (const std::exception& e) {
        std::cerr << "escape-game: " << e.what() << "\n";
        status = 1;
    }
    SDL_Quit();
    return status;
}
