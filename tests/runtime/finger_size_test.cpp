// What code arms is measured against a finger on a phone held sideways, on the stage.
#include <gtest/gtest.h>

#include <map>

#include "runtime/finger_size.h"
#include "stage_fixture.h"

namespace {

// Screen places the panel under one name in both states, the second time at half height, so each
// path into it has two sizes to measure. Drawn has no hit area, which leaves its 120 x 40 picture
// as the area that takes touches.
const char* kSymbols = R"({"symbols": {
  "Square": {"hit": [0, 0, 80, 80]},
  "Tall": {"hit": [-40, -44, 80, 88]},
  "Drawn": {"art": "button", "at": [-60, -20]},
  "Panel": {"children": [
    {"name": "ok", "symbol": "Tall"},
    {"name": "low", "symbol": "Square"},
    {"name": "grown", "symbol": "Square", "scale": 1.1},
    {"name": "drawn", "symbol": "Drawn"}]},
  "Screen": {"states": ["a", "b"], "children": [
    {"name": "panel", "symbol": "Panel", "in": "a"},
    {"name": "panel", "symbol": "Panel", "scaleY": 0.5, "in": "b"}]}
}})";

// Joins the problems one to a line; an empty string means there were none, and a failing test
// prints the whole list.
std::string all(const std::vector<rt::AssetProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.text() + "\n";
    return out;
}

TEST(FingerSize, APhoneHeldSidewaysGives48CssPixelsIn68By86Units) {
    // Turned round, 48 * 1200 / 844 is 68.25 units across and 48 * 700 / 390 is 86.15 units down.
    // The two differ because the stage is stretched by different factors in each direction.
    EXPECT_NEAR(rt::kFingerWidth * 844 / 1200, 48, 1e-9);
    EXPECT_NEAR(rt::kFingerHeight * 390 / 700, 48, 1e-9);
    // 68 falls short of 68.25 by less than the half unit allowed, while 67 misses by more than
    // one.
    EXPECT_EQ(rt::tooSmallForAFinger(68, 86), std::nullopt) << "half a unit of rounding";
    EXPECT_EQ(rt::tooSmallForAFinger(67, 86).value_or(""),
              "takes touches in 67 x 86 units; a finger needs 68 x 86 (give it a larger hit area)");
    // Ample width does not make up for a low height: each direction has to pass by itself.
    EXPECT_NE(rt::tooSmallForAFinger(300, 80), std::nullopt);
}

TEST(FingerSize, EveryPlacementOfWhatCodeArmsIsMeasuredWithItsScales) {
    std::vector<rt::AssetProblem> problems;
    auto library = testing_support::libraryFrom(kSymbols, {{"button", {120, 40}}});
    library->addRequirements("requires/test.json",
                             R"({"requires": [{"symbol": "Screen", "pressable": ["panel.ok", "panel.low", "panel.grown", "panel.drawn"]}]})",
                             problems);
    // Checked first, so that a requirement that was not understood cannot pass for one without
    // findings.
    ASSERT_EQ(all(problems), "");
    std::string found = all(rt::pressableTooSmall(*library));
    // State a: "low" (80 x 80) and "drawn" (its picture, 120 x 40) are too low; "grown" is
    // 88 x 88. State b squeezes the panel to half its height: all of them are too low.
    for (const char* what : {"Screen.panel.low: takes touches in 80 x 80 units", "Screen.panel.drawn: takes touches in 120 x 40 units",
                             "Screen.panel.ok: takes touches in 80 x 44 units", "Screen.panel.grown: takes touches in 88 x 44 units",
                             "Screen.panel.low: takes touches in 80 x 40 units"})
        EXPECT_NE(found.find(what), std::string::npos) << what << "\nin:\n" << found;
    // Both sizes occur in state a and are large enough, so a report of either would mean that good
    // placements are flagged too.
    EXPECT_EQ(found.find("takes touches in 80 x 88"), std::string::npos) << found;
    EXPECT_EQ(found.find("takes touches in 88 x 88"), std::string::npos) << found;
}

TEST(FingerSize, APressableThatIsNotThereIsAMissingChild) {
    std::vector<rt::AssetProblem> problems;
    auto library = testing_support::libraryFrom(kSymbols, {{"button", {120, 40}}});
    library->addRequirements("requires/test.json", R"({"requires": [{"symbol": "Screen", "pressable": ["panel.gone"]}]})",
                             problems);
    // The path is resolved by validate(), which names the part that could not be found and not the
    // whole path.
    EXPECT_NE(all(library->validate()).find("required child 'gone' is missing"), std::string::npos) << all(library->validate());
}

}  // namespace

namespace {

const char* kShown = R"({"symbols": {
  "Button": {"hit": [0, 0, 100, 100]},
  "Blocker": {"hit": [0, 0, 1200, 700], "blocker": true}
}})";

TEST(FingerSize, WhatAFingerReachesOfEachShownButtonThroughItsMiddle) {
    testing_support::StageFixture f(kShown);
    auto armed = [&](const char* name, double x, double y) {
        auto b = f.place("Button", name, x, y);
        // The handler is what makes a button count; the one placed below without it must not be
        // listed.
        b->onClick([](rt::Element&) {});
        return b;
    };
    armed("whole", 0, 200);
    armed("under", 300, 200);
    // It spans x 360 to 460 and "under" spans 300 to 400, which leaves 60 units of "under" to a
    // finger.
    armed("over", 360, 200);      // covers the right 40 units of "under"
    armed("edge", 1150, 0);       // half of it off the stage
    armed("parked", 600, 1500);   // off the stage: not there for a finger
    f.place("Button", "picture", 500, 200);  // answers nothing
    auto hidden = armed("hidden", 800, 200);
    hidden->setVisible(false);
    std::map<std::string, std::pair<double, double>> reach;
    // Keyed by name, so the order of the list does not matter, and comparing whole maps also
    // proves that the picture, the hidden button and the parked one are absent.
    for (const auto& r : rt::pressablesShown(f.stage.root())) reach[r.element->name()] = {r.width, r.height};
    using Sizes = std::map<std::string, std::pair<double, double>>;
    EXPECT_EQ(reach, (Sizes{{"whole", {100, 100}}, {"under", {60, 100}}, {"over", {100, 100}}, {"edge", {50, 100}}}));

    // Under a blocker nothing is reached.
    f.place("Blocker", "stop");
    // A covered button may still be listed, but then with a reach of zero.
    for (const auto& r : rt::pressablesShown(f.stage.root())) EXPECT_EQ(r.width, 0) << r.element->name();
}

}  // namespace
