/*
 * Finds an up-to-date PNG for a picture. png() gets the place in the cache from cachedPath(),
 * compares the two files' times and calls rasterize() only when the PNG is absent or older than
 * its SVG. A failure prints one message per path, remembered in reported_, but the work is tried
 * again at the next call.
 */
#include "platform/sdl/art_files.h"

#include <filesystem>
#include <functional>
#include <iostream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef ESCAPE_ART_CACHE
#define ESCAPE_ART_CACHE "art-cache"
#endif
#ifndef ESCAPE_SOURCE_DIR
#define ESCAPE_SOURCE_DIR "."
#endif

extern char** environ;

namespace native {

namespace fs = std::filesystem;

ArtFiles::ArtFiles(std::string assetsDir) : ArtFiles(std::move(assetsDir), ESCAPE_ART_CACHE, ESCAPE_SOURCE_DIR) {}

ArtFiles::ArtFiles(std::string assetsDir, std::string cacheDir, std::string sourceDir)
    : assetsDir_(std::move(assetsDir)), cacheDir_(std::move(cacheDir)), sourceDir_(std::move(sourceDir)) {}

std::string ArtFiles::cachedPath(const std::string& svg, int zoom) const {
    std::error_code ec;
    fs::path file = fs::weakly_canonical(svg, ec);
    fs::path source = fs::weakly_canonical(sourceDir_, ec);
    fs::path relative = file.lexically_relative(source);
    fs::path out;
    // A relative path that starts with ".." would climb out of the cache folder, and an empty one
    // means the two paths have no common root; both take the other branch.
    if (!relative.empty() && *relative.begin() != "..") {
        out = fs::path(cacheDir_) / relative;
    } else {
        // Outside the source tree: keyed by the folder it is in.
        out = fs::path(cacheDir_) / "elsewhere" / std::to_string(std::hash<std::string>{}(file.parent_path().string())) /
              file.filename();
    }
    std::string name = out.stem().string() + (zoom == kZoom ? "" : "@" + std::to_string(zoom)) + ".png";
    return (out.parent_path() / name).string();
}

std::optional<std::string> ArtFiles::png(const rt::ArtDef& art, int zoom) {
    std::string svg = (fs::path(assetsDir_) / art.file).string();
    std::string png = cachedPath(svg, zoom);
    std::error_code ec;
    auto svgTime = fs::last_write_time(svg, ec);
    if (ec) {
        if (reported_.insert(svg).second) std::cerr << "picture " << svg << " cannot be read\n";
        return std::nullopt;
    }
    auto pngTime = fs::last_write_time(png, ec);
    // An error here normally means the PNG is not there yet, so it leads to rasterizing instead of
    // a message. Equal times count as fresh.
    if (!ec && pngTime >= svgTime) return png;
    if (rasterize(svg, png, zoom)) return png;
    if (reported_.insert(png).second) std::cerr << "picture " << svg << " could not be rasterized at " << zoom << "x with rsvg-convert\n";
    return std::nullopt;
}

bool rasterize(const std::string& svg, const std::string& png, int zoom) {
    std::error_code ec;
    fs::create_directories(fs::path(png).parent_path(), ec);
    // The converter writes beside the final file, under a name with the process id, and the rename
    // follows only after exit status 0. Nobody opens a half-written PNG, and two processes at work
    // on the same picture do not share a temporary file.
    std::string temp = png + ".part" + std::to_string(::getpid());
    std::string zoomText = std::to_string(zoom);
    const char* args[] = {"rsvg-convert", "-z", zoomText.c_str(), "-o", temp.c_str(), svg.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, const_cast<char* const*>(args), environ) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only that case is waited for
    // again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ok) fs::rename(temp, png, ec);
    if (!ok || ec) fs::remove(temp, ec);
    return ok && !ec;
}

}  // namespace native
