#pragma once
// Code points of UTF-8 text, for the tests' own checks.
#include <string>
#include <vector>

namespace testing_support {

// The code points of `utf8`; an invalid sequence gives U+FFFD and `valid` (if given) false.
std::vector<char32_t> codePoints(const std::string& utf8, bool* valid = nullptr);

}  // namespace testing_support
