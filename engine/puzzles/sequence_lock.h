#pragma once
// The sequence lock's rules: N buttons to be pressed in their order. A press on the button
// that comes next lights it; any other press (a lit one included) puts every button out and
// starts over. Complete when all N are lit.
#include <vector>

namespace engine {

class SequenceLockModel {
public:
    // order[i] is the button to press (i+1)-th; buttons are numbered 1..N.
    explicit SequenceLockModel(std::vector<int> order);

    int buttons() const { return static_cast<int>(order_.size()); }
    int lit() const { return lit_; }  // how many are lit, in order
    bool isLit(int button) const;
    // Returns true when the press lit its button, false when it started the lock over.
    bool press(int button);
    bool complete() const { return lit_ == buttons(); }

private:
    std::vector<int> order_;
    int lit_ = 0;
};

}  // namespace engine
