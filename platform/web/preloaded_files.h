#pragma once
// The game's files as the page preloads them into its in-memory file system. Each file
// system call crosses into JavaScript here, so reading takes one sized read per file, and
// listing walks the folders once without resolving every path again (the general version
// of both costs the page a tenth of a second at start).
#include <memory>
#include <optional>
#include <string>

#include "runtime/asset_source.h"
#include "runtime/library.h"

namespace platform {

class PreloadedFiles : public rt::DirectorySource {
public:
    using rt::DirectorySource::DirectorySource;
    std::vector<std::string> list(const std::string& dir, const std::string& extension) const override;
    std::optional<std::string> read(const std::string& path) const override;
};


// Loads and validates the assets under `folder`, as loadAssets does on the desktop: a
// broken set throws one std::runtime_error that lists every problem.
std::shared_ptr<rt::Library> loadPreloadedAssets(const std::string& folder);

}  // namespace platform
