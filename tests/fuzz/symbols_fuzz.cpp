// A symbols file: read into a library and checked as the game's start does; when it passes,
// every symbol is made on a stage, stepped through its states, played and drawn.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/library.h"
#include "runtime/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<rt::AssetProblem> problems;
    auto library = rt::Library::fromJson(text, problems, {{"a", {10, 10}}, {"b", {200, 100}}});
    for (const auto& problem : problems) problem.text();
    if (!problems.empty() || !library->validate().empty()) return 0;

    rt::Stage stage(library);
    rt::DrawList drawn;
    int made = 0;
    for (const auto& [name, def] : library->symbols()) {
        if (++made > 16) break;
        auto element = stage.create(name, "e" + std::to_string(made));
        stage.root().addChild(element);
        for (int n = 1; n <= std::min(element->stateCount(), 64); ++n) element->gotoAndStop(n);
        element->gotoAndPlay(1);
        stage.advanceBy(200);
        rt::buildDrawList(stage, drawn);
        element->stageHitArea();
    }
    stage.root().removeChildren();
    return 0;
}
