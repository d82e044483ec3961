#pragma once
// The game's stores on the desktop: one JSON file per store in the user's data folder
// (SDL_GetPrefPath), or in a folder given on the command line.
#include <map>
#include <memory>
#include <string>

#include "platform/common/json_file_store.h"

namespace native {

// The user's data folder for the game (created when missing), e.g.
// ~/.local/share/escape-game/; empty if SDL cannot say.
std::string userDataFolder();

class NativeStores {
public:
    explicit NativeStores(std::string folder) : folder_(std::move(folder)) {}
    // Opens (or returns the already open) store of that name.
    rt::Store* open(const std::string& name);
    const std::string& folder() const { return folder_; }
    const std::map<std::string, std::unique_ptr<platform::JsonFileStore>>& all() const { return stores_; }

private:
    std::string folder_;
    std::map<std::string, std::unique_ptr<platform::JsonFileStore>> stores_;
};

}  // namespace native
