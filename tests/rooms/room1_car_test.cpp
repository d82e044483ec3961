// Room 1's car: mended in its panel only once the map was read, back on its pad, driven by the
// console's three keys in three legs, and taken once more for the card it brings back. The car
// is a pick-up only while taking it is a step of the chain; its place on the pad is a fact of
// its own, so choosing the stick afterwards leaves the remote working.
#include "tests/rooms/room1_game.h"

namespace room1test {
namespace {

class Car : public testing::Test {
protected:
    void SetUp() override { g.enterRoom1(); }
    // The car taken and mended (item 11 on the bar), the remote built (item 10).
    void mendCarAndBuildRemote() {
        g.takeBatteryBehindJug();
        g.takePendulumAndMendClock();
        g.takeWheelFromTin();
        g.buildRemote();
        g.unfoldMap();
        g.repairCar();
        ASSERT_EQ(g.held(), (std::vector<int>{1, 6, 10, 11}));
    }
    Room1Game g;
};

TEST_F(Car, TheWheelGoesOnOnlyOnceTheMapWasUnfolded) {
    g.takeWheelFromTin();
    g.toMainView();
    ASSERT_TRUE(g.tap("tak9"));
    ASSERT_TRUE(g.openPanel(9));
    ASSERT_TRUE(g.tap("car_hit"));
    g.wait(200);
    ASSERT_EQ(g.state("car1"), 5);
    ASSERT_TRUE(g.use(2, "car_hit2"));
    EXPECT_EQ(g.state("car1"), 5) << "the map not read: nothing happens";
    EXPECT_EQ(g.held(), (std::vector<int>{2, 9}));
    ASSERT_TRUE(g.closePanel(9));
    g.give(6);
    g.unfoldMap();
    ASSERT_TRUE(g.openPanel(9));
    ASSERT_TRUE(g.use(2, "car_hit2"));
    EXPECT_EQ(g.state("car1"), 6);
    EXPECT_EQ(g.held(), (std::vector<int>{9, 6}));
}

TEST_F(Car, TheRemoteRefusesItsItemUntilTheCarStandsOnItsPad) {
    mendCarAndBuildRemote();
    ASSERT_TRUE(g.use(10, "remote"));
    EXPECT_FALSE(g.flag("d10"));
    EXPECT_TRUE(g.visible("remote"));
    EXPECT_FALSE(g.visible("firstremote_mc"));
    EXPECT_EQ(g.adverts(), 0);
    ASSERT_TRUE(g.use(11, "carPla"));
    EXPECT_TRUE(g.visible("tak9"));
    ASSERT_TRUE(g.use(10, "remote"));
    EXPECT_TRUE(g.flag("d10"));
    EXPECT_EQ(g.adverts(), 1);
}

TEST_F(Car, ChoosingTheStickOnceTheCarIsOnItsPadLeavesTheRemoteWorking) {
    mendCarAndBuildRemote();
    ASSERT_TRUE(g.use(11, "carPla"));
    ASSERT_TRUE(g.select(1));  // choosing the stick clears the other selections
    g.hotspot(2);
    g.toMainView();
    ASSERT_TRUE(g.use(10, "remote"));
    EXPECT_TRUE(g.flag("d10"));
    EXPECT_TRUE(g.visible("firstremote_mc"));
    EXPECT_EQ(g.held(), (std::vector<int>{1, 6}));
}

TEST_F(Car, TheCarOnItsPadOrOnItsWayGivesNothingAndTheCardOnlyOnce) {
    mendCarAndBuildRemote();
    ASSERT_TRUE(g.use(11, "carPla"));
    EXPECT_TRUE(g.visible("tak9.carL.wheel")) << "the mended car has its front wheel";
    EXPECT_FALSE(g.armed("tak9")) << "the car on its pad is no pick-up";
    g.tapReceiver("tak9");
    g.hotspot(3);
    g.toMainView();
    EXPECT_FALSE(g.armed("tak9")) << "nor on a later showing";
    g.tapReceiver("tak9");
    EXPECT_EQ(g.held(), (std::vector<int>{1, 6, 10}));
    ASSERT_TRUE(g.use(10, "remote"));
    ASSERT_TRUE(g.tap("left_mc"));
    g.wait(200);
    EXPECT_FALSE(g.armed("tak9")) << "a car on its way is no pick-up";
    g.tapReceiver("tak9");
    g.wait(400);
    ASSERT_TRUE(g.tap("right_mc"));
    g.wait(800);
    ASSERT_TRUE(g.tap("back_mc"));
    g.wait(500);
    ASSERT_EQ(g.state("tak9"), 51);
    EXPECT_EQ(g.held(), (std::vector<int>{1, 6}));
    ASSERT_TRUE(g.tap("tak9"));
    EXPECT_EQ(g.held(), (std::vector<int>{1, 16})) << "the card; the map is used up";
    EXPECT_FALSE(g.visible("tak9"));
    EXPECT_TRUE(g.visible("carDone")) << "the car stays home, empty";
    g.hotspot(3);
    g.toMainView();
    EXPECT_FALSE(g.visible("tak9"));
    EXPECT_TRUE(g.visible("carDone"));
    EXPECT_EQ(g.held(), (std::vector<int>{1, 16}));
}

TEST_F(Car, LeftDuringALegTheCarIsAtItsEndOnReturnAndTheNextKeyWorks) {
    mendCarAndBuildRemote();
    g.carOnPadAndRemoteOn();
    ASSERT_TRUE(g.tap("left_mc"));
    g.wait(100);
    ASSERT_LT(g.state("tak9"), 16);
    g.hotspot(3);
    g.toMainView();
    EXPECT_EQ(g.state("tak9"), 16);
    g.tapReceiver("left_mc");
    g.wait(100);
    EXPECT_EQ(g.state("tak9"), 16) << "the first key does not start its leg again";
    g.tapReceiver("back_mc");
    EXPECT_EQ(g.state("tak9"), 16) << "nor does the third key run ahead";
    ASSERT_TRUE(g.tap("right_mc"));
    g.hotspot(3);
    g.toMainView();
    EXPECT_EQ(g.state("tak9"), 39);
    ASSERT_TRUE(g.tap("back_mc"));
    g.hotspot(3);
    g.toMainView();
    EXPECT_EQ(g.state("tak9"), 51);
    EXPECT_TRUE(g.flag("i12"));
    ASSERT_TRUE(g.tap("tak9"));
    EXPECT_EQ(g.held(), (std::vector<int>{1, 16}));
}

}  // namespace
}  // namespace room1test
