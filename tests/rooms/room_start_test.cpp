// Every room whose start waits behind its main view (rooms 2 to 5: 10 ms) takes no press
// until it has started: the start sets the bar up afresh, so a pick-up made before it would
// stay drawn on the bar while the bar held nothing, and a page turn would move the slots'
// homes. Found by random play (a tap on a hotspot and one on a pick-up within the first 10 ms).
#include <filesystem>

#include "tests/support/room_game.h"

namespace {

TEST(RoomStart, NoPressReachesARoomBeforeItsStartAndAfterItEveryPressDoes) {
    for (int n = 2; n <= 5; ++n) {
        std::string file = std::string(ESCAPE_SOURCE_DIR) + "/assets/rooms/level" + std::to_string(n) + ".json";
        if (!std::filesystem::exists(file)) continue;
        SCOPED_TRACE("room " + std::to_string(n));
        testing_support::RoomGame game(n);
        ASSERT_TRUE(game.toLevelSelect());
        ASSERT_TRUE(game.startRoom(n));  // the room made, its start 9 ms away
        ASSERT_FALSE(game.room().started());
        for (const char* path : {"hit1", "next_inv", "prev_inv"}) EXPECT_TRUE(game.tapBlocked(path)) << path;
        EXPECT_EQ(game.view(), "bg1");
        game.wait(9);
        ASSERT_TRUE(game.room().started());
        EXPECT_FALSE(game.visible("stop_mc"));
        EXPECT_TRUE(game.tap("hit1"));
        EXPECT_NE(game.view(), "bg1");
    }
}

}  // namespace
