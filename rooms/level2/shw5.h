#pragma once
// The dot lock on the chest's lower drawer: cards of 1 to 10 dots; the television's programme
// gives 4, 6, 10, 8 dots.
#include "rooms/level2/dial_lock.h"

namespace room2 {

class shw5 : public DialLock {
public:
    static DialLockRule rule() { return {10, {4, 6, 10, 8}, "gap15", 5, 0, "zoom19"}; }
    shw5(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name)
        : DialLock(stage, symbol, std::move(name), rule()) {}
};

}  // namespace room2
