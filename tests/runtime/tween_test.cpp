// Tweens, their completion, replacement, and the endless pulse.
#include <gtest/gtest.h>

#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {
const char* kAssets = R"({"symbols": {"Box": {"hit": [0, 0, 10, 10]}}})";

TEST(Tweens, ReachTheTargetExactlyAtTheEndAndThenCallBack) {
    StageFixture f(kAssets);
    auto box = f.place("Box", "box");
    double yAtCompletion = -1;
    double timeAtCompletion = -1;
    // The callback notes the values at the moment it runs, which shows that the final ones are
    // written before it is called.
    f.stage.tweens().to(box, {{rt::Property::Y, 1500}, {rt::Property::Alpha, 0}}, 700, [&] {
        yAtCompletion = box->y();
        timeAtCompletion = f.stage.clock().nowMs();
    });
    f.stage.advanceBy(350);
    EXPECT_GT(box->y(), 750) << "ease-out: past the middle at half time";
    EXPECT_LT(box->y(), 1500);
    // This goes to 1350 ms, well past the end at 700. The callback must still read 700 on the
    // clock, so time inside one long advance moves from event to event and does not jump to its
    // end.
    f.stage.advanceBy(1000);
    EXPECT_DOUBLE_EQ(yAtCompletion, 1500);
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    EXPECT_DOUBLE_EQ(timeAtCompletion, 700);
    EXPECT_EQ(f.stage.tweens().count(), 0u);
}

TEST(Tweens, ANewTweenOfTheSamePropertyReplacesTheOldOne) {
    StageFixture f(kAssets);
    auto box = f.place("Box", "box");
    int firstDone = 0, secondDone = 0;
    f.stage.tweens().to(box, {{rt::Property::X, 100}}, 500, [&] { ++firstDone; });
    f.stage.advanceBy(100);
    // The first tween is replaced 100 ms into its 500. Its callback is dropped with it and not
    // called early or late.
    f.stage.tweens().to(box, {{rt::Property::X, -50}}, 500, [&] { ++secondDone; });
    f.stage.advanceBy(1000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_DOUBLE_EQ(box->x(), -50);
}

TEST(Tweens, PulseGrowsShrinksPausesAndRepeatsUntilStopped) {
    StageFixture f(kAssets);
    auto arrow = f.place("Box", "arrow");
    f.stage.tweens().pulse(arrow);
    // A round lasts 1200 ms: 500 growing to 1.2, 500 shrinking back to 1.0 and 200 resting.
    f.stage.advanceBy(500);
    EXPECT_DOUBLE_EQ(arrow->scaleX(), 1.2);
    f.stage.advanceBy(500);
    EXPECT_DOUBLE_EQ(arrow->scaleY(), 1.0);
    f.stage.advanceBy(100);
    EXPECT_DOUBLE_EQ(arrow->scaleX(), 1.0) << "pausing";
    // The time is now 1700 ms, which is 1200 + 500, the peak of the second round.
    f.stage.advanceBy(100 + 500);
    EXPECT_DOUBLE_EQ(arrow->scaleX(), 1.2) << "second round, 1.2 s after the first";
    // Stopping leaves the scale where it stands and does not put it back to 1.0.
    f.stage.tweens().stopPulse(*arrow);
    double held = arrow->scaleX();
    f.stage.advanceBy(3000);
    EXPECT_DOUBLE_EQ(arrow->scaleX(), held);
}

// A panel that stops its arrow's pulse when it goes, as the more-games panel does.
class PulsingPanel : public rt::Element {
public:
    using rt::Element::Element;
    // This runs while the tweens are being let go, so stage() and its tween list must still answer
    // at that point.
    ~PulsingPanel() override {
        if (auto* a = child("arrow")) stage().tweens().stopPulse(*a);
    }
};

TEST(Tweens, ShuttingDownWhileATweenHoldsTheLastOfAnElementIsSafe) {
    auto f = std::make_unique<StageFixture>(kAssets);
    {
        // The panel is not added to the root. When this block ends the local pointers go, and the
        // slide is the last holder of the panel.
        auto panel = f->stage.make<PulsingPanel>("Box", "panel");
        auto arrow = f->stage.create("Box", "arrow");
        panel->addChild(arrow);
        f->stage.tweens().pulse(arrow);
        f->stage.tweens().to(panel, {{rt::Property::Y, 500}}, 700);  // sliding in, off the display
    }
    f->stage.advanceBy(100);
    // Nothing is asserted here; the test passes by getting through the destruction.
    f.reset();  // the panel goes with its tween, stopping the pulse as it goes
}

}  // namespace

