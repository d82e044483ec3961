/*
 * Sets up what a game runs in and takes it down again. The constructor connects the services and
 * builds the stage, start() makes the app on them and runs what is due, and close() destroys them
 * in reverse. HeadlessGame loads the assets and does the first two steps at once.
 */
#include "platform/common/game_host.h"

#include "platform/common/asset_loading.h"
#include "platform/common/game_factory.h"

namespace platform {

GameHost::GameHost(const GameOptions& options, std::shared_ptr<const rt::Library> library, CallLog::Keeping keeping)
    : options_(options), calls_(keeping), stores_(storesIn(options.storeDir)) {
    // The lambda holds this, so the host has to stay where it was built.
    services_.openStore = [this](const std::string& name) { return stores_.open(name); };
    services_.sound = &recordingSound_;
    services_.links = &recordingLinks_;
    services_.app = &recordingAppLife_;
    standIns_.wireInto(services_);
    stage_ = std::make_unique<rt::Stage>(std::move(library));
    if (options.seed) stage_->random().seed(*options.seed);
}

void GameHost::start(const std::function<void()>& beforeFirstRun) {
    app_ = options_.rootSymbol.empty() ? makeGame(*stage_, services_, options_) : makeSymbolApp(*stage_, options_.rootSymbol);
    app_->start();
    if (beforeFirstRun) beforeFirstRun();
    stage_->clock().runDue();
}

void GameHost::close() {
    // The game goes before the stage, the stage before the services it may call.
    app_.reset();
    // A second close(), such as the destructor's, finds both pointers empty and does nothing.
    stage_.reset();
}

HeadlessGame::HeadlessGame(const GameOptions& options) : GameHost(options, loadAssets(options.assetsDir)) { start(); }

}  // namespace platform
