#pragma once
// The tile swap's rules: N tiles each showing a piece; press one tile, then another, and the
// two exchange their pieces (pressing the same tile twice changes nothing). Assembled when
// every tile shows the piece the target order puts there. A press solves the puzzle when the
// tiles are assembled after it and the room allows it; the rules say which presses count
// (every press, or only the exchanges) and whether a solved puzzle can be solved again.
#include <vector>

namespace engine {

struct TileSwapRules {
    bool checkAfterExchange = false;  // only an exchange (the second press of a pair) can solve
    bool solvesAgain = false;         // solved, the tiles still take presses and a solving exchange solves again
};

class TileSwapModel {
public:
    // target[k-1]: the piece that belongs on tile k. Tiles start showing the target.
    explicit TileSwapModel(std::vector<int> target, TileSwapRules rules = {});

    int tiles() const { return static_cast<int>(pieces_.size()); }
    int piece(int tile) const { return pieces_.at(index(tile)); }
    // The first tile of a pair under way, 0 = none.
    int pending() const { return pending_; }
    // pieces[k-1] onto tile k; no pair under way.
    void deal(const std::vector<int>& pieces);
    // A press on tile k: the first of a pair waits; the second exchanges the two pieces.
    // Answers whether this press solves the puzzle (`allowed`: the room's condition holds).
    // A solved puzzle takes no more presses unless it solves again.
    bool press(int tile, bool allowed = true);
    bool assembled() const { return pieces_ == target_; }
    bool solved() const { return solved_; }

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }

    std::vector<int> target_;
    std::vector<int> pieces_;
    TileSwapRules rules_;
    int pending_ = 0;
    bool solved_ = false;
};

}  // namespace engine
