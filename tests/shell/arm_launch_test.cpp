// On a device that reports an ARM processor, every activation tells the rating service of a
// launch and keeps the device awake; elsewhere activation does neither.
#include <gtest/gtest.h>

#include "platform/common/asset_loading.h"
#include "platform/common/memory_store.h"
#include "platform/common/service_stand_ins.h"
#include "shell/main.h"
#include "tests/support/game_session.h"

namespace {

// A game wired by hand to recording services, so that a test can choose the processor name the
// device reports. All the recorders write to one log. The log is declared first because the
// recorders are built with it, and the stage and the game come last because they use what stands
// above them.
struct Device {
    explicit Device(const std::string& architecture) : appLife(log, architecture) {
        // A store is made when its name is first asked for and handed out again after that, so
        // values written under a name can be read back. The map owns the stores and the game gets
        // a plain pointer, valid as long as this Device lives.
        services.openStore = [this](const std::string& name) {
            auto& s = stores[name];
            if (!s) s = std::make_unique<platform::MemoryStore>();
            return s.get();
        };
        services.sound = &sound;
        services.links = &links;
        services.app = &appLife;
        services.adverts = &adverts;
        services.fullScreenAdverts = &fullScreen;
        services.rating = &rating;
        auto options = testing_support::gameOptions();
        stage = std::make_unique<rt::Stage>(platform::loadAssets(options.assetsDir));
        game = std::make_unique<shell::Main>(*stage, services, shell::Settings::load(options.settingsFile),
                                             shell::StringTables::load(options.stringsDir));
        game->start();
    }
    // The game was built over *stage, so it has to go while the stage still exists.
    ~Device() {
        game.reset();
        stage.reset();
    }
    // Takes the whole log to count one kind of call, so a second count straight after it would
    // find nothing. A test that needs two counts takes the log once and counts in its own copy.
    int count(const std::string& service, const std::string& call) {
        return testing_support::GameSession::count(log.take(), service, call);
    }

    platform::CallLog log;
    platform::RecordingSound sound{log};
    platform::RecordingLinks links{log};
    platform::RecordingAppLife appLife;
    platform::RecordingAdverts adverts{log};
    platform::RecordingFullScreenAdverts fullScreen{log};
    platform::RecordingRatingPrompt rating{log};
    std::map<std::string, std::unique_ptr<rt::Store>> stores;
    rt::Services services;
    std::unique_ptr<rt::Stage> stage;
    std::unique_ptr<shell::Main> game;
};

TEST(LaunchReport, ComesWithEveryActivationOnAnArmDevice) {
    Device arm("ARM");
    // Goes 10 ms past the end of loading, so that the title is up before the activation under
    // test.
    arm.stage->advanceBy(testing_support::GameSession::kLoadingMs + 10);
    ASSERT_EQ(arm.game->inspect("screen"), nlohmann::json("playPage"));
    // Drops the calls made during start-up; otherwise they could be counted as the activation's.
    arm.log.take();
    arm.stage->activate();
    nlohmann::json calls = arm.log.take();
    EXPECT_EQ(testing_support::GameSession::count(calls, "rating", "reportLaunch"), 1);
    EXPECT_EQ(testing_support::GameSession::count(calls, "app", "keepAwake"), 1);
    // Goes away and comes back. The log was emptied after the first activation, so the 1 below is
    // a new report and not the earlier one.
    arm.stage->deactivate();
    arm.stage->activate();
    EXPECT_EQ(arm.count("rating", "reportLaunch"), 1);
}

TEST(LaunchReport, IsNotMadeOnOtherDevices) {
    // Takes the same steps as the ARM test with another processor name, so the name is the one
    // difference between them.
    Device other("x86");
    other.stage->advanceBy(testing_support::GameSession::kLoadingMs + 10);
    other.log.take();
    other.stage->activate();
    nlohmann::json calls = other.log.take();
    EXPECT_EQ(testing_support::GameSession::count(calls, "rating", "reportLaunch"), 0);
    EXPECT_EQ(testing_support::GameSession::count(calls, "app", "keepAwake"), 0);
}

}  // namespace
