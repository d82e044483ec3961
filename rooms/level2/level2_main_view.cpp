// "bg1": the small copies inside the tall picture bgg, restored from the flags in order (a
// later condition wins). The copies show what their state holds but take no presses. The
// halves and their hotspots are the room's own code (Level2::mainViewSetUp).
#include "engine/flags.h"
#include "rooms/level2/level2_tables.h"

namespace room2 {

using namespace engine;

void addMainView(RoomTables& t) {
    ViewDef v{.armHotspots = false};
    auto& r = v.restore;
    r = {
        {{"open1"}, "bgg.table1.tab1", toState(2)},
        {{"open2"}, "bgg.des1", toState(2)},
        {{"use1"}, "bgg.lock1", toState(5)},
        {{"th6"}, "bgg.thing6", hidden()},
        {{"th5"}, "bgg.thing5", hidden()},
        {{"th7"}, "bgg.thing7", hidden()},
        {{"use2"}, "bgg.sww", toState(2)},
        {{"open4"}, "bgg.sww", toState(3)},
        {{"open3"}, "bgg.table1.tab3", toState(2)},
        {{"use3"}, "bgg.table1.tab2", toState(5)},
    };
    for (int n = 1; n <= 5; ++n) r.push_back({{flag::use(n + 3)}, "bgg.cab1.s" + std::to_string(n), atAlpha(1)});
    r.push_back({flag::range("use", 4, 8), "bgg.cab1", toState(2)});
    std::vector<Restore> rest = {
        {{"use9"}, "bgg.mirror1", toState(6)},
        {{"use10"}, "bgg.lock2", toState(5)},
        {{"use12"}, "bgg.cab2", toState(2)},
        {{"gap5"}, "bgg.cab2", toState(26)},
        {{"use11"}, "bgg.tv", toState(2)},
        {{"gap6"}, "bgg.tv", toState(55)},
        {{"open5"}, "bgg.des2", toState(2)},
        {{"th2", "th3"}, "bgg.des1", toState(3)},
        {{"th16"}, "bgg.des2", toState(3)},
        {{"th9", "th10"}, "bgg.sww", toState(4)},
    };
    r.insert(r.end(), rest.begin(), rest.end());
    t.views["bg1"] = std::move(v);
}

}  // namespace room2
