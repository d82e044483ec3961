// escape-driver: runs the game headless on a virtual clock, one command per line.
#include <cstring>
#include <iostream>
#include <string>

#include "platform/headless/headless_game.h"

namespace {
int usage() {
    std::cerr << "usage: escape-driver [--store DIR] [--seed N] [--settings FILE] [--assets DIR] [--strings DIR] [--root SYMBOL]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    platform::GameOptions options = platform::defaultGameOptions();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--store" && (v = value())) options.storeDir = v;
        else if (arg == "--seed" && (v = value())) options.seed = std::stoull(v);
        else if (arg == "--settings" && (v = value())) options.settingsFile = v;
        else if (arg == "--assets" && (v = value())) options.assetsDir = v;
        else if (arg == "--strings" && (v = value())) options.stringsDir = v;
        else if (arg == "--root" && (v = value())) options.rootSymbol = v;
        else return usage();
    }
    try {
        platform::HeadlessGame game(options);
        platform::Driver driver(game);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::cout << driver.run(line).dump() << std::endl;  // flushed at once
        }
    } catch (const std::exception& e) {
        std::cerr << "escape-driver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
