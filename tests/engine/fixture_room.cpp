#include "tests/engine/fixture_room.h"

#include "engine/effects.h"

namespace enginetest {

using namespace engine;

namespace {

std::vector<std::string> things(int first, int last) { return flag::range("thing", first, last); }

// The group of zoom4: three uses, then zoom5 300 ms after the last of them.
CompletionCheck groupCheck() { return {.allOf = {"use2", "use3", "use4"}, .checkAfterMs = 300, .effect = showViewOf("zoom5")}; }

CompletionCheck pairCheck() {
    return {.allOf = {"use8", "use9"}, .checkAfterMs = 0, .effectAfterMs = 300, .advert = true,
            .effect = [](Room& r) { r.setFlag("gap8"); }};
}

// Panel 1's and panel 2's button: works the enlarged item (its gap flag; the inner element
// and the item's icon show their worked look).
void armPanelButton(rt::Element& obj, const std::string& button, const std::string& gap, int item) {
    if (rt::Element* b = Room::inside(obj, button))
        b->onClick([gap, item](rt::Element& e) {
            Room* r = Room::of(e);
            if (!r) return;
            r->setFlag(gap);
            if (rt::Element* icon = r->inventory().iconElement(item)) icon->gotoAndStop(2);
            if (rt::Element* o = e.parent()) o->gotoAndStop(2);
        });
}

// The wheel of zoom5 plays its run on a click.
void armWheel(rt::Element& wheel) {
    wheel.onClick([](rt::Element& e) {
        if (e.state() == 1) e.gotoAndPlay(2);
    });
}

}  // namespace

RoomTables FixtureRoom::tables(int number) {
    RoomTables t;
    t.number = number;
    t.itemIcons = 34;
    t.bg1array = {" ", "zoom1", "zoom3", "zoom4", "zoom6"};

    t.views["bg1"] = {
        .restore = {{{"use1"}, "boxcopy", toState(5)}, {{"th7"}, "boxcopy.thing7", hidden()}},
    };
    t.views["zoom1"] = {
        .backTarget = "bg1",
        .pickUps = things(1, 3),
        .links = {{"lnk", "zoom2"}},
    };
    t.views["zoom2"] = {
        .backTarget = "zoom1",
        .pickUps = things(4, 6),
        .useTargets = {"hitstobj1"},
        .steps = {{.element = "box", .state = 5, .pickUps = {"thing7"}}},
        .steppedRuns = {{.element = "box", .first = 2, .last = 5}},
        .restore = {{{"use1"}, "box", toState(5)}},
    };
    t.views["zoom3"] = {.backTarget = "bg1", .pickUps = things(9, 34)};
    t.views["zoom4"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj2", "hitstobj3", "hitstobj4"},
        .lastingUseTargets = {"hitstobj7", "hitstobj8", "hitstobj9"},
        .restore = {{{"use2"}, "m2", atAlpha(1)}, {{"use3"}, "m3", atAlpha(1)}, {{"use4"}, "m4", atAlpha(1)}},
    };
    t.views["zoom5"] = {
        .backTarget = "bg1",
        .steps = {{.element = "wheel", .state = 1, .run = [](Room&, rt::Element& wheel) { armWheel(wheel); }}},
        .continuousRuns = {{.element = "wheel", .first = 2, .last = 8, .blocker = true,
                            .atLast = [](Room& r, rt::Element&) { r.setFlag("gap5"); }}},
        .restore = {{{"use2", "use3", "use4"}, "chest", toState(2)}, {{"gap5"}, "wheel", toState(8)}},
    };
    t.views["zoom6"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj5"},
        .steps = {{.element = "door", .state = 2, .run = [](Room& r, rt::Element&) { r.finishRoom({.blockInput = true}); }}},
        .restore = {{{"use5"}, "door", toState(2)}},
    };

    t.panels = {
        {.item = 1, .inner = "obj1", .looks = {{{"gap1"}, 2, 2}}, .useTargets = {"hitstobj6"},
         .steps = {{.element = "obj1", .state = 1, .run = [](Room&, rt::Element& obj) { armPanelButton(obj, "pep", "gap1", 1); }}}},
        {.item = 2, .inner = "obj2", .looks = {{{"gap2"}, 2, 2}}, .pickUps = {8}, .parked = rt::Point{-1589.4, 353.5},
         .useTargets = {"hitstobj10"},
         .steps = {{.element = "obj2", .state = 2, .pickUps = {"thing8"}}},
         .prepare = [](Room&, rt::Element& p) { armPanelButton(*Room::inside(p, "obj2"), "sps", "gap2", 2); }},
    };

    t.useRules = {
        {.items = {3}, .targets = {1}, .effect = gotoState("box", 2), .advert = true},
        {.items = {4, 5}, .targets = {2}, .effect = showAtAlpha("m2"), .check = groupCheck()},
        {.items = {4, 5}, .targets = {3}, .effect = showAtAlpha("m3"), .check = groupCheck()},
        {.items = {6}, .targets = {4}, .effect = showAtAlpha("m4"), .check = groupCheck()},
        {.items = {7}, .targets = {5}, .effect = gotoState("door", 2), .advert = true},
        {.items = {9}, .targets = {6}, .effect = gotoState("panel1.obj1", 2)},
        // a slot that takes one piece of two, and stays shown
        {.items = {10, 11}, .targets = {7}, .hideTarget = false, .onlyOnce = true},
        // one item for two targets, consumed with the second use; the pair is checked at once
        // and acts 300 ms later
        {.items = {12}, .targets = {8}, .hideTarget = false, .consume = Consume::WhenAllSet,
         .consumeWhenAllSet = {"use8", "use9"}, .check = pairCheck()},
        {.items = {12}, .targets = {9}, .hideTarget = false, .consume = Consume::WhenAllSet,
         .consumeWhenAllSet = {"use8", "use9"}, .check = pairCheck()},
        // a target in a panel that takes its item only over one view
        {.items = {13}, .targets = {10}, .view = "zoom1"},
    };
    t.freefuns = {{.n = 2, .openFlag = "open2", .frFlag = "fr2", .item = 1}};
    return t;
}

FixtureRoom::FixtureRoom(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host)
    : Room(stage, symbol, std::move(name), host, tables(host.lev())) {
    view("zoom6").setUp = member(&FixtureRoom::setUpZoom6);
}

// The dial stands in for a mini-puzzle: solved by a click once its clue (gap1) was seen.
void FixtureRoom::setUpZoom6() {
    if (rt::Element* dial = element("dial"))
        dial->onClick([](rt::Element& e) {
            Room* r = Room::of(e);
            if (!r || !r->flag("gap1")) return;
            r->setFlag("open2");
            r->freefun(2);
        });
}

}  // namespace enginetest
