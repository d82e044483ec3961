/*
 * Joins the game host to the browser: the constructor gives it stores, services and pictures
 * before starting it, then frame() moves game time on and paints. Once closing_ is set, frames and
 * events no longer reach the stage.
 */
#include "platform/web/web_game.h"

#include "platform/web/js_bridge.h"
#include "platform/web/local_storage_store.h"
#include "platform/web/preloaded_files.h"

namespace platform {

WebGame::WebGame(const GameOptions& options, CallLog::Keeping keeping)
    : host_(options, loadPreloadedAssets(options.assetsDir), keeping) {
    host_.useStores([](const std::string& name) { return std::make_unique<LocalStorageStore>(name); });
    rt::Services& services = host_.services();
    services.sound = &sound_;
    services.links = &links_;
    services.app = &appLife_;
    painter_.addPictures(host_.stage().library(), options.assetsDir);
    host_.start();
}

// Members are destroyed in reverse order, so the services go before host_, which was given
// pointers to them; closing here happens while they still exist.
WebGame::~WebGame() { host_.close(); }

void WebGame::frame(double nowMs) {
    if (closing_) return;
    stage().advanceTo(clock_.gameTime(nowMs));
    if (exited()) {
        // The game asked to leave: a page cannot close itself, so it shows its closing screen.
        closing_ = true;
        // WebAppLife::exit() has already called js_exit() itself, so this covers an exit that only
        // the host reports.
        if (!appLife_.exited()) js_exit();
        return;
    }
    painter_.paintIfChanged(stage());
}

void WebGame::pointer(PointerEvent event, double x, double y) {
    if (closing_) return;
    switch (event) {
        case PointerEvent::Down: stage().pointerDown(x, y); break;
        case PointerEvent::Up: stage().pointerUp(x, y); break;
        case PointerEvent::Move: stage().pointerMove(x, y); break;
    }
}

bool WebGame::back() { return !closing_ && stage().keyDown(rt::Key::Back); }

void WebGame::setVisible(bool visible, double nowMs) {
    if (closing_ || visible == !clock_.paused()) return;
    if (visible) {
        clock_.resume(nowMs);
        stage().activate();
    } else {
        // Game time catches up to the moment of hiding before the clock stops.
        stage().advanceTo(clock_.gameTime(nowMs));
        clock_.pause(nowMs);
        stage().deactivate();
    }
}

}  // namespace platform
