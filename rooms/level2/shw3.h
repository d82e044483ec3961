#pragma once
// The number lock on the table's right drawer: 1 to 10; the notebook (item 7) opened gives
// 10, 6, 4, 8. Solving uses the notebook up (freefun3).
#include "rooms/level2/dial_lock.h"

namespace room2 {

class shw3 : public DialLock {
public:
    static DialLockRule rule() { return {10, {10, 6, 4, 8}, "gap2", 3, 3, "zoom24"}; }
    shw3(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name)
        : DialLock(stage, symbol, std::move(name), rule()) {}
};

}  // namespace room2
