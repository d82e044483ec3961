#pragma once
// The element behind a puzzle's symbol: what every kind's binding shares. It reaches its
// room through its parents, tests the puzzle's room condition ("needs") and carries out the
// outcome when solved: an advert and the unlock sound at once, then after the delay the
// flags, the puzzle consumption, the actions and the view.
#include <string>

#include "engine/content/room_definition.h"
#include "runtime/element.h"

namespace engine {

class Room;

class PuzzleElement : public rt::Element {
public:
    PuzzleElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle);

    const PuzzleDef& puzzle() const { return puzzle_; }
    bool solved() const { return solved_; }
    // A fresh arrangement, for kinds that deal one (the room file's "deal" action).
    virtual void deal() {}

protected:
    Room* room();
    // The room's condition for solving this puzzle holds (an empty one always does).
    bool needsMet();
    // The room lets the puzzle take presses (its armWhen holds).
    bool armAllowed();
    // Marks the puzzle solved and runs its outcome; once only, unless `again` (a kind whose
    // puzzle can be solved again while it is shown).
    void solve(bool again = false);
    // A sound effect through the room, when the puzzle is in one.
    void playEffect(const std::string& effect);

private:
    PuzzleDef puzzle_;
    bool solved_ = false;
};

}  // namespace engine
