/*
 * Reads one JSON object field by field and collects problems instead of stopping at the first. The
 * typed readers fetch their value through raw(), which notes the key as read; a missing field
 * gives the fallback quietly, a wrong one gives a problem and the fallback or what could be read.
 * Nested entries made by each(), members() and object() share the parent's problem list and extend
 * its place text. When an entry is destroyed it reports the keys that were not asked for, so all
 * reading has to happen before that.
 */
#include "engine/content/json_entry.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {

// Largest allowed difference between the ends, so a range yields at most 1001 values; it keeps a
// typing slip from filling memory.
constexpr int kLongestRange = 1000;

std::string typeName(const json& v) { return v.type_name(); }

// "use4..8" -> ("use", 4, 8); false when the text is no range.
bool splitRange(const std::string& text, std::string& prefix, long& first, long& last) {
    auto dots = text.find("..");
    if (dots == std::string::npos) return false;
    std::string left = text.substr(0, dots), right = text.substr(dots + 2);
    // Walks back over the digits at the end of the left side: "use4" stops at 3, which leaves the
    // prefix "use" and the number 4.
    std::size_t digits = left.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(left[digits - 1]))) --digits;
    // Both ends need digits, and at most six of them, which keeps std::stol below from throwing on
    // overflow.
    if (digits == left.size() || right.empty() || right.size() > 6 || left.size() - digits > 6) return false;
    for (char c : right)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    prefix = left.substr(0, digits);
    first = std::stol(left.substr(digits));
    last = std::stol(right);
    return true;
}

}  // namespace

// The value and the problem list are held by reference and must outlive the entry; the two texts
// are its own.
JsonEntry::JsonEntry(const json& value, std::string file, std::string where, std::vector<rt::AssetProblem>& problems)
    : value_(value), file_(std::move(file)), where_(std::move(where)), problems_(problems) {
    if (!value_.is_object()) problem("must be an object, not " + typeName(value_));
}

// Reporting here means a reader needs no closing call, but a key must be read even when its value
// is not used, or it counts as unknown.
JsonEntry::~JsonEntry() {
    if (keepRest_ || !value_.is_object()) return;
    for (const auto& [key, v] : value_.items()) {
        (void)v;
        if (key.rfind("//", 0) == 0 || read_.count(key)) continue;
        problem("unknown field '" + key + "'");
    }
}

bool JsonEntry::has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

void JsonEntry::problem(const std::string& what) const { problems_.push_back({file_, where_, what}); }

void JsonEntry::problemAt(const std::string& key, const std::string& what) const {
    problems_.push_back({file_, where_.empty() ? key : where_ + "." + key, what});
}

const json* JsonEntry::raw(const std::string& key) {
    // Noted before the presence and type tests, so a field of the wrong type is reported once and
    // not again as unknown.
    read_.insert(key);
    if (!has(key)) return nullptr;
    return &value_.at(key);
}

void JsonEntry::keepRest() { keepRest_ = true; }

std::string JsonEntry::text(const std::string& key, const std::string& fallback) {
    const json* v = raw(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        problemAt(key, "must be a text, not " + typeName(*v));
        return fallback;
    }
    return v->get<std::string>();
}

int JsonEntry::integer(const std::string& key, int fallback) {
    const json* v = raw(key);
    if (!v) return fallback;
    // The range is tested on the wide type before narrowing to int. A value written 2.0 is a
    // floating number to the JSON library and is refused.
    if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
        v->get<long long>() <= std::numeric_limits<int>::max())
        return v->get<int>();
    problemAt(key, "must be a whole number");
    return fallback;
}

double JsonEntry::number(const std::string& key, double fallback) {
    const json* v = raw(key);
    if (!v) return fallback;
    if (v->is_number() && std::isfinite(v->get<double>())) return v->get<double>();
    problemAt(key, "must be a number");
    return fallback;
}

bool JsonEntry::flag(const std::string& key, bool fallback) {
    const json* v = raw(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    problemAt(key, "must be true or false");
    return fallback;
}

// Gives the names in file order and keeps duplicates. A bad item is reported and left out while
// the others still count: ["a4", 7, "use4..6"] gives a4, use4, use5, use6 and one problem.
std::vector<std::string> JsonEntry::expandNames(const json& value, const std::string& key) const {
    std::vector<std::string> out;
    auto add = [&](const json& item) {
        if (!item.is_string()) {
            problemAt(key, "names must be texts, not " + typeName(item));
            return;
        }
        std::string text = item.get<std::string>();
        std::string prefix;
        long first = 0, last = 0;
        if (!splitRange(text, prefix, first, last)) {
            // Text with dots that did not split, such as "use..8", is taken as a failed range and
            // not as a name.
            if (text.find("..") != std::string::npos) problemAt(key, "'" + text + "' is not a range such as use4..8");
            else if (text.empty()) problemAt(key, "an empty name");
            else out.push_back(text);
            return;
        }
        if (last < first || last - first > kLongestRange) {
            problemAt(key, "'" + text + "' is not a range from a smaller to a larger number");
            return;
        }
        // The numbers are written afresh, so leading zeros are lost: "use08..10" gives use8, use9,
        // use10.
        for (long n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n));
    };
    if (value.is_array())
        for (const auto& item : value) add(item);
    else
        add(value);
    return out;
}

std::vector<std::string> JsonEntry::names(const std::string& key) {
    const json* v = raw(key);
    if (!v) return {};
    return expandNames(*v, key);
}

std::vector<int> JsonEntry::integers(const std::string& key) {
    const json* v = raw(key);
    if (!v) return {};
    std::vector<int> out;
    auto add = [&](const json& item) {
        if (item.is_number_integer() && std::abs(item.get<long long>()) <= std::numeric_limits<int>::max()) {
            out.push_back(item.get<int>());
            return;
        }
        std::string prefix;
        long first = 0, last = 0;
        // The prefix must be empty here: "16..21" is accepted, "use4..8" is not.
        if (item.is_string() && splitRange(item.get<std::string>(), prefix, first, last) && prefix.empty() && first <= last &&
            last - first <= kLongestRange) {
            for (long n = first; n <= last; ++n) out.push_back(static_cast<int>(n));
            return;
        }
        problemAt(key, "must hold whole numbers or ranges such as \"16..21\"");
    };
    if (v->is_array())
        for (const auto& item : *v) add(item);
    else
        add(*v);
    return out;
}

std::optional<rt::Point> JsonEntry::point(const std::string& key) {
    const json* v = raw(key);
    if (!v) return std::nullopt;
    if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
        return rt::Point{(*v)[0].get<double>(), (*v)[1].get<double>()};
    problemAt(key, "must be a position [x, y]");
    return std::nullopt;
}

void JsonEntry::each(const std::string& key, const std::function<void(JsonEntry&)>& read) {
    const json* v = raw(key);
    if (!v) return;
    if (!v->is_array()) {
        problemAt(key, "must be a list");
        return;
    }
    std::string base = where_.empty() ? key : where_ + "." + key;
    for (std::size_t i = 0; i < v->size(); ++i) {
        // The entry lives for one turn of the loop and reports its unread fields at the end of it,
        // so `read` must not keep the reference.
        JsonEntry entry((*v)[i], file_, base + "[" + std::to_string(i) + "]", problems_);
        // A value that is no object was already reported by the constructor, so skipping it hides
        // nothing.
        if (entry.isObject()) read(entry);
    }
}

void JsonEntry::members(const std::string& key, const std::function<void(const std::string&, JsonEntry&)>& read) {
    const json* v = raw(key);
    if (!v) return;
    if (!v->is_object()) {
        problemAt(key, "must be an object");
        return;
    }
    std::string base = where_.empty() ? key : where_ + "." + key;
    for (const auto& [name, value] : v->items()) {
        if (name.rfind("//", 0) == 0) continue;
        JsonEntry entry(value, file_, base + "." + name, problems_);
        if (entry.isObject()) read(name, entry);
    }
}

void JsonEntry::object(const std::string& key, const std::function<void(JsonEntry&)>& read) {
    const json* v = raw(key);
    if (!v) return;
    JsonEntry entry(*v, file_, where_.empty() ? key : where_ + "." + key, problems_);
    if (entry.isObject()) read(entry);
}

}  // namespace engine
