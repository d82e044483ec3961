// States, frame scripts, play and hold, per-state and persistent children, keyframes.
#include <gtest/gtest.h>

#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {

// Room has six states: bg1, zoom1 and zoom2 are 1 to 3, and the count of 3 adds 4 to 6 without
// labels. A child with no "in", like bar, stays through all of them. The slider's pair 4, 6 covers
// state 5 as well.
const char* kAssets = R"({"symbols": {
  "Dot": {"states": 3, "hit": [0, 0, 10, 10]},
  "Room": {
    "states": ["bg1", {"label": "zoom1"}, {"label": "zoom2"}, {"count": 3}],
    "children": [
      {"name": "bar", "symbol": "Dot"},
      {"name": "lamp", "symbol": "Dot", "in": "bg1"},
      {"name": "drawer", "symbol": "Dot", "in": ["zoom1", "zoom2"], "state": 2},
      {"name": "slider", "symbol": "Dot", "in": [4, 6], "keys": [{"state": 4, "x": 0, "alpha": 0}, {"state": 6, "x": 100, "alpha": 1}]}
    ]
  }
}})";

TEST(States, GotoHoldsAndAskingForTheShownStateChangesNothing) {
    StageFixture f(kAssets);
    auto room = f.place("Room", "room");
    int arrivals = 0;
    room->onState("zoom1", [&](rt::Element&) { ++arrivals; });
    room->gotoAndStop("zoom1");
    EXPECT_EQ(room->state(), 2);
    EXPECT_EQ(room->currentLabel(), "zoom1");
    auto drawer = room->childPtr("drawer");
    // Moves the drawer off its authored state 2, so a child rebuilt or reset by the second goto
    // would show up below as 2 instead of 3.
    drawer->gotoAndStop(3);
    room->gotoAndStop("zoom1");  // shown already
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(room->child("drawer"), drawer.get());
    EXPECT_EQ(drawer->state(), 3);
    // A second is long enough for a playing room to run to state 6, so staying at 2 shows that
    // goto leaves play off.
    f.stage.advanceBy(1000);
    EXPECT_EQ(room->state(), 2) << "goto holds";
}

TEST(States, FrameScriptsRunOnEveryArrivalByGotoAndByPlay) {
    StageFixture f(kAssets);
    auto room = f.place("Room", "room");
    std::vector<int> seen;
    // The loop variable is captured by value; by reference, each script would read it after the
    // loop had ended.
    for (int s = 1; s <= 6; ++s) room->onState(s, [&seen, s](rt::Element&) { seen.push_back(s); });
    room->gotoAndStop(3);
    room->gotoAndStop(1);
    // The first two gotos add 3 and 1 without passing through the states between. gotoAndPlay adds
    // 4 at once, for the state it lands on, and the ticks then add 5 and 6.
    room->gotoAndPlay(4);
    f.stage.advanceBy(1000);
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 4, 5, 6}));
    EXPECT_FALSE(room->playing()) << "play holds at the last state";
    EXPECT_EQ(room->state(), 6);
}

TEST(States, PlayAdvancesOneStatePerTickAndAScriptCanHoldIt) {
    StageFixture f(kAssets);
    auto room = f.place("Room", "room");
    room->onState(5, [](rt::Element& e) { e.stop(); });
    room->gotoAndPlay(3);
    EXPECT_EQ(room->state(), 3);
    // One tick lasts 1000 / 30 ms, about 33.3 ms, and takes the room from 3 to 4. The next 1000 ms
    // would carry it to 6 if the script at 5 did not stop it.
    f.stage.advanceBy(1000.0 / 30);
    EXPECT_EQ(room->state(), 4);
    f.stage.advanceBy(1000);
    EXPECT_EQ(room->state(), 5);
}

TEST(States, PerStateChildrenAreMadeAfreshAndPersistentOnesKeepTheirState) {
    StageFixture f(kAssets);
    auto room = f.place("Room", "room");
    auto bar = room->childPtr("bar");
    bar->gotoAndStop(3);
    // Holding this pointer keeps the first lamp alive after the room lets it go. A new lamp
    // therefore cannot land on the same address, and the comparison of addresses further down
    // means something.
    auto lamp = room->childPtr("lamp");
    lamp->gotoAndStop(2);
    room->gotoAndStop("zoom1");
    EXPECT_EQ(room->child("lamp"), nullptr) << "lamp belongs to bg1 only";
    EXPECT_EQ(lamp->parent(), nullptr);
    ASSERT_NE(room->child("drawer"), nullptr);
    EXPECT_EQ(room->child("drawer")->state(), 2) << "authored start state";
    auto drawer = room->childPtr("drawer");
    // The drawer lists both zoom1 and zoom2, so this step stays inside its range and must not
    // rebuild it.
    room->gotoAndStop("zoom2");
    EXPECT_EQ(room->child("drawer"), drawer.get()) << "same instance across its range";
    room->gotoAndStop("bg1");
    ASSERT_NE(room->child("lamp"), nullptr);
    EXPECT_NE(room->child("lamp"), lamp.get()) << "made afresh";
    EXPECT_EQ(room->child("lamp")->state(), 1);
    EXPECT_EQ(room->child("bar"), bar.get());
    EXPECT_EQ(bar->state(), 3);
    // paint order follows the authored order, whatever order they were made in
    EXPECT_EQ(room->children()[0]->name(), "bar");
    EXPECT_EQ(room->children()[1]->name(), "lamp");
}

TEST(States, KeyframesMoveAndFadeAChildAcrossARun) {
    StageFixture f(kAssets);
    auto room = f.place("Room", "room");
    room->gotoAndStop(4);
    auto slider = room->childPtr("slider");
    EXPECT_DOUBLE_EQ(slider->x(), 0);
    room->gotoAndStop(5);
    // State 5 is halfway between the keys at 4 and 6: (5 - 4) / (6 - 4) = 0.5, which gives x = 0.5
    // * 100 = 50 and alpha 0.5.
    EXPECT_DOUBLE_EQ(slider->x(), 50);
    EXPECT_DOUBLE_EQ(slider->alpha(), 0.5);
    room->gotoAndStop(6);
    EXPECT_DOUBLE_EQ(slider->x(), 100);
}

TEST(States, UnknownLabelsAndStatesOutOfRange) {
    StageFixture f(kAssets);
    auto room = f.place("Room", "room");
    EXPECT_THROW(room->gotoAndStop("zoom99"), std::runtime_error);
    // An unknown label throws, but a number outside 1 to 6 is ignored and the room stays in state
    // 1. Both sides of the range are tried.
    room->gotoAndStop(0);
    room->gotoAndStop(7);
    EXPECT_EQ(room->state(), 1);
}

TEST(States, DottedPathsAndFindByName) {
    StageFixture f(R"({"symbols": {
      "Leaf": {"hit": [0,0,1,1]},
      "Panel": {"children": [{"name": "obj4", "symbol": "Leaf"}]},
      "Top": {"children": [{"name": "panel4", "symbol": "Panel"}, {"name": "obj4", "symbol": "Leaf"}]}
    }})");
    auto top = f.place("Top", "top");
    // The path given to find() starts below the element it is called on, while path() starts with
    // that element's own name.
    ASSERT_NE(top->find("panel4.obj4"), nullptr);
    EXPECT_EQ(top->find("panel4.obj4")->path(), "top.panel4.obj4");
    EXPECT_EQ(top->find("panel4.nothing"), nullptr);
    std::vector<rt::Element*> all;
    // The search goes down through all levels, so it finds both top.panel4.obj4 and top.obj4.
    f.stage.root().findAll("obj4", all);
    EXPECT_EQ(all.size(), 2u);
}

}  // namespace
