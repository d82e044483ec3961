/*
 * Brings room 4 to the points its tests start from, by giving items and tapping as a player would.
 * The ways to the dial locks first return to the main view and end by asserting what they reached;
 * the clue helpers work an item's panel, close it and assert the flag it leaves. A failed ASSERT
 * returns only from the helper, so the calling test runs on.
 */
#include "tests/rooms/room4_game.h"

namespace room4test {

const DialLockSpot kBenchLock{"bench drawer", "puv1.s", {1, 4, 3, 2}, 4};
const DialLockSpot kBoardLock{"socket board", "puv2.s", {6, 5, 5, 4}, 6};
const DialLockSpot kLockerLock{"locker", "puv3.s", {3, 2, 4, 1}, 4};

void Room4Game::toMainView() {
    // At most six steps back, so a view that never gets home fails the assertion instead of
    // looping forever.
    for (int guard = 0; guard < 6 && view() != "bg1"; ++guard) back();
    ASSERT_EQ(view(), "bg1");
}

void Room4Game::toBenchLock() {
    toMainView();
    tap("hit5");
    tap("ccc1");
    wait(1);  // the dials arm in a zero-delay step
    ASSERT_EQ(view(), "zoom8");
}

void Room4Game::toLockerLock() {
    toMainView();
    tap("hit4");
    tap("ccc2");
    wait(1);
    ASSERT_EQ(view(), "zoom24");
}

void Room4Game::toSocketBoard() {
    toMainView();
    tap("hit3");
    tap("ccc");
    ASSERT_EQ(view(), "zoom14");
}

void Room4Game::fillSockets(const std::vector<int>& targets) {
    for (int item : {6, 7, 8, 9}) give(item);
    // Pairs by position: {6, 5} puts item 6 into target 6 and item 7 into target 5.
    for (std::size_t i = 0; i < targets.size(); ++i) use(6 + static_cast<int>(i), targets[i]);
}

void Room4Game::toBoardLock() {
    toSocketBoard();
    fillSockets({3, 4, 5, 6});
    wait(100);
    wait(1);
    ASSERT_EQ(state("black"), 2);
}

void Room4Game::readBlueprint() {
    give(5);
    openPanel(5);
    tap("dk1");
    closePanel(5);
    ASSERT_TRUE(flag("gap11"));
}

void Room4Game::runSignalBox() {
    give(13);
    give(15);
    openPanel(13);
    use(15, 10);
    tap("nk");
    tap("nk1");
    closePanel(13);
    ASSERT_TRUE(flag("gap21"));
}

void Room4Game::breakCardSeal() {
    give(17);
    openPanel(17);
    tap("dk");
    closePanel(17);
    ASSERT_TRUE(flag("gap12"));
}

void Room4Game::toButtonPlate(bool waitForArming) {
    // Tests open the plate more than once, and the box may still be held from the time before.
    if (!room().inventory().holds(4)) give(4);
    openPanel(4);
    tap("car");
    ASSERT_EQ(state("obj4"), 2);
    if (waitForArming) wait(300);
}

void Room4Game::pressButtons(const std::vector<int>& buttons) {
    for (int k : buttons) tap("puv4.s" + std::to_string(k));
}

std::vector<int> Room4Game::litButtons() {
    std::vector<int> lit;
    for (int k = 1; k <= 6; ++k)
        if (state("puv4.s" + std::to_string(k)) == 2) lit.push_back(k);
    return lit;
}

}  // namespace room4test
