// The memory game bound to its symbol: cards s1..sN (or another prefix), face down at state 1
// and showing picture P at state P. Each time it is made it deals afresh: the pictures in
// random order, the cards in random order, each picture on two cards. A press turns a card
// up; a second card that does not match leaves both up for a look (`lookMs`), during which no
// card takes a press, then turns every card down and lets them all take presses again. With
// every card up, the game is solved. The cards' states are copied into the room's counters
// `copyTo`1..N after every change (a small copy elsewhere in the room shows them).
#include <algorithm>

#include "engine/puzzles/memory_game.h"
#include "engine/puzzles/memory_game_kind.h"
#include "engine/puzzles/puzzle_element.h"
#include "engine/puzzles/puzzle_kind_of.h"
#include "engine/random_number.h"
#include "engine/room.h"

namespace engine {

namespace {

struct MemoryGameConfig {
    int cards = 12;
    int firstPicture = 2, lastPicture = 7;
    std::string prefix = "s";
    double lookMs = 100;
    std::string copyTo;  // counter prefix, empty: none
};

MemoryGameConfig readConfig(JsonEntry& e) {
    MemoryGameConfig c;
    std::vector<int> pictures = e.integers("pictures");
    if (!pictures.empty()) {
        c.firstPicture = pictures.front();
        c.lastPicture = pictures.back();
    }
    int count = c.lastPicture - c.firstPicture + 1;
    if (c.firstPicture < 2 || count < 1 || count > 32) {
        e.problemAt("pictures", "the picture states, from 2 (state 1 is the card's back), at most 32 of them");
        c.firstPicture = 2;
        c.lastPicture = 7;
        count = 6;
    }
    c.cards = 2 * count;
    if (e.has("cards") && e.integer("cards") != c.cards) e.problemAt("cards", "two cards per picture: " + std::to_string(c.cards));
    c.prefix = e.text("prefix", c.prefix);
    c.lookMs = e.number("lookMs", c.lookMs);
    if (c.lookMs < 0) e.problemAt("lookMs", "cannot be negative");
    c.copyTo = e.text("copyTo");
    return c;
}

void checkSymbol(const MemoryGameConfig& c, const rt::SymbolDef& symbol, const rt::Library& library, const PuzzleProblem& problem) {
    for (int k = 1; k <= c.cards; ++k) requirePart(symbol, library, c.prefix + std::to_string(k), c.lastPicture, "card", problem);
}

std::vector<std::string> pressable(const MemoryGameConfig& c) {
    std::vector<std::string> parts;
    for (int k = 1; k <= c.cards; ++k) parts.push_back(c.prefix + std::to_string(k));
    return parts;
}

class MemoryGameElement : public PuzzleElement {
public:
    MemoryGameElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle, MemoryGameConfig config)
        : PuzzleElement(stage, symbol, std::move(name), std::move(puzzle)),
          config_(std::move(config)),
          model_(std::vector<int>(static_cast<std::size_t>(config_.cards), 0)) {}

    void init() override { deal(); }

    void deal() override {
        std::vector<int> pictures = randomNumber::generateRandom(stage().random(), config_.firstPicture, config_.lastPicture);
        std::vector<int> cards = randomNumber::generateRandom(stage().random(), 1, config_.cards);
        model_ = MemoryGameModel(MemoryGameModel::deal(cards, pictures));
        for (int k = 1; k <= model_.cards(); ++k)
            if (rt::Element* c = card(k)) c->gotoAndStop(1);
        arm(true);
        copyStates();
    }

private:
    rt::Element* card(int k) const { return child(config_.prefix + std::to_string(k)); }

    void arm(bool responding) {
        for (int k = 1; k <= model_.cards(); ++k)
            if (rt::Element* c = card(k)) {
                if (responding && !model_.faceUp(k))
                    c->onPress([k](rt::Element& e) {
                        if (auto* game = dynamic_cast<MemoryGameElement*>(e.parent())) game->press(k);
                    });
                else
                    c->onPress(nullptr);
            }
    }

    void copyStates() {
        if (config_.copyTo.empty()) return;
        Room* r = room();
        if (!r) return;
        for (int k = 1; k <= model_.cards(); ++k)
            if (rt::Element* c = card(k)) r->setVar(config_.copyTo + std::to_string(k), c->state());
    }

    void press(int k) {
        if (solved() || looking_) return;
        MemoryGameModel::Press result = model_.press(k);
        if (result == MemoryGameModel::Press::Ignored) return;
        if (rt::Element* c = card(k)) {
            c->onPress(nullptr);
            c->gotoAndStop(model_.picture(k));
        }
        playEffect("dial");
        if (result == MemoryGameModel::Press::Mismatch) {
            looking_ = true;
            arm(false);
            stage().after(config_.lookMs, [weak = weak_from_this()] {
                if (auto self = weak.lock()) static_cast<MemoryGameElement&>(*self).turnAllDown();
            });
        }
        copyStates();
        if (model_.solved() && needsMet()) {
            arm(false);
            solve();
        }
    }

    // After the look at a mismatch: every card down, every card pressable, in one step.
    void turnAllDown() {
        looking_ = false;
        model_.turnAllDown();
        for (int k = 1; k <= model_.cards(); ++k)
            if (rt::Element* c = card(k)) c->gotoAndStop(1);
        arm(true);
        copyStates();
    }

    MemoryGameConfig config_;
    MemoryGameModel model_;
    bool looking_ = false;
};

}  // namespace

std::unique_ptr<PuzzleKind> makeMemoryGameKind() {
    return std::make_unique<PuzzleKindOf<MemoryGameConfig, MemoryGameElement>>(readConfig, checkSymbol, pressable);
}

}  // namespace engine
