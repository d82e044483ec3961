#pragma once
// The game on a virtual clock with recording stand-ins for every service: what the
// scripted driver, the tests and the tools run.
#include <map>
#include <memory>
#include <string>

#include "platform/common/game_options.h"
#include "platform/headless/driver.h"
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
    void advertShown() override { fullScreenAdverts_.notifyShown(); }
    void advertHidden() override { fullScreenAdverts_.notifyHidden(); }
    void setRated() override { rating_.setRated(true); }
    rt::Services& services() { return services_; }
    CallLog& calls() { return calls_; }
    RecordingFullScreenAdverts& fullScreenAdverts() { return fullScreenAdverts_; }
    RecordingRatingPrompt& rating() { return rating_; }
    bool exited() const { return appLife_.exited() || (app_ && app_->exited()); }
    const std::map<std::string, std::unique_ptr<rt::Store>>& stores() const { return stores_; }

private:
    rt::Store* openStore(const std::string& name);

    GameOptions options_;
    CallLog calls_;
    RecordingSound sound_{calls_};
    RecordingLinks links_{calls_};
    RecordingAppLife appLife_{calls_};
    RecordingAdverts adverts_{calls_};
    RecordingFullScreenAdverts fullScreenAdverts_{calls_};
    RecordingRatingPrompt rating_{calls_};
    std::map<std::string, std::unique_ptr<rt::Store>> stores_;
    rt::Services services_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::App> app_;
};

}  // namespace platform
