// Sound effects: every button of the shell clicks as it is pressed, a room's effects play
// through the shell, the sound switch silences them all, and they stop with all sounds.
#include "shell/room_host.h"
#include "tests/support/stand_in_rooms.h"

using testing_support::json;
using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// A screen of the shell, opened as a player would, with what shows over it.
struct Scene {
    // The name that reach() takes and that the shell reports as its current screen.
    const char* screen;
    const char* over;  // "" for nothing
};

// Leaves the log empty, so a test sees just the calls that follow the opening.
void open(StandInGame& g, const Scene& scene) {
    g.reach(scene.screen);
    // Gives late buttons time to take clicks; the rate button on the game-complete screen needs 10
    // ms.
    g.wait(20);
    // Made a string so that == below compares the text and not two pointers.
    const std::string over = scene.over;
    // The language list opens when the pointer moves over its place, without a press.
    if (over == "language list") g.run("move 185 628");
    if (over == "more games") {
        g.tap("more_btn");
        g.wait(700);
    }
    if (over == "options") {
        g.tap("options");
        g.wait(600);
    }
    if (over == "exit dialog") g.run("key back");
    g.calls();
}

// Climbs from the element through its parents until it meets a room. Things inside a room make
// their own sounds, so the rule that buttons click does not cover them.
bool insideRoom(const rt::Element& e) {
    for (const rt::Element* a = &e; a; a = a->parent())
        if (dynamic_cast<const shell::RoomBase*>(a)) return true;
    return false;
}

// The centre of every shell button a finger can reach now: on the stage, the topmost
// thing there.
void collectButtons(rt::Element& root, rt::Element& e, std::vector<std::pair<std::string, rt::Point>>& out) {
    // Returns before the children are visited, since what stands inside a hidden element is hidden
    // with it.
    if (!e.visible()) return;
    if (e.answersPress() && !insideRoom(e)) {
        rt::Point centre = e.stageHitArea().centre();
        bool onStage = rt::Rect{0, 0, rt::Stage::kWidth, rt::Stage::kHeight}.contains(centre);
        // A button counts only when a hit at its centre finds the button itself. One that lies
        // under a panel or a cover is left out, because a press there would go to what covers it.
        if (onStage && rt::InputRouter::hitTest(root, centre) == &e) out.emplace_back(e.path(), centre);
    }
    // Goes on below a button too, as it may hold others.
    for (const auto& c : e.children()) collectButtons(root, *c, out);
}

std::string at(rt::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

class ShellButtons : public testing::TestWithParam<Scene> {};

TEST_P(ShellButtons, ClickAsTheyArePressed) {
    // Paths and points are kept instead of element pointers, because the game they come from ends
    // with the block below. Each later game is opened by the same steps, so the points still fit.
    std::vector<std::pair<std::string, rt::Point>> buttons;
    {
        StandInGame g;
        open(g, GetParam());
        collectButtons(g.stage().root(), g.stage().root(), buttons);
    }
    // With no buttons found the loop would check nothing and the test would pass.
    ASSERT_FALSE(buttons.empty());
    for (const auto& [path, centre] : buttons) {
        SCOPED_TRACE(path);
        StandInGame g;  // a fresh game for each: a press may well change the screen
        open(g, GetParam());
        g.run("down " + at(centre));
        json calls = g.calls();
        // Guards the read of calls[0] on the next line.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], testing_support::buttonClickCall()) << "heard before the button acts";
        int clicks = 0;
        // Each match adds 1 and each other call 0. The total must be 1, so a click played twice
        // fails as well.
        for (const auto& c : calls) clicks += c == testing_support::buttonClickCall();
        EXPECT_EQ(clicks, 1);
    }
}

// Overlays are scenes of their own because they change which buttons can be reached: they add some
// and cover others.
INSTANTIATE_TEST_SUITE_P(Shell, ShellButtons,
                         testing::Values(Scene{"playPage", ""}, Scene{"playPage", "language list"},
                                         Scene{"playPage", "exit dialog"}, Scene{"levelpage", ""},
                                         Scene{"levelpage", "more games"}, Scene{"addlevel", ""},
                                         Scene{"addlevel", "options"},
                                         Scene{"escapepage", ""}, Scene{"scorepage", ""}, Scene{"compage", ""}));

TEST(ShellButtonSound, NothingClicksWhereNoButtonIs) {
    struct Case {
        Scene scene;
        const char* where;
        double x, y;
    };
    const Case cases[] = {
        {{"playPage", ""}, "the title's background", 600, 120},
        {{"addlevel", ""}, "the room's own door (its sound is the room's)", 0, 0},
        {{"addlevel", "options"}, "the cover over the room beside the options panel", 150, 650},
        {{"playPage", "exit dialog"}, "the dialog's cover over the title", 600, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StandInGame g;
        open(g, c.scene);
        rt::Point p{c.x, c.y};
        // An x of 0 marks the door case, whose place depends on the room and is looked up in the
        // running game. The other cases give their point directly.
        if (p.x == 0) p = g.resolve("door")->stageHitArea().centre();
        g.run("down " + at(p));
        g.run("up " + at(p));
        // Both the press and the release have happened by now, so a sound on either one would be
        // counted.
        EXPECT_EQ(GameSession::count(g.calls(), "sound", "play"), 0);
    }
}

// The cast is to a reference, so it throws if the app is not a room host and does not hand back a
// null.
shell::RoomHost& host(StandInGame& g) { return dynamic_cast<shell::RoomHost&>(g.game()->app()); }

TEST(RoomEffects, PlayOnceEach) {
    StandInGame g;
    open(g, {"addlevel", ""});
    for (const char* name : {shell::effect::kPickUp, shell::effect::kUnlock, shell::effect::kDial,
                             shell::effect::kDoor}) {
        host(g).playEffect(name);
        json calls = g.calls();
        // Exactly one call may come from each effect, and its second argument, 1, is the number of
        // times to play it.
        ASSERT_EQ(calls.size(), 1u) << name;
        EXPECT_EQ(calls[0], (json{{"service", "sound"}, {"call", "play"}, {"args", {name, 1}}}));
    }
}

TEST(SoundSwitch, OffSilencesEveryEffectAndOnBringsThemBack) {
    StandInGame g;
    open(g, {"addlevel", "options"});
    g.tap("sound");  // off
    // The switch was pressed while sound was still on, so its own click and the stopping of the
    // music are dropped here.
    g.calls();
    host(g).playEffect(shell::effect::kPickUp);
    // Closing and reopening the panel presses two ordinary buttons while the sound is off, which
    // checks them along with the room's effect.
    g.tap("closeOp");
    g.wait(600);
    g.tap("options");
    g.wait(600);
    EXPECT_EQ(GameSession::count(g.calls(), "sound", "play"), 0) << "neither the room's effects nor the buttons";
    g.tap("sound");  // on: pressed while off, so no click; the music comes back
    EXPECT_EQ(g.calls(), (json{{{"service", "sound"}, {"call", "play"}, {"args", {"bgSound", rt::kLoopForever}}}}));
    host(g).playEffect(shell::effect::kDoor);
    g.tap("closeOp");
    json calls = g.calls();
    // The order counts as well: first the door effect, then the click of the close button, both
    // heard again.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["args"], (json{"door", 1}));
    EXPECT_EQ(calls[1], testing_support::buttonClickCall());
}

TEST(Effects, StopWithAllSounds) {
    // Every way the shell silences the game stops everything on the sound service, the
    // effects with the music: the app going away, the switch, the menu, leaving.
    struct Case {
        // The taps are made first and the command comes after them; a case may have just one of
        // the two.
        const char* how;
        std::vector<std::string> taps;
        const char* command;
    };
    const Case cases[] = {
        {"the app goes to the background", {}, "deactivate"},
        {"the sound switch", {"sound"}, ""},
        {"the menu button", {"menuBtn"}, ""},
        {"leaving through the exit dialog", {}, "key back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        StandInGame g;
        open(g, {"addlevel", "options"});
        host(g).playEffect(shell::effect::kUnlock);
        for (const auto& t : c.taps) g.tap(t);
        // The back key only opens the exit dialog here, so leaving also takes a tap on its yes
        // button.
        if (std::string(c.command) == "key back") {
            g.run("key back");
            g.tap("gamesClose_mc.yes_btn");
        } else if (*c.command) {
            // Reached for a command that is not empty; the cases made of taps alone skip it.
            g.run(c.command);
        }
        json calls = g.calls();
        ASSERT_GE(calls.size(), 2u);
        // The effect was started before any of the steps, so its call must be the first, and the
        // stop is then looked for in the same log.
        EXPECT_EQ(calls[0]["args"], (json{"unlock", 1}));
        EXPECT_GE(GameSession::count(calls, "sound", "stopAll"), 1);
    }
}

}  // namespace
