#pragma once
// The game as a platform backend runs it: started once on a stage with its services,
// then driven by the stage's events. Backends and the driver see nothing else of it.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace rt {

class App {
public:
    virtual ~App() = default;
    virtual void start() = 0;
    // What the scripted driver may ask: "screen", "view", "flags", "shell".
    // Nothing = this app has no such thing.
    virtual std::optional<nlohmann::json> inspect(const std::string& /*what*/) const { return std::nullopt; }
    // True once the game asked to exit.
    virtual bool exited() const { return false; }
};

}  // namespace rt
