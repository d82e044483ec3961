#pragma once
// The older engine that room 1 runs ("variant": "pages" in its file): the same views, bar,
// panels and hand-off as engine::Room, with these differences. Pick-ups are takN and what
// taking one does is the file's pick-up rules (there is no thN family; a rule may yield
// another item); choosing an icon runs the file's choose rules, which set and clear room 1's
// selection flags; a use target is named, and a use is whichever rule names it while its
// condition holds (no rule: nothing at all, the glow stays); a chosen panel item moves its
// panel in only while the panel's condition holds; the start runs at once on the first
// showing of the main view, so the play time counts from there. Two panels can be open at
// once (the net's and the card's move in beside any other): closing one leaves the other
// covered and blocked as it was opened, and a panel on its way out ignores its close button.
#include <set>
#include <vector>

#include "engine/room.h"

namespace engine {

class PagesRoom : public Room {
public:
    using Room::Room;

    void startGame() override;
    void pickUp(rt::Element& thing) override;
    void pressIcon(rt::Element& icon) override;
    void useSelectedItemOn(rt::Element& target) override;
    void closePanelOf(int item) override;

private:
    const PagesVariant& variant() const { return *definition().pages; }

    std::set<int> everTaken_;  // a taken item never comes back
    std::vector<int> openPanels_;  // the panels moved in and not closed since, in that order
};

}  // namespace engine
