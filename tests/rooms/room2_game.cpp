/*
 * Reaches a hotspot of room 2's main view by first sliding to its half: 1 to 7 first, above 7
 * second.
 */
#include "tests/rooms/room2_game.h"

namespace room2test {

void Room2Game::toHalf(bool second) {
    ASSERT_EQ(view(), "bg1");
    bool shown = get("bgg")["y"].get<double>() > 0;
    if (shown == second) return;
    tap(second ? "room1" : "room2");
    wait(kHalfMs + 1);
}

void Room2Game::hotspot(int n) {
    toHalf(n > 7);
    tap("hit" + std::to_string(n));
}

}  // namespace room2test
