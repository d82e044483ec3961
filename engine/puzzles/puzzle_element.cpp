/*
 * Links a puzzle to the room around it, looked up afresh on each call and possibly absent. A
 * binding asks armAllowed before taking presses and needsMet before calling solve, which does not
 * test the condition itself.
 */
#include "engine/puzzles/puzzle_element.h"

#include "engine/room.h"
#include "runtime/stage.h"

namespace engine {

PuzzleElement::PuzzleElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle)
    : rt::Element(stage, symbol, std::move(name)), puzzle_(std::move(puzzle)) {}

Room* PuzzleElement::room() { return Room::of(*this); }

bool PuzzleElement::needsMet() {
    Room* r = room();
    return r && puzzle_.needs.holds(*r);
}

bool PuzzleElement::armAllowed() {
    Room* r = room();
    // Without a room the puzzle may still take presses, whereas needsMet is then false, so it
    // cannot be solved.
    return !r || puzzle_.armWhen.holds(*r);
}

void PuzzleElement::playEffect(const std::string& effect) {
    if (Room* r = room()) r->playEffect(effect);
}

void PuzzleElement::solve(bool again) {
    Room* r = room();
    if (!r || (solved_ && !again)) return;
    // Set before the delay, so a second call meanwhile does not run the outcome twice.
    solved_ = true;
    const PuzzleOutcome& out = puzzle_.solved;
    if (out.advert) r->host().interAdFun();
    r->playEffect("unlock");
    // The callback shares ownership, so the element and its outcome outlive a view closed during
    // the delay.
    auto held = std::static_pointer_cast<PuzzleElement>(shared_from_this());
    r->later(out.afterMs, [held](Room& room) {
        const PuzzleOutcome& o = held->puzzle().solved;
        for (const auto& f : o.set) room.setFlag(f);
        if (o.freefun != 0) room.consumePuzzleItem(o.freefun);
        room.run(o.actions, held.get());
        // The player may have gone back to that view meanwhile: it then shows the flags just set.
        if (!o.view.empty()) room.showOrRefreshView(o.view);
    });
}

}  // namespace engine
