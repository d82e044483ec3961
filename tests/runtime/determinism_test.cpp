// The same virtual time gives the same state and the same callback order, however it is cut up.
#include <gtest/gtest.h>

#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {

// Forty states leave room for a second of play: starting from state 1, the animation is still
// short of its end when the test reads it.
const char* kAssets = R"({"symbols": {
  "Anim": {"states": 40, "hit": [0, 0, 10, 10]},
  "Box": {"hit": [0, 0, 10, 10]}
}})";

struct Outcome {
    std::vector<std::string> log;
    int animState = 0;
    double boxY = 0, boxAlpha = 0;
    // The defaulted comparison uses plain equality on the doubles too, so even a rounding
    // difference between the two ways of stepping fails the test.
    bool operator==(const Outcome&) const = default;
};

Outcome play(const std::vector<double>& steps) {
    StageFixture f(kAssets);
    Outcome out;
    auto anim = f.place("Anim", "anim");
    auto box = f.place("Box", "box");
    // State 12 is reached on the eleventh tick after state 1, about 367 ms in, between the 300 ms
    // step and the half-second one.
    anim->onState(12, [&](rt::Element&) { out.log.push_back("anim12@" + std::to_string(f.stage.clock().now())); });
    anim->gotoAndPlay(1);
    f.stage.tweens().to(box, {{rt::Property::Y, 300}}, 700, [&] { out.log.push_back("tween@" + std::to_string(f.stage.clock().now())); });
    f.stage.tweens().to(box, {{rt::Property::Alpha, 0}}, 1300);  // still running at the end
    f.stage.every(300, [&] { out.log.push_back("step@" + std::to_string(f.stage.clock().now())); });
    // Due at time 0, so it heads the log although the tween, the repeating step and the animation
    // were set up before it.
    f.stage.after(0, [&] { out.log.push_back("zero"); });
    f.stage.after(500, [&] {
        out.log.push_back("half");
        f.stage.after(0, [&] { out.log.push_back("half+0@" + std::to_string(f.stage.clock().now())); });
    });
    for (double s : steps) f.stage.advanceBy(s);
    out.animState = anim->state();
    out.boxY = box->y();
    // Read at 1000 of 1300 ms, so this compares a tween in mid-flight, not just an end value.
    out.boxAlpha = box->alpha();
    return out;
}

TEST(Determinism, OneSecondInOneStepOrInSixtyStepsIsTheSame) {
    Outcome once = play({1000});
    Outcome sixty = play(std::vector<double>(60, 1000.0 / 60));
    EXPECT_EQ(once, sixty);
    EXPECT_EQ(once.animState, 31) << "state 1 then 30 ticks";
    EXPECT_DOUBLE_EQ(once.boxY, 300);
    EXPECT_EQ(once.log.front(), "zero");
}

}  // namespace
