#pragma once
// The four-dial lock that room 2's shw1, shw2, shw3 and shw5 share: dials s1..s4, each
// turning through its pictures 1..K and back to 1 on a press. The lock opens when the
// four dials show its combination and the room's clue flag is set (the clue was seen),
// tested after every press, so dials left at the answer before the clue was seen need
// one more turn. Solving asks for an advert at once and, 100 ms later, sets the room's
// openN, runs freefunN where the lock has one and shows the view of the opened thing.
#include <array>
#include <string>

#include "runtime/element.h"

namespace room2 {

struct DialLockRule {
    int dialStates = 4;               // K: pictures per dial
    std::array<int, 4> combination{};  // s1, s2, s3, s4
    std::string clueFlag;             // "gap", "gap1", ...
    int openNumber = 0;               // sets "open" + N
    int freefun = 0;                  // freefunN to run after openN, 0 = none
    std::string viewShown;            // where the opened thing is seen
};

class DialLock : public rt::Element {
public:
    static constexpr int kDials = 4;
    static constexpr double kOpenDelayMs = 100;

    DialLock(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, DialLockRule rule);
    void init() override;

    const DialLockRule& rule() const { return rule_; }
    // Makes the four dials respond to presses.
    void startfun();
    // A press on dial sN: turns it on by one picture, then tests the lock.
    void click_fun(rt::Element& dial);
    bool solved() const { return solved_; }

private:
    bool showsCombination() const;
    void setDialsResponding(bool responding);
    void solve();

    DialLockRule rule_;
    bool solved_ = false;
};

}  // namespace room2
