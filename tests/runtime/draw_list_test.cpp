// Draw list contents and change counting.
#include <gtest/gtest.h>

#include "runtime/draw_list.h"
#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {
// The picture hangs 5 units up and left of its origin, so the origin is its middle once it is
// given its 10 x 10 size.
const char* kAssets = R"({"symbols": {
  "Pic": {"art": "pic", "at": [-5, -5]},
  "Label": {"text": {"w": 200, "h": 40, "size": 20, "colour": "#ffffff"}},
  "Scene": {"children": [
    {"name": "p", "symbol": "Pic", "x": 100, "y": 50, "scale": 2, "alpha": 0.5},
    {"name": "t", "symbol": "Label", "x": 10, "y": 10},
    {"name": "hidden", "symbol": "Pic", "visible": false}
  ]}
}})";

TEST(DrawList, FlattensTheVisibleTreeWithTransformsAlphaAndGlow) {
    StageFixture f(kAssets, {{"pic", {10, 10}}});
    auto scene = f.place("Scene", "scene", 0, 0);
    scene->setGlow(rt::Glow{});
    scene->child("t")->setText("hello");
    rt::DrawList list;
    rt::buildDrawList(f.stage, list);
    // One command each for the picture and the label; the invisible child adds none.
    ASSERT_EQ(list.commands.size(), 2u);
    const auto& pic = list.commands[0];
    EXPECT_EQ(pic.kind, rt::DrawCommand::Kind::Art);
    // The offset is scaled before the position is added: 100 + 2 * -5 = 90, and the width is 10 *
    // 2 = 20.
    EXPECT_DOUBLE_EQ(pic.dest.x, 90);
    EXPECT_DOUBLE_EQ(pic.dest.w, 20);
    EXPECT_DOUBLE_EQ(pic.alpha, 0.5);
    EXPECT_TRUE(pic.glow.has_value()) << "a glow covers the element's subtree";
    EXPECT_EQ(*list.commands[1].text, "hello");
    EXPECT_EQ(list.commands[1].colour, 0xFFFFFFu);
}

TEST(DrawList, WhatLiesWhollyOffTheStageIsNotDrawn) {
    StageFixture f(kAssets, {{"pic", {10, 10}}});
    struct Case {
        double x, y;
        bool drawn;
    };
    // The picture covers x-5..x+5, y-5..y+5; glows may reach 40 units further.
    for (Case c : {Case{100, 100, true}, Case{1203, 350, true}, Case{-1789.4, 353.7, false}, Case{600, 1500, false},
                   Case{1562, 205, false}, Case{-44, -44, true}}) {
        auto pic = f.place("Pic", "pic", c.x, c.y);
        rt::DrawList list;
        rt::buildDrawList(f.stage, list);
        EXPECT_EQ(list.commands.size(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
        // Removed again so that the next case counts its own picture alone.
        f.stage.root().removeChild(*pic);
    }
}

TEST(DrawList, AStillScreenReportsNoChangeForTenSeconds) {
    StageFixture f(kAssets, {{"pic", {10, 10}}});
    auto scene = f.place("Scene", "scene");
    // The baseline is read after a short run, so that changes made by placing the scene are not
    // counted against the still period.
    f.stage.advanceBy(100);
    uint64_t still = f.stage.revision();
    f.stage.advanceBy(10000);
    EXPECT_EQ(f.stage.revision(), still);
    scene->child("p")->setX(101);
    EXPECT_GT(f.stage.revision(), still);
    uint64_t moved = f.stage.revision();
    scene->child("p")->setX(101);
    EXPECT_EQ(f.stage.revision(), moved) << "setting the same value is no change";
}

}  // namespace
