/*
 * Moves through the shell's screens by pointer and taps on a GameSession, then reads back what is
 * shown to confirm where it got to. toLevelSelect goes through toTitle and startRoom through
 * showPage, so a failure in the earlier part ends the later one. Nothing is remembered here
 * between calls: the position is read from the session anew.
 */
#include "tests/support/shell_player.h"

namespace testing_support {

bool ShellPlayer::toTitle() {
    if (game_.screen() == "playPage") return true;
    // Outlasts the loading view by 50 ms; skipped when the title is already up, so the call can be
    // repeated.
    game_.wait(GameSession::kLoadingMs + 50);
    return game_.check(game_.screen() == "playPage", "the title screen did not show after the loading view");
}

bool ShellPlayer::toLevelSelect() {
    if (!toTitle() || !game_.tap("play_btn")) return false;
    return game_.check(game_.screen() == "levelpage", "play did not lead to the level select");
}

bool ShellPlayer::chooseLanguage(int language) {
    rt::Element* box = game_.resolve("combobox");
    if (!box) return game_.fail("no language box on screen " + game_.screen());
    // The list opens on hovering, so the pointer must rest on the box's centre before a language's
    // entry can be tapped.
    rt::Point centre = box->stageHitArea().centre();
    game_.run("move " + std::to_string(centre.x) + " " + std::to_string(centre.y));
    if (!game_.check(game_.visible("langbox"), "the language list did not open under the pointer")) return false;
    return game_.tap("lb" + std::to_string(language));
}

bool ShellPlayer::showPage(int page) {
    if (!game_.check(game_.screen() == "levelpage", "not on the level select")) return false;
    for (int guard = 0; guard < 20; ++guard) {
        // Read again after each move; the guard gives up after 20 rounds rather than loop on a
        // page that never comes.
        int shown = game_.shell()["cc"].get<int>();
        if (shown == page) return true;
        // The forward arrow is "prevlevel".
        if (!game_.tap(shown < page ? "prevlevel" : "nextlevel")) return false;
        game_.wait(kCarouselMoveMs);
    }
    return game_.fail("the carousel never showed page " + std::to_string(page));
}

bool ShellPlayer::startRoom(int n) {
    // Pages count from 0 with two tiles each: room 4 gives (4 - 1) / 2 = page 1, room 5 gives page
    // 2.
    if (!showPage((n - 1) / kTilesPerPage) || !game_.tap("levl" + std::to_string(n))) return false;
    if (!game_.check(game_.screen() == "addlevel", "tile " + std::to_string(n) + " did not start its room")) return false;
    game_.wait(1);  // the room is made 0 ms after the screen is shown
    return game_.check(game_.shell()["lev"] == n, "room " + std::to_string(n) + " is not the one playing");
}

bool ShellPlayer::leaveLevelComplete() {
    if (!game_.tap("nextbtnn")) return false;
    return game_.check(game_.screen() == "levelpage", "next did not lead to the level select");
}

bool ShellPlayer::leaveGameComplete() {
    if (game_.resolve("ratingPrompt") && game_.visible("ratingPrompt") && !game_.tap("later")) return false;
    if (!game_.tap("nextbtnn1")) return false;
    return game_.check(game_.screen() == "compage", "next did not lead to the final screen");
}

}  // namespace testing_support
