#pragma once
// The game's 33 string tables as the tests read them: code -> the values of its entries.
#include <map>
#include <string>
#include <vector>

namespace platform_tests {

// Every strings/Main_XX.txt: XX -> the values of its key=value lines, in order.
std::map<std::string, std::vector<std::string>> stringTableValues();
// One entry of a table by key ("" when it has none).
std::string stringTableEntry(const std::string& code, const std::string& key);
// The code points of a UTF-8 text (invalid bytes become U+FFFD).
std::vector<char32_t> codePoints(const std::string& utf8);

}  // namespace platform_tests
