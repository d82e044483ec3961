/*
 * Holds the tile arrangement and turns presses into pairs: pending_ remembers the first tile, the
 * next press exchanges and clears it, and only then is the arrangement compared with the target.
 */
#include "engine/puzzles/tile_swap.h"

#include <stdexcept>
#include <utility>

namespace engine {

TileSwapModel::TileSwapModel(std::vector<int> target, TileSwapRules rules)
    : target_(std::move(target)), pieces_(target_), rules_(rules) {}

void TileSwapModel::deal(const std::vector<int>& pieces) {
    if (pieces.size() != pieces_.size()) throw std::invalid_argument("a deal needs one piece per tile");
    pieces_ = pieces;
    pending_ = 0;
}

bool TileSwapModel::press(int tile, bool allowed) {
    (void)pieces_.at(index(tile));  // a tile the puzzle has
    if (solved_ && !rules_.solvesAgain) return false;
    // A second press on the same tile counts as an exchange too, swapping a piece with itself.
    bool exchanged = pending_ != 0;
    if (exchanged) {
        std::swap(pieces_.at(index(pending_)), pieces_.at(index(tile)));
        pending_ = 0;
    } else {
        pending_ = tile;
    }
    if (rules_.checkAfterExchange && !exchanged) return false;
    if (!assembled() || !allowed) return false;
    solved_ = true;
    return true;
}

}  // namespace engine
