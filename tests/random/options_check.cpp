#include "tests/random/options_check.h"

#include "runtime/input.h"
#include "runtime/library.h"
#include "tests/random/bar_check.h"
#include "tests/support/room_player.h"
#include "tests/support/shell_player.h"

namespace random_play {

namespace {

using testing_support::GameSession;

constexpr double kSettleMs = 1000;  // longer than any slide, fade or page move
constexpr double kSlideMs = 501;    // the options panel
constexpr int kRounds = 30;

bool shown(GameSession& game, const std::string& name) {
    rt::Element* e = game.resolve(name);
    if (!e) return false;
    for (rt::Element* p = e; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    rt::Rect area = e->stageBounds();
    return area.overlaps({0, 0, rt::Stage::kWidth, rt::Stage::kHeight});
}

// The language list stays open while the pointer is over it or its box.
bool pointerOffTheLanguageList(GameSession& game) {
    for (rt::Point corner : {rt::Point{5, 5}, rt::Point{1195, 5}, rt::Point{5, 695}, rt::Point{1195, 695}}) {
        rt::Element* under = rt::InputRouter::hitTest(game.stage().root(), corner);
        std::string path = under ? under->path() : "";
        if (path.find("langbox") != std::string::npos || path.find("combobox") != std::string::npos) continue;
        game.run("move " + std::to_string(corner.x) + " " + std::to_string(corner.y));
        return game.check(!shown(game, "langbox"), "the language list stays open with the pointer away from it");
    }
    return game.fail("the language list covers every corner of the stage");
}

// One step towards a room's playing screen with the options reachable, after a second in
// which whatever moved (a panel sliding, the carousel, a fade) comes to rest; false when a
// step failed. `there` is set once the options button can be tapped, `absent` when the room
// started is one the game does not have.
bool stepTowardsARoom(GameSession& game, int preferred, bool& there, bool& absent) {
    game.wait(kSettleMs);
    if (shown(game, "ratingPrompt")) return game.tap("later");
    if (shown(game, "gamesClose_mc")) return game.tap("no_btn");
    if (shown(game, "langbox")) return pointerOffTheLanguageList(game);
    if (shown(game, "gamesPanel_mc.close_mc")) return game.tap("gamesPanel_mc.close_mc");
    std::string screen = game.screen();
    testing_support::ShellPlayer shell(game);
    if (screen == "playPage") return game.tap("play_btn");
    if (screen == "levelpage") {
        testing_support::json fields = game.shell();
        int lev = fields["lev"].get<int>(), open = fields["selectCnt"].get<int>();
        return shell.startRoom(preferred <= open ? preferred : lev >= 1 && lev <= open ? lev : 1);
    }
    if (screen == "escapepage") return game.tap("nextbtnn");
    if (screen == "scorepage") return shell.leaveGameComplete();
    if (screen == "compage") return game.tap("level_btn");
    if (screen != "addlevel") return true;  // the loading view
    if (showsAnAbsentRoom(game)) {
        absent = true;
        return true;
    }
    engine::Room* room = roomOnDisplay(game.stage());
    if (room && room->exitStarted()) return true;  // the room hands over to its completion screen
    if (room && room->panelIsOpen()) return testing_support::RoomPlayer(game).closePanel(room->openPanel());
    there = true;
    return true;
}

}  // namespace

bool showsAnAbsentRoom(GameSession& game) {
    return game.screen() == "addlevel" && !roomOnDisplay(game.stage()) &&
           !game.stage().library().roomFile("level" + game.shell()["lev"].dump());
}

bool optionsLeadToLevelSelect(GameSession& game, int room) {
    if (game.game() && game.game()->exited()) return true;
    bool there = false, absent = false;
    for (int round = 0; round < kRounds && !there && !absent; ++round)
        if (!stepTowardsARoom(game, room, there, absent)) return game.fail("on the way back to a room from screen " + game.screen());
    if (absent) return true;
    if (!there) return game.fail("no way back to a room: the game stays on screen " + game.screen());
    if (!game.shell()["optionsVar"].get<bool>() && !game.tap("options")) return false;
    game.wait(kSlideMs);
    if (!game.tap("levelSelectBtn")) return false;
    if (!game.check(game.screen() == "levelpage", "the options' level select button led to " + game.screen())) return false;
    return game.check(!game.shell()["optionsVar"].get<bool>(), "the options stay open on the level select");
}

}  // namespace random_play
