#pragma once
// Room 5 played the way a person plays it (testing_support::RoomGame), plus room 5's own ways
// around: its close-ups reached from the main view, its boards and locks, and the items and
// flags the edge cases start from.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/room_game.h"

namespace room5test {

using nlohmann::json;

constexpr int kCards = 12;
constexpr double kLookMs = 100;       // a miss shows both cards this long
constexpr double kOutcomeMs = 300;    // a solved puzzle acts this long after

// Hotspots of the main view.
enum Hotspot {
    kNiche = 1, kGlobe = 2, kSideboardLeft = 3, kLectern = 4, kSideboardRight = 5, kReadingCorner = 6,
    kLantern = 7, kSideTable = 8, kClock = 9, kChestHotspot = 15, kDoor = 16,
};

class Room5Game : public testing_support::RoomGame {
public:
    Room5Game() : RoomGame(5) {}

    // Back to the main view from wherever a close-up is shown.
    void toMainView();
    // From the main view to the close-up of hotspot n.
    void toView(int hotspot);
    // The lectern's board ("zoom7"), tiles 16 to 21 given.
    void toBoard();
    // The six tiles placed in sockets 1 to 6 in this order of items: the memory game shows.
    void completeBoard(const std::vector<int>& items = {16, 17, 18, 19, 20, 21});
    // The clock's lock ("zoom14"), its drums taking presses.
    void toClockLock();
    // The chest ("zoom22") with its four medallions in and its lever worked: the keyhole shows.
    void toChestKeyhole();

    // The memory game's card k, its state, and whether every card lies face down.
    static std::string card(int k) { return "shr1.s" + std::to_string(k); }
    bool allCardsDown();
    // Turns pairs of cards (1 and 2, 3 and 4, ...) until a pair does not match; answers that
    // pair, both still face up (the pairs found before stay up too). {0, 0}: every pair matched.
    std::pair<int, int> turnUntilAMiss();
    // The picture under each card (index k for card k), learnt as a player learns it: pairs
    // 1 and 2, 3 and 4, ... turned, each miss waited out. Pairs turned after the last miss
    // stay up.
    std::vector<int> learnPictures();
    // Card states s1..s12 as they show.
    std::vector<int> cardStates();

    int adverts() { return interstitials(calls()); }
};

// Cases of a table, each played in room 5 entered afresh.
template <class Case>
class Room5Cases : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { g.enterRoom(); }
    Room5Game g;
};

class Room5 : public testing::Test {
protected:
    void SetUp() override { g.enterRoom(); }
    Room5Game g;
};

}  // namespace room5test
