/*
 * Opens each named store on first use, keeps it for later calls, and supplies the opener that
 * chooses between memory and files.
 */
#include "platform/common/store_shelf.h"

#include "platform/common/json_file_store.h"
#include "platform/common/memory_store.h"

namespace platform {

rt::Store* StoreShelf::open(const std::string& name) {
    auto& slot = stores_[name];
    if (!slot) slot = opener_(name);
    // The shelf keeps ownership; the pointer stays good while other stores are opened, since the
    // map holds unique_ptrs.
    return slot.get();
}

std::map<std::string, const rt::Store*> StoreShelf::all() const {
    std::map<std::string, const rt::Store*> out;
    for (const auto& [name, store] : stores_) out[name] = store.get();
    return out;
}

StoreShelf::Opener storesIn(const std::string& folder) {
    // The folder is captured by copy because the opener outlives the argument.
    return [folder](const std::string& name) -> std::unique_ptr<rt::Store> {
        if (folder.empty()) return std::make_unique<MemoryStore>();
        return std::make_unique<JsonFileStore>(folder, name);
    };
}

}  // namespace platform
