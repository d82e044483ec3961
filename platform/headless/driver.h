#pragma once
// The scripted driver: one command in, one JSON answer out (see docs/driver.md).
#include <nlohmann/json.hpp>

#include <string>

#include <map>

#include "runtime/app.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace platform {

// What the driver works on: any backend that runs the game can offer it (the headless
// game does; the browser build does for its test hook).
class DriverTarget {
public:
    virtual ~DriverTarget() = default;
    virtual rt::Stage& stage() = 0;
    virtual rt::App& app() = 0;
    // Every service call since the last take, in order.
    virtual nlohmann::json takeCalls() = 0;
    virtual std::map<std::string, const rt::Store*> openStores() const = 0;
    // The advertising and rating services' side of the conversation.
    virtual void advertShown() {}
    virtual void advertHidden() {}
    virtual void setRated() {}
};

class Driver {
public:
    explicit Driver(DriverTarget& game) : game_(game) {}
    // Runs one command line and returns its answer; a bad command answers {"error": ...}.
    nlohmann::json run(const std::string& line);

private:
    rt::Element* resolve(const std::string& path) const;
    nlohmann::json describe(rt::Element& e) const;
    nlohmann::json tap(const std::string& path);
    nlohmann::json inspect(const std::string& what) const;
    nlohmann::json store() const;

    DriverTarget& game_;
};

}  // namespace platform
