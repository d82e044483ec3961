#include "tests/rooms/room2_game.h"

#include <stdexcept>

namespace room2test {

Room2Store::Room2Store() { testing_support::presetStore(folder.path(), {{"selectCnt", 2}}); }

Room2Game::Room2Game(uint64_t seed)
    : GameSession(testing_support::gameOptions(folder.path(), seed)),
      ShellPlayer(static_cast<GameSession&>(*this)),
      RoomPlayer(static_cast<GameSession&>(*this), "level2") {}

void Room2Game::enterRoom2() {
    ASSERT_TRUE(toLevelSelect());
    ASSERT_TRUE(startRoom(2));
    wait(19);  // the room starts 10 ms after its main view shows
    ASSERT_EQ(view(), "bg1");
}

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

engine::Room& Room2Game::room() {
    engine::Room* r = shownRoom();
    if (!r) throw std::runtime_error("room 2 is not shown");
    return *r;
}

void Room2Game::give(int item) {
    engine::Room& r = room();
    r.setFlag(engine::flag::th(item));
    r.inventory().addIcon(item);
    r.inventory().closeGaps();
}

}  // namespace room2test
