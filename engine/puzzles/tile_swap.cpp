#include "engine/puzzles/tile_swap.h"

#include <stdexcept>
#include <utility>

namespace engine {

TileSwapModel::TileSwapModel(std::vector<int> target) : target_(std::move(target)), pieces_(target_) {}

void TileSwapModel::deal(const std::vector<int>& pieces) {
    if (pieces.size() != pieces_.size()) throw std::invalid_argument("a deal needs one piece per tile");
    pieces_ = pieces;
    pending_ = 0;
}

void TileSwapModel::press(int tile) {
    (void)pieces_.at(index(tile));  // a tile the puzzle has
    if (pending_ == 0) {
        pending_ = tile;
        return;
    }
    std::swap(pieces_.at(index(pending_)), pieces_.at(index(tile)));
    pending_ = 0;
}

}  // namespace engine
