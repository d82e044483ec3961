// Delayed steps that outlive what they touch must do no harm (run under ASan).
#include <gtest/gtest.h>

#include "stage_fixture.h"

using testing_support::StageFixture;

namespace {
// The item belongs to state a alone, so moving the view to b takes it off the display.
const char* kAssets = R"({"symbols": {
  "Item": {"states": 3, "hit": [0,0,10,10]},
  "View": {"states": ["a", "b"], "children": [{"name": "item", "symbol": "Item", "in": "a"}]}
}})";

TEST(Lifetime, ACallbackOnAnElementThatLeftTheDisplayIsHarmless) {
    StageFixture f(kAssets);
    auto view = f.place("View", "view");
    // Watches the item without owning it, so it can tell when the last owner lets go.
    std::weak_ptr<rt::Element> watch = view->childPtr("item");
    {
        auto item = view->childPtr("item");
        // The step captures a shared pointer by value, which keeps the item alive until it has
        // run, even after the local one ends with this block.
        f.stage.after(300, [item] { item->gotoAndStop(3); item->setVisible(false); });
        f.stage.tweens().to(item, {{rt::Property::X, 500}}, 1000);
        item->gotoAndPlay(1);
    }
    view->gotoAndStop("b");  // the item leaves the display
    EXPECT_EQ(view->child("item"), nullptr);
    uint64_t before = f.stage.revision();
    // Outlasts both the step at 300 ms and the tween of 1000 ms, so neither should hold the item
    // any longer.
    f.stage.advanceBy(2000);
    EXPECT_EQ(f.stage.revision(), before) << "changes off the display are not drawn";
    EXPECT_TRUE(watch.expired()) << "released once nothing refers to it";
}

TEST(Lifetime, RemovingTheWholeTreeWhileHandlersAndTimersArePending) {
    StageFixture f(kAssets);
    auto view = f.place("View", "view");
    view->child("item")->onPress([&](rt::Element& e) {
        f.stage.root().removeChildren();
        e.gotoAndStop(2);  // still valid: the press keeps it alive
    });
    f.stage.pointerDown(5, 5);
    f.stage.pointerUp(5, 5);
    // Gives up the test's own hold on the view before time moves on.
    view.reset();
    f.stage.advanceBy(100);
    EXPECT_TRUE(f.stage.root().children().empty());
}

}  // namespace
