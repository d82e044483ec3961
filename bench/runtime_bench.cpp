// Cost of one display tick plus the draw-list build, and of hit testing, on a busy view:
// 500+ elements, 20 running tweens, 5 playing timelines.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/draw_list.h"
#include "runtime/stage.h"

namespace {

// A Row holds 24 items spaced 40 units apart. Each Item counts as six elements (itself and five
// leaves), so a Row is 1 + 24 * 6 = 145 and the View 1 + 4 * 145 = 581.
std::string busyAssets() {
    std::string children;
    for (int i = 0; i < 24; ++i) {
        if (i) children += ",";
        children += R"({"name": "item)" + std::to_string(i) + R"(", "symbol": "Item", "x": )" + std::to_string(40 * i) +
                    R"(, "y": 40})";
    }
    return R"({"symbols": {
      "Leaf": {"art": "leaf", "hit": [0, 0, 30, 30]},
      "Item": {"states": 40, "children": [
        {"name": "a", "symbol": "Leaf"}, {"name": "b", "symbol": "Leaf", "y": 30},
        {"name": "c", "symbol": "Leaf", "in": [1, 20], "keys": [{"state": 1, "x": 0}, {"state": 20, "x": 30}]},
        {"name": "d", "symbol": "Leaf", "y": 60}, {"name": "e", "symbol": "Leaf", "y": 90}]},
      "Row": {"children": [)" + children + R"(]},
      "View": {"children": [
        {"name": "row1", "symbol": "Row"}, {"name": "row2", "symbol": "Row", "y": 150},
        {"name": "row3", "symbol": "Row", "y": 300}, {"name": "row4", "symbol": "Row", "y": 450}]}
    }})";
}

struct BusyView {
    BusyView() {
        std::vector<rt::AssetProblem> problems;
        stage = std::make_unique<rt::Stage>(rt::Library::fromJson(busyAssets(), problems, {{"leaf", {30, 30}}}));
        view = stage->create("View", "view");
        stage->root().addChild(view);
        int elements = 0;
        countElements(*view, elements);
        count = elements;
        // The timelines play in row1 and the tweens below run in row2, so the two loads fall on
        // different elements.
        for (int i = 0; i < 5; ++i) {
            rt::Element* item = view->find("row1.item" + std::to_string(i));
            item->onState(40, [](rt::Element& e) { e.gotoAndPlay(1); });  // keep playing for ever
            item->gotoAndPlay(1);
        }
        for (int i = 0; i < 20; ++i) {
            auto item = view->find("row2")->childPtr("item" + std::to_string(i));
            // The duration is far beyond what the loop advances: at about 33.3 a tick it would
            // take some 3e10 ticks to end, so all 20 tweens stay running and the load stays even.
            stage->tweens().to(item, {{rt::Property::Y, 1e9}, {rt::Property::Alpha, 0.5}}, 1e12);
        }
    }
    static void countElements(const rt::Element& e, int& n) {
        ++n;
        for (auto& c : e.children()) countElements(*c, n);
    }
    // Declared before `view`, so it is destroyed after it: members go in reverse order.
    std::unique_ptr<rt::Stage> stage;
    rt::ElementPtr view;
    int count = 0;
};

void TickAndDrawList(benchmark::State& state) {
    BusyView busy;
    // One list serves all iterations; the "commands" counter after the loop shows the size of the
    // last build.
    rt::DrawList list;
    for (auto _ : state) {
        busy.stage->advanceBy(1000.0 / 30);
        rt::buildDrawList(*busy.stage, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["elements"] = busy.count;
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(TickAndDrawList)->Unit(benchmark::kMicrosecond);

void HitTest(benchmark::State& state) {
    BusyView busy;
    busy.view->find("row4.item23.e")->onPress([](rt::Element&) {});
    double x = 0;
    for (auto _ : state) {
        // x sweeps in steps of 7 up to 1001 and then restarts at 0, so hits and gaps along the row
        // are both timed.
        x = x > 1000 ? 0 : x + 7;
        benchmark::DoNotOptimize(rt::InputRouter::hitTest(busy.stage->root(), rt::Point{x, 500}));
    }
}
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
