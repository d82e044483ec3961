/*
 * Appends service calls to a growing list and hands them out in batches, with a cursor marking
 * what take() has already returned.
 */
#include "platform/common/call_log.h"

namespace platform {

void CallLog::record(std::string service, std::string call, nlohmann::json args) {
    if (!keeps()) return;
    all_.push_back({{"service", std::move(service)}, {"call", std::move(call)}, {"args", std::move(args)}});
}

nlohmann::json CallLog::take() {
    nlohmann::json out = nlohmann::json::array();
    for (; taken_ < all_.size(); ++taken_) out.push_back(all_[taken_]);
    return out;
}

}  // namespace platform
