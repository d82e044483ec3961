#pragma once
// The scripted driver: one command in, one JSON answer out (see docs/driver.md).
#include <nlohmann/json.hpp>

#include <string>

#include "platform/headless/headless_game.h"

namespace platform {

class Driver {
public:
    explicit Driver(HeadlessGame& game) : game_(game) {}
    // Runs one command line and returns its answer; a bad command answers {"error": ...}.
    nlohmann::json run(const std::string& line);

private:
    rt::Element* resolve(const std::string& path) const;
    nlohmann::json describe(rt::Element& e) const;
    nlohmann::json tap(const std::string& path);
    nlohmann::json inspect(const std::string& what) const;
    nlohmann::json store() const;

    HeadlessGame& game_;
};

}  // namespace platform
