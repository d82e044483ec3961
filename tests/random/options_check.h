#pragma once
// The check at the end of every random run: from wherever the play left the game, a
// player gets back to a room the shortest way (putting aside the exit dialog, the rating
// prompt, the more-games panel and the language list, closing an open close-up, leaving a
// completion screen, starting the room played or another open one), and there the options button still opens the options panel, whose
// level select button shows the level select. What goes wrong goes to the session's report.
#include "tests/support/game_session.h"

namespace random_play {

// Answers false when the way back or the options failed (reported); true when they worked,
// or when the game was closed (its exit dialog's "yes"), which leaves nothing to check.
// `room` is the room to start from the level select when its tile is open.
bool optionsLeadToLevelSelect(testing_support::GameSession& game, int room);

}  // namespace random_play
