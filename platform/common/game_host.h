#pragma once
// What every backend runs the game in: the stage on the loaded assets, the game (or one
// symbol alone) on it, the stores, the services and the log of their calls. The services
// start as recording stand-ins; a backend puts its own sound, links and app life in their
// place before start(). The host is what the driver works on.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/common/call_log.h"
#include "platform/common/driver_target.h"
#include "platform/common/game_options.h"
#include "platform/common/service_stand_ins.h"
#include "platform/common/store_shelf.h"
#include "runtime/app.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace platform {

class GameHost : public DriverTarget {
public:
    // The stage on `library`, seeded as the options say; stores as `storesIn(options.storeDir)`.
    GameHost(const GameOptions& options, std::shared_ptr<const rt::Library> library,
             CallLog::Keeping keeping = CallLog::Keeping::Every);
    ~GameHost() override { close(); }
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Before start(): where the stores come from.
    void useStores(StoreShelf::Opener opener) { stores_ = StoreShelf(std::move(opener)); }
    // Makes the game (or the root symbol) and starts it; `beforeFirstRun` runs between its
    // start and the first events due. Throws std::runtime_error when a file it needs is
    // missing or malformed.
    void start(const std::function<void()>& beforeFirstRun = {});
    // The game goes, then the stage. A backend whose services the game may call on its way
    // out closes the host before those services go.
    void close();

    // --- DriverTarget ---------------------------------------------------------------------
    rt::Stage& stage() override { return *stage_; }
    rt::App& app() override { return *app_; }
    nlohmann::json takeCalls() override { return calls_.take(); }
    std::map<std::string, const rt::Store*> openStores() const override { return stores_.all(); }
    void advertShown() override { standIns_.fullScreen.notifyShown(); }
    void advertHidden() override { standIns_.fullScreen.notifyHidden(); }
    void setRated() override { standIns_.rating.setRated(true); }

    rt::Store* openStore(const std::string& name) { return stores_.open(name); }
    rt::Services& services() { return services_; }
    CallLog& calls() { return calls_; }
    const CallLog& calls() const { return calls_; }
    // The game asked to exit (itself, or through the stand-in app life).
    bool exited() const { return recordingAppLife_.exited() || (app_ && app_->exited()); }

private:
    GameOptions options_;
    CallLog calls_;
    RecordingSound recordingSound_{calls_};
    RecordingLinks recordingLinks_{calls_};
    RecordingAppLife recordingAppLife_{calls_};
    AdvertStandIns standIns_{calls_};
    StoreShelf stores_;
    rt::Services services_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::App> app_;
};

// The game on a virtual clock with recording stand-ins for every service, started: what the
// driver, the snapshot tools and the tests run. Throws std::runtime_error with the full list
// of problems when the assets are broken.
class HeadlessGame : public GameHost {
public:
    explicit HeadlessGame(const GameOptions& options);
};

}  // namespace platform
