// The whole game's costs: loading and validating the asset set (what every start does), and
// playing room 2's walkthrough script headless from the title to the level-complete screen
// (every tap hit tested, every timer run on the virtual clock).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/common/asset_loading.h"
#include "tests/support/walkthrough_script.h"

namespace {

const std::string kSource = ESCAPE_SOURCE_DIR;

void LoadAndValidateAssets(benchmark::State& state) {
    std::size_t symbols = 0;
    for (auto _ : state) {
        auto library = platform::loadAssets(kSource + "/assets");
        symbols = library->symbols().size();
        benchmark::DoNotOptimize(library.get());
    }
    state.counters["symbols"] = static_cast<double>(symbols);
}
BENCHMARK(LoadAndValidateAssets)->Unit(benchmark::kMillisecond);

void PlayRoom2Walkthrough(benchmark::State& state) {
    auto script = testing_support::WalkthroughScript::load(kSource + "/tests/walkthroughs/room2.txt");
    std::vector<std::string> problems;
    for (auto _ : state) {
        testing_support::playWalkthrough(script, [&](const std::string& what) { problems.push_back(what); });
        if (!problems.empty()) {
            state.SkipWithError(problems.front().c_str());
            break;
        }
    }
    state.counters["steps"] = static_cast<double>(script.steps.size());
}
BENCHMARK(PlayRoom2Walkthrough)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
