// The dial lock bound to its symbol: dials s1..sN (or another prefix), each turned by a press
// on itself, or by a press on its button when the lock has buttons (button k plays its press
// animation and turns dial k). The dials start to respond `armAfterMs` after the lock is made.
// After every press the lock opens if the dials show the answer and the room's condition
// holds, so dials left at the answer before the condition held need one more turn round.
#include <nlohmann/json.hpp>

#include "engine/content/json_entry.h"
#include "engine/content/symbol_paths.h"
#include "engine/puzzles/dial_lock.h"
#include "engine/puzzles/dial_lock_kind.h"
#include "engine/puzzles/puzzle_element.h"

namespace engine {

namespace {

struct DialLockConfig {
    std::vector<int> states;  // per dial
    std::vector<int> answer;
    std::string dialPrefix = "s";
    std::string buttonPrefix;  // empty: the dials themselves take the presses
    int buttonPlaysFrom = 2;
    double armAfterMs = 0;
};

DialLockConfig readConfig(const PuzzleDef& p, std::vector<rt::AssetProblem>& problems, const std::string& file) {
    DialLockConfig c;
    nlohmann::json params = nlohmann::json::parse(p.parameters, nullptr, false);
    JsonEntry e(params, file, "puzzles." + p.symbol, problems);
    if (!e.isObject()) return c;
    int dials = e.integer("dials", 4);
    if (dials < 1 || dials > 12) e.problemAt("dials", "a lock has 1 to 12 dials");
    dials = std::clamp(dials, 1, 12);
    const nlohmann::json* states = e.raw("states");
    if (states && states->is_array()) {
        for (const auto& s : *states) c.states.push_back(s.is_number_integer() ? s.get<int>() : 0);
        if (static_cast<int>(c.states.size()) != dials) e.problemAt("states", "needs one count per dial");
    } else if (states && states->is_number_integer()) {
        c.states.assign(static_cast<std::size_t>(dials), states->get<int>());
    } else {
        e.problemAt("states", "the pictures per dial: a number, or one per dial");
    }
    for (int k : c.states)
        if (k < 2 || k > 100) e.problemAt("states", "a dial has 2 to 100 pictures");
    c.answer = e.integers("answer");
    if (c.answer.size() != c.states.size()) e.problemAt("answer", "needs one picture per dial");
    for (std::size_t i = 0; i < c.answer.size() && i < c.states.size(); ++i)
        if (c.answer[i] < 1 || c.answer[i] > c.states[i])
            e.problemAt("answer", "dial " + std::to_string(i + 1) + " has no picture " + std::to_string(c.answer[i]));
    c.dialPrefix = e.text("dialPrefix", c.dialPrefix);
    c.buttonPrefix = e.text("buttonPrefix");
    c.buttonPlaysFrom = e.integer("buttonPlaysFrom", c.buttonPlaysFrom);
    c.armAfterMs = e.number("armAfterMs", 0);
    if (c.armAfterMs < 0) e.problemAt("armAfterMs", "cannot be negative");
    // Keep a model that always works, whatever was wrong.
    if (c.states.size() != c.answer.size() || c.states.empty()) {
        c.states.assign(static_cast<std::size_t>(dials), 2);
        c.answer.assign(static_cast<std::size_t>(dials), 1);
    }
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        c.states[i] = std::max(c.states[i], 1);
        c.answer[i] = std::clamp(c.answer[i], 1, c.states[i]);
    }
    return c;
}

class DialLockElement : public PuzzleElement {
public:
    DialLockElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle, DialLockConfig config)
        : PuzzleElement(stage, symbol, std::move(name), std::move(puzzle)),
          config_(std::move(config)),
          model_(config_.states, config_.answer) {}

    void init() override {
        stage().after(config_.armAfterMs, [weak = weak_from_this()] {
            if (auto self = weak.lock()) static_cast<DialLockElement&>(*self).arm(true);
        });
    }

private:
    rt::Element* dial(int k) const { return child(config_.dialPrefix + std::to_string(k)); }
    rt::Element* presser(int k) const {
        return config_.buttonPrefix.empty() ? dial(k) : child(config_.buttonPrefix + std::to_string(k));
    }

    void arm(bool responding) {
        if (responding && solved()) return;
        for (int k = 1; k <= model_.dials(); ++k) {
            rt::Element* p = presser(k);
            if (!p) continue;
            if (!responding) {
                p->onPress(nullptr);
                continue;
            }
            if (rt::Element* d = dial(k)) model_.set(k, d->state());
            p->onPress([k](rt::Element& e) {
                if (auto* lock = dynamic_cast<DialLockElement*>(e.parent())) lock->press(k);
            });
        }
    }

    void press(int k) {
        if (solved()) return;
        if (!config_.buttonPrefix.empty())
            if (rt::Element* b = presser(k)) b->gotoAndPlay(config_.buttonPlaysFrom);
        int shown = model_.turn(k);
        if (rt::Element* d = dial(k)) d->gotoAndStop(shown);
        playEffect("dial");
        if (model_.showsAnswer() && needsMet()) {
            arm(false);
            solve();
        }
    }

    DialLockConfig config_;
    DialLockModel model_;
};

class DialLockKind : public PuzzleKind {
public:
    void check(const PuzzleDef& p, const rt::Library& library, const std::string& file,
               std::vector<rt::AssetProblem>& problems) const override {
        DialLockConfig c = readConfig(p, problems, file);
        const rt::SymbolDef* symbol = library.symbol(p.symbol);
        std::string where = "puzzles." + p.symbol;
        if (!symbol) {
            problems.push_back({file, where, "no symbol '" + p.symbol + "' for this puzzle"});
            return;
        }
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            std::string name = c.dialPrefix + std::to_string(i + 1);
            const rt::ChildDef* d = childNamed(*symbol, name);
            const rt::SymbolDef* ds = d ? library.symbol(d->symbol) : nullptr;
            if (!ds) problems.push_back({file, where, "the lock's symbol has no dial '" + name + "'"});
            else if (ds->stateCount() < c.states[i])
                problems.push_back({file, where, "dial '" + name + "' has " + std::to_string(ds->stateCount()) +
                                                     " states, the lock turns it through " + std::to_string(c.states[i])});
            if (!c.buttonPrefix.empty() && !childNamed(*symbol, c.buttonPrefix + std::to_string(i + 1)))
                problems.push_back({file, where, "the lock's symbol has no button '" + c.buttonPrefix + std::to_string(i + 1) + "'"});
        }
    }

    rt::Stage::Factory factory(const PuzzleDef& p) const override {
        std::vector<rt::AssetProblem> ignored;  // checked when the assets were loaded
        DialLockConfig c = readConfig(p, ignored, {});
        return [p, c](rt::Stage& stage, const rt::SymbolDef& symbol, std::string name) -> rt::ElementPtr {
            return std::make_shared<DialLockElement>(stage, symbol, std::move(name), p, c);
        };
    }
};

}  // namespace

std::unique_ptr<PuzzleKind> makeDialLockKind() { return std::make_unique<DialLockKind>(); }

}  // namespace engine
