/*
 * A swap puzzle: init deals pieces to the tiles and arms them, then presses work in pairs through
 * count_, st_ and cf1_. Each accepted press ends with a check of the whole grid, and a solved grid
 * locks the tiles and opens the box after a delay.
 */
#include "rooms/level2/shw4.h"

#include "engine/random_number.h"
#include "engine/room.h"
#include "runtime/names.h"
#include "runtime/stage.h"

namespace room2 {

shw4::shw4(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name) : rt::Element(stage, symbol, std::move(name)) {}

void shw4::init() {
    deal();
    setTilesResponding(true);
}

rt::Element* shw4::tile(int k) const { return child("s" + std::to_string(k)); }

void shw4::deal() {
    std::vector<int> pieces = engine::randomNumber::generateRandom(stage().random(), 1, kTiles);
    // Tile numbers start at 1 and the vector at 0: a 7 in pieces[0] puts s1 in state 7.
    for (int k = 1; k <= kTiles && k <= static_cast<int>(pieces.size()); ++k)
        if (rt::Element* t = tile(k)) t->gotoAndStop(pieces[static_cast<std::size_t>(k - 1)]);
}

void shw4::setTilesResponding(bool responding) {
    for (int k = 1; k <= kTiles; ++k) {
        rt::Element* t = tile(k);
        if (!t) continue;
        if (responding)
            t->onPress([](rt::Element& e) {
                if (auto* puzzle = dynamic_cast<shw4*>(e.parent())) puzzle->pressTile(e);
            });
        else
            t->onPress(nullptr);
    }
}

void shw4::pressTile(rt::Element& pressed) {
    if (solved_) return;
    auto k = rt::numberAfterPrefix(pressed.name(), 1);
    if (!k || *k < 1 || *k > kTiles) return;
    int cf = pressed.state();
    // Example: s2 showing 5, then s7 showing 2, leaves s2 with 2 and s7 with 5. Pressing the same
    // tile twice changes no picture and clears the pending choice.
    if (!count_) {
        st_ = *k;
        cf1_ = cf;
        count_ = true;
    } else {
        count_ = false;
        if (rt::Element* first = tile(st_)) first->gotoAndStop(cf);
        pressed.gotoAndStop(cf1_);
    }
    if (assembled()) solve();
}

bool shw4::assembled() const {
    for (int k = 1; k <= kTiles; ++k) {
        rt::Element* t = tile(k);
        if (!t || t->state() != k) return false;
    }
    return true;
}

void shw4::solve() {
    engine::Room* room = engine::Room::of(*this);
    if (!room) return;
    // Set before the delay, so presses during the wait are ignored.
    solved_ = true;
    setTilesResponding(false);
    room->host().interAdFun();
    stage().after(kOpenDelayMs, [room = room->self()] {
        // The flag goes first because the restore conditions of "zoom12" read open4 to show the
        // box open.
        room->setFlag("open4");
        room->showView("zoom12");
    });
}

}  // namespace room2
