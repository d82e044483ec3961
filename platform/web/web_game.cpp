#include "platform/web/web_game.h"

#include "platform/common/game_factory.h"
#include "platform/web/js_bridge.h"
#include "platform/web/local_storage_store.h"
#include "platform/web/preloaded_files.h"

namespace platform {

WebGame::WebGame(const GameOptions& options) {
    services_.openStore = [this](const std::string& name) { return openStore(name); };
    services_.sound = &sound_;
    services_.links = &links_;
    services_.app = &appLife_;
    standIns_.wireInto(services_);
    stage_ = std::make_unique<rt::Stage>(loadPreloadedAssets(options.assetsDir));
    if (options.seed) stage_->random().seed(*options.seed);
    painter_.addPictures(stage_->library(), options.assetsDir);
    app_ = options.rootSymbol.empty() ? makeGame(*stage_, services_, options) : makeSymbolApp(*stage_, options.rootSymbol);
    app_->start();
    stage_->clock().runDue();
}

WebGame::~WebGame() {
    // The game goes before the stage, the stage before the services it may call.
    app_.reset();
    stage_.reset();
}

void WebGame::frame(double nowMs) {
    if (closing_) return;
    stage_->advanceTo(clock_.gameTime(nowMs));
    if (exited()) {
        // The game asked to leave: a page cannot close itself, so it shows its closing screen.
        closing_ = true;
        if (!appLife_.exited()) js_exit();
        return;
    }
    painter_.paintIfChanged(*stage_);
}

void WebGame::pointer(PointerEvent event, double x, double y) {
    if (closing_) return;
    switch (event) {
        case PointerEvent::Down: stage_->pointerDown(x, y); break;
        case PointerEvent::Up: stage_->pointerUp(x, y); break;
        case PointerEvent::Move: stage_->pointerMove(x, y); break;
    }
}

bool WebGame::back() { return !closing_ && stage_->keyDown(rt::Key::Back); }

void WebGame::setVisible(bool visible, double nowMs) {
    if (closing_ || visible == !clock_.paused()) return;
    if (visible) {
        clock_.resume(nowMs);
        stage_->activate();
    } else {
        stage_->advanceTo(clock_.gameTime(nowMs));
        clock_.pause(nowMs);
        stage_->deactivate();
    }
}

std::map<std::string, const rt::Store*> WebGame::openStores() const {
    std::map<std::string, const rt::Store*> out;
    for (const auto& [name, store] : stores_) out[name] = store.get();
    return out;
}

rt::Store* WebGame::openStore(const std::string& name) {
    auto& slot = stores_[name];
    if (!slot) slot = std::make_unique<LocalStorageStore>(name);
    return slot.get();
}

}  // namespace platform
