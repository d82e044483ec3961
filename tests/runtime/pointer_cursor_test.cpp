// The pointing hand over what a press would reach, the arrow elsewhere.
#include <gtest/gtest.h>

#include "runtime/pointer_cursor.h"
#include "stage_fixture.h"

namespace {

const char* kAssets = R"({"symbols": {
  "Box": {"hit": [0, 0, 100, 100]},
  "Blocker": {"hit": [0, 0, 1200, 700], "blocker": true}
}})";

// An update answers with a value only when the cursor has to change: true for the hand, false for
// the arrow, and nothing while it stays the same.
TEST(PointerCursor, PointsOverWhatAPressReachesAndTellsOnlyOfChanges) {
    testing_support::StageFixture f(kAssets);
    rt::PointerCursor cursor;
    auto button = f.place("Box", "button", 0, 0);
    button->onClick([](rt::Element&) {});
    auto hovered = f.place("Box", "hovered", 200, 0);
    hovered->onOver([](rt::Element&) {});  // hover alone takes no press
    f.place("Box", "picture", 400, 0);

    EXPECT_EQ(cursor.update(f.stage), std::nullopt) << "the arrow to begin with";
    f.stage.pointerMove(50, 50);
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(true));
    f.stage.pointerMove(60, 60);
    EXPECT_EQ(cursor.update(f.stage), std::nullopt) << "still over the button";
    // Over the hover box, the picture and bare stage in turn. The first update reports the arrow
    // and the later ones no change, so the check accepts either and rules out just the hand.
    for (double x : {250.0, 450.0, 700.0}) {
        f.stage.pointerMove(x, 50);
        EXPECT_NE(cursor.update(f.stage), std::optional<bool>(true)) << "at x " << x;
    }
    f.stage.pointerMove(50, 50);
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(true));

    // The display changes under a still pointer: disarmed, covered by a blocker, hidden.
    button->setEnabled(false);
    // No pointer move comes before this or the updates below, so each has to look again at what
    // lies under the last known position.
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(false));
    button->setEnabled(true);
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(true));
    auto blocker = f.place("Blocker", "stop");
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(false));
    // Uncovers the button again, so that hiding it next is a change of its own.
    blocker->setVisible(false);
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(true));
    button->setVisible(false);
    EXPECT_EQ(cursor.update(f.stage), std::optional<bool>(false));
}

}  // namespace
