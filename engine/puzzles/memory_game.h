#pragma once
// The memory game's rules: cards lying face down, each with a picture; pairs have the same
// picture. A press turns a face-down card up. The second card of a pair either matches the
// first (both stay up) or not (a mismatch: the caller turns every card down, found pairs
// too, after a short look). Solved when every card is up.
#include <vector>

namespace engine {

class MemoryGameModel {
public:
    enum class Press { Ignored, First, Match, Mismatch };

    // pictures[k-1]: the picture on card k.
    explicit MemoryGameModel(std::vector<int> pictures);

    int cards() const { return static_cast<int>(pictures_.size()); }
    int picture(int card) const { return pictures_.at(index(card)); }
    bool faceUp(int card) const { return up_.at(index(card)); }
    int waiting() const { return waiting_; }  // the first card of a pair under way, 0 = none
    Press press(int card);
    // Every card face down, no pair under way (after a mismatch).
    void turnAllDown();
    bool solved() const;

    // The deal: cards[k-1] for k = 1..2P are the card numbers in random order, pictures the
    // P pictures in random order; the k-th and the (P+k)-th card of `cards` get picture k.
    static std::vector<int> deal(const std::vector<int>& cards, const std::vector<int>& pictures);

private:
    static std::size_t index(int card) { return static_cast<std::size_t>(card - 1); }

    std::vector<int> pictures_;
    std::vector<bool> up_;
    int waiting_ = 0;
};

}  // namespace engine
