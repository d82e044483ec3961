#pragma once
// The tile swap's rules: N tiles each showing a piece; press one tile, then another, and the
// two exchange their pieces (pressing the same tile twice changes nothing). Assembled when
// every tile shows the piece the target order puts there.
#include <vector>

namespace engine {

class TileSwapModel {
public:
    // target[k-1]: the piece that belongs on tile k. Tiles start showing the target.
    explicit TileSwapModel(std::vector<int> target);

    int tiles() const { return static_cast<int>(pieces_.size()); }
    int piece(int tile) const { return pieces_.at(index(tile)); }
    // The first tile of a pair under way, 0 = none.
    int pending() const { return pending_; }
    // pieces[k-1] onto tile k; no pair under way.
    void deal(const std::vector<int>& pieces);
    // A press on tile k: the first of a pair waits; the second exchanges the two pieces.
    void press(int tile);
    bool assembled() const { return pieces_ == target_; }

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }

    std::vector<int> target_;
    std::vector<int> pieces_;
    int pending_ = 0;
};

}  // namespace engine
