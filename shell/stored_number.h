#pragma once
// Whole numbers read back from a store. A stored value the game could not have written (a
// text, a fraction, a number outside the key's range) is damage: it is ignored and one line on
// standard error names the key, so that a bad file never drives the game out of its bounds.
#include <optional>
#include <string>

#include "runtime/services.h"

namespace shell {

struct WholeNumberRange {
    int lowest;
    int highest;
};

// The stored whole number of `key`; nothing when the key is absent or damaged.
std::optional<int> storedWholeNumber(const rt::Store& store, const std::string& key, WholeNumberRange range);

}  // namespace shell
