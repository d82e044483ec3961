/*
 * Lists and reads files below root_, with paths relative to it, so a listed path can go straight
 * to read.
 */
#include "runtime/asset_source.h"

#include "runtime/text_file.h"

#include <algorithm>
#include <filesystem>

namespace rt {

namespace fs = std::filesystem;

std::vector<std::string> DirectorySource::list(const std::string& dir, const std::string& extension) const {
    std::vector<std::string> out;
    fs::path base = fs::path(root_) / dir;
    std::error_code ec;
    // A missing folder gives an empty list; the error code keeps this check from throwing.
    if (!fs::is_directory(base, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // The length test comes first, as the subtraction would wrap for names shorter than the
        // extension.
        if (name.size() < extension.size() || name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        out.push_back(fs::relative(it->path(), root_, ec).generic_string());
    }
    // Directory iteration has no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> DirectorySource::read(const std::string& path) const {
    return readWholeFile((fs::path(root_) / path).string());
}

}  // namespace rt
