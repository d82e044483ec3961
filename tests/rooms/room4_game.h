#pragma once
// Room 4 played the way a person plays it (testing_support::RoomGame), plus room 4's own
// ways around: its close-ups reached from the main view, its four locks and the items the
// edge cases start from.
#include <string>
#include <vector>

#include "tests/support/room_game.h"

namespace room4test {

using nlohmann::json;

// A lock of the room: the view or element state that holds it, its dials, its answer.
struct DialLockSpot {
    const char* name;
    const char* prefix;  // the dials' driver path without their number
    std::vector<int> answer;
    int states;
};
extern const DialLockSpot kBenchLock, kBoardLock, kLockerLock;

class Room4Game : public testing_support::RoomGame {
public:
    Room4Game() : RoomGame(4) {}

    // Back to the main view from wherever a close-up is shown.
    void toMainView();
    // From the main view: the bench drawer's lock ("zoom8"), the locker's ("zoom24"), the
    // socket board ("zoom14", its bulbs not yet in) and its cabinet view ("zoom4").
    void toBenchLock();
    void toLockerLock();
    void toSocketBoard();
    // Items 6 to 9 given and put into the board's sockets in this order ("zoom14" shown).
    void fillSockets(const std::vector<int>& targets);
    // The socket board's lock showing: the bulbs in, 100 ms waited.
    void toBoardLock();

    // The clue of each lock, seen through its panel (the items given first).
    void readBlueprint();    // item 5: gap11
    void runSignalBox();     // items 13 and 15: gap21
    void breakCardSeal();    // item 17: gap12

    // Panel 4 opened and its button plate shown (`car`); the buttons arm 300 ms later.
    void toButtonPlate(bool waitForArming = true);
    void pressButtons(const std::vector<int>& buttons);
    // Buttons s1..s6 of the plate that show lit.
    std::vector<int> litButtons();

    // A dial lock turned to its answer from the pictures it shows.
    bool setToAnswer(const DialLockSpot& lock) { return setDials(lock.prefix, lock.answer, lock.states); }
    // Every interstitial request since the last look.
    int adverts() { return interstitials(calls()); }
};

// Cases of a table, each played in room 4 entered afresh.
template <class Case>
class Room4Cases : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { g.enterRoom(); }
    Room4Game g;
};

}  // namespace room4test
