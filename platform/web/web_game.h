#pragma once
// The game in the page: the game host with the browser's services, the canvas painter and
// the wall clock. The page's events come in through web_main.cpp.
#include <memory>
#include <string>

#include "platform/common/call_log.h"
#include "platform/common/game_host.h"
#include "platform/common/game_options.h"
#include "platform/web/canvas_painter.h"
#include "platform/web/frame_clock.h"
#include "platform/web/web_services.h"

namespace platform {

enum class PointerEvent { Down = 0, Up = 1, Move = 2 };

class WebGame {
public:
    // Loads the assets (throws std::runtime_error listing every problem when they are
    // broken), hands the pictures to the page and starts the game (at game time 0). The
    // service calls are logged only when `keeping` says so (the test build of the page).
    WebGame(const GameOptions& options, CallLog::Keeping keeping);
    ~WebGame();
    // The game's time 0 is this wall time (when the start is over and the frames begin).
    void startClock(double nowMs) { clock_.start(nowMs); }

    // One animation frame: time moves on to `nowMs`, then the canvas is painted if needed.
    void frame(double nowMs);
    void pointer(PointerEvent event, double x, double y);
    // The device back key (Escape, the browser's back); answers whether the game kept it.
    bool back();
    void setVisible(bool visible, double nowMs);
    bool exited() const { return appLife_.exited() || host_.exited(); }

    GameHost& host() { return host_; }
    rt::Stage& stage() { return host_.stage(); }
    const CanvasPainter& painter() const { return painter_; }

private:
    GameHost host_;
    WebSound sound_{host_.calls()};
    WebLinks links_{host_.calls()};
    WebAppLife appLife_{host_.calls()};
    CanvasPainter painter_;
    FrameClock clock_;
    bool closing_ = false;
};

}  // namespace platform
