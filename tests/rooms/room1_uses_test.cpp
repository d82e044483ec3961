// Room 1's uses and pick-ups happen once. The choices stay recorded after an item is used up,
// so a target left armed would take "its item" again (the wheel fitted twice, the remote
// handed out twice): every target takes its item only at the state its step arms it at, and
// is disarmed by the use; every pick-up yields its item once.
#include "tests/rooms/room1_game.h"

namespace room1test {
namespace {

class Uses : public testing::Test {
protected:
    void SetUp() override { g.enterRoom1(); }
    // After its use the target is gone or disarmed, and a second tap on it changes nothing.
    void expectSpent(const std::string& target) {
        rt::Element* e = g.resolve(target);
        if (!e || !e->onStage() || !g.visible(target)) return;
        EXPECT_FALSE(g.armed(target)) << target;
        std::vector<std::string> flags = g.flags();
        std::vector<int> held = g.held();
        g.tapReceiver(target);
        g.wait(1000);
        EXPECT_EQ(g.flags(), flags) << "a second tap on " << target;
        EXPECT_EQ(g.held(), held) << "a second tap on " << target;
    }
    Room1Game g;
};

TEST_F(Uses, EveryTargetTakesItsItemOnceAndIsThenDisarmed) {
    g.takeBatteryBehindJug();
    g.hotspot(3);
    ASSERT_TRUE(g.tap("tak5"));
    g.hotspot(4);
    ASSERT_TRUE(g.use(5, "clock_mc"));
    expectSpent("clock_mc");
    g.hotspot(9);
    ASSERT_TRUE(g.tap("tak8"));
    g.takeWheelFromTin();

    ASSERT_NO_FATAL_FAILURE(g.openRemotesBack());
    ASSERT_TRUE(g.use(7, "r_hit4"));
    expectSpent("r_hit4");
    ASSERT_TRUE(g.use(8, "r_hit5"));
    expectSpent("r_hit5");
    ASSERT_TRUE(g.tap("r_hit6"));
    g.wait(300);
    ASSERT_TRUE(g.tap("tak10"));
    EXPECT_EQ(g.state("backremote"), 27) << "the batteries' targets did not put the remote back";
    ASSERT_TRUE(g.closePanel(4));
    g.unfoldMap();

    g.toMainView();
    ASSERT_TRUE(g.tap("tak9"));
    ASSERT_TRUE(g.openPanel(9));
    ASSERT_TRUE(g.tap("car_hit"));
    g.wait(200);
    ASSERT_TRUE(g.use(2, "car_hit2"));
    expectSpent("car_hit2");
    ASSERT_TRUE(g.tap("car_hit3"));
    g.wait(200);
    ASSERT_TRUE(g.tap("tak11"));
    expectSpent("car_hit2");
    expectSpent("car_hit3");
    EXPECT_EQ(g.state("car1"), 10) << "the wheel's target did not put the car back";
    ASSERT_TRUE(g.closePanel(9));

    ASSERT_TRUE(g.use(11, "carPla"));
    expectSpent("carPla");
    ASSERT_TRUE(g.use(10, "remote"));
    expectSpent("remote");
    EXPECT_EQ(g.held(), (std::vector<int>{1, 6}));

    g.drive();
    g.readCard();
    g.hotspot(5);
    g.solveBlocks();
    g.takeNetAndTape();
    ASSERT_TRUE(g.openPanel(12));
    ASSERT_TRUE(g.use(13, "net_hit"));
    expectSpent("net_hit");
    g.wait(700);
    ASSERT_TRUE(g.use(1, "net_hit1"));
    expectSpent("net_hit1");
    g.wait(200);
    ASSERT_TRUE(g.tap("tak14"));
    ASSERT_TRUE(g.closePanel(12));

    g.hotspot(7);
    ASSERT_TRUE(g.use(14, "tank_hit"));
    g.wait(800);
    expectSpent("tank_hit");
    ASSERT_TRUE(g.tap("tak15"));
    g.hotspot(1);
    ASSERT_TRUE(g.use(15, "keyHit"));
    expectSpent("keyHit");
    EXPECT_EQ(g.held(), std::vector<int>{});
}

TEST_F(Uses, AfterTheWholeChainNoViewOffersAPickUp) {
    g.playToTheCard();
    g.hotspot(5);
    g.solveBlocks();
    g.takeNetAndTape();
    g.makeFishingNet();
    g.fishKey();
    ASSERT_EQ(g.held(), (std::vector<int>{15}));

    auto noPickUpOffered = [&](const std::string& where) {
        for (int n = 1; n <= 15; ++n) {
            std::string tak = "tak" + std::to_string(n);
            rt::Element* e = g.resolve(tak);
            if (!e || !e->onStage() || !e->visible()) continue;
            EXPECT_FALSE(g.armed(tak)) << tak << " in " << where;
        }
    };
    g.toMainView();
    noPickUpOffered("bg1");
    for (int n = 1; n <= 9; ++n) {
        g.hotspot(n);
        g.wait(500);
        noPickUpOffered(g.view());
    }
    g.hotspot(5);
    ASSERT_TRUE(g.tap("cupboard_hit"));
    g.wait(500);
    noPickUpOffered("Page15");
    EXPECT_EQ(g.held(), (std::vector<int>{15}));
}

}  // namespace
}  // namespace room1test
