// Everything a finger may tap on the shell's screens is at least 70 x 70 units.
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::GameSession;
using testing_support::StandInGame;

namespace {

// A hidden element ends its branch: its children are neither measured nor counted. One that is not
// armed, or is a blocker, goes unmeasured itself but its children are still visited, so a tappable
// child inside it is found.
void checkTargets(rt::Element& e, const std::string& screen, int& checked) {
    if (!e.visible()) return;
    if (e.armed() && !e.blocker()) {
        rt::Rect area = e.stageHitArea();
        EXPECT_GE(area.w, 70) << screen << ": " << e.path();
        EXPECT_GE(area.h, 70) << screen << ": " << e.path();
        ++checked;
    }
    for (const auto& c : e.children()) checkTargets(*c, screen, checked);
}

class TouchTargets : public testing::TestWithParam<std::string> {};

TEST_P(TouchTargets, AreAtLeastSeventyUnitsEachWay) {
    StandInGame g;
    g.reach(GetParam());
    g.wait(20);
    if (GetParam() == "addlevel") {
        g.tap("options");
        g.wait(600);
    }
    if (GetParam() == "playPage") g.run("move 185 628");  // the language list shows
    if (GetParam() == "levelpage") {
        g.tap("more_btn");
        g.wait(700);
        g.tap("up_mc");
        g.wait(500);
    }
    g.run("key back");
    int checked = 0;
    checkTargets(g.stage().root(), GetParam(), checked);
    // A walk that finds nothing would pass every size check, so at least three elements must have
    // been measured before the result means anything.
    EXPECT_GT(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(Shell, TouchTargets,
                         testing::Values("playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"));

}  // namespace
