/*
 * Loads the game's asset library and reports everything wrong with it in one go. checkAssets
 * collects the problems from loading, validating and the room files in a single list without
 * stopping at the first, and loadAssets hands out the library only if that list stays empty,
 * throwing otherwise.
 */
#include "platform/common/asset_loading.h"

#include <stdexcept>

#include "engine/content/room_checks.h"
#include "rooms/all_rooms.h"

namespace platform {

std::vector<rt::AssetProblem> checkAssets(const rt::AssetSource& source, std::shared_ptr<rt::Library>& library) {
    std::vector<rt::AssetProblem> problems;
    library = rt::Library::load(source, problems);
    for (auto& p : library->validate()) problems.push_back(std::move(p));
    rooms::registerBehaviours();  // the room files name them
    for (auto& p : engine::checkRoomFiles(*library)) problems.push_back(std::move(p));
    return problems;
}

std::shared_ptr<rt::Library> loadAssets(const std::string& assetsDir) {
    rt::DirectorySource source(assetsDir);
    std::shared_ptr<rt::Library> library;
    std::vector<rt::AssetProblem> problems = checkAssets(source, library);
    // A folder without symbols may raise no problem by itself, so one is added to make the load
    // fail.
    if (library->symbols().empty() && problems.empty())
        problems.push_back({assetsDir, "", "holds no symbols (is this the assets folder?)"});
    if (problems.empty()) return library;
    std::string message = "the game's assets are broken (" + std::to_string(problems.size()) + " problem" +
                          (problems.size() == 1 ? "" : "s") + "):";
    for (const auto& p : problems) message += "\n  " + p.text();
    throw std::runtime_error(message);
}

}  // namespace platform
