/*
 * Asks SDL for the per-user folder, copies and frees its string, and strips trailing slashes from
 * the copy.
 */
#include "platform/sdl/user_data_folder.h"

#include <SDL2/SDL.h>

namespace native {

std::string userDataFolder() {
    char* path = SDL_GetPrefPath("", "escape-game");
    if (!path) return {};
    std::string out = path;
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace native
