#pragma once
// Room 2 played the way a person plays it: the whole game headless on a virtual clock, its
// store with room 2's tile open, through the shell's title and level select, every tap a
// real press and release at the element's centre through hit testing. The shell and room
// players' steps, plus room 2's own ways around: the two halves of its main view and the
// hotspots on them.
#include <cstdint>
#include <vector>

#include "engine/room.h"
#include "tests/support/game_session.h"
#include "tests/support/room_player.h"
#include "tests/support/shell_player.h"
#include "tests/support/temp_folder.h"

namespace room2test {

using nlohmann::json;
using testing_support::GameSession;

// A store folder where room 1 is done, so that room 2's tile is open.
struct Room2Store {
    Room2Store();
    testing_support::TempFolder folder;
};

class Room2Game : private Room2Store,
                  public GameSession,
                  public testing_support::ShellPlayer,
                  public testing_support::RoomPlayer {
public:
    static constexpr double kHalfMs = 1000;

    // `seed` fixes the tile deals.
    explicit Room2Game(uint64_t seed = 7);

    // Title, level select, tile 2: ends with room 2's main view shown and started.
    void enterRoom2();
    // On the main view: shows its first (floor level) or second (high wall) half.
    void toHalf(bool second);
    // From the main view: hotspot N, on whichever half holds it.
    void hotspot(int n);
    // The four dial locks (dials puz.s1..s4) and the picture puzzle (tiles sww.puz.s1..s9).
    void setDials(const std::vector<int>& combination, int dialStates) { RoomPlayer::setDials("puz.s", combination, dialStates); }
    int solveTiles() { return RoomPlayer::solveTiles("sww.puz.s", 9); }
    // Interstitial requests among the calls.
    static int interstitials(const json& calls) { return count(calls, "adverts", "showInterstitial"); }

    // --- direct access for setting up the edge cases -----------------------------------
    engine::Room& room();
    // Puts item N on the bar as a pick-up would.
    void give(int item);
};

}  // namespace room2test
