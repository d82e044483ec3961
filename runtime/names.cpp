/*
 * Parses the parts of element names, a trailing number or a dotted path, in pure functions that
 * share no state.
 */
#include "runtime/names.h"

#include <charconv>

namespace rt {

std::optional<int> numberAfterPrefix(std::string_view name, std::size_t prefixLength) {
    if (name.size() <= prefixLength) return std::nullopt;
    std::string_view digits = name.substr(prefixLength);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trailing text and numbers too large for int both end here: with prefix length 3, "hit3"
    // gives 3 but "hit3b" gives nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.front() == '-' || digits.front() == '+') return std::nullopt;
    return value;
}

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        if (dot > start) parts.emplace_back(path.substr(start, dot - start));
        // After the last part this passes path.size(), which ends the loop.
        start = dot + 1;
    }
    return parts;
}

}  // namespace rt
