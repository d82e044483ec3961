// escape-driver: runs the game headless on a virtual clock, one command per line.
#include <cstring>
#include <iostream>
#include <string>

#include "platform/common/driver.h"
#include "platform/common/game_host.h"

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
        // The value is taken before the option's name is looked at, so options only come in pairs:
        // with `--seed 7`, i goes from 1 to 2 here and the loop's ++i lands on 3. A last argument
        // without a partner gives null and ends in the usage text.
        const char* v = value();
        try {
            if (!v || !platform::setGameOption(options, arg, v)) return usage();
        } catch (const std::invalid_argument& e) {
            std::cerr << "escape-driver: " << e.what() << "\n";
            return usage();
        }
    }
    try {
        // Built inside the try because loading the assets can throw: that ends the program with
        // status 1, while bad arguments end it with status 2.
        platform::HeadlessGame game(options);
        platform::Driver driver(game);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::cout << platform::Driver::line(driver.run(line)) << std::endl;  // flushed at once
        }
    } catch (const std::exception& e) {
        std::cerr << "escape-driver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
