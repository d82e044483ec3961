// The inventory bar: pick-up, free-slot search, gap closing, paging and the arrows.
#include <gtest/gtest.h>

#include "tests/engine/fixture_game.h"

namespace enginetest {
namespace {

using engine::Inventory;

// The path is resolved by the session's get, so it can be a bare element name or a dotted path.
double alphaOf(FixtureGame& game, const std::string& path) { return game.get(path)["alpha"].get<double>(); }
bool visible(FixtureGame& game, const std::string& path) { return game.get(path)["visible"].get<bool>(); }

// The next arrow as the player sees it: tappable (blocker hidden, full opacity) or not.
bool nextEnabled(FixtureGame& game) { return !visible(game, "nhit") && alphaOf(game, "next_inv") == 1.0; }
// Both halves matter: a dimmed arrow has its blocker shown over it, and that blocker receives the
// press.
bool prevEnabled(FixtureGame& game) { return !visible(game, "phit") && alphaOf(game, "prev_inv") == 1.0; }

// Where an icon stands, compared with the home of a visible slot (1..5).
bool atHome(FixtureGame& game, int item, int home) {
    // Exact comparison is intended: an icon has to be put on the home's own coordinates, not near
    // them. Passing a home above 5 would compare with a place on a later page, off the visible
    // strip.
    auto icon = game.get("stobj" + std::to_string(item));
    rt::Point h = game.bar().home(home);
    return icon["x"].get<double>() == h.x && icon["y"].get<double>() == h.y;
}

// Consumes an item the way play does: selected on the bar, used on its target in zoom4.
void useInZoom4(FixtureGame& game, int item, const std::string& target) {
    // goTo returns at once when zoom4 is already shown, so a test can go there first, turn the
    // bar's page and then call this. The icon must be on the page shown, or the tap cannot reach
    // it.
    game.goTo("zoom4");
    game.tap("stobj" + std::to_string(item));
    game.tap(target);
    // The hidden icon is taken as the sign that the use succeeded. A failure here ends only this
    // helper, not the test that called it.
    ASSERT_FALSE(game.get("stobj" + std::to_string(item))["visible"]) << "item " << item << " consumed";
}

TEST(Inventory, StartsEmptyWithBothArrowsDimmedTo058) {
    FixtureGame game;
    EXPECT_EQ(game.bar().held(), 0);
    EXPECT_DOUBLE_EQ(alphaOf(game, "next_inv"), Inventory::kFirstDim);
    EXPECT_DOUBLE_EQ(alphaOf(game, "prev_inv"), Inventory::kFirstDim);
    EXPECT_TRUE(visible(game, "nhit"));
    EXPECT_TRUE(visible(game, "phit"));
    // Homes run down a column 90 apart, from y 205 for slot 1 to y 565 for slot 5.
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(game.bar().home(i).y, 205 + 90 * (i - 1));
    // Each further page lies 400 to the right: slot 6 opens page 1 at x 1562, and slot 30 is on
    // page 5 at x 3162.
    EXPECT_DOUBLE_EQ(game.bar().home(6).x, 1162 + 400);
    EXPECT_DOUBLE_EQ(game.bar().home(30).x, 1162 + 400 * 5);
}

TEST(Inventory, APickUpHidesItsElementSetsItsFlagAndLandsInTheFirstFreeSlot) {
    FixtureGame game;
    game.pickUp({2});
    EXPECT_FALSE(visible(game, "thing2"));
    EXPECT_EQ(game.flags(), (std::vector<std::string>{"th2"}));
    EXPECT_EQ(slotOf(game.bar(), 2), 1);
    // Icon and slot records point at each other, so both directions are checked.
    EXPECT_EQ(game.bar().icon(2).item, 2);
    EXPECT_EQ(game.bar().icon(2).slot, 1);
    EXPECT_TRUE(atHome(game, 2, 1));
    EXPECT_DOUBLE_EQ(alphaOf(game, "next_inv"), Inventory::kDim) << "every later disabling dims to 0.5";
    EXPECT_DOUBLE_EQ(alphaOf(game, "prev_inv"), Inventory::kFirstDim) << "the previous arrow keeps its first dimming";
    // Leaving and coming back shows the view anew, which would bring thing2 back if its flag were
    // not honoured.
    game.goTo("bg1");
    game.goTo("zoom1");
    EXPECT_FALSE(visible(game, "thing2")) << "still taken on the next showing";
}

TEST(Inventory, SixPickUpsEnableTheNextArrowAndConsumingOneDisablesItAgain) {
    FixtureGame game;
    // Item 6 goes first because hitstobj4 accepts it later, so the removal happens in slot 1 and
    // the other five must all move.
    game.pickUp({6, 9, 10, 11, 12});
    EXPECT_FALSE(nextEnabled(game)) << "five items fit the first page";
    game.pickUp({13});
    EXPECT_TRUE(nextEnabled(game)) << "slot 6 is taken";
    useInZoom4(game, 6, "hitstobj4");
    // Item 13 drops from slot 6 to slot 5, leaving nothing beyond the first page.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{9, 10, 11, 12, 13}));
    EXPECT_FALSE(nextEnabled(game));
    EXPECT_DOUBLE_EQ(alphaOf(game, "next_inv"), Inventory::kDim);
    EXPECT_EQ(game.tapReceiver("next_inv"), "engine_room.nhit") << "the blocker swallows the press";
    EXPECT_EQ(game.bar().page(), 0);
}

TEST(Inventory, RemovingSlotTwoOfFiveMovesTheRestDownInOrder) {
    FixtureGame game;
    // Item 4 is second so that it takes slot 2 and can be consumed on hitstobj2. Items 11, 12 and
    // 13 then move from slots 3, 4 and 5 to 2, 3 and 4.
    game.pickUp({9, 4, 11, 12, 13});
    useInZoom4(game, 4, "hitstobj2");
    EXPECT_EQ(slotOf(game.bar(), 9), 1);
    EXPECT_EQ(slotOf(game.bar(), 11), 2);
    EXPECT_EQ(slotOf(game.bar(), 12), 3);
    EXPECT_EQ(slotOf(game.bar(), 13), 4);
    EXPECT_EQ(game.bar().slot(5).taken, false);
    EXPECT_EQ(game.bar().slot(5).item, 0);
    for (auto [item, home] : {std::pair{9, 1}, {11, 2}, {12, 3}, {13, 4}}) EXPECT_TRUE(atHome(game, item, home)) << item;
    // The icon's own slot number must follow the move, or a later removal would work on a stale
    // slot.
    for (int item : {11, 12, 13}) EXPECT_EQ(game.bar().icon(item).slot, slotOf(game.bar(), item));
    game.pickUp({14});
    EXPECT_EQ(slotOf(game.bar(), 14), 5);
    EXPECT_TRUE(atHome(game, 14, 5));
}

TEST(Inventory, PagingShowsFiveSlotsAPageAndParksTheOnesBefore) {
    FixtureGame game;
    // Eleven items are the fewest that reach a third page. Slot s holds item 9 + s - 1, so slot 6
    // holds 14 and slot 11 holds 19.
    game.pickUp({9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    game.tap("next_inv");
    EXPECT_EQ(game.bar().page(), 1);
    EXPECT_TRUE(prevEnabled(game));
    EXPECT_TRUE(nextEnabled(game)) << "slot 11 is taken";
    for (int slot = 6; slot <= 10; ++slot) EXPECT_TRUE(atHome(game, 9 + slot - 1, slot - 5)) << slot;
    // The first and last items of page 0 stand for the five that were parked.
    for (int item : {9, 13}) {
        EXPECT_DOUBLE_EQ(game.get("stobj" + std::to_string(item))["x"].get<double>(), Inventory::kParking.x);
        EXPECT_DOUBLE_EQ(game.get("stobj" + std::to_string(item))["y"].get<double>(), Inventory::kParking.y);
    }
    game.tap("next_inv");
    EXPECT_TRUE(atHome(game, 19, 1)) << "page 2 shows slot 11";
    EXPECT_FALSE(nextEnabled(game));
    game.tap("prev_inv");
    EXPECT_EQ(game.bar().page(), 1);
    EXPECT_TRUE(prevEnabled(game));
    EXPECT_TRUE(atHome(game, 14, 1));
    game.tap("prev_inv");
    EXPECT_EQ(game.bar().page(), 0);
    EXPECT_FALSE(prevEnabled(game));
    // The previous arrow has now been enabled and disabled once, so it has left its first dimming
    // behind.
    EXPECT_DOUBLE_EQ(alphaOf(game, "prev_inv"), Inventory::kDim);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_TRUE(atHome(game, 9 + slot - 1, slot)) << slot;
    EXPECT_EQ(game.tapReceiver("prev_inv"), "engine_room.phit");
}

TEST(Inventory, OnPageOneWithSixItemsConsumingOneLeavesPageOneShownAndEmpty) {
    FixtureGame game;
    // Item 4 comes last to land in slot 6, the only slot filled on page 1.
    game.pickUp({9, 10, 11, 12, 13, 4});
    // Going to zoom4 before turning the page lets the helper's own goTo return without further
    // taps.
    game.goTo("zoom4");
    game.tap("next_inv");
    ASSERT_TRUE(atHome(game, 4, 1)) << "page 1 shows slot 6";
    useInZoom4(game, 4, "hitstobj2");
    EXPECT_EQ(game.bar().page(), 1) << "a removal does not turn the page back";
    EXPECT_TRUE(prevEnabled(game));
    EXPECT_FALSE(nextEnabled(game));
    // The five remaining items still fill slots 1 to 5, which belong to page 0, so none may stand
    // at a visible home while page 1 is shown.
    for (int item : {9, 10, 11, 12, 13})
        for (int home = 1; home <= 5; ++home) EXPECT_FALSE(atHome(game, item, home)) << item << " in the strip";
    game.tap("prev_inv");
    EXPECT_TRUE(atHome(game, 13, 5));
    EXPECT_FALSE(prevEnabled(game));
}

TEST(Inventory, APickUpOnAnotherPageLandsInItsSlotOffTheStrip) {
    FixtureGame game;
    // Six items fill page 0 and slot 6. The seventh is picked up while page 1 is shown, and slot 7
    // is at home 7 - 5 = 2 of that page.
    game.pickUp({9, 10, 11, 12, 13, 14});
    game.tap("next_inv");
    game.pickUp({15});
    EXPECT_EQ(slotOf(game.bar(), 15), 7);
    EXPECT_TRUE(atHome(game, 15, 2)) << "slot 7 is the second of page 1";
}

TEST(Inventory, WithAllThirtySlotsTakenAPickUpStaysInTheSceneUntaken) {
    FixtureGame game;
    std::vector<int> thirty;
    // Items 9 to 34 make 26, and items 1 to 4 bring the total to 30. Ending with item 4 leaves
    // zoom2 shown, where thing5 lies.
    for (int n = 9; n <= 34; ++n) thirty.push_back(n);
    for (int n : {1, 2, 3, 4}) thirty.push_back(n);
    game.pickUp(thirty);
    ASSERT_EQ(game.bar().held(), 30);
    game.pickUp({5});
    EXPECT_TRUE(visible(game, "thing5")) << "the pick-up is not lost";
    EXPECT_TRUE(game.get("thing5")["armed"]);
    EXPECT_FALSE(game.room().flag("th5"));
    EXPECT_EQ(slotOf(game.bar(), 5), 0);

    // Item 20 was in slot 12, so slots 13 to 30 move down by one and the free slot is the last.
    // That is why item 5 ends up in slot 30.
    game.room().consumeItem(20);  // a slot comes free
    game.tap("thing5");
    EXPECT_FALSE(visible(game, "thing5"));
    EXPECT_TRUE(game.room().flag("th5"));
    EXPECT_EQ(slotOf(game.bar(), 5), 30);
}

TEST(Inventory, GetFreeSpaceTakesTheFirstFreeSlotOr31) {
    FixtureGame game;
    engine::Inventory& bar = game.bar();
    EXPECT_EQ(bar.takeFreeSlot(), 1);
    EXPECT_EQ(bar.slot(1).taken, true);
    // Each call also marks the slot it returns as taken, so repeated calls walk through all
    // thirty. The answer 31, one past the last slot, means that the bar is full.
    for (int i = 2; i <= 30; ++i) EXPECT_EQ(bar.takeFreeSlot(), i);
    EXPECT_EQ(bar.takeFreeSlot(), 31);
}

TEST(Inventory, ConsumingAnItemTwiceNeverFreesAnotherItemsSlot) {
    FixtureGame game;
    game.pickUp({9, 10, 11});
    game.room().consumeItem(9);
    // After the first call item 10 has moved into slot 1, where 9 used to be. A second removal
    // that trusted the old slot number would throw out item 10.
    game.room().consumeItem(9);
    EXPECT_EQ(game.bar().items(), (std::vector<int>{10, 11}));
    game.room().consumeItem(12);  // never picked up
    EXPECT_EQ(game.bar().items(), (std::vector<int>{10, 11}));
}

}  // namespace
}  // namespace enginetest
