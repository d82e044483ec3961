#pragma once
// Where authored assets come from: a folder on disk (or the browser's preloaded files).
#include <optional>
#include <string>
#include <vector>

namespace rt {

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // Paths (relative to the source, '/'-separated, sorted) of the files under `dir`
    // whose names end with `extension`, searched recursively.
    virtual std::vector<std::string> list(const std::string& dir, const std::string& extension) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual std::string describe(const std::string& path) const { return path; }
};

class DirectorySource : public AssetSource {
public:
    explicit DirectorySource(std::string root) : root_(std::move(root)) {}
    std::vector<std::string> list(const std::string& dir, const std::string& extension) const override;
    std::optional<std::string> read(const std::string& path) const override;
    std::string describe(const std::string& path) const override { return root_ + "/" + path; }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

}  // namespace rt
