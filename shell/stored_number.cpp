#include "shell/stored_number.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "runtime/quoted.h"

namespace shell {

namespace {

std::string describe(const rt::StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "the text " + rt::quotedExcerpt(*text);
    std::ostringstream number;
    number.precision(17);
    number << std::get<double>(value);
    return number.str();
}

void reportDamage(const std::string& key, const rt::StoreValue& value, WholeNumberRange range) {
    std::cerr << "stored '" << key << "' holds " << describe(value) << ", not a whole number from " << range.lowest
              << " to " << range.highest << "; it is ignored\n";
}

}  // namespace

std::optional<int> storedWholeNumber(const rt::Store& store, const std::string& key, WholeNumberRange range) {
    auto value = store.get(key);
    if (!value) return std::nullopt;
    const double* number = std::get_if<double>(&*value);
    // The range check comes before the conversion: a double beyond int is no int at all.
    if (!number || !(*number >= range.lowest && *number <= range.highest) || std::trunc(*number) != *number) {
        reportDamage(key, *value, range);
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

}  // namespace shell
