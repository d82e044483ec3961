// The sequence lock bound to its symbol: buttons s1..sN (or another prefix), each unlit at
// state 1 and lit at `litState` with a red glow. The buttons respond `armAfterMs` after the
// lock is made; a press that is next in the order lights its button, any other press puts
// every button out. With all lit and the room's condition holding, the lock is solved.
#include <algorithm>

#include "engine/puzzles/puzzle_element.h"
#include "engine/puzzles/puzzle_kind_of.h"
#include "engine/puzzles/sequence_lock.h"
#include "engine/puzzles/sequence_lock_kind.h"

namespace engine {

namespace {

struct SequenceLockConfig {
    std::vector<int> order{1};
    std::string prefix = "s";
    int litState = 2;
    double armAfterMs = 300;
    rt::Glow glow{0xCB0000, 1, 7, 7, 8, 7};  // the lit button's red
};

SequenceLockConfig readConfig(JsonEntry& e) {
    SequenceLockConfig c;
    int buttons = e.integer("buttons", 6);
    if (buttons < 1 || buttons > 24) e.problemAt("buttons", "a sequence lock has 1 to 24 buttons");
    buttons = std::clamp(buttons, 1, 24);
    c.order = e.integers("order");
    if (c.order.empty())
        for (int k = 1; k <= buttons; ++k) c.order.push_back(k);
    std::vector<int> sorted = c.order;
    std::sort(sorted.begin(), sorted.end());
    bool permutation = static_cast<int>(sorted.size()) == buttons;
    for (int k = 1; permutation && k <= buttons; ++k) permutation = sorted[static_cast<std::size_t>(k - 1)] == k;
    if (!permutation) {
        e.problemAt("order", "must name each button 1.." + std::to_string(buttons) + " once");
        c.order.clear();
        for (int k = 1; k <= buttons; ++k) c.order.push_back(k);
    }
    c.prefix = e.text("prefix", c.prefix);
    c.litState = e.integer("litState", c.litState);
    c.armAfterMs = e.number("armAfterMs", c.armAfterMs);
    if (c.armAfterMs < 0) e.problemAt("armAfterMs", "cannot be negative");
    return c;
}

void checkSymbol(const SequenceLockConfig& c, const rt::SymbolDef& symbol, const rt::Library& library, const PuzzleProblem& problem) {
    for (std::size_t k = 1; k <= c.order.size(); ++k)
        requirePart(symbol, library, c.prefix + std::to_string(k), c.litState, "button", problem);
}

std::vector<std::string> pressable(const SequenceLockConfig& c) {
    std::vector<std::string> parts;
    for (std::size_t k = 1; k <= c.order.size(); ++k) parts.push_back(c.prefix + std::to_string(k));
    return parts;
}

class SequenceLockElement : public PuzzleElement {
public:
    SequenceLockElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle, SequenceLockConfig config)
        : PuzzleElement(stage, symbol, std::move(name), std::move(puzzle)), config_(std::move(config)), model_(config_.order) {}

    void init() override {
        // Arming later finds the lock only if it is still there (its panel may have closed).
        stage().after(config_.armAfterMs, [weak = weak_from_this()] {
            if (auto self = weak.lock(); self && self->onStage()) static_cast<SequenceLockElement&>(*self).arm(true);
        });
    }

private:
    rt::Element* button(int k) const { return child(config_.prefix + std::to_string(k)); }

    void arm(bool responding) {
        if (responding && (solved() || !armAllowed())) return;
        for (int k = 1; k <= model_.buttons(); ++k)
            if (rt::Element* b = button(k)) {
                if (responding)
                    b->onPress([k](rt::Element& e) {
                        if (auto* lock = dynamic_cast<SequenceLockElement*>(e.parent())) lock->press(k);
                    });
                else
                    b->onPress(nullptr);
            }
    }

    void press(int k) {
        if (solved()) return;
        if (model_.press(k)) {
            if (rt::Element* b = button(k)) {
                b->gotoAndStop(config_.litState);
                b->setGlow(config_.glow);
            }
        } else {
            for (int n = 1; n <= model_.buttons(); ++n)
                if (rt::Element* b = button(n)) {
                    b->gotoAndStop(1);
                    b->setGlow(std::nullopt);
                }
        }
        playEffect("dial");
        if (model_.complete() && needsMet()) {
            arm(false);
            solve();
        }
    }

    SequenceLockConfig config_;
    SequenceLockModel model_;
};

}  // namespace

std::unique_ptr<PuzzleKind> makeSequenceLockKind() {
    return std::make_unique<PuzzleKindOf<SequenceLockConfig, SequenceLockElement>>(readConfig, checkSymbol, pressable);
}

}  // namespace engine
