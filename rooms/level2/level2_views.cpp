// Room 2's close-up views: back target, what each arms, the steps of its elements and its
// restore conditions in order (a later one wins, so the furthest step shows).
#include "engine/effects.h"
#include "engine/flags.h"
#include "rooms/level2/level2_tables.h"
#include "rooms/level2/shw4.h"

namespace room2 {

using namespace engine;

namespace {

// A part of an element that responds to press-and-release by playing the element on from
// state `from` after setting `gap` (the television's play button, the cabinet's handle).
StateStep playOnClick(const std::string& element, int state, const std::string& part, const std::string& gap, int from) {
    return {.element = element, .state = state, .run = [part, gap, from](Room&, rt::Element& owner) {
                if (rt::Element* p = Room::inside(owner, part))
                    p->onClick([gap, from](rt::Element& e) {
                        Room* room = Room::of(e);
                        rt::Element* el = e.parent();
                        if (!room || !el) return;
                        room->setFlag(gap);
                        el->gotoAndPlay(from);
                    });
            }};
}

// The dial lock views: the lock is made with the view; its back target is where it was reached.
ViewDef lockView(const std::string& backTarget) { return {.backTarget = backTarget}; }

}  // namespace

void addViews(RoomTables& t) {
    auto& v = t.views;

    v["zoom1"] = {.backTarget = "bg1", .prepare = [](Room& r) { r.setFlag("gap"); }};  // the shape painting: the clue of shw1
    v["zoom3"] = lockView("zoom24");   // shw1
    v["zoom5"] = lockView("zoom19");   // shw2
    v["zoom11"] = lockView("zoom24");  // shw3
    v["zoom20"] = lockView("zoom19");  // shw5

    v["zoom6"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj1"},
        .steps = {{.element = "lock1", .state = 5, .pickUps = {"thing4"}}},
        .steppedRuns = {{.element = "lock1", .first = 2, .last = 5}},
        .restore = {{{"use1"}, "hitstobj1", hidden()}, {{"use1"}, "lock1", toState(5)}},
    };
    v["zoom7"] = {.backTarget = "bg1", .pickUps = {"thing5"}};
    v["zoom8"] = {.backTarget = "bg1", .pickUps = {"thing6"}};
    v["zoom9"] = {.backTarget = "bg1", .pickUps = {"thing7"}};

    v["zoom12"] = {
        .backTarget = "bg1",
        .links = {{"ccc6", "zoom13", {"open4"}}},
        .steps = {{.element = "sww", .state = 3, .pickUps = {"thing9", "thing10"}}},
        .restore = {{{"use2"}, "sww", toState(2)},
                    {{"open4"}, "ccc6", hidden()},
                    {{"open4"}, "sww", toState(3)},
                    {{"th9", "th10"}, "sww", toState(4)}},
    };
    v["zoom13"] = {
        .backTarget = "zoom12",
        .useTargets = {"hitstobj2"},
        // Entering state 2 makes the puzzle (which deals once) and deals it a second time.
        .steps = {{.element = "sww", .state = 2, .run = [](Room&, rt::Element& box) {
                       if (auto* puzzle = dynamic_cast<shw4*>(Room::inside(box, "puz"))) puzzle->deal();
                   }}},
        .restore = {{{"use2"}, "hitstobj2", hidden()}, {{"use2"}, "sww", toState(2)}},
    };
    v["zoom14"] = {
        .backTarget = "zoom24",
        .useTargets = {"hitstobj3"},
        // The knob goes on and the drawer comes out; the table's view then shows it open
        // (the blocker stays up until the drawer there arrives at its open state).
        .steppedRuns = {{.element = "tat.tab2", .first = 2, .last = 4, .keepBlocker = true,
                         .atLast = showViewAfter("zoom24", 300)}},
        .restore = {{{"use3"}, "hitstobj3", hidden()}},
    };
    v["zoom15"] = {
        .backTarget = "bg1",
        .links = {{"ccc10", "zoom25", flag::range("use", 4, 8)}},
        .steps = {{.element = "man1", .state = 2, .pickUps = {"thing12"}}},
    };
    for (int n = 1; n <= 5; ++n) v["zoom15"].restore.push_back({{flag::use(n + 3)}, "man1.s" + std::to_string(n), atAlpha(1)});
    v["zoom15"].restore.push_back({flag::range("use", 4, 8), "ccc10", hidden()});
    v["zoom15"].restore.push_back({flag::range("use", 4, 8), "man1", toState(2)});

    v["zoom16"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj9"},
        .steps = {{.element = "mirror", .state = 6, .pickUps = {"thing13"}}},
        .steppedRuns = {{.element = "mirror", .first = 2, .last = 6}},
        .restore = {{{"use9"}, "hitstobj9", hidden()}, {{"use9"}, "mirror", toState(6)}},
    };
    v["zoom17"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj10"},
        .steps = {{.element = "lock2k", .state = 5, .pickUps = {"thing14", "thing15"}}},
        .steppedRuns = {{.element = "lock2k", .first = 2, .last = 5}},
        .restore = {{{"use10"}, "hitstobj10", hidden()}, {{"use10"}, "lock2k", toState(5)}},
    };
    v["zoom18"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj11"},
        .steps = {playOnClick("tv", 2, "retm", "gap6", 5)},
        // The programme: stop_mc from state 5; at 55 it is over and its clue was seen.
        .continuousRuns = {{.element = "tv", .first = 5, .last = 55, .blocker = true,
                            .atLast = [](Room& r, rt::Element&) { r.setFlag("gap15"); }}},
        .restore = {{{"use11"}, "hitstobj11", hidden()}, {{"use11"}, "tv", toState(2)}, {{"gap6"}, "tv", toState(55)}},
    };
    v["zoom19"] = {
        .backTarget = "bg1",
        .links = {{"ccc7", "zoom5", {"open2"}}, {"ccc8", "zoom20", {"open5"}}},
        .steps = {{.element = "des1", .state = 2, .pickUps = {"thing2", "thing3"}},
                  {.element = "des2", .state = 2, .pickUps = {"thing16"}}},
        .restore = {{{"open2"}, "ccc7", hidden()},
                    {{"open2"}, "des1", toState(2)},
                    {{"th2", "th3"}, "des1", toState(3)},
                    {{"open5"}, "ccc8", hidden()},
                    {{"open5"}, "des2", toState(2)},
                    {{"th16"}, "des2", toState(3)}},
    };
    v["zoom21"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj12"},
        .steps = {playOnClick("dep", 2, "lok", "gap5", 3), {.element = "dep", .state = 26, .pickUps = {"thing17"}}},
        .continuousRuns = {{.element = "dep", .first = 3, .last = 26}},
        .restore = {{{"use12"}, "hitstobj12", hidden()}, {{"use12"}, "dep", toState(2)}, {{"gap5"}, "dep", toState(26)}},
    };
    v["zoom22"] = {
        .backTarget = "bg1",
        .useTargets = {"hitstobj13"},
        // The key turns and the door opens; the exit corner then shows it open, which ends the room.
        .steppedRuns = {{.element = "door", .first = 2, .last = 4, .keepBlocker = true,
                         .atLast = showViewAfter("zoom23", 300)}},
        .restore = {{{"use13"}, "hitstobj13", hidden()}},
    };
    v["zoom23"] = {
        .backTarget = "bg1",
        .links = {{"ccc9", "zoom22"}},
        .steps = {{.element = "dr", .state = 5, .run = [](Room& r, rt::Element&) { r.finishRoom({.blockInput = true}); }}},
        .restore = {{{"open2"}, "des1", toState(2)},
                    {{"th2", "th3"}, "des1", toState(3)},
                    {{"use13"}, "dr", toState(5)},
                    {{"use11"}, "tv", toState(2)},
                    {{"gap6"}, "tv", toState(55)},
                    {{"use2"}, "sww", toState(2)},
                    {{"open4"}, "sww", toState(3)},
                    {{"open5"}, "des2", toState(2)},
                    {{"th16"}, "des2", toState(3)},
                    {{"th9", "th10"}, "sww", toState(4)}},
    };
    v["zoom24"] = {
        .backTarget = "bg1",
        .links = {{"ccc", "zoom3", {"open1"}}, {"ccc1", "zoom14", {"use3"}}, {"ccc2", "zoom11", {"open3"}}},
        .steps = {{.element = "tab1", .state = 2, .pickUps = {"thing1"}},
                  {.element = "tab3", .state = 2, .pickUps = {"thing8"}},
                  {.element = "tab2", .state = 5, .pickUps = {"thing11"}, .hideBlocker = true}},
        .restore = {{{"open1"}, "ccc", hidden()},
                    {{"open1"}, "tab1", toState(2)},
                    {{"use3"}, "ccc1", hidden()},
                    {{"use3"}, "tab2", toState(5)},
                    {{"open3"}, "ccc2", hidden()},
                    {{"open3"}, "tab3", toState(2)}},
    };
    v["zoom25"] = {.backTarget = "zoom15", .useTargets = flag::range("hitstobj", 4, 8)};
    for (int n = 1; n <= 5; ++n) {
        v["zoom25"].restore.push_back({{flag::use(n + 3)}, "hitstobj" + std::to_string(n + 3), hidden()});
        v["zoom25"].restore.push_back({{flag::use(n + 3)}, "s" + std::to_string(n), atAlpha(1)});
    }
}

}  // namespace room2
