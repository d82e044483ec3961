#pragma once
// A store kept as one localStorage item (a JSON object of numbers and texts). As on the
// desktop, writes wait for flush(), which replaces the whole item at once. A missing item
// is an empty store; a damaged one is moved aside under a timestamped key, reported once,
// and the store starts empty.
#include <string>

#include "platform/common/memory_store.h"

namespace platform {

class LocalStorageStore : public MemoryStore {
public:
    explicit LocalStorageStore(const std::string& name);
    bool flush() override;
    const std::string& key() const { return key_; }
    // Where a damaged item was moved, if it was.
    const std::string& setAside() const { return setAside_; }

    // The item's key for a store name.
    static std::string keyFor(const std::string& name) { return "escape.store." + name; }

private:
    void load();
    std::string key_;
    std::string setAside_;
};

}  // namespace platform
