// The press feedback: a held element is drawn shrunk and brightened until the release or
// until the pointer leaves it; its properties and its hit area stay as they are.
#include <gtest/gtest.h>

#include "runtime/draw_list.h"
#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {

// The caption sits at y 100, right below the 100 x 100 picture, so the button's bounds are taller
// than its picture and the centre it shrinks about is not the picture's.
const char* kAssets = R"({"symbols": {
  "Pic": {"art": "pic"},
  "Caption": {"text": {"w": 100, "h": 20, "size": 16, "colour": "#ffffff"}},
  "Button": {"art": "pic", "children": [{"name": "label", "symbol": "Caption", "x": 0, "y": 100}]},
  "Cover": {"art": "pic", "blocker": true}
}})";

// The order of placing fixes the order of drawing, and the tests index by it: 0 is the button's
// picture, 1 its label, 2 the other picture.
struct PressFixture : StageFixture {
    PressFixture() : StageFixture(kAssets, {{"pic", {100, 100}}}) {
        button = place("Button", "button", 200, 100);
        button->child("label")->setText("go");
        button->onClick([](rt::Element&) {});
        other = place("Pic", "other", 600, 100);
    }
    // Builds a new list on each call and returns its commands by value, so a drawing taken before
    // a press can be compared with a later one.
    std::vector<rt::DrawCommand> draw() {
        rt::DrawList list;
        rt::buildDrawList(stage, list);
        return list.commands;
    }
    rt::ElementPtr button, other;
};

void expectSameDrawing(const std::vector<rt::DrawCommand>& a, const std::vector<rt::DrawCommand>& b) {
    // Ends this helper before the loop can index past the shorter list. It does not end the
    // calling test.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(a[i].dest.x, b[i].dest.x);
        EXPECT_DOUBLE_EQ(a[i].dest.y, b[i].dest.y);
        EXPECT_DOUBLE_EQ(a[i].dest.w, b[i].dest.w);
        EXPECT_DOUBLE_EQ(a[i].dest.h, b[i].dest.h);
        EXPECT_DOUBLE_EQ(a[i].size, b[i].size);
        EXPECT_DOUBLE_EQ(a[i].brighten, b[i].brighten);
    }
}

TEST(PressFeedback, AHeldElementAndItsChildrenDrawShrunkAboutItsCentreAndBrightened) {
    PressFixture f;
    auto before = f.draw();
    ASSERT_EQ(before.size(), 3u);  // button, its label, the other picture
    f.stage.pointerDown(250, 150);
    auto held = f.draw();
    ASSERT_EQ(held.size(), 3u);

    // The button's picture is 100 x 100 and its label's box below it reaches to y 220:
    // bounds 200..300 x 100..220, so it shrinks by 6 % about (250, 160).
    const double s = 0.94;
    const rt::DrawCommand& pic = held[0];
    EXPECT_DOUBLE_EQ(pic.dest.w, 100 * s);
    // The left edge lies 50 from the centre and moves in to 250 - 47 = 203; the top lies 60 above
    // it and comes to 160 - 56.4 = 103.6.
    EXPECT_DOUBLE_EQ(pic.dest.x, 250 - 50 * s);
    EXPECT_DOUBLE_EQ(pic.dest.y, 160 - 60 * s);
    const rt::DrawCommand& label = held[1];
    // The label starts at y 200, 40 below the centre, and is drawn at 197.6. Shrinking it about
    // its own middle would pull it away from the picture.
    EXPECT_DOUBLE_EQ(label.dest.y, 160 + 40 * s);
    EXPECT_DOUBLE_EQ(label.size, 16 * s) << "the text shrinks with its element";
    for (int i : {0, 1}) EXPECT_DOUBLE_EQ(held[static_cast<std::size_t>(i)].brighten, rt::PressLook::kBrighten);
    expectSameDrawing({held[2]}, {before[2]});

    // Only the drawing: the element and its touch area are as they were.
    EXPECT_DOUBLE_EQ(f.button->x(), 200);
    EXPECT_DOUBLE_EQ(f.button->scaleX(), 1);
    EXPECT_DOUBLE_EQ(f.button->stageHitArea().w, 100);
    // This point is outside the shrunk picture, which starts at (203, 103.6), but inside the real
    // hit area. A press near the edge would otherwise lose its element by shrinking it.
    EXPECT_EQ(rt::InputRouter::hitTest(f.stage.root(), {201, 101}), f.button.get());

    f.stage.pointerUp(250, 150);
    expectSameDrawing(f.draw(), before);
}

TEST(PressFeedback, ThePressLetsGoWhenThePointerLeavesAndComesBackWithIt) {
    PressFixture f;
    auto before = f.draw();
    // Read before the press, because the look changes without any property being set and the
    // revision is what tells that a new drawing is due.
    uint64_t revision = f.stage.revision();
    f.stage.pointerDown(250, 150);
    EXPECT_GT(f.stage.revision(), revision) << "the frontends repaint the pressed look";
    f.stage.pointerMove(260, 150);
    EXPECT_DOUBLE_EQ(f.draw()[0].brighten, rt::PressLook::kBrighten) << "still on the button";

    revision = f.stage.revision();
    f.stage.pointerMove(650, 150);  // onto the other picture, which takes no input
    EXPECT_GT(f.stage.revision(), revision);
    expectSameDrawing(f.draw(), before);
    // The button is still held down, so coming back shows the look again.
    f.stage.pointerMove(250, 150);
    EXPECT_DOUBLE_EQ(f.draw()[0].brighten, rt::PressLook::kBrighten);
    f.stage.pointerMove(650, 150);
    // Released away from the button, so the press is over and the next move across it must change
    // nothing.
    f.stage.pointerUp(650, 150);
    expectSameDrawing(f.draw(), before);
    f.stage.pointerMove(250, 150);  // hovering after the release is no press
    expectSameDrawing(f.draw(), before);
}

TEST(PressFeedback, OnlyElementsThatAnswerAPressShowIt) {
    struct Case {
        const char* name;
        // Sets up the freshly placed element for one case; doing nothing is a case too.
        std::function<void(rt::Element&)> arm;
    };
    const Case cases[] = {
        {"a decoration", [](rt::Element&) {}},
        {"hover handlers only", [](rt::Element& e) { e.onOver([](rt::Element&) {}); }},
        {"a disabled button", [](rt::Element& e) {
             e.onPress([](rt::Element&) {});
             e.setEnabled(false);
         }},
        {"an armed blocker", [](rt::Element& e) { e.onPress([](rt::Element&) {}); }},
        {"a bare blocker", [](rt::Element&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture f(kAssets, {{"pic", {100, 100}}});
        // The case's name chooses the symbol: those with "blocker" in it get Cover, so renaming a
        // case can change what it tests.
        bool blocker = std::string(c.name).find("blocker") != std::string::npos;
        auto e = f.place(blocker ? "Cover" : "Pic", "e", 100, 100);
        c.arm(*e);
        rt::DrawList list;
        // Read after arming, so that only a change caused by the press itself would show.
        uint64_t revision = f.stage.revision();
        f.stage.pointerDown(150, 150);
        rt::buildDrawList(f.stage, list);
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_DOUBLE_EQ(list.commands[0].dest.w, 100);
        EXPECT_DOUBLE_EQ(list.commands[0].brighten, 0);
        // No new look also means no repaint: the press must leave the revision alone.
        EXPECT_EQ(f.stage.revision(), revision);
        f.stage.pointerUp(150, 150);
    }
}

TEST(PressFeedback, ADisarmedButtonLetsGoAtOnce) {
    PressFixture f;
    // Takes away the click handler from the fixture, so the press handler below is the only thing
    // that arms the button.
    f.button->onClick(nullptr);
    f.button->onPress([](rt::Element& e) { e.setEnabled(false); });  // as a carousel arrow does
    f.stage.pointerDown(250, 150);
    // The pointer is still down. Disabling the button inside its own press handler is enough to
    // drop the look, with no need for a release or a move.
    EXPECT_DOUBLE_EQ(f.draw()[0].brighten, 0);
}

TEST(PressFeedback, LargeElementsShrinkByAFewUnitsOnly) {
    struct Case {
        double w, h, scale;
    };
    // Six percent holds while it costs at most 16 units: 200 wide loses 12 and keeps 0.94, but 400
    // would lose 24, so it is held to 16 and gets 1 - 16 / 400 = 0.96. An empty area has nothing
    // to divide by and must give exactly 1.
    for (const Case& c : {Case{100, 60, 0.94}, Case{200, 80, 0.94}, Case{400, 100, 0.96}, Case{1124, 700, 1 - 16.0 / 1124},
                          Case{0, 0, 1}}) {
        SCOPED_TRACE(c.w);
        EXPECT_DOUBLE_EQ(rt::PressLook::scaleFor({0, 0, c.w, c.h}), c.scale);
    }
}

}  // namespace
