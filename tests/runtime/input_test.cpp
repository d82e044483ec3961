// Hit testing, press / click / release, over and out, blockers and hidden ancestors.
#include <gtest/gtest.h>

#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {

// Decoration has the same hit area as Button, so what tells them apart is whether a test gives
// them handlers.
const char* kAssets = R"({"symbols": {
  "Button": {"hit": [0, 0, 100, 100]},
  "Decoration": {"hit": [0, 0, 100, 100]},
  "Blocker": {"hit": [0, 0, 1200, 700], "blocker": true},
  "Group": {"children": [{"name": "inner", "symbol": "Button", "x": 10, "y": 10}]}
}})";

// The handlers hold a pointer to the fixture, so it must stay where it was made for as long as its
// buttons can be pressed.
struct InputFixture : StageFixture {
    InputFixture() : StageFixture(kAssets) {}
    std::vector<std::string> log;
    // Arms both press and click, so a full tap leaves two entries in a fixed order, and a press
    // released elsewhere leaves just the first.
    rt::ElementPtr button(const std::string& name, double x, double y) {
        auto b = place("Button", name, x, y);
        b->onPress([this](rt::Element& e) { log.push_back("press " + e.name()); });
        b->onClick([this](rt::Element& e) { log.push_back("click " + e.name()); });
        return b;
    }
    void tap(double x, double y) {
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }
};

TEST(Input, TheTopmostArmedElementGetsThePressAndDecorationsNeverBlock) {
    InputFixture f;
    f.button("below", 0, 0);
    // Placed later means drawn on top, yet without handlers it lets the press through to the
    // button beneath.
    f.place("Decoration", "picture", 0, 0);  // on top but not armed
    f.tap(50, 50);
    EXPECT_EQ(f.log, (std::vector<std::string>{"press below", "click below"}));
    f.log.clear();
    f.button("above", 20, 20);
    // The point lies in both buttons, 0 to 100 and 20 to 120, so the order of placing decides.
    f.tap(50, 50);
    EXPECT_EQ(f.log, (std::vector<std::string>{"press above", "click above"}));
}

TEST(Input, BlockersSwallowAndHiddenAncestorsHide) {
    InputFixture f;
    f.button("button", 0, 0);
    auto blocker = f.place("Blocker", "stop_mc");
    // The blocker has no handlers either, but unlike a decoration it swallows the tap.
    f.tap(50, 50);
    EXPECT_TRUE(f.log.empty());
    blocker->setVisible(false);
    // Its inner button covers 10 to 110 and lies over the first button, so it would take the tap
    // at (50, 50) if its parent were shown.
    auto group = f.place("Group", "group", 0, 0);
    group->child("inner")->onPress([&](rt::Element&) { f.log.push_back("inner"); });
    group->setVisible(false);
    f.tap(50, 50);
    EXPECT_EQ(f.log, (std::vector<std::string>{"press button", "click button"}));
    group->setVisible(true);
    f.log.clear();
    f.tap(50, 50);
    // One entry, as inner has no click handler; the button below gets neither the press nor the
    // click.
    EXPECT_EQ(f.log, (std::vector<std::string>{"inner"}));
}

TEST(Input, AClickNeedsPressAndReleaseOnTheSameElementAndScreenWideReleaseSeesAll) {
    InputFixture f;
    f.button("a", 0, 0);
    f.button("b", 200, 0);
    int releases = 0;
    f.stage.onAnyRelease([&](rt::Point) { ++releases; });
    f.stage.pointerDown(50, 50);
    // Down on a and up on b: neither gets a click, but the screen-wide handler still hears the
    // release.
    f.stage.pointerUp(250, 50);
    // Nothing is placed here, and the release is counted all the same.
    f.stage.pointerDown(600, 600);
    f.stage.pointerUp(600, 600);
    EXPECT_EQ(f.log, (std::vector<std::string>{"press a"}));
    EXPECT_EQ(releases, 2);
}

TEST(Input, DisabledElementsAndClearedHandlersTakeNothing) {
    InputFixture f;
    auto under = f.button("under", 0, 0);
    auto over = f.button("over", 0, 0);
    // A disabled element is passed over, so the press reaches what lies under it instead of ending
    // there.
    over->setEnabled(false);
    f.tap(10, 10);
    EXPECT_EQ(f.log, (std::vector<std::string>{"press under", "click under"}));
    // Both are now out of play, one disabled and the other without handlers, so the tap finds
    // nobody.
    under->clearHandlers();
    f.log.clear();
    f.tap(10, 10);
    EXPECT_TRUE(f.log.empty());
}

TEST(Input, OverAndOutFollowThePointerThroughChildren) {
    InputFixture f;
    auto group = f.place("Group", "box", 0, 0);
    group->onOver([&](rt::Element&) { f.log.push_back("over box"); });
    group->onOut([&](rt::Element&) { f.log.push_back("out box"); });
    // The empty handler arms the child, so the pointer rests on inner while the over and out
    // handlers belong to its parent.
    group->child("inner")->onPress([&](rt::Element&) {});
    f.stage.pointerMove(50, 50);   // over inner, inside box
    f.stage.pointerMove(60, 60);   // still inside: nothing new
    f.stage.pointerMove(500, 500); // left
    EXPECT_EQ(f.log, (std::vector<std::string>{"over box", "out box"}));
}

TEST(Input, BoundingBoxOverlap) {
    InputFixture f;
    auto a = f.place("Button", "a", 0, 0);
    // It starts at 99, so it shares a single unit with a in each direction.
    auto b = f.place("Button", "b", 99, 99);
    auto c = f.place("Button", "c", 100, 0);
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*c)) << "touching edges do not overlap";
    // Shrinks b to 99 to 149, which keeps the shared corner, and the test now asks from the other
    // side.
    b->setScale(0.5);
    EXPECT_TRUE(b->hitTestObject(*a));
}

}  // namespace
