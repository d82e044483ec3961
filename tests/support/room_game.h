#pragma once
// A room played the way a person plays it: the whole game headless on a virtual clock, its
// store with the rooms before it done so that its tile is open, through the shell's title and
// level select, every tap a real press and release at the element's centre through hit
// testing. The shell and room players' steps, plus direct access for setting up edge cases.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/room.h"
#include "tests/support/game_session.h"
#include "tests/support/room_player.h"
#include "tests/support/shell_player.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

// A store folder where the rooms before room N are done, so that its tile is open.
struct OpenTileStore {
    explicit OpenTileStore(int room);
    TempFolder folder;
};

class RoomGame : private OpenTileStore, public GameSession, public ShellPlayer, public RoomPlayer {
public:
    // Room n's game; `seed` fixes the random deals.
    explicit RoomGame(int room, uint64_t seed = 7);

    // Title, level select, the room's tile: ends with its main view shown and started.
    void enterRoom();
    int number() const { return room_; }
    // Interstitial requests among the calls.
    static int interstitials(const json& calls) { return count(calls, "adverts", "showInterstitial"); }

    // --- direct access for setting up the edge cases -----------------------------------
    engine::Room& room();
    // Puts item N on the bar as a pick-up would.
    void give(int item);

private:
    int room_;
};

}  // namespace testing_support
