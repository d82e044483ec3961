#pragma once
// The scripted driver: one command in, one JSON answer out (see docs/driver.md).
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/common/driver_target.h"

namespace platform {

// How far one command may move the virtual clock, and where the clock ends. A wait runs
// every timer due on the way, so a wait of years would not answer for hours.
struct ClockLimits {
    static constexpr double kDayMs = 24 * 60 * 60 * 1000.0;
    double longestWaitMs = kDayMs;           // one `wait` or `ticks`: a day of game time
    double latestTimeMs = 10 * 365 * kDayMs;  // the clock goes no further: ten years
};

class Driver {
public:
    explicit Driver(DriverTarget& game, ClockLimits limits = {}) : game_(game), limits_(limits) {}
    // Runs one command line and returns its answer; a bad command answers {"error": ...}.
    nlohmann::json run(const std::string& line);

    // An answer as one line of text (texts that are not UTF-8 are mended, never thrown on).
    static std::string line(const nlohmann::json& answer);

private:
    using Arguments = std::istringstream;
    using Command = nlohmann::json (Driver::*)(const std::string& name, Arguments& args);
    static const std::map<std::string, Command>& commands();

    // The commands, by what they do.
    nlohmann::json wait(const std::string& name, Arguments& args);
    nlohmann::json ticks(const std::string& name, Arguments& args);
    nlohmann::json tap(const std::string& name, Arguments& args);
    nlohmann::json pressOrRelease(const std::string& name, Arguments& args);
    nlohmann::json pointerAt(const std::string& name, Arguments& args);
    nlohmann::json key(const std::string& name, Arguments& args);
    nlohmann::json activity(const std::string& name, Arguments& args);
    nlohmann::json get(const std::string& name, Arguments& args);
    nlohmann::json find(const std::string& name, Arguments& args);
    nlohmann::json inspect(const std::string& name, Arguments& args);
    nlohmann::json store(const std::string& name, Arguments& args);
    nlohmann::json calls(const std::string& name, Arguments& args);
    nlohmann::json revision(const std::string& name, Arguments& args);
    nlohmann::json time(const std::string& name, Arguments& args);
    nlohmann::json advert(const std::string& name, Arguments& args);
    nlohmann::json rated(const std::string& name, Arguments& args);

    // Moves the clock on by `ms`, within the limits.
    nlohmann::json advance(double ms, const std::string& what);
    // The centre of the hit area of the element named next, when a player could touch it
    // there; else the error to answer.
    std::optional<nlohmann::json> touchPoint(Arguments& args, rt::Point& at) const;
    rt::Element* resolve(const std::string& path) const;
    nlohmann::json describe(rt::Element& e) const;
    nlohmann::json pressed() const;

    DriverTarget& game_;
    ClockLimits limits_;
};

}  // namespace platform
