/*
 * Plays walkthroughs up to chosen steps, goes on from there with random moves, and collects the
 * rules that break. playScript shares the moves out over the milestones and builds a RunPlan for
 * each run; a Runner plays the plan on a fresh game, checks after each command, and answers with a
 * Fault whose plan replays what it did. shrink replays such plans with less in them, and
 * reproScript writes one as a walkthrough that replay can run. Tallies are turned into JSON,
 * merged and described at the end. Plans and faults point to their script without owning it, so
 * the script must outlive them.
 */
#include "tests/random/random_play.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "tests/random/options_check.h"
#include "tests/support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define RANDOM_PLAY_SANITIZED 1
#endif

namespace random_play {

using testing_support::GameSession;
using testing_support::json;

namespace {

// These texts are keys as well as messages: faults are counted and told apart by their rule, so a
// rule must read the same each time.
const char* const kStepFailed = "a step of the walkthrough failed";
const char* const kErrorAnswer = "an error answer to a valid command";
const char* const kOptionsLost = "the options button no longer leads to the level select";

// FNV-1a, then SplitMix64: run seeds that are the same on every machine.
uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    uint64_t z = h + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t nameHash(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    // Read as unsigned char, so a name with bytes above 127 hashes the same whether plain char is
    // signed or not.
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Two faults are the same when they break the same rule the same way: their details differ
// in numbers at most (places, times, item numbers).
bool sameFault(const Fault& a, const Fault& b) {
    // So "slot 3 is taken with 2 items held" and "slot 4 is taken with 3 items held" are one
    // fault. Signs and points stay, so a place at a negative number differs from one at a positive
    // number.
    auto withoutDigits = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }), text.end());
        return text;
    };
    return a.problem.rule == b.problem.rule && withoutDigits(a.problem.detail) == withoutDigits(b.problem.detail);
}

class Runner;
Runner* runUnderWay = nullptr;  // printed when a sanitizer ends the process

// One run on its own game and store folder.
class Runner {
public:
    // The callback holds `this`, which is why a Runner can be neither copied nor assigned. Reports
    // made while the script's game is being set up already land in reports_.
    Runner(const RunPlan& plan, Tally& tally)
        : plan_(plan), tally_(tally), script_(*plan.script, folder_.path(), [this](const std::string& what) { reports_.push_back(what); }) {
        runUnderWay = this;
    }
    ~Runner() { runUnderWay = nullptr; }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Plays the plan in three parts: the script's first steps, then the given and the random
    // moves, then the way to the level select. An empty answer means no rule broke, or that the
    // run ended unjudged.
    std::optional<Fault> run() {
        ++tally_.runs;
        // The rest of the run dereferences the game, so a start that gave none ends here.
        if (!script_.game()) return fault({kStepFailed, reports_.empty() ? "" : reports_.front()});
        // A fault in this part has no moves in it, as played_ is still empty; playScript reads
        // that as a milestone that fails by itself.
        for (std::size_t i = 0; i < plan_.steps; ++i) {
            if (!script_.play(i) || !reports_.empty()) return fault({kStepFailed, reports_.empty() ? "" : reports_.front()});
            show(plan_.script->steps[i].text);
            if (auto problem = bar_.check(game().stage())) return fault(*problem);
        }

        RandomActions random(plan_.seed);
        std::size_t nextStep = plan_.steps;
        std::size_t given = 0;
        // Given actions come first and draw no random numbers. `made` counts new random moves
        // alone, so given actions and the script's steps do not use up the count, and a plan with
        // count 0 stops when its given actions run out, even if interleave is set.
        for (long made = 0; !exited();) {
            Action action;
            if (given < plan_.actions.size()) action = plan_.actions[given++];
            else if (made >= plan_.count) break;
            else if (plan_.interleave && (nextStep = playableStepFrom(nextStep)) < plan_.script->steps.size() && random.chance(70))
                action.step = nextStep++;
            else action = random.next(game().stage()), ++made;
            // Noted before it is played, so that a fault, or a sanitizer report in the middle of
            // the move, includes the move that caused it.
            played_.push_back(action);
            if (action.step) {
                // A step of the script between the moves; one that no longer fits what the
                // moves did ends the run, unjudged (its half-done taps are no move to replay).
                if (!script_.play(*action.step) || !reports_.empty()) return std::nullopt;
                show(plan_.script->steps[*action.step].text);
                if (auto problem = bar_.check(game().stage())) return fault(*problem);
                continue;
            }
            // Taken before the commands are sent, so a move that leaves a room is counted for the
            // room it began in.
            std::string place = where();
            ++tally_.actionsByPlace[place];
            ++tally_.actions;
            for (const std::string& command : action.commands)
                if (auto broken = send(command, place)) return fault(*broken);
            if (showsAnAbsentRoom(game())) break;  // stuck where nothing plays: the run is over
        }
        if (exited()) ++tally_.exits;
        // Also run after an exit or in an absent room, where it answers true at once.
        if (!optionsLeadToLevelSelect(game(), scriptRoom())) return fault({kOptionsLost, reports_.empty() ? "" : reports_.front()});
        return std::nullopt;
    }

    // The run so far, as the fault it would be.
    Fault fault(Problem problem) const {
        // The copy keeps the script, start and seed, but swaps the moves still to be drawn for the
        // actions really played; count 0 stops the replay from adding more.
        Fault f{std::move(problem), plan_};
        f.plan.actions = played_;
        f.plan.count = 0;
        return f;
    }

private:
    GameSession& game() { return *script_.game(); }
    bool exited() { return game().game() && game().game()->exited(); }

    // The first step from `i` on that acts (expectations and marks judge an unperturbed play).
    std::size_t playableStepFrom(std::size_t i) const {
        // Steps skipped here are passed over for good, as the caller stores the answer in
        // nextStep.
        const auto& steps = plan_.script->steps;
        while (i < steps.size() && (steps[i].words[0] == "expect" || steps[i].words[0] == "mark")) ++i;
        return i;
    }

    std::string where() {
        // Gives "room 4" for the playing screen with lev 4, otherwise the screen's name, or
        // "loading" when there is none.
        json screen = game().answer("screen")["screen"];
        if (screen == "addlevel") return "room " + game().answer("shell")["shell"]["lev"].dump();
        return screen.is_string() && !screen.get<std::string>().empty() ? screen.get<std::string>() : "loading";
    }

    // With a trace: the step, then the screen, the view, the open close-up, the options' cover.
    void show(const std::string& step) {
        if (!plan_.trace) return;
        engine::Room* room = roomOnDisplay(game().stage());
        rt::Element* cover = game().resolve("ophide");
        std::string held;
        if (room && room->started())
            for (int n : room->inventory().items()) held += " " + std::to_string(n);
        // The strings built in the arguments live until the call ends, so their c_str pointers
        // hold for the print.
        std::printf("%-40s | %s %s%s%s%s\n", step.c_str(), game().answer("screen")["screen"].dump().c_str(),
                    room ? room->shownView().c_str() : "-", room && room->panelIsOpen() ? (" panel " + std::to_string(room->openPanel())).c_str() : "",
                    cover && cover->visible() ? " ophide" : "", held.empty() ? "" : (" held" + held).c_str());
    }

    // The room the script plays (its first "enter room N"), else 1.
    int scriptRoom() const {
        // "enter room 4" gives 4.
        for (const auto& step : plan_.script->steps)
            if (step.words.size() == 3 && step.words[0] == "enter") return std::atoi(step.words[2].c_str());
        return 1;
    }

    // One command, timed, with every rule checked after it.
    std::optional<Problem> send(const std::string& command, const std::string& place) {
        // The clock covers the answer alone; the trace and the bar's rules come after it and do
        // not count as the game's time.
        auto start = std::chrono::steady_clock::now();
        json answer = game().answer(command);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > tally_.slowest.ms)
            tally_.slowest = {ms, command + (answer.contains("hit") && answer["hit"].is_string() ? " (on " + answer["hit"].get<std::string>() + ")" : ""),
                              place};
        show(command + " -> " + answer.dump());
        // Judged before the bar, so a refused command is reported as such and not as whatever the
        // bar then shows.
        if (answer.contains("error")) return Problem{kErrorAnswer, command + ": " + answer.dump()};
        return bar_.check(game().stage());
    }

    // The order of these members matters: script_ is built from folder_'s path and reports into
    // reports_, so both must be declared before it. They are then also destroyed after it.
    RunPlan plan_;
    Tally& tally_;
    testing_support::TempFolder folder_;
    std::vector<std::string> reports_;
    testing_support::ScriptPlay script_;
    BarWatch bar_;
    std::vector<Action> played_;
};

#ifdef RANDOM_PLAY_SANITIZED
// Called by the sanitizer as the process dies. The normal return of a Fault never happens then, so
// the script is printed from what the Runner has noted so far.
void printRunUnderWay() {
    if (!runUnderWay) return;
    std::string script = reproScript(runUnderWay->fault({"a sanitizer report", "see the report above"}));
    std::fprintf(stderr, "\nThe random run under way when the sanitizer stopped the game:\n%s\n", script.c_str());
}
// A constant at namespace scope whose initialiser registers the callback while the program starts,
// before a run can begin.
const bool deathCallbackSet = [] {
    __sanitizer_set_death_callback(printRunUnderWay);
    return true;
}();
#endif

}  // namespace

// Sums the counts, but keeps one example for each rule: for a rule both tallies know, this one's
// stays. The order of adding therefore decides which example is reported.
void Tally::add(const Tally& other) {
    for (const auto& [place, n] : other.actionsByPlace) actionsByPlace[place] += n;
    actions += other.actions;
    runs += other.runs;
    exits += other.exits;
    if (other.slowest.ms > slowest.ms) slowest = other.slowest;
    for (const auto& [rule, n] : other.faultCounts) faultCounts[rule] += n;
    for (const Fault& f : other.faults) keepFirst(f);
}

// Counts each fault, even when its rule already has an example and the fault itself is dropped.
void Tally::record(const Fault& fault) {
    ++faultCounts[fault.problem.rule];
    keepFirst(fault);
}

// Compares the rule alone, which is coarser than sameFault: a second way to break the same rule
// adds to the count but leaves no example.
void Tally::keepFirst(const Fault& fault) {
    if (std::none_of(faults.begin(), faults.end(), [&](const Fault& f) { return f.problem.rule == fault.problem.rule; }))
        faults.push_back(fault);
}

// The Runner lives for this call alone, so each run has its own game and store folder, gone when
// it returns.
std::optional<Fault> playRun(const RunPlan& plan, Tally& tally) { return Runner(plan, tally).run(); }

// Gives the numbers of steps to start from: none, just after the first "enter", then `count` even
// parts of the rest, the last being the whole script. With 20 steps, "enter" as the 4th and a
// count of 4 this is 0, 4, 8, 12, 16, 20.
std::vector<std::size_t> milestones(const WalkthroughScript& script, int count) {
    std::size_t size = script.steps.size(), entered = 0;
    for (std::size_t i = 0; i < size && entered == 0; ++i)
        if (script.steps[i].words[0] == "enter") entered = i + 1;
    std::vector<std::size_t> out{0, entered};
    // Multiplied before dividing, so that short scripts are not rounded down to nothing: 7 steps
    // in 4 parts give 1, 3, 5, 7.
    for (int j = 1; j <= count; ++j) out.push_back(entered + (size - entered) * static_cast<std::size_t>(j) / static_cast<std::size_t>(count));
    std::sort(out.begin(), out.end());
    // unique drops neighbours that are equal, hence the sort. Doubles arise when there is no
    // "enter", or more parts than steps.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Tally playScript(const WalkthroughScript& script, long actions, uint64_t seed, long runLength, bool trace) {
    Tally tally;
    std::vector<std::size_t> starts = milestones(script);
    // Rounded up, so the shares cover the total: 1000 moves over 6 starts give 167 each, 1002 in
    // all. At least 1, so each start gets a run.
    long share = std::max(1L, (actions + static_cast<long>(starts.size()) - 1) / static_cast<long>(starts.size()));
    // The file's name goes into the seed, so scripts played with the same seed get different
    // moves; the start and the run's number are mixed in below.
    uint64_t scriptSeed = mix(seed, nameHash(script.file));
    for (std::size_t steps : starts) {
        for (long used = 0, run = 0; used < share; ++run) {
            // The last run of a share is cut to what is left. Odd runs mix the script's further
            // steps in between the moves, even ones are purely random.
            RunPlan plan{&script, steps, mix(mix(scriptSeed, steps), static_cast<uint64_t>(run)), {}, std::min(runLength, share - used),
                         run % 2 == 1, trace};
            if (trace)
                std::printf("== run %ld from step %zu%s, seed %llu\n", run, steps, plan.interleave ? ", the script's steps between the moves" : "",
                            static_cast<unsigned long long>(plan.seed));
            long before = tally.actions;
            std::optional<Fault> fault = playRun(plan, tally);
            // A run can end before it makes a random move, for instance when an interleaved step
            // fails; counting it as one keeps the loop moving to its end.
            used += std::max(1L, tally.actions - before);
            if (!fault) continue;
            tally.record(*fault);
            if (fault->plan.actions.empty()) break;  // the milestone itself fails: every run from it would
        }
    }
    return tally;
}

// Makes a fault's plan smaller while it still breaks the same rule in the same way: first an
// earlier start, then fewer actions. `replays` limits the runs spent on it, and when they are used
// up the best plan so far is the answer.
Fault shrink(const Fault& fault, int replays) {
    Fault best = fault;
    auto breaksTheRule = [&](const RunPlan& plan) -> std::optional<Fault> {
        if (replays-- <= 0) return std::nullopt;
        // A tally of its own, so replays made for shrinking do not appear in the results.
        Tally ignored;
        std::optional<Fault> f = playRun(plan, ignored);
        if (f && sameFault(*f, best)) return f;
        return std::nullopt;
    };
    // Milestones come in rising order, so the first that still shows the fault is the shortest
    // start among them. The actions keep their meaning, as a script step is named by its place in
    // the whole script.
    for (std::size_t steps : milestones(*fault.plan.script)) {
        if (steps >= best.plan.steps) break;
        RunPlan earlier = best.plan;
        earlier.steps = steps;
        if (auto f = breaksTheRule(earlier)) {
            // Takes the plan as replayed, not as asked for: if the fault came sooner, the actions
            // after it are already gone.
            best = *f;
            break;
        }
    }
    // Cuts out large pieces first, then smaller ones: 10 actions are tried in pieces of 5, 2 and
    // 1.
    for (std::size_t chunk = std::max<std::size_t>(1, best.plan.actions.size() / 2); chunk >= 1 && replays > 0; chunk /= 2) {
        for (std::size_t from = 0; from < best.plan.actions.size() && replays > 0;) {
            RunPlan without = best.plan;
            auto first = without.actions.begin() + static_cast<std::ptrdiff_t>(from);
            // The last piece may be shorter than the chunk. A cut that makes a later script step
            // fail yields no fault, so it is not kept.
            without.actions.erase(first, first + static_cast<std::ptrdiff_t>(std::min(chunk, without.actions.size() - from)));
            // After a successful cut `from` stays, because the actions behind the piece have moved
            // up into its place.
            if (auto f = breaksTheRule(without)) best = *f;
            else from += chunk;
        }
        if (chunk == 1) break;
    }
    return best;
}

// Writes the plan in the walkthrough format: comment lines, seed, store, the script's first steps,
// then the moves one command to a line. The run seed appears in a comment alone, since the moves
// are written out and need no drawing.
std::string reproScript(const Fault& fault) {
    const RunPlan& plan = fault.plan;
    std::ostringstream out;
    // The detail is put on one line because a line break would end the comment and the rest would
    // be read as a step.
    out << "# Random play: " << fault.problem.rule << "\n# " << oneLine(fault.problem.detail) << "\n"
        << "# Run seed " << plan.seed << ": " << plan.script->file << "'s first " << plan.steps << " steps, then "
        << plan.actions.size() << " moves. Replay: random-play --replay FILE\n"
        << "seed " << plan.script->seed << "\n";
    // Strings go out bare, without JSON quotes; other values are written as JSON.
    for (const auto& [key, value] : plan.script->store.items())
        out << "store " << key << " " << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    for (std::size_t i = 0; i < plan.steps && i < plan.script->steps.size(); ++i) out << plan.script->steps[i].text << "\n";
    out << "# the moves\n";
    for (const Action& a : plan.actions) {
        // Such an action carries no commands, so its text is looked up in the script.
        if (a.step) out << plan.script->steps[*a.step].text << "    # the script's step\n";
        for (const std::string& command : a.commands) out << command << "\n";
    }
    return out.str();
}

// Takes the whole script as the start and adds no moves, so the seed of 0 is never drawn on for a
// move. The bar is still checked after each step and the options at the end.
std::optional<Fault> replay(const WalkthroughScript& script, Tally& tally, bool trace) {
    return playRun(RunPlan{&script, script.steps.size(), 0, {}, 0, false, trace}, tally);
}

// Reads the script's file name through the fault's pointer, so call it while the scripts are still
// there. "runs" counts the rule over the whole tally, while "script" and "detail" come from its
// first example.
json summary(const Tally& tally) {
    json faults = json::array();
    for (const Fault& f : tally.faults)
        faults.push_back({{"rule", f.problem.rule}, {"detail", f.problem.detail}, {"runs", tally.faultCounts.at(f.problem.rule)},
                          {"script", f.plan.script->file}});
    return {{"moves", tally.actions},
            {"runs", tally.runs},
            {"exits", tally.exits},
            {"places", tally.actionsByPlace},
            {"slowest", {{"ms", tally.slowest.ms}, {"command", tally.slowest.command}, {"where", tally.slowest.where}}},
            {"faults", faults}};
}

json merge(const std::vector<json>& summaries) {
    // The summary of an empty tally supplies the keys with their zeros, so the sums below have
    // something to add to.
    json total = summary(Tally{});
    for (const json& s : summaries) {
        total["moves"] = total["moves"].get<long>() + s["moves"].get<long>();
        total["runs"] = total["runs"].get<long>() + s["runs"].get<long>();
        total["exits"] = total["exits"].get<long>() + s["exits"].get<long>();
        for (const auto& [place, n] : s["places"].items()) total["places"][place] = total["places"].value(place, 0L) + n.get<long>();
        if (s["slowest"]["ms"].get<double>() > total["slowest"]["ms"].get<double>()) total["slowest"] = s["slowest"];
        // Faults are appended as they are, with any extra keys: a rule broken in two summaries is
        // listed twice, each with its own count.
        for (const json& f : s["faults"]) total["faults"].push_back(f);
    }
    return total;
}

std::string describe(const json& summary) {
    std::ostringstream out;
    out << "moves: " << summary["moves"].get<long>() << " in " << summary["runs"].get<long>() << " runs ("
        << summary["exits"].get<long>() << " ended by the exit dialog's yes)\n";
    for (const auto& [place, n] : summary["places"].items()) out << "  " << place << ": " << n.get<long>() << "\n";
    const json& slowest = summary["slowest"];
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", slowest["ms"].get<double>());
    out << "slowest answer: " << ms << " ms, to '" << slowest["command"].get<std::string>() << "' in "
        << slowest["where"].get<std::string>() << "\n";
    if (summary["faults"].empty()) out << "faults: none\n";
    for (const json& f : summary["faults"]) {
        out << "fault: " << f["rule"].get<std::string>() << " (" << f["runs"].get<long>() << " runs of "
            << f["script"].get<std::string>() << "): " << oneLine(f["detail"].get<std::string>()) << "\n";
        // summary() does not write this key, so it is looked for before it is read.
        if (f.contains("repro")) out << "  reproduced by " << f["repro"].get<std::string>() << "\n";
    }
    return out.str();
}

}  // namespace random_play
