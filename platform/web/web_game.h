#pragma once
// The game in the page: the stage, the game on it, the browser's services, the canvas
// painter and the wall clock. The page's events come in through web_exports.cpp.
#include <map>
#include <memory>
#include <string>

#include "platform/common/game_options.h"
#include "platform/common/driver.h"
#include "platform/headless/recording_services.h"
#include "platform/web/canvas_painter.h"
#include "platform/web/frame_clock.h"
#include "platform/web/web_services.h"
#include "runtime/app.h"
#include "runtime/stage.h"

namespace platform {

enum class PointerEvent { Down = 0, Up = 1, Move = 2 };

class WebGame : public DriverTarget {
public:
    // Loads the assets (throws std::runtime_error listing every problem when they are
    // broken), hands the pictures to the page and starts the game (at game time 0).
    explicit WebGame(const GameOptions& options);
    // The game's time 0 is this wall time (when the start is over and the frames begin).
    void startClock(double nowMs) { clock_.start(nowMs); }
    ~WebGame() override;

    // One animation frame: time moves on to `nowMs`, then the canvas is painted if needed.
    void frame(double nowMs);
    void pointer(PointerEvent event, double x, double y);
    // The device back key (Escape, the browser's back); answers whether the game kept it.
    bool back();
    void setVisible(bool visible, double nowMs);
    bool exited() const { return appLife_.exited() || (app_ && app_->exited()); }

    rt::Stage& stage() override { return *stage_; }
    rt::App& app() override { return *app_; }
    nlohmann::json takeCalls() override { return calls_.take(); }
    std::map<std::string, const rt::Store*> openStores() const override;
    void advertShown() override { standIns_.fullScreen.notifyShown(); }
    void advertHidden() override { standIns_.fullScreen.notifyHidden(); }
    void setRated() override { standIns_.rating.setRated(true); }
    rt::Store* openStore(const std::string& name);
    rt::Services& services() { return services_; }
    const CanvasPainter& painter() const { return painter_; }

private:
    CallLog calls_;
    WebSound sound_{calls_};
    WebLinks links_{calls_};
    WebAppLife appLife_{calls_};
    AdvertStandIns standIns_{calls_};
    std::map<std::string, std::unique_ptr<rt::Store>> stores_;
    rt::Services services_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::App> app_;
    CanvasPainter painter_;
    FrameClock clock_;
    bool closing_ = false;
};

}  // namespace platform
