/*
 * Carries out room 5's longer journeys by taps, checking the view or state at the stops along the
 * way. toView first goes back to the main view, and the board, clock and chest routes build on it,
 * so they can start from inside a close-up. A failed ASSERT returns from its helper alone; the
 * calling test runs on.
 */
#include "tests/rooms/room5_game.h"

namespace room5test {

void Room5Game::toMainView() {
    // Six steps at most, so a view that back() cannot leave fails the check below instead of
    // looping forever.
    for (int guard = 0; guard < 6 && view() != "bg1"; ++guard) back();
    ASSERT_EQ(view(), "bg1");
}

void Room5Game::toView(int hotspot) {
    toMainView();
    ASSERT_TRUE(tap("hit" + std::to_string(hotspot)));
}

void Room5Game::toBoard() {
    for (int item = 16; item <= 21; ++item)
        if (!room().inventory().holds(item)) give(item);
    toView(kLectern);
    ASSERT_TRUE(tap("zss1"));
    ASSERT_EQ(view(), "zoom7");
}

void Room5Game::completeBoard(const std::vector<int>& items) {
    toBoard();
    for (std::size_t k = 0; k < items.size(); ++k) use(items[k], 28 + static_cast<int>(k));
    ASSERT_EQ(state("place28"), 2);
    ASSERT_TRUE(allCardsDown());
}

void Room5Game::toClockLock() {
    toView(kClock);
    ASSERT_TRUE(tap("zss1"));
    ASSERT_EQ(view(), "zoom14");
    wait(100);  // the drums take presses 100 ms after the lock is made
}

void Room5Game::toChestKeyhole() {
    for (const char* f : {"use23", "use24", "use25", "use26"}) room().setFlag(f);
    toView(kChestHotspot);
    ASSERT_TRUE(tap("place27.zs1"));
    ASSERT_TRUE(tap("place27.zs1"));
    ASSERT_EQ(state("place27"), 3);
}

bool Room5Game::allCardsDown() {
    for (int k = 1; k <= kCards; ++k)
        if (state(card(k)) != 1) return false;
    return true;
}

std::pair<int, int> Room5Game::turnUntilAMiss() {
    for (int a = 1; a < kCards; a += 2) {
        tap(card(a));
        tap(card(a + 1));
        // A matching pair shows one state on both cards. No time is let pass after a miss, so the
        // caller still has the whole look ahead.
        if (state(card(a)) != state(card(a + 1))) return {a, a + 1};
    }
    return {0, 0};
}

std::vector<int> Room5Game::learnPictures() {
    std::vector<int> pictures(kCards + 1, 0);
    for (int a = 1; a < kCards; a += 2) {
        tap(card(a));
        tap(card(a + 1));
        pictures[static_cast<std::size_t>(a)] = state(card(a));
        pictures[static_cast<std::size_t>(a) + 1] = state(card(a + 1));
        // After a miss the next pair can be turned only once the look is over; a match needs no
        // wait.
        if (pictures[static_cast<std::size_t>(a)] != pictures[static_cast<std::size_t>(a) + 1]) wait(kLookMs);
    }
    return pictures;
}

std::vector<int> Room5Game::cardStates() {
    std::vector<int> states;
    for (int k = 1; k <= kCards; ++k) states.push_back(state(card(k)));
    return states;
}

}  // namespace room5test
