// Room 2's close-up panels: the letter (item 1), the notebook (item 7) and the little box
// (item 11), worked by press-and-release on their parts. Their close restores the looks the
// gap flags reach, on the enlarged element and on its icon alike.
#include "engine/flags.h"
#include "engine/room.h"
#include "rooms/level2/level2_tables.h"

namespace room2 {

using namespace engine;

namespace {

// A part that, on press-and-release, sets `gap` and moves the enlarged element (its
// owner) to state `next`; with `icon`, the item's icon shows the same step.
ElementAction stepOnClick(std::string part, std::string gap, int next, int icon = 0) {
    return [part = std::move(part), gap = std::move(gap), next, icon](Room&, rt::Element& owner) {
        rt::Element* p = Room::inside(owner, part);
        if (!p) return;
        p->onClick([gap, next, icon](rt::Element& e) {
            Room* room = Room::of(e);
            rt::Element* obj = e.parent();
            if (!room || !obj) return;
            obj->gotoAndStop(next);
            if (icon != 0)
                if (rt::Element* i = room->inventory().iconElement(icon)) i->gotoAndStop(next);
            room->setFlag(gap);
        });
    };
}

// The box's socket plate: gems already in show, their sockets stop taking items' uses; with
// both in, the box goes on to its next step.
void socketPlate(Room& room, rt::Element& box) {
    for (int item : {14, 15}) {
        if (!room.flag(flag::use(item))) continue;
        if (rt::Element* target = Room::inside(box, "hitstobj" + std::to_string(item))) target->setVisible(false);
        if (rt::Element* mark = Room::inside(box, item == 14 ? "s1" : "s2")) mark->setAlpha(1);
    }
    if (room.allSet({"use14", "use15"})) {
        room.setFlag("gap9");
        box.gotoAndStop(4);
    }
}

// The icon of the little box shows the gems it holds in its socket look (state 3).
void iconShowsGems(Room& room, rt::Element&) {
    rt::Element* icon = room.inventory().iconElement(11);
    if (!icon) return;
    icon->onState(3, [](rt::Element& i) {
        Room* r = Room::of(i);
        if (!r) return;
        if (rt::Element* s1 = i.child("s1")) s1->setAlpha(r->flag("use14") ? 1 : 0);
        if (rt::Element* s2 = i.child("s2")) s2->setAlpha(r->flag("use15") ? 1 : 0);
    });
}

}  // namespace

std::vector<PanelDef> panels() {
    PanelDef letter{.item = 1, .inner = "obj1", .looks = {{{"gap1"}, 2, 2}},
                    .steps = {{.element = "obj1", .state = 1, .run = stepOnClick("pep", "gap1", 2, 1)}}};
    PanelDef notebook{.item = 7, .inner = "obj7", .looks = {{{"gap2"}, 2, 2}},
                      .steps = {{.element = "obj7", .state = 1, .run = stepOnClick("pep1", "gap2", 2, 7)}}};
    PanelDef box{
        .item = 11,
        .inner = "obj11",
        .looks = {{{"gap7"}, 2, 2}, {{"gap8"}, 3, 3}, {{"gap9"}, 4, 4}, {{"gap10"}, 5, 5}, {{"gap11"}, 6, 6}},
        .pickUps = {18},
        .steps = {{.element = "obj11", .state = 1, .run = stepOnClick("sps", "gap7", 2)},
                  {.element = "obj11", .state = 2, .run = stepOnClick("sps1", "gap8", 3)},
                  {.element = "obj11", .state = 3, .lastingUseTargets = {"hitstobj14", "hitstobj15"}, .run = socketPlate},
                  {.element = "obj11", .state = 4, .run = stepOnClick("pep3", "gap10", 5)},
                  {.element = "obj11", .state = 5, .run = stepOnClick("pep4", "gap11", 6)},
                  {.element = "obj11", .state = 6, .pickUps = {"thing18"}}},
        .prepare = iconShowsGems,
    };
    return {letter, notebook, box};
}

}  // namespace room2
