// The browser game's entry points: main() starts the game from the preloaded files, and
// the page calls the escape_* functions for every frame and event.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/web/js_bridge.h"
#include "platform/web/page_fonts.h"
#include "platform/web/test_hook.h"
#include "platform/web/web_game.h"

namespace {

// Where the build preloads the game's files (see CMakeLists.txt).
const std::string kFiles = "/game";

std::unique_ptr<platform::WebGame> game;

// A folder below the preloaded files, or nothing for anything that climbs out of them.
bool isPlainRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

platform::GameOptions optionsFrom(int argc, char** argv) {
    platform::GameOptions options;
    options.assetsDir = kFiles + "/assets";
    options.stringsDir = kFiles + "/strings";
    options.settingsFile = kFiles + "/config/settings.json";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--root") options.rootSymbol = value;
        else if (name == "--assets" && isPlainRelativePath(value)) options.assetsDir = kFiles + "/" + value;
        else if (name == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        platform::sendPageFonts(platform::readPageFonts(kFiles + "/fonts.json"));
        game = std::make_unique<platform::WebGame>(optionsFrom(argc, argv), platform::test_hook::callKeeping());
        game->startClock(emscripten_get_now());
        platform::test_hook::attach(*game);
    } catch (const std::exception& e) {
        js_game_failed(e.what());
        return 1;
    }
    js_game_started();
    return 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void escape_frame(double nowMs) {
    if (game) game->frame(nowMs);
}

EMSCRIPTEN_KEEPALIVE void escape_pointer(int event, double x, double y) {
    if (game) game->pointer(static_cast<platform::PointerEvent>(event), x, y);
}

EMSCRIPTEN_KEEPALIVE int escape_back() { return game && game->back() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void escape_visibility(int visible, double nowMs) {
    if (game) game->setVisible(visible != 0, nowMs);
}

}  // extern "C"
