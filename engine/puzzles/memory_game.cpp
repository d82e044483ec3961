/*
 * Tracks which cards are up and which one waits for its partner, so each press is judged with no
 * other history. A mismatch stays up until the caller calls turnAllDown.
 */
#include "engine/puzzles/memory_game.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

MemoryGameModel::MemoryGameModel(std::vector<int> pictures) : pictures_(std::move(pictures)), up_(pictures_.size(), false) {}

MemoryGameModel::Press MemoryGameModel::press(int card) {
    // Also keeps the waiting card from being paired with itself.
    if (faceUp(card)) return Press::Ignored;
    up_[index(card)] = true;
    if (waiting_ == 0) {
        waiting_ = card;
        return Press::First;
    }
    int first = waiting_;
    // Cleared before the comparison, so the next press starts a new pair whatever the result.
    waiting_ = 0;
    return picture(first) == picture(card) ? Press::Match : Press::Mismatch;
}

void MemoryGameModel::turnAllDown() {
    std::fill(up_.begin(), up_.end(), false);
    waiting_ = 0;
}

bool MemoryGameModel::solved() const { return std::all_of(up_.begin(), up_.end(), [](bool up) { return up; }); }

std::vector<int> MemoryGameModel::deal(const std::vector<int>& cards, const std::vector<int>& pictures) {
    if (cards.size() != 2 * pictures.size()) throw std::invalid_argument("a deal needs two cards per picture");
    std::vector<int> out(cards.size(), 0);
    std::size_t p = pictures.size();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        int card = cards[k];
        // A 0 in out marks a card not dealt yet, which is how a repeated number shows up; pictures
        // must therefore not be 0.
        if (card < 1 || card > static_cast<int>(cards.size()) || out[static_cast<std::size_t>(card - 1)] != 0)
            throw std::invalid_argument("the cards must be a permutation");
        // With 3 pictures, k = 1 and k = 4 both take pictures[1].
        out[static_cast<std::size_t>(card - 1)] = pictures[k % p];
    }
    return out;
}

}  // namespace engine
