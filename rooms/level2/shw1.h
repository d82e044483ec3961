#pragma once
// The shape lock on the table's left drawer: circle, triangle, square, star; the painting in
// "zoom1" gives square, star, circle, triangle.
#include "rooms/level2/dial_lock.h"

namespace room2 {

class shw1 : public DialLock {
public:
    static DialLockRule rule() { return {4, {3, 4, 1, 2}, "gap", 1, 0, "zoom24"}; }
    shw1(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name)
        : DialLock(stage, symbol, std::move(name), rule()) {}
};

}  // namespace room2
