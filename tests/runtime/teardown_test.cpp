// Shutting the stage down while tweens and pulses run: elements released by the shutdown may
// stop their own tweens from their destructors (run under ASan).
#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace {
const char* kAssets = R"({"symbols": {
  "Arrow": {"hit": [0,0,10,10]},
  "Panel": {"children": [{"name": "arrow", "symbol": "Arrow"}]}
}})";

// Like the more-games panel: its arrow pulses, and letting go of the panel stops the pulse.
class PulsingPanel : public rt::Element {
public:
    using rt::Element::Element;
    ~PulsingPanel() override {
        if (auto* arrow = child("arrow")) stage().tweens().stopPulse(*arrow);
    }
    void init() override {
        if (auto arrow = childPtr("arrow")) stage().tweens().pulse(arrow);
    }
};

TEST(Teardown, TheGameEndsWhileAPulsingPanelSlidesAway) {
    auto stage = std::make_unique<rt::Stage>(testing_support::libraryFrom(kAssets));
    stage->defineClass<PulsingPanel>("Panel");
    auto panel = stage->create("Panel", "panel");
    stage->root().addChild(panel);
    stage->advanceBy(250);  // mid-pulse
    stage->tweens().to(panel, {{rt::Property::Y, 1500}}, 700);
    stage->advanceBy(100);
    stage->root().removeChildren();
    std::weak_ptr<rt::Element> watch = panel;
    panel.reset();  // only the slide still holds the panel
    stage.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace

// An element kept alive by its own repeating timer, which it stops when it goes.
class Blinker : public rt::Element {
public:
    using rt::Element::Element;
    ~Blinker() override { stage().stopTimer(timer_); }
    void start() {
        auto self = shared_from_this();
        timer_ = stage().every(100, [self] { self->setVisible(!self->visible()); });
    }

private:
    rt::TimerId timer_ = 0;
};

TEST(Teardown, TheGameEndsWhileAnElementHeldByItsOwnTimerRuns) {
    auto stage = std::make_unique<rt::Stage>(testing_support::libraryFrom(kAssets));
    auto blinker = stage->make<Blinker>("Arrow", "blinker");
    blinker->start();
    std::weak_ptr<rt::Element> watch = blinker;
    blinker.reset();
    stage->advanceBy(250);
    stage.reset();
    EXPECT_TRUE(watch.expired());
}
