#include "rooms/level2/level2_tables.h"

namespace room2 {

engine::RoomTables level2Tables() {
    engine::RoomTables t;
    t.number = 2;
    t.itemIcons = kItems;
    // hit1..hit7 on the floor level (first half), hit8..hit14 on the high wall (second half)
    t.bg1array = {" ",      "zoom1",  "zoom12", "zoom19", "zoom9",  "zoom18", "zoom24", "zoom23",
                  "zoom8",  "zoom7",  "zoom16", "zoom17", "zoom21", "zoom6",  "zoom15"};
    addMainView(t);
    addViews(t);
    t.panels = panels();
    t.useRules = useRules();
    t.freefuns = {{.n = 2, .openFlag = "open2", .frFlag = "fr2", .item = 1},
                  {.n = 3, .openFlag = "open3", .frFlag = "fr3", .item = 7}};
    return t;
}

}  // namespace room2
