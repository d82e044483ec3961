// The tile swap bound to its symbol: tiles s1..sN (or another prefix), tile k showing its
// piece as its state. Made with a fresh deal from the permutation utility; the first tile of
// a pair glows until the second is pressed. After every press (or, with checkAfterExchange,
// after every exchange) the puzzle is solved if every tile shows its target piece and the
// room's condition holds; with solvesAgain the tiles stay in play and each further solving
// exchange runs the outcome again.
#include <algorithm>

#include "engine/puzzles/puzzle_element.h"
#include "engine/puzzles/puzzle_kind_of.h"
#include "engine/puzzles/tile_swap.h"
#include "engine/puzzles/tile_swap_kind.h"
#include "engine/random_number.h"

namespace engine {

namespace {

const rt::Glow kSelectedTile{0xFFE9A8, 1, 9, 9, 3, 3};

struct TileSwapConfig {
    std::vector<int> target{1, 2};  // the piece that belongs on tile k
    std::string prefix = "s";
    bool press = true;  // tiles take a press (false: a click)
    TileSwapRules rules;
};

TileSwapConfig readConfig(JsonEntry& e) {
    TileSwapConfig c;
    int tiles = e.integer("tiles", 0);
    if (tiles < 2 || tiles > 64) e.problemAt("tiles", "a tile swap has 2 to 64 tiles");
    tiles = std::clamp(tiles, 2, 64);
    c.target = e.integers("order");
    if (c.target.empty())
        for (int k = 1; k <= tiles; ++k) c.target.push_back(k);
    std::vector<int> sorted = c.target;
    std::sort(sorted.begin(), sorted.end());
    bool permutation = static_cast<int>(sorted.size()) == tiles;
    for (int k = 1; permutation && k <= tiles; ++k) permutation = sorted[static_cast<std::size_t>(k - 1)] == k;
    if (!permutation) {
        e.problemAt("order", "must hold each piece 1.." + std::to_string(tiles) + " once");
        c.target.clear();
        for (int k = 1; k <= tiles; ++k) c.target.push_back(k);
    }
    c.prefix = e.text("prefix", c.prefix);
    c.press = !e.flag("click", false);
    c.rules.checkAfterExchange = e.flag("checkAfterExchange", false);
    c.rules.solvesAgain = e.flag("solvesAgain", false);
    return c;
}

void checkSymbol(const TileSwapConfig& c, const rt::SymbolDef& symbol, const rt::Library& library, const PuzzleProblem& problem) {
    int n = static_cast<int>(c.target.size());
    for (int k = 1; k <= n; ++k) requirePart(symbol, library, c.prefix + std::to_string(k), n, "tile", problem);
}

std::vector<std::string> pressable(const TileSwapConfig& c) {
    std::vector<std::string> parts;
    for (std::size_t k = 1; k <= c.target.size(); ++k) parts.push_back(c.prefix + std::to_string(k));
    return parts;
}

class TileSwapElement : public PuzzleElement {
public:
    TileSwapElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle, TileSwapConfig config)
        : PuzzleElement(stage, symbol, std::move(name), std::move(puzzle)), config_(std::move(config)),
          model_(config_.target, config_.rules) {}

    void init() override {
        deal();
        arm(true);
    }

    void deal() override {
        std::vector<int> pieces = randomNumber::generateRandom(stage().random(), 1, model_.tiles());
        if (static_cast<int>(pieces.size()) != model_.tiles()) return;
        model_.deal(pieces);
        for (int k = 1; k <= model_.tiles(); ++k)
            if (rt::Element* t = tile(k)) {
                t->gotoAndStop(model_.piece(k));
                t->setGlow(std::nullopt);
            }
    }

private:
    rt::Element* tile(int k) const { return child(config_.prefix + std::to_string(k)); }

    void arm(bool responding) {
        for (int k = 1; k <= model_.tiles(); ++k) {
            rt::Element* t = tile(k);
            if (!t) continue;
            rt::Handler handler;
            if (responding)
                handler = [k](rt::Element& e) {
                    if (auto* puzzle = dynamic_cast<TileSwapElement*>(e.parent())) puzzle->press(k);
                };
            if (config_.press) t->onPress(handler);
            else
                t->onClick(handler);
        }
    }

    void press(int k) {
        if (model_.solved() && !config_.rules.solvesAgain) return;
        int first = model_.pending();
        bool solves = model_.press(k, needsMet());
        if (model_.pending() != 0) {
            if (rt::Element* t = tile(k)) t->setGlow(kSelectedTile);
        } else {
            for (int n : {first, k})
                if (rt::Element* t = tile(n)) {
                    t->gotoAndStop(model_.piece(n));
                    t->setGlow(std::nullopt);
                }
        }
        if (!solves) return;
        if (!config_.rules.solvesAgain) arm(false);
        solve(config_.rules.solvesAgain);
    }

    TileSwapConfig config_;
    TileSwapModel model_;
};

}  // namespace

std::unique_ptr<PuzzleKind> makeTileSwapKind() {
    return std::make_unique<PuzzleKindOf<TileSwapConfig, TileSwapElement>>(readConfig, checkSymbol, pressable);
}

}  // namespace engine
