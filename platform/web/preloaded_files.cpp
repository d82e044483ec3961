/*
 * Lists and reads the game's files below a root folder and builds the library from them.
 * loadPreloadedAssets() gathers the problems from loading and from validation in one list, and
 * returns the library only if that list is empty.
 */
#include "platform/web/preloaded_files.h"

#include "runtime/text_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

std::vector<std::string> PreloadedFiles::list(const std::string& dir, const std::string& extension) const {
    std::vector<std::string> out;
    std::error_code ec;
    const std::string base = root() + "/" + dir;
    if (!fs::is_directory(base, ec)) return out;
    // Cuts the root and its slash: with root "/data" the prefix is 6, and "/data/art/a.svg"
    // becomes "art/a.svg".
    const std::size_t prefix = root().size() + 1;
    // The error-code overloads end the walk at a failing step instead of throwing; what was found
    // until then is still returned.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().generic_string();
        bool matches = path.size() >= extension.size() + prefix &&
                       path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
        if (matches && it->is_regular_file(ec)) out.push_back(path.substr(prefix));
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> PreloadedFiles::read(const std::string& path) const { return rt::readWholeFile(root() + "/" + path); }


std::shared_ptr<rt::Library> loadPreloadedAssets(const std::string& folder) {
    PreloadedFiles source(folder);
    std::vector<rt::AssetProblem> problems;
    auto library = rt::Library::load(source, problems);
    for (auto& p : library->validate()) problems.push_back(std::move(p));
    // An empty library counts as a problem only when nothing else has been reported.
    if (library->symbols().empty() && problems.empty()) problems.push_back({folder, "", "holds no symbols"});
    if (problems.empty()) return library;
    std::string message = "the game's assets are broken (" + std::to_string(problems.size()) + " problem" +
                          (problems.size() == 1 ? "" : "s") + "):";
    for (const auto& p : problems) message += "\n  " + p.text();
    throw std::runtime_error(message);
}

}  // namespace platform
