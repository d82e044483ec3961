/*
 * Holds the picture each dial shows, counted from 1, and rejects a bad setup before a lock can
 * exist.
 */
#include "engine/puzzles/dial_lock.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// shown_ takes its size from states_, as the parameter is already moved from; states_ must stay
// declared first.
DialLockModel::DialLockModel(std::vector<int> statesPerDial, std::vector<int> answer)
    : states_(std::move(statesPerDial)), answer_(std::move(answer)), shown_(states_.size(), 1) {
    if (states_.size() != answer_.size()) throw std::invalid_argument("a dial lock needs one answer per dial");
    for (int k : states_)
        if (k < 1) throw std::invalid_argument("a dial needs at least one picture");
}

void DialLockModel::set(int dial, int state) { shown_.at(index(dial)) = std::clamp(state, 1, states(dial)); }

int DialLockModel::turn(int dial) {
    int& s = shown_.at(index(dial));
    // With 3 pictures, turns give 2, 3, 1.
    s = s < states(dial) ? s + 1 : 1;
    return s;
}

}  // namespace engine
