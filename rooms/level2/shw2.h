#pragma once
// The weather lock on the chest's upper drawer: sun, moon, cloud, bolt; the letter (item 1)
// unfolded gives moon, sun, cloud, bolt. Solving uses the letter up (freefun2).
#include "rooms/level2/dial_lock.h"

namespace room2 {

class shw2 : public DialLock {
public:
    static DialLockRule rule() { return {4, {2, 1, 3, 4}, "gap1", 2, 2, "zoom19"}; }
    shw2(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name)
        : DialLock(stage, symbol, std::move(name), rule()) {}
};

}  // namespace room2
