#pragma once
// A store's values as JSON text: one object of numbers and texts. What the file store writes
// and reads, kept apart from the files so that it can be checked on any text.
#include <map>
#include <string>
#include <string_view>

#include "runtime/services.h"

namespace platform {

using StoreValues = std::map<std::string, rt::StoreValue>;

struct ParsedStore {
    StoreValues values;
    std::string problem;  // empty when the text is a store; then values holds it
};

ParsedStore parseStoreText(std::string_view text);
// Always a text that parseStoreText reads back: a text that is not UTF-8 has its bad bytes
// replaced, and a number that is not finite is written as null, which reads back as absent
// (as in the browser's store).
std::string storeText(const StoreValues& values);

}  // namespace platform
