// Selecting icons and the close-up panels.
#include <gtest/gtest.h>

#include "tests/engine/fixture_game.h"

namespace enginetest {
namespace {

using engine::Inventory;

// The keys must match those the session reports under "glow", since the tests compare the two
// objects whole.
nlohmann::json glowJson(const rt::Glow& g) {
    return {{"colour", g.colour}, {"alpha", g.alpha}, {"blurX", g.blurX}, {"blurY", g.blurY}, {"strength", g.strength}, {"passes", g.passes}};
}

// Looked up on each call because removals move items to other slots. An item not on the bar gives
// slots.pos0, so call this only for held items.
std::string slotPath(FixtureGame& game, int item) { return "slots.pos" + std::to_string(slotOf(game.bar(), item)); }

TEST(Selection, TheGlowsAreExactlyTheTwoWhiteOuterGlows) {
    // The values are written out here rather than taken from the constants, so a change to either
    // glow fails this test even though the others, which compare with the constants, would still
    // pass.
    EXPECT_EQ(glowJson(Inventory::selectedIconGlow), (nlohmann::json{{"colour", 0xFFFFFF}, {"alpha", 1}, {"blurX", 5}, {"blurY", 5}, {"strength", 4}, {"passes", 4}}));
    EXPECT_EQ(glowJson(Inventory::selectedSlotGlow), (nlohmann::json{{"colour", 0xFFFFFF}, {"alpha", 1}, {"blurX", 7}, {"blurY", 7}, {"strength", 5}, {"passes", 5}}));
}

TEST(Selection, SelectingOneIconThenAnotherLeavesOnlyTheSecondGlowing) {
    FixtureGame game;
    // None of these items opens a panel in these tests, so a tap on the icon is a plain selection.
    // They take slots 1, 2 and 3.
    game.pickUp({3, 4, 5});
    game.tap("stobj3");
    EXPECT_EQ(game.bar().selected(), 3);
    EXPECT_EQ(game.get("stobj3")["glow"], glowJson(Inventory::selectedIconGlow));
    EXPECT_EQ(game.get(slotPath(game, 3))["glow"], glowJson(Inventory::selectedSlotGlow));
    game.tap("stobj5");
    EXPECT_EQ(game.bar().selected(), 5);
    EXPECT_EQ(game.bar().lastPressed(), 5);
    EXPECT_EQ(game.get("stobj5")["glow"], glowJson(Inventory::selectedIconGlow));
    EXPECT_EQ(game.get(slotPath(game, 5))["glow"], glowJson(Inventory::selectedSlotGlow));
    // Items 3 and 4 cover two cases: one that was selected and must lose both glows, and one that
    // was never selected.
    for (std::string path : {std::string("stobj3"), slotPath(game, 3), std::string("stobj4"), slotPath(game, 4)})
        EXPECT_TRUE(game.get(path)["glow"].is_null()) << path;
    // Guards against a second press acting as a toggle.
    game.tap("stobj5");
    EXPECT_EQ(game.bar().selected(), 5) << "pressing the selected icon keeps it selected";
    EXPECT_EQ(game.get("stobj5")["glow"], glowJson(Inventory::selectedIconGlow));
}

TEST(Panels, APanelItemOpensItsPanelAndHidesItsIcon) {
    FixtureGame game;
    game.pickUp({1});
    game.tap("stobj1");
    // The panel's state changes with the tap itself; only its position needs the tween, which is
    // why these checks come before the wait.
    EXPECT_EQ(game.room().openPanel(), 1);
    EXPECT_TRUE(game.room().panelIsOpen());
    EXPECT_EQ(game.bar().selected(), 0) << "opening a panel clears the selection";
    EXPECT_EQ(game.get("stobj1")["glow"], glowJson(Inventory::selectedIconGlow)) << "the glows stay until the close";
    EXPECT_FALSE(game.get("stobj1")["visible"]);
    EXPECT_TRUE(game.get("panel1")["visible"]);
    EXPECT_TRUE(game.get("panel_stop_mc")["visible"]);
    EXPECT_TRUE(game.get("ophide")["visible"]);
    game.wait(engine::Room::kPanelTweenMs);
    EXPECT_DOUBLE_EQ(game.get("panel1")["x"].get<double>(), 497.1);
    EXPECT_DOUBLE_EQ(game.get("panel1")["y"].get<double>(), 349.2);
    // A tap aimed at thing2 shows who receives it without picking it up, so thing2 is still there
    // for the last check of the test.
    EXPECT_EQ(game.tapReceiver("thing2"), "engine_room.panel_stop_mc") << "the views are blocked";

    game.tap("pep");  // work the enlarged item
    EXPECT_TRUE(game.room().flag("gap1"));
    game.tap("close1");
    // As with opening, the cover and the blocker go as soon as close is tapped, while the panel is
    // still on its way out.
    EXPECT_FALSE(game.room().panelIsOpen());
    EXPECT_FALSE(game.get("ophide")["visible"]);
    EXPECT_FALSE(game.get("panel_stop_mc")["visible"]);
    EXPECT_TRUE(game.get("stobj1")["visible"]) << "an item without content comes back";
    EXPECT_TRUE(game.get("stobj1")["glow"].is_null());
    // The icon and the enlarged item are separate elements, so both are checked for state 2.
    EXPECT_EQ(game.get("stobj1")["state"], 2) << "the icon shows the look the panel reached";
    EXPECT_EQ(game.get("panel1.obj1")["state"], 2);
    game.wait(engine::Room::kPanelTweenMs);
    // The parked place is off to the left, and is reached only once the closing tween has run.
    EXPECT_DOUBLE_EQ(game.get("panel1")["x"].get<double>(), -1789.4);
    EXPECT_DOUBLE_EQ(game.get("panel1")["y"].get<double>(), 353.7);
    EXPECT_EQ(game.bar().items(), (std::vector<int>{1}));
    game.tap("thing2");
    EXPECT_TRUE(game.room().flag("th2")) << "the views respond again";
}

TEST(Panels, ClosingAfterAllItsPickUpsWereTakenConsumesTheItemForGood) {
    FixtureGame game;
    // Item 3 is there to show the bar closing up: it starts in slot 2 and moves to slot 1 once
    // item 2 is consumed.
    game.pickUp({2, 3});
    game.tap("stobj2");
    game.wait(engine::Room::kPanelTweenMs);
    game.tap("close2");
    EXPECT_TRUE(game.get("stobj2")["visible"]) << "its pick-up is not taken yet";
    EXPECT_EQ(game.bar().items(), (std::vector<int>{2, 3}));
    // Lets the panel come to rest at its parked place before it is opened a second time.
    game.wait(engine::Room::kPanelTweenMs);
    EXPECT_DOUBLE_EQ(game.get("panel2")["x"].get<double>(), -1589.4) << "this panel's own parked position";

    game.tap("stobj2");
    game.wait(engine::Room::kPanelTweenMs);
    // Working the enlarged item brings it to state 2, after which thing8 can be picked up inside
    // the panel.
    game.tap("sps");
    EXPECT_EQ(game.get("panel2.obj2")["state"], 2);
    game.tap("thing8");
    EXPECT_TRUE(game.room().flag("th8"));
    // The pick-up alone does not consume item 2. It stays on the bar until the panel closes, which
    // is also when flag a2 is set.
    EXPECT_EQ(game.bar().items(), (std::vector<int>{2, 3, 8}));
    game.tap("close2");
    EXPECT_FALSE(game.get("stobj2")["visible"]);
    EXPECT_TRUE(game.room().flag("a2"));
    EXPECT_EQ(game.bar().items(), (std::vector<int>{3, 8})) << "the bar closes up";
    EXPECT_EQ(game.get("stobj2")["state"], 2);

    // gone for good: a later close of the same panel does not bring it back
    game.room().openPanelOf(2);
    // The panel is opened and closed by direct calls because the hidden icon can no longer be
    // tapped.
    game.room().closePanelOf(2);
    EXPECT_FALSE(game.get("stobj2")["visible"]);
    EXPECT_EQ(game.bar().items(), (std::vector<int>{3, 8}));
}

TEST(Panels, ASecondPanelItemWhileAPanelIsOpenIsOnlySelected) {
    FixtureGame game;
    game.pickUp({1, 2});
    game.tap("stobj1");
    game.wait(engine::Room::kPanelTweenMs);
    // Wanted here is the plain selection that an ordinary item gets: item 2 glows and keeps its
    // icon, panel 1 stays open, and the glow left on item 1 goes.
    game.tap("stobj2");
    EXPECT_EQ(game.room().openPanel(), 1);
    EXPECT_EQ(game.bar().selected(), 2);
    EXPECT_TRUE(game.get("stobj2")["visible"]);
    EXPECT_FALSE(game.get("panel2")["visible"]);
    EXPECT_EQ(game.get("stobj2")["glow"], glowJson(Inventory::selectedIconGlow));
    EXPECT_TRUE(game.get("stobj1")["glow"].is_null());
    game.tap("close1");
    // The selection cleared is item 2's, although the panel being closed belongs to item 1.
    EXPECT_EQ(game.bar().selected(), 0) << "closing a panel clears the selection";
    EXPECT_TRUE(game.get("stobj2")["glow"].is_null());
}

TEST(Panels, ItemsCanBeUsedOnTargetsInsideAnOpenPanel) {
    FixtureGame game;
    // Item 1 only opens the panel and item 9 is the one used, so afterwards 9 is gone from the bar
    // and 1 is still held.
    game.pickUp({1, 9});
    game.tap("stobj1");
    game.wait(engine::Room::kPanelTweenMs);
    game.tap("stobj9");
    game.tap("hitstobj6");
    EXPECT_TRUE(game.room().flag("use6"));
    EXPECT_EQ(game.get("panel1.obj1")["state"], 2);
    // The target disappears after a successful use, so it cannot take another item.
    EXPECT_FALSE(game.get("hitstobj6")["visible"]);
    EXPECT_EQ(game.bar().items(), (std::vector<int>{1}));
}

}  // namespace
}  // namespace enginetest
