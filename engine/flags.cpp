/*
 * Tests several flags at once through has() and builds lists of numbered names to test.
 */
#include "engine/flags.h"

#include <algorithm>

namespace engine {

bool Flags::allOf(const std::vector<std::string>& names) const {
    return std::all_of(names.begin(), names.end(), [this](const std::string& n) { return has(n); });
}

// False for an empty list, unlike allOf.
bool Flags::anyOf(const std::vector<std::string>& names) const {
    return std::any_of(names.begin(), names.end(), [this](const std::string& n) { return has(n); });
}

// Includes both ends; empty if last is below first.
std::vector<std::string> flag::range(const std::string& family, int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(family + std::to_string(n));
    return out;
}

}  // namespace engine
