/*
 * Keeps a store's values in two maps. set() writes to pending_, flush() moves those values into
 * flushed_, and reads look in pending_ first, so a caller sees its latest write before any flush.
 * Subclasses share both maps and can give flush() another destination.
 */
#pragma once
// A store that lasts as long as the process: flushed values survive within the run only.
#include "runtime/services.h"

namespace platform {

class MemoryStore : public rt::Store {
public:
    bool has(const std::string& key) const override { return pending_.count(key) || flushed_.count(key); }
    std::optional<rt::StoreValue> get(const std::string& key) const override {
        if (auto it = pending_.find(key); it != pending_.end()) return it->second;
        if (auto it = flushed_.find(key); it != flushed_.end()) return it->second;
        return std::nullopt;
    }
    void set(const std::string& key, rt::StoreValue value) override { pending_[key] = std::move(value); }
    bool flush() override {
        // A pending value replaces the flushed one under its key; other flushed keys stay.
        for (auto& [k, v] : pending_) flushed_[k] = v;
        pending_.clear();
        return true;
    }
    std::map<std::string, rt::StoreValue> flushed() const override { return flushed_; }
    std::map<std::string, rt::StoreValue> pending() const override { return pending_; }

protected:
    std::map<std::string, rt::StoreValue> flushed_, pending_;
};

}  // namespace platform
