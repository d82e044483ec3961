#pragma once
// Random play: a room's walkthrough script played to one of its milestones (its first k
// steps, for several k along it, so that late states are reached as well as early ones; k = 0
// is the game's start with the script's store), then a seeded random player's moves
// (random_actions.h), with every rule checked after every driver command: no error answer
// to a valid command, the bar's rules (bar_check.h); and at the end of each run, the options
// button still leads to the level select (options_check.h). Sanitizer reports end the
// process; the run under way is printed first.
//
// A fault is reported with what reproduces it: a walkthrough script (docs/walkthroughs.md)
// made of the milestone's steps and the moves' commands, which `random-play --replay FILE`
// plays with the same checks, and which can be shrunk to the moves that matter.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/random/bar_check.h"
#include "tests/random/random_actions.h"
#include "tests/support/walkthrough_script.h"

namespace random_play {

using testing_support::WalkthroughScript;

// Where a run starts and what it does.
struct RunPlan {
    const WalkthroughScript* script = nullptr;
    std::size_t steps = 0;        // the script's steps played first
    uint64_t seed = 0;            // the random player's seed
    std::vector<Action> actions;  // given moves (replay); else `count` random ones
    long count = 0;
    bool interleave = false;      // the script's later steps played between the random moves
    bool trace = false;           // prints each step and command with what the game then shows
};

struct Fault {
    Problem problem;
    RunPlan plan;  // with the moves up to the one after which the fault showed
};

// The slowest answer of the driver seen: how long, to which command, where.
struct SlowestAnswer {
    double ms = 0;
    std::string command;
    std::string where;
};

// What random play did: moves made by where they were made ("room 2", "levelpage", ...).
struct Tally {
    std::map<std::string, long> actionsByPlace;
    long actions = 0;
    long runs = 0;
    long exits = 0;  // runs that ended with the game closed (the exit dialog's "yes")
    SlowestAnswer slowest;
    std::vector<Fault> faults;  // the first of each broken rule
    std::map<std::string, long> faultCounts;  // runs that broke each rule

    void add(const Tally& other);
    void record(const Fault& fault);

private:
    void keepFirst(const Fault& fault);
};

// One run on a new game: the fault it found, if any. Adds its moves to `tally`.
std::optional<Fault> playRun(const RunPlan& plan, Tally& tally);

// The milestones of a script: 0, the step after it enters its room, and steps spread evenly
// from there to its end.
std::vector<std::size_t> milestones(const WalkthroughScript& script, int count = 5);

// About `actions` random moves from the script's milestones, runs of at most `runLength`
// moves, every other run with the script's later steps between its moves (so that the
// moves also fall amid the chain's late steps: a lock opening, the exit); run seeds follow
// from `seed`, the script's name, the milestone and the run.
Tally playScript(const WalkthroughScript& script, long actions, uint64_t seed, long runLength = 500, bool trace = false);

// A smaller plan that still breaks the same rule the same way (fewer moves, an earlier milestone where
// that does it), trying at most `replays` runs.
Fault shrink(const Fault& fault, int replays = 300);

// The fault as a walkthrough script that reproduces it, with a comment that says what broke.
std::string reproScript(const Fault& fault);
// Plays a script made by reproScript (or any walkthrough script) with every check after each
// step: the fault it shows, if any.
std::optional<Fault> replay(const WalkthroughScript& script, Tally& tally, bool trace = false);

// What a tally found, as data: {"moves", "runs", "exits", "places": {place: moves}, "slowest": {"ms",
// "command", "where"}, "faults": [{"rule", "detail", "runs", "script"}]}. Summaries of
// several runs of the program add up with merge().
nlohmann::json summary(const Tally& tally);
nlohmann::json merge(const std::vector<nlohmann::json>& summaries);
// Readable lines: moves by place, the slowest answer, the rules broken (with the file that
// reproduces each, where a fault names one in "repro").
std::string describe(const nlohmann::json& summary);

}  // namespace random_play
