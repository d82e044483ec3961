/*
 * Assembles a game that needs no window: the service table is filled with members of this object,
 * the stage is made from the loaded assets, and the app is made on top and started. Stores are
 * created the first time a name is asked for and stay in one map, which openStores() shows as
 * plain pointers.
 */
#include "platform/headless/headless_game.h"

#include "platform/common/asset_loading.h"
#include "platform/common/game_factory.h"
#include "platform/common/json_file_store.h"
#include "platform/common/memory_store.h"

namespace platform {

HeadlessGame::HeadlessGame(const GameOptions& options) : options_(options) {
    services_.openStore = [this](const std::string& name) { return openStore(name); };
    services_.sound = &sound_;
    services_.links = &links_;
    services_.app = &appLife_;
    standIns_.wireInto(services_);
    stage_ = std::make_unique<rt::Stage>(loadAssets(options.assetsDir));
    // Seeded before the app exists, so that random numbers drawn while it is built or started
    // already follow the seed.
    if (options.seed) stage_->random().seed(*options.seed);
    app_ = options.rootSymbol.empty() ? makeGame(*stage_, services_, options) : makeSymbolApp(*stage_, options.rootSymbol);
    app_->start();
    stage_->clock().runDue();
}

HeadlessGame::~HeadlessGame() {
    // The game goes before the stage, the stage before the services it may call.
    app_.reset();
    stage_.reset();
}

std::map<std::string, const rt::Store*> HeadlessGame::openStores() const {
    std::map<std::string, const rt::Store*> out;
    for (const auto& [name, store] : stores_) out[name] = store.get();
    return out;
}

rt::Store* HeadlessGame::openStore(const std::string& name) {
    auto& slot = stores_[name];
    if (!slot) {
        if (options_.storeDir.empty()) slot = std::make_unique<MemoryStore>();
        else slot = std::make_unique<JsonFileStore>(options_.storeDir, name);
    }
    return slot.get();
}

}  // namespace platform
