#pragma once
// Number families: elements such as "stobj12" or "hit3" carry their number in their name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The decimal number that follows the first `prefixLength` characters of `name`,
// or nothing when the rest is empty or not all digits.
std::optional<int> numberAfterPrefix(std::string_view name, std::size_t prefixLength);

// Splits "panel4.obj4" into {"panel4", "obj4"}; empty parts are dropped.
std::vector<std::string> splitPath(std::string_view path);

}  // namespace rt
