// The tile swap bound to its symbol: tiles s1..sN (or another prefix), tile k showing its
// piece as its state. Made with a fresh deal from the permutation utility; the first tile of
// a pair glows until the second is pressed. After every press the puzzle is solved if every
// tile shows its target piece and the room's condition holds.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/content/json_entry.h"
#include "engine/content/symbol_paths.h"
#include "engine/puzzles/puzzle_element.h"
#include "engine/puzzles/tile_swap.h"
#include "engine/puzzles/tile_swap_kind.h"
#include "engine/random_number.h"

namespace engine {

namespace {

const rt::Glow kSelectedTile{0xFFE9A8, 1, 9, 9, 3, 3};

struct TileSwapConfig {
    std::vector<int> target;  // the piece that belongs on tile k
    std::string prefix = "s";
};

TileSwapConfig readConfig(const PuzzleDef& p, std::vector<rt::AssetProblem>& problems, const std::string& file) {
    TileSwapConfig c;
    nlohmann::json params = nlohmann::json::parse(p.parameters, nullptr, false);
    JsonEntry e(params, file, "puzzles." + p.symbol, problems);
    if (!e.isObject()) return c;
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
    return c;
}

class TileSwapElement : public PuzzleElement {
public:
    TileSwapElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle, TileSwapConfig config)
        : PuzzleElement(stage, symbol, std::move(name), std::move(puzzle)), config_(std::move(config)), model_(config_.target) {}

    void init() override {
        deal();
        arm(true);
    }

    void deal() override {
        std::vector<int> pieces = randomNumber::generateRandom(stage().random(), 1, model_.tiles());
        if (static_cast<int>(pieces.size()) != model_.tiles()) return;
        // Piece numbers name the pictures; the target order says where each belongs.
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
            if (responding)
                t->onPress([k](rt::Element& e) {
                    if (auto* puzzle = dynamic_cast<TileSwapElement*>(e.parent())) puzzle->press(k);
                });
            else
                t->onPress(nullptr);
        }
    }

    void press(int k) {
        if (solved()) return;
        int first = model_.pending();
        model_.press(k);
        if (model_.pending() != 0) {
            if (rt::Element* t = tile(k)) t->setGlow(kSelectedTile);
        } else {
            for (int n : {first, k})
                if (rt::Element* t = tile(n)) {
                    t->gotoAndStop(model_.piece(n));
                    t->setGlow(std::nullopt);
                }
        }
        if (model_.assembled() && needsMet()) {
            arm(false);
            solve();
        }
    }

    TileSwapConfig config_;
    TileSwapModel model_;
};

class TileSwapKind : public PuzzleKind {
public:
    void check(const PuzzleDef& p, const rt::Library& library, const std::string& file,
               std::vector<rt::AssetProblem>& problems) const override {
        TileSwapConfig c = readConfig(p, problems, file);
        const rt::SymbolDef* symbol = library.symbol(p.symbol);
        std::string where = "puzzles." + p.symbol;
        if (!symbol) {
            problems.push_back({file, where, "no symbol '" + p.symbol + "' for this puzzle"});
            return;
        }
        int n = static_cast<int>(c.target.size());
        for (int k = 1; k <= n; ++k) {
            std::string name = c.prefix + std::to_string(k);
            const rt::ChildDef* t = childNamed(*symbol, name);
            const rt::SymbolDef* ts = t ? library.symbol(t->symbol) : nullptr;
            if (!ts) problems.push_back({file, where, "the puzzle's symbol has no tile '" + name + "'"});
            else if (ts->stateCount() < n)
                problems.push_back({file, where, "tile '" + name + "' has " + std::to_string(ts->stateCount()) +
                                                     " states, one per piece needs " + std::to_string(n)});
        }
    }

    rt::Stage::Factory factory(const PuzzleDef& p) const override {
        std::vector<rt::AssetProblem> ignored;  // checked when the assets were loaded
        TileSwapConfig c = readConfig(p, ignored, {});
        return [p, c](rt::Stage& stage, const rt::SymbolDef& symbol, std::string name) -> rt::ElementPtr {
            return std::make_shared<TileSwapElement>(stage, symbol, std::move(name), p, c);
        };
    }
};

}  // namespace

std::unique_ptr<PuzzleKind> makeTileSwapKind() { return std::make_unique<TileSwapKind>(); }

}  // namespace engine
