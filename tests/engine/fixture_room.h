#pragma once
// The engine's test room (assets in tests/fixtures/engine_room/): seven views, 34 items,
// two close-up panels, a stepped animation, a continuous run, a three-target group with two
// interchangeable items and a completion check, a puzzle that consumes an item, an exit.
//
//   bg1    hit1..hit4 -> zoom1, zoom3, zoom4, zoom6; display-only boxcopy (with thing7)
//   zoom1  thing1 (panel item), thing2 (panel item), thing3; link lnk -> zoom2
//   zoom2  thing4..thing6; box with hitstobj1 (item 3: box steps 2..5, thing7 at 5)
//   zoom3  thing9..thing34 (a shelf of plain items)
//   zoom4  hitstobj2, hitstobj3 (item 4 or 5), hitstobj4 (item 6); marks m2..m4;
//          all three used -> zoom5 300 ms after the last use; hitstobj7 (item 10 or 11,
//          one piece only), hitstobj8 and hitstobj9 (item 12 on both, consumed with the
//          second use; the pair is checked at once: advert, gap8 300 ms later)
//   zoom5  chest (state 2 once the group is done); wheel: click plays 2..8 under stop_mc
//   zoom6  dial (click: open2 once gap1, then freefun2 consumes item 1); door with
//          hitstobj5 (item 7: door state 2 is the exit)
//   panel1 item 1: obj1 with pep (gap1; obj1 and icon to state 2); hitstobj6 (item 9)
//   panel2 item 2: obj2 with sps (gap2, state 2 offers thing8); consumed once th8 (a2);
//          hitstobj10 takes item 13 only while zoom1 is shown
#include <string>

#include "engine/room.h"

namespace enginetest {

class FixtureRoom : public engine::Room {
public:
    // The room's number is the host's lev(), so the hand-off can be tested as room 2 or 5.
    FixtureRoom(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host);
    static engine::RoomTables tables(int number);

private:
    void setUpZoom6();
};

}  // namespace enginetest
