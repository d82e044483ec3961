// Room 2's sound effects, each asked of the shell at its moment: an item taken, a dial
// turned, a lock that opens, the door. With the sound switch off, none.
#include "tests/rooms/room2_game.h"

namespace room2test {
namespace {

// The effects asked for among the calls, in order.
std::vector<std::string> effects(const json& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c["service"] == "sound" && c["call"] == "play" && c["args"][0] != "bgSound" && c["args"][0] != "button")
            out.push_back(c["args"][0].get<std::string>());
    return out;
}

TEST(Room2Effects, EachIsAskedForAtItsMoment) {
    Room2Game g;
    g.enterRoom2();
    g.hotspot(1);  // the painting: the shape lock's clue
    g.back();
    g.hotspot(6);
    g.tap("ccc");
    g.wait(1);
    g.calls();
    g.tap("puz.s1");
    EXPECT_EQ(effects(g.calls()), std::vector<std::string>{"dial"}) << "a dial turned";
    g.setDials({3, 4, 1, 2}, 4);
    std::vector<std::string> opened = effects(g.calls());
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "unlock") << "the lock opens at the press that sets its code";
    g.wait(100);
    ASSERT_EQ(g.view(), "zoom24");
    g.tap("thing1");
    EXPECT_EQ(effects(g.calls()), std::vector<std::string>{"pickup"}) << "an item taken";
}

TEST(Room2Effects, TheDoorSoundsAsTheKeyTurns) {
    Room2Game g;
    g.enterRoom2();
    g.give(17);
    g.hotspot(7);
    g.tap("ccc9");
    ASSERT_EQ(g.view(), "zoom22");
    g.calls();
    g.use(17, 13);
    EXPECT_EQ(effects(g.calls()), std::vector<std::string>{"door"});
}

TEST(Room2Effects, NoneWithTheSoundSwitchedOff) {
    Room2Game g;
    g.enterRoom2();
    g.tap("options");
    g.wait(600);
    g.tap("sound");
    g.tap("closeOp");
    g.wait(600);
    g.hotspot(4);
    g.calls();
    g.tap("thing7");
    EXPECT_TRUE(effects(g.calls()).empty());
}

}  // namespace
}  // namespace room2test
