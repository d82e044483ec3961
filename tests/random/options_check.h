#pragma once
// The check at the end of every random run: from wherever the play left the game, a
// player gets back to a room the shortest way (putting aside the exit dialog, the rating
// prompt, the more-games panel and the language list, closing an open close-up, leaving a
// completion screen, starting the room played or another open one), and there the options button still opens the options panel, whose
// level select button shows the level select. What goes wrong goes to the session's report.
#include "tests/support/game_session.h"

namespace random_play {

// The playing screen shows for a room this build does not have (its tile is open, its room
// file is not there yet): nothing plays there, and the options stay covered.
bool showsAnAbsentRoom(testing_support::GameSession& game);

// Answers false when the way back or the options failed (reported); true when they worked,
// or when there is nothing to check: the game was closed (its exit dialog's "yes"), or the
// tile started a room this build does not have.
// `room` is the room to start from the level select when its tile is open.
bool optionsLeadToLevelSelect(testing_support::GameSession& game, int room);

}  // namespace random_play
