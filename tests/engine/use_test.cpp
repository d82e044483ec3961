// Item use: the rule table, interchangeable items, group checks and consumption.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/engine/fixture_game.h"

namespace enginetest {
namespace {

// Selects item `item` on the bar (turning pages is not needed: at most five held here).
void select(FixtureGame& game, int item) { game.tap("stobj" + std::to_string(item)); }

TEST(ItemUse, WrongPairingsOnlyClearTheSelection) {
    struct Case {
        const char* what;
        int item;
        const char* view;
        const char* target;
    };
    const Case cases[] = {
        {"right item, wrong target", 6, "zoom4", "hitstobj2"},
        {"wrong item, right target", 3, "zoom4", "hitstobj4"},
        {"wrong item on the box", 4, "zoom2", "hitstobj1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureGame game;
        // All three items are held in each case, so an item consumed by mistake shows up in the
        // bar's list.
        game.pickUp({3, 4, 6});
        game.goTo(c.view);
        // Taken after moving to the view, so the comparison covers the failed use and nothing that
        // happened on the way.
        auto flagsBefore = game.flags();
        select(game, c.item);
        game.tap(c.target);
        EXPECT_EQ(game.bar().selected(), 0);
        EXPECT_TRUE(game.get("stobj" + std::to_string(c.item))["glow"].is_null());
        EXPECT_EQ(game.flags(), flagsBefore);
        EXPECT_EQ(game.bar().items(), (std::vector<int>{3, 4, 6}));
        EXPECT_TRUE(game.get(c.target)["visible"]);
        // A wrong pairing must not ask for an advert either, as a successful use does.
        EXPECT_TRUE(game.host().calls.empty());
    }
}

TEST(ItemUse, APressWithNothingSelectedDoesNothingAtAll) {
    FixtureGame game;
    game.pickUp({1, 9});
    game.tap("stobj1");  // the panel opens: no selection, the glows stay
    game.wait(engine::Room::kPanelTweenMs);
    // The rest of the test means nothing if an item is selected, so it stops here in that case.
    ASSERT_EQ(game.bar().selected(), 0);
    game.tap("hitstobj6");
    EXPECT_FALSE(game.room().flag("use6"));
    EXPECT_FALSE(game.get("stobj1")["glow"].is_null()) << "not even the glow changes";
    EXPECT_TRUE(game.get("hitstobj6")["visible"]);
}

TEST(ItemUse, TheRightItemSetsTheFlagChangesTheSceneConsumesAndAsksForAnAdvert) {
    FixtureGame game;
    game.pickUp({3, 4});
    select(game, 3);
    game.tap("hitstobj1");
    EXPECT_TRUE(game.room().flag("use1"));
    EXPECT_FALSE(game.get("hitstobj1")["visible"]);
    EXPECT_FALSE(game.get("stobj3")["visible"]);
    // The used item leaves the bar and the other one stays, which shows that the use consumes the
    // selected item and not the whole bar.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{4}));
    EXPECT_EQ(game.host().callNames(), (std::vector<std::string>{"interAdFun"}));
    EXPECT_EQ(game.bar().selected(), 0);
    game.wait(900);  // the box's animation
    // Leaving and returning shows the view afresh, so the target's hidden state must follow from
    // the flag the use has set.
    game.goTo("bg1");
    game.goTo("zoom2");
    EXPECT_FALSE(game.get("hitstobj1")["visible"]) << "a used target stays hidden";
}

TEST(ItemUse, InterchangeableItemsFillBothTargetsInEitherOrder) {
    // Items 4 and 5 both fit both targets. The flag belongs to the target and not to the item, so
    // use2 and use3 end up set in either order.
    for (auto order : {std::array{4, 5}, std::array{5, 4}}) {
        SCOPED_TRACE(order[0]);
        FixtureGame game;
        game.pickUp({4, 5});
        game.goTo("zoom4");
        select(game, order[0]);
        game.tap("hitstobj2");
        select(game, order[1]);
        game.tap("hitstobj3");
        EXPECT_TRUE(game.room().flag("use2"));
        EXPECT_TRUE(game.room().flag("use3"));
        EXPECT_DOUBLE_EQ(game.get("m2")["alpha"].get<double>(), 1);
        EXPECT_DOUBLE_EQ(game.get("m3")["alpha"].get<double>(), 1);
        EXPECT_EQ(game.bar().held(), 0) << "both icons are gone";
        EXPECT_FALSE(game.get("stobj4")["visible"]);
        EXPECT_FALSE(game.get("stobj5")["visible"]);
    }
}

TEST(ItemUse, TheGroupCheckFires300msAfterTheLastUseWhateverTheOrder) {
    struct Use {
        int item;
        const char* target;
    };
    std::array<Use, 3> uses{Use{4, "hitstobj2"}, Use{5, "hitstobj3"}, Use{6, "hitstobj4"}};
    // next_permutation visits all orders only when it starts from the sorted one, and the sort
    // must use the same comparison as the loop's condition. That gives 3 * 2 * 1 = 6 rounds.
    std::sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) { return a.item < b.item; });
    do {
        SCOPED_TRACE(std::to_string(uses[0].item) + std::to_string(uses[1].item) + std::to_string(uses[2].item));
        FixtureGame game;
        game.pickUp({4, 5, 6});
        game.goTo("zoom4");
        for (const Use& u : uses) {
            select(game, u.item);
            game.tap(u.target);
            // Compares addresses to spot the last use. It skips the 300 ms wait, so the timing
            // below starts at the use that completes the group.
            if (&u == &uses.back()) break;
            game.wait(300);  // the check of an incomplete group finds nothing to do
            EXPECT_EQ(game.view(), "zoom4");
        }
        // 299 and 1 ms together pin the change of view to exactly 300 ms after the last use.
        game.wait(299);
        EXPECT_EQ(game.view(), "zoom4");
        game.wait(1);
        EXPECT_EQ(game.view(), "zoom5");
        EXPECT_EQ(game.get("chest")["state"], 2);
        // The way back from zoom5 leads to bg1, not to zoom4, where the pieces were used.
        EXPECT_EQ(game.room().backStack().back(), "bg1");
    } while (std::next_permutation(uses.begin(), uses.end(), [](const Use& a, const Use& b) { return a.item < b.item; }));
}

TEST(ItemUse, TheGroupCheckLandsEvenAfterThePlayerLeftTheView) {
    FixtureGame game;
    game.pickUp({4, 5, 6});
    game.goTo("zoom4");
    // No time passes between the uses, so the group is complete but its check is still pending
    // when the player goes back.
    for (auto [item, target] : {std::pair{4, "hitstobj2"}, {5, "hitstobj3"}, {6, "hitstobj4"}}) {
        select(game, item);
        game.tap(target);
    }
    game.tap("back_btn");
    EXPECT_EQ(game.view(), "bg1");
    game.wait(300);
    EXPECT_EQ(game.view(), "zoom5") << "delays are never cancelled";
}

TEST(ItemUse, FreefunConsumesThePuzzlesItemOnceAndOnlyWhenSolved) {
    FixtureGame game;
    game.pickUp({1, 3});
    // The puzzle's item goes only once the puzzle's flag is set, so calling this early must leave
    // the bar as it was.
    game.room().consumePuzzleItem(2);
    EXPECT_EQ(game.bar().items(), (std::vector<int>{1, 3})) << "open2 not set yet";
    game.goTo("zoom6");
    game.tap("dial");
    EXPECT_FALSE(game.room().flag("open2")) << "the dial needs its clue";
    // Provides the clue the dial asks for; the same tap that did nothing before now solves it.
    game.room().setFlag("gap1");
    game.tap("dial");
    EXPECT_TRUE(game.room().flag("open2"));
    EXPECT_TRUE(game.room().flag("fr2"));
    // Solving takes item 1 away without a call from the test, and fr2 records that it has been
    // done.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{3}));
    // A new item is added so that a second removal would have something to take. With fr2 set the
    // call does nothing, and a number without a routine is ignored.
    game.pickUp({4});
    game.room().consumePuzzleItem(2);
    game.room().consumePuzzleItem(9);  // no such routine
    EXPECT_EQ(game.bar().items(), (std::vector<int>{3, 4})) << "a second call removes nothing";
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST(ItemUse, AFilledSlotTakesNoFurtherPieceAndStaysShown) {
    FixtureGame game;
    // Both items are pieces for the one slot, so the second is refused because the slot is filled,
    // not because it doesn't fit.
    game.pickUp({10, 11});
    game.goTo("zoom4");
    game.tap("stobj10");
    game.tap("hitstobj7");
    EXPECT_TRUE(game.room().flag("use7"));
    EXPECT_TRUE(game.get("hitstobj7")["visible"]);
    EXPECT_EQ(game.bar().items(), (std::vector<int>{11}));
    game.tap("stobj11");
    // The target stays visible after its use and so still takes taps; the flag use7 is what keeps
    // the second piece out. The tap just clears the selection.
    game.tap("hitstobj7");
    EXPECT_EQ(game.bar().items(), (std::vector<int>{11})) << "the piece stays in the bar";
    EXPECT_EQ(game.bar().selected(), 0);
    game.goTo("bg1");
    game.goTo("zoom4");
    EXPECT_TRUE(game.get("hitstobj7")["visible"]) << "a lasting target stays shown after its use";
}

TEST(ItemUse, AnItemWithTwoUsesGoesWithTheSecondAndAnImmediateCheckActsLater) {
    FixtureGame game;
    game.pickUp({12});
    game.goTo("zoom4");
    game.tap("stobj12");
    game.tap("hitstobj9");
    // The first of the two uses leaves the item in the bar and asks for no advert; the item goes
    // with the second use.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{12}));
    EXPECT_EQ(game.host().count("interAdFun"), 0);
    game.tap("stobj12");
    game.tap("hitstobj8");
    EXPECT_TRUE(game.bar().items().empty());
    // The check and its effect are timed apart: the advert call comes with the tap itself, while
    // gap8 is set 300 ms later.
    EXPECT_EQ(game.host().count("interAdFun"), 1) << "the check ran at once";
    EXPECT_FALSE(game.room().flag("gap8"));
    game.wait(299);
    EXPECT_FALSE(game.room().flag("gap8"));
    game.wait(1);
    EXPECT_TRUE(game.room().flag("gap8"));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST(ItemUse, ARuleThatNamesAViewMatchesWhileThatViewIsShown) {
    FixtureGame game;
    game.pickUp({2, 13});
    // The rule depends on the view shown, so zoom1 is entered before the item is used; the next
    // test leaves this out.
    game.goTo("zoom1");
    game.tap("stobj2");
    // Item 2 opens a panel, which must finish moving before item 13 is selected and used on the
    // target.
    game.wait(engine::Room::kPanelTweenMs);
    game.tap("stobj13");
    game.tap("hitstobj10");
    EXPECT_TRUE(game.room().flag("use10"));
    EXPECT_FALSE(game.get("hitstobj10")["visible"]);
    // Item 13 is consumed, while item 2, which opened the panel, stays in the bar.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{2}));
}

TEST(ItemUse, TheSameRuleOverTheWrongViewOnlyClearsTheSelection) {
    FixtureGame game;
    game.pickUp({2, 13});
    // The same taps as above but without going to zoom1 first, so the view is the only thing that
    // can make the rule fail.
    game.tap("stobj2");
    game.wait(engine::Room::kPanelTweenMs);
    game.tap("stobj13");
    game.tap("hitstobj10");
    EXPECT_FALSE(game.room().flag("use10"));
    EXPECT_EQ(game.bar().selected(), 0);
    // A rule that fails on its view behaves like a wrong pairing: both items are kept, the target
    // stays and the selection is cleared.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{2, 13}));
    EXPECT_TRUE(game.get("hitstobj10")["visible"]);
}

}  // namespace
}  // namespace enginetest
