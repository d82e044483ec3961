// Room 2's use rules, in the order they are tried. Every use consumes the item used; the
// five recesses of "zoom25" and the two sockets of the little box (panel 11) each check,
// 300 ms after a use, whether their group is complete.
#include "engine/effects.h"
#include "engine/flags.h"
#include "rooms/level2/level2_tables.h"

namespace room2 {

using namespace engine;

namespace {

// The five recesses: when all are filled, the cabinet is seen open.
CompletionCheck recessesFilled() { return {.allOf = flag::range("use", 4, 8), .effect = showViewOf("zoom15")}; }

// The little box's two sockets: with both gems in, its next step.
CompletionCheck socketsFilled() {
    return {.allOf = {"use14", "use15"}, .effect = [](Room& r) {
                if (rt::Element* box = r.element("panel11.obj11")) box->gotoAndStop(4);
            }};
}

UseRule recess(std::vector<int> items, int target, int mark) {
    return {.items = std::move(items), .targets = {target}, .effect = showAtAlpha("s" + std::to_string(mark)),
            .check = recessesFilled()};
}

// A gem in either socket: the item, not the socket, decides the mark and the flag.
UseRule gem(int item, const std::string& mark) {
    return {.items = {item}, .targets = {14, 15}, .flag = flag::use(item), .effect = showAtAlpha("panel11.obj11." + mark),
            .hideTarget = false, .check = socketsFilled()};
}

}  // namespace

std::vector<UseRule> useRules() {
    return {
        {.items = {2}, .targets = {1}, .effect = gotoState("lock1", 2), .advert = true},
        {.items = {8}, .targets = {2}, .effect = gotoState("sww", 2)},
        {.items = {9}, .targets = {3}, .effect = gotoState("tat.tab2", 2), .advert = true},
        recess({3}, 4, 1),
        recess({6, 10}, 5, 2),
        recess({5}, 6, 3),
        recess({6, 10}, 7, 4),
        recess({4}, 8, 5),
        {.items = {12}, .targets = {9}, .effect = gotoState("mirror", 2)},
        {.items = {13}, .targets = {10}, .effect = gotoState("lock2k", 2), .advert = true},
        {.items = {18}, .targets = {11}, .effect = gotoState("tv", 2)},
        {.items = {16}, .targets = {12}, .effect = gotoState("dep", 2), .advert = true},
        {.items = {17}, .targets = {13}, .effect = gotoState("door", 2), .advert = true},
        gem(14, "s1"),
        gem(15, "s2"),
    };
}

}  // namespace room2
