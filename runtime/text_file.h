#pragma once
// Reading a whole file and telling the player's terminal (or the browser's console) about a
// problem, without the weight of C++ streams (the browser build carries every byte).
#include <optional>
#include <string>

namespace rt {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);
// One line on standard error.
void reportProblem(const std::string& line);
// A number as text with up to 17 significant digits (1e308, 0.5, 2147483648).
std::string numberText(double value);

}  // namespace rt
