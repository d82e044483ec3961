// random-play: the long version of random play (tools/random_play.sh runs it).
//
//   random-play [--actions N] [--seed S] [--scripts DIR | --script FILE ...] [--faults DIR] [--summary FILE]
//       N random moves (default 100000) from each walkthrough script's milestones (default: every
//       script in tests/walkthroughs), run seeds from S (default 1). Prints the moves by place,
//       the slowest answer and the faults; each fault, shrunk, is written to DIR (default .) as
//       a script that reproduces it. --summary also writes what was found as JSON; --trace
//       prints every step and move with what the game shows after it.
//   random-play --replay FILE [--trace]   plays such a script with every check; prints what
//       broke (--trace: each step, then the screen, view, open close-up and held items)
//   random-play --merge FILE ...   adds up summaries and prints them
// Exit status: 0 when nothing broke, 1 when something did, 2 for a bad command line.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/random/random_play.h"

namespace {

using nlohmann::json;

int usage(const std::string& why) {
    std::cerr << "random-play: " << why << "\n"
              << "usage: random-play [--actions N] [--seed S] [--scripts DIR | --script FILE ...] [--faults DIR] [--summary FILE] [--trace]\n"
              << "       random-play --replay FILE [--trace]\n"
              << "       random-play --merge SUMMARY ...\n";
    return 2;
}

int replayScript(const std::string& file, bool trace) {
    auto script = testing_support::WalkthroughScript::load(file);
    for (const auto& problem : script.problems) std::cerr << problem << "\n";
    if (!script.problems.empty()) return 2;
    random_play::Tally tally;
    std::optional<random_play::Fault> fault = random_play::replay(script, tally, trace);
    if (!fault) {
        std::cout << file << ": no rule broken\n";
        return 0;
    }
    std::cout << file << ": " << fault->problem.rule << ": " << fault->problem.detail << "\n";
    return 1;
}

int mergeSummaries(const std::vector<std::string>& files) {
    std::vector<json> summaries;
    for (const std::string& file : files) {
        std::ifstream in(file);
        json s = json::parse(in, nullptr, false);
        if (s.is_discarded()) return usage("not a summary: " + file);
        summaries.push_back(std::move(s));
    }
    json total = random_play::merge(summaries);
    std::cout << random_play::describe(total);
    return total["faults"].empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    long actions = 100000;
    uint64_t seed = 1;
    std::string folder = std::string(ESCAPE_SOURCE_DIR) + "/tests/walkthroughs", faults = ".", summaryFile;
    std::vector<std::string> scripts, merging;
    std::string replaying;
    bool trace = false;
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--actions") actions = std::stol(value());
            else if (arg == "--seed") seed = std::stoull(value());
            else if (arg == "--scripts") folder = value();
            else if (arg == "--script") scripts.push_back(value());
            else if (arg == "--faults") faults = value();
            else if (arg == "--summary") summaryFile = value();
            else if (arg == "--replay") replaying = value();
            else if (arg == "--trace") trace = true;
            else if (arg == "--merge") merging.assign(argv + i + 1, argv + argc), i = argc;
            else return usage("unknown option " + arg);
        }
    } catch (const std::exception& e) {
        return usage(e.what());
    }
    if (!replaying.empty()) return replayScript(replaying, trace);
    if (!merging.empty()) return mergeSummaries(merging);
    if (scripts.empty()) scripts = testing_support::walkthroughScripts(folder);

    std::vector<json> summaries;
    for (const std::string& file : scripts) {
        auto script = testing_support::WalkthroughScript::load(file);
        if (!script.problems.empty()) return usage(script.problems.front());
        random_play::Tally tally = random_play::playScript(script, actions, seed, 500, trace);
        json s = random_play::summary(tally);
        for (std::size_t i = 0; i < tally.faults.size(); ++i) {
            std::string repro = faults + "/" + std::filesystem::path(file).stem().string() + "-fault" + std::to_string(i + 1) + ".txt";
            std::filesystem::create_directories(faults);
            std::ofstream(repro) << random_play::reproScript(random_play::shrink(tally.faults[i]));
            s["faults"][i]["repro"] = repro;
        }
        std::cout << "== " << script.file << ", seed " << seed << "\n" << random_play::describe(s) << std::flush;
        summaries.push_back(std::move(s));
    }
    json total = random_play::merge(summaries);
    if (!summaryFile.empty()) std::ofstream(summaryFile) << total.dump(1) << "\n";
    return total["faults"].empty() ? 0 : 1;
}
