#pragma once
// The services' calls, in order, with their arguments: what the driver's "calls" command
// reports. A live game keeps none (its log would only grow); the headless game and the
// browser's test build keep every call.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace platform {

class CallLog {
public:
    enum class Keeping { Every, None };
    explicit CallLog(Keeping keeping = Keeping::Every) : keeping_(keeping) {}

    void record(std::string service, std::string call, nlohmann::json args = nlohmann::json::array());
    // Everything recorded since the last take().
    nlohmann::json take();
    const std::vector<nlohmann::json>& all() const { return all_; }
    bool keeps() const { return keeping_ == Keeping::Every; }

private:
    Keeping keeping_;
    std::vector<nlohmann::json> all_;
    std::size_t taken_ = 0;
};

}  // namespace platform
