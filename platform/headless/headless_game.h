#pragma once
// The game on a virtual clock with recording stand-ins for every service: what the
// scripted driver, the tests and the tools run.
#include <map>
#include <memory>
#include <string>

#include "platform/common/game_options.h"
#include "platform/common/driver.h"
#include "platform/headless/recording_services.h"
#include "runtime/app.h"
#include "runtime/stage.h"

namespace platform {

class HeadlessGame : public DriverTarget {
public:
    // Loads the assets (throws std::runtime_error with the full list of problems when
    // they are broken) and starts the game, or the root symbol when one is given.
    explicit HeadlessGame(const GameOptions& options);
    ~HeadlessGame() override;

    rt::Stage& stage() override { return *stage_; }
    rt::App& app() override { return *app_; }
    nlohmann::json takeCalls() override { return calls_.take(); }
    std::map<std::string, const rt::Store*> openStores() const override;
    void advertShown() override { standIns_.fullScreen.notifyShown(); }
    void advertHidden() override { standIns_.fullScreen.notifyHidden(); }
    void setRated() override { standIns_.rating.setRated(true); }
    rt::Services& services() { return services_; }
    CallLog& calls() { return calls_; }
    bool exited() const { return appLife_.exited() || (app_ && app_->exited()); }
    const std::map<std::string, std::unique_ptr<rt::Store>>& stores() const { return stores_; }

private:
    rt::Store* openStore(const std::string& name);

    GameOptions options_;
    CallLog calls_;
    RecordingSound sound_{calls_};
    RecordingLinks links_{calls_};
    RecordingAppLife appLife_{calls_};
    AdvertStandIns standIns_{calls_};
    std::map<std::string, std::unique_ptr<rt::Store>> stores_;
    rt::Services services_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::App> app_;
};

}  // namespace platform
