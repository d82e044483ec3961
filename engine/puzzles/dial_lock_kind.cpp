// The dial lock bound to its symbol: dials s1..sN (or another prefix), each turned by a press
// on itself, or by a press on its button when the lock has buttons (button k plays its press
// animation and turns dial k). The dials start to respond `armAfterMs` after the lock is made
// (and only while the puzzle's armWhen holds). After every press the lock opens if the dials
// show the answer and the room's condition holds, so dials left at the answer before the
// condition held need one more turn round. A solved lock keeps its dials at the code.
#include <algorithm>

#include "engine/puzzles/dial_lock.h"
#include "engine/puzzles/dial_lock_kind.h"
#include "engine/puzzles/puzzle_element.h"
#include "engine/puzzles/puzzle_kind_of.h"

namespace engine {

namespace {

struct DialLockConfig {
    std::vector<int> states{2};  // per dial
    std::vector<int> answer{1};
    std::string dialPrefix = "s";
    std::string buttonPrefix;  // empty: the dials themselves take the presses
    int buttonPlaysFrom = 2;
    double armAfterMs = 0;
};

DialLockConfig readConfig(JsonEntry& e) {
    DialLockConfig c;
    int dials = e.integer("dials", 4);
    if (dials < 1 || dials > 12) e.problemAt("dials", "a lock has 1 to 12 dials");
    dials = std::clamp(dials, 1, 12);
    c.states.clear();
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
    // Keep a model that always works, whatever was wrong (the problems stop the start).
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

void checkSymbol(const DialLockConfig& c, const rt::SymbolDef& symbol, const rt::Library& library, const PuzzleProblem& problem) {
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        std::string n = std::to_string(i + 1);
        requirePart(symbol, library, c.dialPrefix + n, c.states[i], "dial", problem);
        if (!c.buttonPrefix.empty()) requirePart(symbol, library, c.buttonPrefix + n, 1, "button", problem);
    }
}

std::vector<std::string> pressable(const DialLockConfig& c) {
    std::vector<std::string> parts;
    for (std::size_t i = 1; i <= c.states.size(); ++i) parts.push_back((c.buttonPrefix.empty() ? c.dialPrefix : c.buttonPrefix) + std::to_string(i));
    return parts;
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
        if (responding && (solved() || !armAllowed())) return;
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

}  // namespace

std::unique_ptr<PuzzleKind> makeDialLockKind() {
    return std::make_unique<PuzzleKindOf<DialLockConfig, DialLockElement>>(readConfig, checkSymbol, pressable);
}

}  // namespace engine
