/*
 * Sets up a store, starts a game on it and plays to the room. OpenTileStore must stay the first
 * base: its folder and preset value have to exist before GameSession starts the game that reads
 * them.
 */
#include "tests/support/room_game.h"

#include <stdexcept>

namespace testing_support {

OpenTileStore::OpenTileStore(int room) { presetStore(folder.path(), {{"selectCnt", room}}); }

RoomGame::RoomGame(int room, uint64_t seed)
    : OpenTileStore(room),
      GameSession(gameOptions(folder.path(), seed)),
      ShellPlayer(static_cast<GameSession&>(*this)),
      RoomPlayer(static_cast<GameSession&>(*this), "level" + std::to_string(room)),
      room_(room) {}

// A failed assertion leaves only this function, so the calling test carries on unless it checks.
void RoomGame::enterRoom() {
    ASSERT_TRUE(toLevelSelect());
    ASSERT_TRUE(startRoom(room_));
    wait(19);  // the room starts 10 ms after its main view shows
    ASSERT_EQ(view(), "bg1");
}

engine::Room& RoomGame::room() {
    engine::Room* r = shownRoom();
    if (!r) throw std::runtime_error("room " + std::to_string(room_) + " is not shown");
    return *r;
}

void RoomGame::give(int item) {
    engine::Room& r = room();
    r.setFlag(engine::flag::th(item));
    r.inventory().addIcon(item);
    r.inventory().closeGaps();
}

}  // namespace testing_support
