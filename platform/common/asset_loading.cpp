#include "platform/common/asset_loading.h"

#include <stdexcept>

namespace platform {

std::shared_ptr<rt::Library> loadAssets(const std::string& assetsDir) {
    rt::DirectorySource source(assetsDir);
    std::vector<rt::AssetProblem> problems;
    auto library = rt::Library::load(source, problems);
    for (auto& p : library->validate()) problems.push_back(std::move(p));
    if (library->symbols().empty() && problems.empty())
        problems.push_back({assetsDir, "", "holds no symbols (is this the assets folder?)"});
    if (problems.empty()) return library;
    std::string message = "the game's assets are broken (" + std::to_string(problems.size()) + " problem" +
                          (problems.size() == 1 ? "" : "s") + "):";
    for (const auto& p : problems) message += "\n  " + p.text();
    throw std::runtime_error(message);
}

}  // namespace platform
