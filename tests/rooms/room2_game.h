#pragma once
// Room 2 played the way a person plays it (testing_support::RoomGame), plus room 2's own ways
// around: the two halves of its main view and the hotspots on them.
#include <cstdint>
#include <vector>

#include "tests/support/room_game.h"

namespace room2test {

using nlohmann::json;
using testing_support::GameSession;

class Room2Game : public testing_support::RoomGame {
public:
    static constexpr double kHalfMs = 1000;

    // `seed` fixes the tile deals.
    explicit Room2Game(uint64_t seed = 7) : RoomGame(2, seed) {}

    // Title, level select, tile 2: ends with room 2's main view shown and started.
    void enterRoom2() { enterRoom(); }
    // On the main view: shows its first (floor level) or second (high wall) half.
    void toHalf(bool second);
    // From the main view: hotspot N, on whichever half holds it.
    void hotspot(int n);
    // The four dial locks (dials puz.s1..s4) and the picture puzzle (tiles sww.puz.s1..s9).
    void setDials(const std::vector<int>& combination, int dialStates) { RoomPlayer::setDials("puz.s", combination, dialStates); }
    int solveTiles() { return RoomPlayer::solveTiles("sww.puz.s", 9); }
};

}  // namespace room2test
