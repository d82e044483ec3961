#pragma once
// Room 1 played the way a person plays it (testing_support::RoomGame), plus the steps of its
// chain (docs/walkthrough.md) that the tests build their cases on, each with real taps.
#include <string>
#include <vector>

#include "tests/support/room_game.h"

namespace room1test {

using nlohmann::json;

class Room1Game : public testing_support::RoomGame {
public:
    // The blocks' target order: tile k shows this piece (circle, square, triangle, hexagon, star).
    static const std::vector<int> kBlockOrder;

    // `seed` fixes the block lock's deals.
    explicit Room1Game(uint64_t seed = 7) : RoomGame(1, seed) {}

    // Title, level select, tile 1: ends with room 1's main view shown and started (the
    // adverts counted from there).
    void enterRoom1();
    // From any view: back to the main view (if not there), then hotspot N.
    void hotspot(int n);
    void toMainView();
    // Interstitial requests among the calls since the last look.
    int adverts() { return count(calls(), "adverts", "showInterstitial"); }
    bool armed(const std::string& path) { return get(path)["armed"].get<bool>(); }
    // The blocks m1..m5 of the lock in "Page11", as they show.
    std::vector<int> blocks();

    // --- steps of the chain, each with real taps, from the main view back to it ----------
    void takePendulumAndMendClock();   // items 5 and 8: the clock runs, the battery taken
    void takeBatteryBehindJug();       // item 7 (and the stick, item 1)
    void buildRemote();                // items 4 and 6: the working remote (10), needs 7 and 8
    void openRemotesBack();            // the remote (4) taken, its panel left open on its bay, the map (6) taken
    void switchRemoteOn();             // in that panel: the batteries (7, 8) in, the remote whole (10), not taken
    void unfoldMap();                  // i6
    void repairCar();                  // the car taken, mended (item 11); needs 2 and i6
    void takeWheelFromTin();           // items 3 and 2
    void carOnPadAndRemoteOn();        // needs 11 and 10
    void drive();                      // the three drives; the card taken (16)
    void readCard();                   // i8
    void solveBlocks();                // in "Page11": p1
    void takeNetAndTape();             // from "Page11" solved: the cupboard's inside, items 12 and 13
    void makeFishingNet();             // items 12, 13 and 1: the fishing net (14)
    void fishKey();                    // item 14 on the tank: the key (15)
    // Everything up to the card read: the state the block lock and the cupboard start from.
    void playToTheCard();
};

}  // namespace room1test
