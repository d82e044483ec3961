#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "runtime/app.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace platform {

// What the driver works on: any backend that runs the game can offer it (the headless
// game does; the browser's test build does for its test hook).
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

}  // namespace platform
