#pragma once
// The shell's screens played as a player plays them, by taps: the title and its language
// picker, the level select with its carousel paged by its arrows, a room's tile, and the
// completion screens. Each step answers false (and has reported why) when it went wrong.
#include <string>

#include "tests/support/game_session.h"

namespace testing_support {

class ShellPlayer {
public:
    static constexpr double kCarouselMoveMs = 1000;
    static constexpr int kTilesPerPage = 2;

    explicit ShellPlayer(GameSession& game) : game_(game) {}

    // From the start (the loading view) or the title to the title screen.
    bool toTitle();
    // Title, then "play": the level select.
    bool toLevelSelect();
    // On the title screen: the pointer over the box opens its list, a tap chooses language
    // `language` (1..33).
    bool chooseLanguage(int language);
    // On the level select: the carousel's arrows, each move let to its end, until the page
    // (0 = rooms 1 and 2) shows.
    bool showPage(int page);
    // From the level select: pages to room n's tile, taps it, and lets the room be made.
    bool startRoom(int n);
    // The level-complete screen's "next": the level select.
    bool leaveLevelComplete();
    // The game-complete screen: the rating prompt put aside when it shows, then "next".
    bool leaveGameComplete();

private:
    GameSession& game_;
};

}  // namespace testing_support
