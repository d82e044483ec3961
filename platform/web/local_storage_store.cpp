/*
 * Keeps a store as one JSON text in localStorage. Construction loads the item into flushed_;
 * flush() lays pending_ over a copy of it, writes the result, and only then adopts it.
 */
#include "platform/web/local_storage_store.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/web/js_bridge.h"

namespace platform {

using nlohmann::json;

namespace {

struct FreeString {
    void operator()(char* p) const { std::free(p); }
};
using JsString = std::unique_ptr<char, FreeString>;

// The values of a stored item, or nothing when it is not an object of numbers and texts.
std::optional<std::map<std::string, rt::StoreValue>> decode(const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::map<std::string, rt::StoreValue> values;
    for (auto& [k, v] : doc.items()) {
        if (v.is_null()) continue;  // a number that was not finite when it was written
        if (v.is_number()) values[k] = v.get<double>();
        else if (v.is_string()) values[k] = v.get<std::string>();
        else return std::nullopt;
    }
    return values;
}

}  // namespace

LocalStorageStore::LocalStorageStore(const std::string& name) : key_(keyFor(name)) { load(); }

void LocalStorageStore::load() {
    JsString text(js_store_read(key_.c_str()));
    if (!text) return;
    if (auto values = decode(text.get())) {
        flushed_ = std::move(*values);
        return;
    }
    JsString aside(js_store_set_aside(key_.c_str()));
    // An empty name here means that the page gave no new key back.
    setAside_ = aside ? aside.get() : "";
    std::fprintf(stderr, "store %s was damaged; it was moved to %s and starts empty\n", key_.c_str(), setAside_.c_str());
}

bool LocalStorageStore::flush() {
    json doc = json::object();
    auto all = flushed_;
    for (auto& [k, v] : pending_) all[k] = v;
    for (auto& [k, v] : all) {
        // JSON has no form for NaN or infinity, so they are written as null, which decode() skips:
        // the key is absent after the next load.
        if (std::holds_alternative<double>(v)) doc[k] = std::isfinite(std::get<double>(v)) ? json(std::get<double>(v)) : json(nullptr);
        else doc[k] = std::get<std::string>(v);
    }
    // A failed write returns before either map changes, so the pending values are tried again at
    // the next flush.
    if (!js_store_write(key_.c_str(), doc.dump().c_str())) return false;
    flushed_ = std::move(all);
    pending_.clear();
    return true;
}

}  // namespace platform
