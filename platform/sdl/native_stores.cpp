/*
 * Finds the user's data folder and opens stores on first request; later requests for a name return
 * the same object, which NativeStores owns.
 */
#include "platform/sdl/native_stores.h"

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

rt::Store* NativeStores::open(const std::string& name) {
    auto& slot = stores_[name];
    if (!slot) slot = std::make_unique<platform::JsonFileStore>(folder_, name);
    return slot.get();
}

}  // namespace native
