/*
 * Reads one key from the store and gives it back as an int only if it is a number, in range and
 * without a fraction; any other value is reported and then treated like an absent key.
 */
#include "shell/stored_number.h"

#include <cmath>

#include "runtime/quoted.h"
#include "runtime/text_file.h"

namespace shell {

namespace {

std::string describe(const rt::StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "the text " + rt::quotedExcerpt(*text);
    return rt::numberText(std::get<double>(value));
}

void reportDamage(const std::string& key, const rt::StoreValue& value, WholeNumberRange range) {
    rt::reportProblem("stored '" + key + "' holds " + describe(value) + ", not a whole number from " + std::to_string(range.lowest) +
                      " to " + std::to_string(range.highest) + "; it is ignored");
}

}  // namespace

std::optional<int> storedWholeNumber(const rt::Store& store, const std::string& key, WholeNumberRange range) {
    auto value = store.get(key);
    // An absent key is no damage, so nothing is reported.
    if (!value) return std::nullopt;
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // rejected too. With a range of 1 to 5, 2.5 passes the range and fails at trunc.
    const double* number = std::get_if<double>(&*value);
    // The range check comes before the conversion: a double beyond int is no int at all.
    if (!number || !(*number >= range.lowest && *number <= range.highest) || std::trunc(*number) != *number) {
        reportDamage(key, *value, range);
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

}  // namespace shell
