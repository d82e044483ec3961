#include "tests/random/options_check.h"

#include "runtime/input.h"
#include "tests/random/bar_check.h"
#include "tests/support/room_player.h"
#include "tests/support/shell_player.h"

namespace random_play {

namespace {

using testing_support::GameSession;

constexpr double kFadeMs = 800;   // the exit dialog's fade, the more-games panel's slide
constexpr double kSlideMs = 501;  // the options panel, a close-up panel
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

// One step towards a room's playing screen with the options reachable; false when a step
// failed. `there` is set once the options button can be tapped.
bool stepTowardsARoom(GameSession& game, int preferred, bool& there) {
    testing_support::ShellPlayer shell(game);
    if (shown(game, "ratingPrompt")) return game.tap("later");
    if (shown(game, "gamesClose_mc")) {
        if (!game.tap("no_btn")) return false;
        game.wait(kFadeMs);
        return true;
    }
    if (shown(game, "langbox")) return pointerOffTheLanguageList(game);
    if (shown(game, "gamesPanel_mc.close_mc")) {
        if (!game.tap("gamesPanel_mc.close_mc")) return false;
        game.wait(kFadeMs);
        return true;
    }
    std::string screen = game.screen();
    if (screen == "playPage") return game.tap("play_btn");
    if (screen == "levelpage") {
        game.wait(testing_support::ShellPlayer::kCarouselMoveMs);  // a page move may be under way
        testing_support::json fields = game.shell();
        int lev = fields["lev"].get<int>(), open = fields["selectCnt"].get<int>();
        return shell.startRoom(preferred <= open ? preferred : lev >= 1 && lev <= open ? lev : 1);
    }
    if (screen == "escapepage") return game.tap("nextbtnn");
    if (screen == "scorepage") return shell.leaveGameComplete();
    if (screen == "compage") return game.tap("level_btn");
    if (screen != "addlevel") {
        game.wait(1000);  // the loading view
        return true;
    }
    game.wait(20);  // a room starts 10 ms after its screen shows
    engine::Room* room = roomOnDisplay(game.stage());
    if (room && room->exitStarted()) {
        game.wait(1000);  // the room hands over to its completion screen
        return true;
    }
    if (room && room->panelIsOpen()) return testing_support::RoomPlayer(game).closePanel(room->openPanel());
    there = true;
    return true;
}

}  // namespace

bool optionsLeadToLevelSelect(GameSession& game, int room) {
    if (game.game() && game.game()->exited()) return true;
    bool there = false;
    for (int round = 0; round < kRounds && !there; ++round)
        if (!stepTowardsARoom(game, room, there)) return game.fail("on the way back to a room from screen " + game.screen());
    if (!there) return game.fail("no way back to a room: the game stays on screen " + game.screen());
    if (!game.shell()["optionsVar"].get<bool>() && !game.tap("options")) return false;
    game.wait(kSlideMs);
    if (!game.tap("levelSelectBtn")) return false;
    if (!game.check(game.screen() == "levelpage", "the options' level select button led to " + game.screen())) return false;
    return game.check(!game.shell()["optionsVar"].get<bool>(), "the options stay open on the level select");
}

}  // namespace random_play
