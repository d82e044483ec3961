#pragma once
// The dial lock's rules: N dials, dial k turning through its pictures 1..K(k) and back to
// 1, open when every dial shows its answer. The binding (dial_lock_kind.cpp) adds that it
// opens only at a press and only once the room's condition holds.
#include <vector>

namespace engine {

class DialLockModel {
public:
    // statesPerDial[k-1] pictures on dial k; answer[k-1] the picture dial k must show.
    // Every dial starts at picture 1.
    DialLockModel(std::vector<int> statesPerDial, std::vector<int> answer);

    int dials() const { return static_cast<int>(shown_.size()); }
    int states(int dial) const { return states_.at(index(dial)); }
    int shown(int dial) const { return shown_.at(index(dial)); }
    // Puts dial k at a picture (clamped into 1..K).
    void set(int dial, int state);
    // Turns dial k on by one, from its last picture back to the first; returns the new one.
    int turn(int dial);
    bool showsAnswer() const { return shown_ == answer_; }

private:
    static std::size_t index(int dial) { return static_cast<std::size_t>(dial - 1); }

    std::vector<int> states_;
    std::vector<int> answer_;
    std::vector<int> shown_;
};

}  // namespace engine
