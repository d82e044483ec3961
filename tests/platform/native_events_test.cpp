// How the desktop game turns SDL's events into the stage's: focus and app life into
// deactivation and activation, fingers and the mouse into one pointer, keys into the back key.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/native_game.h"
#include "support/processes.h"

namespace {

struct Seen {
    int activations = 0, deactivations = 0, backKeys = 0;
    std::vector<rt::Point> presses, releases;
};

class NativeEventsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!platform_tests::programExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        display = std::make_unique<platform_tests::VirtualDisplay>();
        ASSERT_TRUE(display->ok());
        for (const auto& [k, v] : display->env()) ::setenv(k.c_str(), v.c_str(), 1);
        game = std::make_unique<native::NativeGame>(gameOptions());
        rt::Stage& stage = game->stage();
        stage.onActivate([this] { ++seen.activations; });
        stage.onDeactivate([this] { ++seen.deactivations; });
        stage.onKeyDown([this](rt::KeyEvent& e) {
            ++seen.backKeys;
            e.preventDefault();  // as the game's exit dialog does
        });
        stage.onAnyPress([this](rt::Point p) { seen.presses.push_back(p); });
        stage.onAnyRelease([this](rt::Point p) { seen.releases.push_back(p); });
    }
    // The runtime's fixture symbol alone.
    virtual native::NativeOptions gameOptions() {
        native::NativeOptions options;
        options.game.assetsDir = std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/runtime";
        options.game.rootSymbol = "Demo";
        options.game.storeDir = platform_tests::freshFolder("events");
        options.exitAfterMs = 20000;  // a safety net: each test ends with a quit event
        return options;
    }
    void TearDown() override {
        game.reset();
        ::unsetenv("DISPLAY");
    }

    // Handles every event pushed so far, then the quit event after them.
    void runThroughEvents() {
        app(SDL_QUIT);
        game->run();
    }
    static void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    static void app(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void mouse(Uint32 type, Sint32 x, Sint32 y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void key(SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<platform_tests::VirtualDisplay> display;
    std::unique_ptr<native::NativeGame> game;
    Seen seen;
};

TEST_F(NativeEventsTest, FocusAndTheAppsBackgroundDeactivateAndActivateOnceEach) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_LOST);  // already inactive
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    app(SDL_APP_WILLENTERBACKGROUND);
    app(SDL_APP_DIDENTERBACKGROUND);
    app(SDL_APP_DIDENTERFOREGROUND);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // already active
    runThroughEvents();
    EXPECT_EQ(seen.deactivations, 2);
    EXPECT_EQ(seen.activations, 2);
    EXPECT_EQ(game->endedBy(), "window");
}

TEST_F(NativeEventsTest, TheFirstFingerIsThePointerAndTouchMiceAreNotCountedTwice) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    mouse(SDL_MOUSEBUTTONDOWN, 600, 175, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);                   // a second finger: ignored
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f);
    finger(SDL_FINGERUP, 7, 0.75f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 600, 175, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONDOWN, 120, 70, 0);  // a real mouse, in a 1200 x 700 window
    mouse(SDL_MOUSEBUTTONUP, 120, 70, 0);
    runThroughEvents();
    ASSERT_EQ(seen.presses.size(), 2u);
    ASSERT_EQ(seen.releases.size(), 2u);
    EXPECT_DOUBLE_EQ(seen.presses[0].x, 600);
    EXPECT_DOUBLE_EQ(seen.presses[0].y, 175);
    EXPECT_DOUBLE_EQ(seen.releases[0].x, 900);
    EXPECT_DOUBLE_EQ(seen.releases[0].y, 350);
    EXPECT_DOUBLE_EQ(seen.presses[1].x, 120);
    EXPECT_DOUBLE_EQ(seen.presses[1].y, 70);
}

TEST_F(NativeEventsTest, BackKeysReachTheGameWhichMayKeepItRunning) {
    key(SDL_SCANCODE_ESCAPE);
    key(SDL_SCANCODE_ESCAPE, 1);  // held down: not a new press
    key(SDL_SCANCODE_BACKSPACE);
    key(SDL_SCANCODE_AC_BACK);
    key(SDL_SCANCODE_RETURN);
    runThroughEvents();
    EXPECT_EQ(seen.backKeys, 3);
    EXPECT_EQ(game->endedBy(), "window") << "every back key was taken by the game";
}

TEST_F(NativeEventsTest, F11SwitchesToFullScreen) {
    EXPECT_FALSE(game->fullscreen());
    key(SDL_SCANCODE_F11);
    runThroughEvents();
    EXPECT_TRUE(game->fullscreen());
    EXPECT_EQ(seen.backKeys, 0);
}

TEST_F(NativeEventsTest, ClosingTheWindowEndsTheGameAndNothingAfterItIsHandled) {
    app(SDL_QUIT);
    key(SDL_SCANCODE_ESCAPE);
    game->run();
    EXPECT_EQ(game->endedBy(), "window");
    EXPECT_EQ(seen.backKeys, 0);
}

// The whole game, whose services are called on every deactivation and activation.
class NativeGameLogTest : public NativeEventsTest {
protected:
    native::NativeOptions gameOptions() override {
        native::NativeOptions options = NativeEventsTest::gameOptions();
        options.game = platform::defaultGameOptions();
        options.game.storeDir = platform_tests::freshFolder("log");
        options.exitAfterMs = 20000;
        return options;
    }
};

TEST_F(NativeGameLogTest, TheDesktopGameKeepsNoLogOfItsServiceCalls) {
    // The same play headless, where the log is kept, records calls: the desktop's would grow.
    platform::HeadlessGame headless(gameOptions().game);
    headless.stage().advanceBy(5000);  // the title screen, its music playing
    headless.calls().take();
    for (int i = 0; i < 50; ++i) {
        window(SDL_WINDOWEVENT_FOCUS_LOST);
        window(SDL_WINDOWEVENT_FOCUS_GAINED);
        headless.stage().deactivate();
        headless.stage().activate();
    }
    runThroughEvents();
    EXPECT_EQ(seen.deactivations, 50);
    EXPECT_EQ(headless.calls().take().size(), 100u) << "the music stopped and started again each time";
    EXPECT_EQ(game->recordedCalls(), 0u);
}

}  // namespace
