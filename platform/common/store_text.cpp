/*
 * Converts a store between a map of numbers and texts and one JSON object. Bad text is reported in
 * the result's problem field, with no values beside it.
 */
#include "platform/common/store_text.h"

#include <nlohmann/json.hpp>

#include "runtime/quoted.h"

namespace platform {

using nlohmann::json;

ParsedStore parseStoreText(std::string_view text) {
    ParsedStore out;
    // The false turns parse exceptions off: malformed text comes back as a discarded value, which
    // the next line tests.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.problem = "is not a JSON object";
        return out;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_null()) continue;  // a number that was not finite when it was written
        if (value.is_number()) {
            // Whole numbers become doubles too, so 3 and 3.0 read back alike.
            out.values[key] = value.get<double>();
        } else if (value.is_string()) {
            out.values[key] = value.get<std::string>();
        } else {
            // One unusable value rejects the whole text; values read before it are dropped so that
            // no half-filled store gets out.
            out.values.clear();
            out.problem = "holds a value that is neither a number nor a text (key " + rt::quotedExcerpt(key) + ")";
            return out;
        }
    }
    return out;
}

std::string storeText(const StoreValues& values) {
    json doc = json::object();
    for (const auto& [key, value] : values) {
        if (const double* number = std::get_if<double>(&value)) doc[key] = *number;
        else doc[key] = std::get<std::string>(value);
    }
    // Output is indented by two and keeps non-ASCII characters; the default error handler would
    // throw on bad UTF-8.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace platform
