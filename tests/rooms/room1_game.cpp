/*
 * Plays room 1's puzzle chain with real taps, cut into steps that tests can run singly or as one
 * run up to the card. Items link the steps: the batteries (7 and 8) must be held before the remote
 * is built, and the wheel (2) before the car is mended. Steps that need the main view go back to
 * it first; the panel and cupboard steps start from whatever view their caller left.
 */
#include "tests/rooms/room1_game.h"

namespace room1test {

// Entry k - 1 belongs to tile k, so m2 has to end on piece 3 and m4 on piece 5.
const std::vector<int> Room1Game::kBlockOrder = {1, 3, 2, 5, 4};

void Room1Game::enterRoom1() {
    enterRoom();
    calls();  // the adverts counted from here on
}

void Room1Game::toMainView() {
    if (view() != "bg1") {
        ASSERT_TRUE(back());
    }
    // One step back has to be enough; a view nested deeper fails here.
    ASSERT_EQ(view(), "bg1");
}

void Room1Game::hotspot(int n) {
    toMainView();
    ASSERT_TRUE(tap("hit" + std::to_string(n)));
}

std::vector<int> Room1Game::blocks() {
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k) out.push_back(state("mainclip.m" + std::to_string(k)));
    return out;
}

void Room1Game::takePendulumAndMendClock() {
    hotspot(3);
    ASSERT_TRUE(tap("tak5"));
    hotspot(4);
    ASSERT_TRUE(use(5, "clock_mc"));
    // hit9 stays hidden until the pendulum hangs, so this visit must follow the use above.
    hotspot(9);
    ASSERT_TRUE(tap("tak8"));
    toMainView();
}

void Room1Game::takeBatteryBehindJug() {
    hotspot(2);
    ASSERT_TRUE(tap("tak1"));
    ASSERT_TRUE(tap("jug_mc"));
    // Until it has slid aside, the jug takes the taps aimed at the battery.
    wait(300);
    ASSERT_TRUE(tap("tak7"));
    toMainView();
}

void Room1Game::openRemotesBack() {
    hotspot(8);
    ASSERT_TRUE(tap("toy_mc"));
    wait(300);
    ASSERT_TRUE(tap("tak4"));
    toMainView();
    ASSERT_TRUE(openPanel(4));
    ASSERT_TRUE(tap("r_hit1"));
    wait(400);
    ASSERT_TRUE(tap("r_hit2"));
    wait(300);
    ASSERT_TRUE(tap("tak6"));
}

void Room1Game::switchRemoteOn() {
    ASSERT_TRUE(use(7, "r_hit4"));
    ASSERT_TRUE(use(8, "r_hit5"));
    ASSERT_TRUE(tap("r_hit6"));
    wait(300);
}

void Room1Game::buildRemote() {
    // An ASSERT in a called step returns from that step alone; this wrapper stops the caller too.
    ASSERT_NO_FATAL_FAILURE(openRemotesBack());
    ASSERT_NO_FATAL_FAILURE(switchRemoteOn());
    ASSERT_TRUE(tap("tak10"));
    ASSERT_TRUE(closePanel(4));
}

void Room1Game::unfoldMap() {
    ASSERT_TRUE(openPanel(6));
    ASSERT_TRUE(tap("map_hit"));
    wait(400);
    ASSERT_TRUE(closePanel(6));
}

void Room1Game::takeWheelFromTin() {
    hotspot(6);
    ASSERT_TRUE(tap("draw_mc"));
    ASSERT_TRUE(tap("tak3"));
    toMainView();
    // The tin is item 3 itself, so it has to come out of the drawer before its panel can give the
    // wheel.
    ASSERT_TRUE(openPanel(3));
    ASSERT_TRUE(tap("c_hit1"));
    ASSERT_TRUE(tap("tak2"));
    ASSERT_TRUE(closePanel(3));
}

void Room1Game::repairCar() {
    toMainView();
    ASSERT_TRUE(tap("tak9"));
    ASSERT_TRUE(openPanel(9));
    ASSERT_TRUE(tap("car_hit"));
    wait(200);
    ASSERT_TRUE(use(2, "car_hit2"));
    ASSERT_TRUE(tap("car_hit3"));
    wait(200);
    ASSERT_TRUE(tap("tak11"));
    ASSERT_TRUE(closePanel(9));
}

void Room1Game::carOnPadAndRemoteOn() {
    toMainView();
    ASSERT_TRUE(use(11, "carPla"));
    ASSERT_TRUE(use(10, "remote"));
}

void Room1Game::drive() {
    toMainView();
    ASSERT_TRUE(tap("left_mc"));
    wait(600);
    ASSERT_TRUE(tap("right_mc"));
    wait(800);
    ASSERT_TRUE(tap("back_mc"));
    wait(500);
    // This name gave the car in repairCar; after the three drives the tap on it yields item 16.
    ASSERT_TRUE(tap("tak9"));
}

void Room1Game::readCard() {
    ASSERT_TRUE(openPanel(16));
    ASSERT_TRUE(tap("card_hit"));
    ASSERT_TRUE(closePanel(16));
}

void Room1Game::solveBlocks() {
    // The caller opens this view first, with hotspot 5.
    ASSERT_EQ(view(), "Page11");
    ASSERT_GT(solveTiles("mainclip.m", 5, kBlockOrder), 0);
}

void Room1Game::takeNetAndTape() {
    ASSERT_TRUE(tap("cupboard_hit"));
    ASSERT_TRUE(tap("book_mc"));
    wait(300);
    ASSERT_TRUE(tap("tak12"));
    ASSERT_TRUE(tap("tak13"));
}

void Room1Game::makeFishingNet() {
    ASSERT_TRUE(openPanel(12));
    ASSERT_TRUE(use(13, "net_hit"));
    wait(700);
    ASSERT_TRUE(use(1, "net_hit1"));
    wait(200);
    ASSERT_TRUE(tap("tak14"));
    ASSERT_TRUE(closePanel(12));
}

void Room1Game::fishKey() {
    hotspot(7);
    ASSERT_TRUE(use(14, "tank_hit"));
    wait(800);
    ASSERT_TRUE(tap("tak15"));
}

void Room1Game::playToTheCard() {
    takeBatteryBehindJug();
    takePendulumAndMendClock();
    takeWheelFromTin();
    buildRemote();
    unfoldMap();
    repairCar();
    carOnPadAndRemoteOn();
    drive();
    readCard();
    // Only the stick, kept for the fishing net, and the card are left; the other items were used
    // up.
    ASSERT_EQ(held(), (std::vector<int>{1, 16}));
    // Drops the calls recorded so far, so a test's next count begins after the card.
    calls();
}

}  // namespace room1test
