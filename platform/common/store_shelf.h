#pragma once
// The game's stores by name, each opened once, made by the backend's opener (JSON files on
// the desktop and headless, localStorage in the browser, memory for a run without records).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace platform {

class StoreShelf {
public:
    using Opener = std::function<std::unique_ptr<rt::Store>(const std::string& name)>;
    explicit StoreShelf(Opener opener) : opener_(std::move(opener)) {}

    // Opens (or returns the already open) store of that name.
    rt::Store* open(const std::string& name);
    std::map<std::string, const rt::Store*> all() const;

private:
    Opener opener_;
    std::map<std::string, std::unique_ptr<rt::Store>> stores_;
};

// Stores as JSON files in `folder`, or in memory for this run when `folder` is empty.
StoreShelf::Opener storesIn(const std::string& folder);

}  // namespace platform
