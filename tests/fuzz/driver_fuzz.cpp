// The driver's command lines: each input is a script of up to 64 lines, run on a fresh
// headless game (in-memory stores, a fixed seed) through Driver::run; every answer must be
// JSON that can be written out. Waits and tick counts are kept to what a fuzzing round can
// afford (at most a minute of virtual time in all); other lines go as they are.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/common/driver.h"
#include "platform/common/game_host.h"

namespace {

constexpr int kMostLines = 64;
constexpr double kMostVirtualMs = 60000;

// The virtual time a line asks for, as far as this harness can tell (0 for other lines).
double virtualMs(const std::string& line) {
    std::istringstream words(line);
    std::string command, amount;
    words >> command >> amount;
    if (command != "wait" && command != "ticks") return 0;
    char* end = nullptr;
    double n = std::strtod(amount.c_str(), &end);
    if (end == amount.c_str()) return 0;  // not a number: the driver answers an error
    if (!std::isfinite(n)) return kMostVirtualMs + 1;
    return command == "wait" ? n : n * 1000.0 / 30;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const platform::GameOptions options = [] {
        platform::GameOptions o = platform::defaultGameOptions();
        o.seed = 1;
        return o;
    }();
    platform::HeadlessGame game(options);
    platform::Driver driver(game);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    double spent = 0;
    for (int n = 0; n < kMostLines && std::getline(script, line); ++n) {
        double ms = virtualMs(line);
        if (std::abs(ms) + spent > kMostVirtualMs) continue;
        spent += std::abs(ms);
        driver.run(line).dump();
    }
    return 0;
}
