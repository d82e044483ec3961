// Adverts and the rating prompt: when each service call comes.
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// Reading the calls also empties the log, so each count covers what came since the last read. That
// is why a second advert is again counted as 1 and not 2.
int showCached(StandInGame& g) { return GameSession::count(g.calls(), "fullScreenAdverts", "showCached"); }

TEST(IdleAdvert, ComesAfterTenIdleTicksAndAgainAfterTenMore) {
    StandInGame g;
    g.toLevelSelect();
    g.calls();
    // Ticks come every 3 s, so the tenth falls at 30000 ms. This wait ends one millisecond before
    // it.
    g.wait(29999);
    EXPECT_EQ(showCached(g), 0);
    g.wait(1);
    EXPECT_EQ(showCached(g), 1);
    EXPECT_EQ(g.shell()["adCnt"], 10);
    g.wait(30000);
    EXPECT_EQ(showCached(g), 1);
}

TEST(IdleAdvert, APressStartsTheCountAgain) {
    StandInGame g;
    g.toLevelSelect();
    g.calls();
    g.wait(29000);
    // The press sets the count back but does not move the beat of the ticks: after a press at 29 s
    // the next tick still comes at 30 s, not at 32 s.
    g.run("down 600 20");
    g.run("up 600 20");
    EXPECT_EQ(g.shell()["adCnt"], 0);
    g.wait(27999);  // ticks at 30 s .. 54 s count 1 .. 9
    EXPECT_EQ(showCached(g), 0);
    g.wait(1);  // the tick at 57 s is the tenth since the press
    EXPECT_EQ(showCached(g), 1);
}

TEST(IdleAdvert, TicksDoNotCountWhileAnAdvertIsShownOrTheAppIsAway) {
    StandInGame g;
    g.toLevelSelect();
    g.wait(6000);
    EXPECT_EQ(g.shell()["adCnt"], 2);
    g.run("advert shown");
    EXPECT_TRUE(g.shell()["adDisplay"]);
    // Three ticks pass in these 9 s without being counted.
    g.wait(9000);
    EXPECT_EQ(g.shell()["adCnt"], 2);
    g.run("advert hidden");
    // The count goes on from 2 to 3 after the advert, so an advert pauses it and does not restart
    // it.
    g.wait(3000);
    EXPECT_EQ(g.shell()["adCnt"], 3);
    g.run("deactivate");
    // adTimer reads true while the app is away and false once it is back, so it marks the tick as
    // held, not as running.
    EXPECT_TRUE(g.shell()["adTimer"]);
    g.wait(9000);
    EXPECT_EQ(g.shell()["adCnt"], 3);
    g.run("activate");
    EXPECT_FALSE(g.shell()["adTimer"]);
}

TEST(IdleAdvert, DoesNotTickOnTheTitleScreen) {
    StandInGame g;
    g.toTitle();
    // A minute holds twenty ticks, enough for two adverts if the title counted them.
    g.wait(60000);
    EXPECT_EQ(showCached(g), 0);
    EXPECT_EQ(g.shell()["adCnt"], 0);
    // Back at the title, the tick stops and the count restarts.
    g.tap("play_btn");
    g.startRoom(1);
    // Two ticks pass in the room first, so the 0 read after the return to the title comes from a
    // reset.
    g.wait(6000);
    g.tap("options");
    g.wait(600);
    g.tap("menuBtn");
    EXPECT_EQ(g.shell()["adCnt"], 0);
    g.calls();
    g.wait(60000);
    EXPECT_EQ(showCached(g), 0);
}

TEST(Interstitial, EveryOpeningOfTheOptionsPanelAsksForOne) {
    StandInGame g;
    g.toLevelSelect();
    g.startRoom(1);
    // Drops what starting the room logged, so that the total below belongs to the three openings
    // alone.
    g.calls();
    for (int i = 0; i < 3; ++i) {
        g.tap("options");
        g.wait(600);
        g.tap("closeOp");
        g.wait(600);
    }
    EXPECT_EQ(GameSession::count(g.calls(), "adverts", "showInterstitial"), 3);
}

TEST(OneTimeSetUp, RunsOnTheFirstTitleEntryOnly) {
    StandInGame g;
    g.toTitle();
    json calls = g.calls();
    EXPECT_EQ(GameSession::count(calls, "adverts", "showBanner"), 1);
    // Stays null when no such call was logged, and the comparison below then fails.
    json create;
    for (const auto& c : calls)
        if (c["service"] == "rating" && c["call"] == "create") create = c["args"];
    EXPECT_EQ(create, json::array({"", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                                   "Don't ask again", 0, 6, 0}));
    std::vector<std::string> fullScreen;
    for (const auto& c : calls)
        if (c["service"] == "fullScreenAdverts") fullScreen.push_back(c["call"]);
    // The whole list is compared, so the order matters too: the settings and the first fetch come
    // before the subscription.
    EXPECT_EQ(fullScreen, (std::vector<std::string>{"setLogLevel", "setPublisherKey", "fetchAndCache", "subscribe"}));
    // Leaves for a room and comes back through the options menu, for a second title entry in the
    // same session.
    g.tap("play_btn");
    g.startRoom(1);
    g.tap("options");
    g.wait(600);
    g.tap("menuBtn");
    calls = g.calls();
    EXPECT_EQ(GameSession::count(calls, "adverts", "showBanner"), 0);
    EXPECT_EQ(GameSession::count(calls, "rating", "create"), 0);
    EXPECT_EQ(GameSession::count(calls, "fullScreenAdverts", "subscribe"), 1) << "every title entry subscribes";
}

// Reaches the game-complete screen with room 5 unlocked by the store.
void finishTheGame(StandInGame& g) {
    g.toLevelSelect();
    g.startRoom(5);  // pages the carousel to its tile
    // The argument is the number of seconds spent in the room before it is finished.
    g.playAndFinish(4);
    // A failed ASSERT returns from this helper alone; the test that called it carries on.
    ASSERT_EQ(g.screen(), "scorepage");
}

// Gives each test a folder of its own whose store already has room 5 open, so the last room can be
// played at once.
class RatingPrompt : public testing::Test {
protected:
    // The members are built before this body runs, so the folder exists by now. The store must be
    // filled before a game opens it, because the count is read at start-up.
    RatingPrompt() { testing_support::presetStore(dir.path(), {{"selectCnt", 5}}); }
    testing_support::TempFolder dir;
};

TEST_F(RatingPrompt, ComesAtTheGameCompleteScreenUntilRated) {
    StandInGame g(dir.path());
    finishTheGame(g);
    json calls = g.calls();
    json shown;
    for (const auto& c : calls)
        if (c["service"] == "rating" && c["call"] == "show") shown = c["args"];
    EXPECT_EQ(shown, json::array({"Rate This App", "Please rate my app!"}));
    EXPECT_EQ(g.get("ratingPrompt.title.txt")["text"], "Rate This App");
    EXPECT_EQ(g.get("ratingPrompt.message.txt")["text"], "Please rate my app!");
    EXPECT_EQ(g.get("ratingPrompt.rate_now.txt")["text"], "Rate Now");
    EXPECT_EQ(g.get("ratingPrompt.later.txt")["text"], "Ask Me Later");
    EXPECT_EQ(g.get("ratingPrompt.decline.txt")["text"], "Don't ask again");
    EXPECT_EQ(g.run("tap nextbtnn1")["hit"], "ratingPrompt.shade") << "the prompt is in front of the screen";

    g.tap("ratingPrompt.rate_now");
    calls = g.calls();
    // This must stop the test on failure, since the next line reads the last call and would have
    // none to read.
    ASSERT_EQ(GameSession::count(calls, "links", "open"), 1);
    EXPECT_EQ(calls.back()["args"][0], "https://apps.example.com/store/app/five-rooms-escape");
    // The answer is kept in a separate store named ratingPrompt; flushed() without a name reads
    // the game's own.
    EXPECT_EQ(g.flushed("ratingPrompt")["rated"], 1);
    EXPECT_EQ(g.flushed().contains("rated"), false) << "not in the game's own store";
    EXPECT_EQ(g.run("find ratingPrompt")["paths"], json::array());

    // Finishes the last room a second time in the same session, to show that the answer given
    // above still holds.
    g.tap("nextbtnn1");
    g.tap("level_btn");
    g.startRoom(5);
    g.playAndFinish(2);
    EXPECT_EQ(g.screen(), "scorepage");
    EXPECT_EQ(GameSession::count(g.calls(), "rating", "show"), 0);
    EXPECT_EQ(g.run("find ratingPrompt")["paths"], json::array());
}

TEST_F(RatingPrompt, AskMeLaterComesBackAndDontAskAgainDoesNot) {
    StandInGame g(dir.path());
    finishTheGame(g);
    g.tap("ratingPrompt.later");
    EXPECT_EQ(g.run("find ratingPrompt")["paths"], json::array());
    // The rate button takes clicks from 10 ms after the screen is shown, so 20 ms is enough to
    // have it ready.
    g.wait(20);
    g.tap("Rate_mc");
    EXPECT_EQ(g.run("find ratingPrompt")["paths"].size(), 1u) << "the rate button asks again";
    g.tap("ratingPrompt.decline");
    EXPECT_EQ(g.flushed("ratingPrompt")["declined"], 1);
    g.tap("Rate_mc");
    EXPECT_EQ(g.run("find ratingPrompt")["paths"], json::array()) << "declined for good";
}

TEST_F(RatingPrompt, ThePlatformServiceSayingRatedIsEnough) {
    StandInGame g(dir.path());
    g.run("rated");
    finishTheGame(g);
    json calls = g.calls();
    EXPECT_GE(GameSession::count(calls, "rating", "isRated"), 1);
    EXPECT_EQ(GameSession::count(calls, "rating", "show"), 0);
}

TEST_F(RatingPrompt, TheGameCompleteRateButtonWorksFromTenMillisecondsOn) {
    StandInGame g(dir.path());
    g.run("rated");  // no prompt in the way
    finishTheGame(g);
    // The screen has just been shown: the button takes clicks 10 ms later.
    EXPECT_FALSE(g.get("Rate_mc")["armed"]);
    g.wait(10);
    EXPECT_TRUE(g.get("Rate_mc")["armed"]);
    g.calls();
    g.tap("Rate_mc");
    // The service says rated, so no prompt can show that the tap arrived. The question put to the
    // service shows it instead.
    EXPECT_EQ(GameSession::count(g.calls(), "rating", "isRated"), 1);
}

TEST(RateButtons, AskForARatingOnEveryScreenThatHasThem) {
    StandInGame g;
    g.toTitle();
    g.calls();
    g.tap("Rate_mc");
    json calls = g.calls();
    EXPECT_EQ(GameSession::count(calls, "rating", "isRated"), 1);
    EXPECT_EQ(GameSession::count(calls, "rating", "show"), 1);
    // The answer has to be "later": declining would keep the prompt away from the second screen as
    // well.
    g.tap("ratingPrompt.later");
    g.tap("play_btn");
    g.startRoom(1);
    g.playAndFinish(1);
    g.calls();
    g.tap("Rate_mc");
    EXPECT_EQ(GameSession::count(g.calls(), "rating", "show"), 1);
}

}  // namespace
