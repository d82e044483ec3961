#pragma once
// Where the rasters of each SVG picture are: at twice its size, and at its size for
// windows that need no more. The build rasterizes every picture of the game and the test
// fixtures (tools/art/art.cmake) into a cache that mirrors the source tree ("x.png" at 2x,
// "x@1.png" at 1x); a picture the build did not see, or whose SVG is newer, is rasterized
// on first use with the same command (rsvg-convert, run directly, never through a shell).
#include <optional>
#include <set>
#include <string>

#include "runtime/symbol.h"

namespace native {

class ArtFiles {
public:
    static constexpr int kZoom = 2;

    // Default folders: ESCAPE_ART_CACHE and ESCAPE_SOURCE_DIR as configured.
    explicit ArtFiles(std::string assetsDir);
    ArtFiles(std::string assetsDir, std::string cacheDir, std::string sourceDir);

    // Path of the picture's PNG at `zoom` (2 or 1), or nothing (reported once on standard error).
    std::optional<std::string> png(const rt::ArtDef& art, int zoom = kZoom);
    // Where the PNG of an SVG file at `zoom` lives in the cache.
    std::string cachedPath(const std::string& svg, int zoom = kZoom) const;

private:
    std::string assetsDir_, cacheDir_, sourceDir_;
    std::set<std::string> reported_;
};

// Runs rsvg-convert on `svg` into `png` at `zoom`; false when it failed.
bool rasterize(const std::string& svg, const std::string& png, int zoom);

}  // namespace native
