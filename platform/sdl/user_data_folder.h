#pragma once
// Where the desktop game keeps its records: one JSON file per store in the user's data
// folder (SDL_GetPrefPath), unless a folder is given on the command line.
#include <string>

namespace native {

// The user's data folder for the game (created when missing), e.g.
// ~/.local/share/escape-game/; empty if SDL cannot say.
std::string userDataFolder();

}  // namespace native
