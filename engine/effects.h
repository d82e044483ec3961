#pragma once
// Small ready-made effects for use rules, checks and steps, so that a rule reads as data:
//   {.items = {2}, .targets = {1}, .effect = engine::gotoState("lock1", 2), .advert = true}
#include <string>

#include "engine/room.h"

namespace engine {

// The element at `path` (from the room) goes to state n (its step for n runs).
inline ElementAction gotoState(std::string path, int n) {
    return [path = std::move(path), n](Room& room, rt::Element&) {
        if (rt::Element* e = room.element(path)) e->gotoAndStop(n);
    };
}

// The element at `path` plays from state n.
inline ElementAction playFrom(std::string path, int n) {
    return [path = std::move(path), n](Room& room, rt::Element&) {
        if (rt::Element* e = room.element(path)) e->gotoAndPlay(n);
    };
}

// The element at `path` is shown at opacity a (a mark appears).
inline ElementAction showAtAlpha(std::string path, double a = 1) {
    return [path = std::move(path), a](Room& room, rt::Element&) {
        if (rt::Element* e = room.element(path)) {
            e->setVisible(true);
            e->setAlpha(a);
        }
    };
}

// Shows a view (for checks and runs' last steps).
inline RoomAction showViewOf(std::string label) {
    return [label = std::move(label)](Room& room) { room.showView(label); };
}

// The same, after `ms` (a door's last state leading into the next view).
inline ElementAction showViewAfter(std::string label, double ms) {
    return [label = std::move(label), ms](Room& room, rt::Element&) {
        room.stage().after(ms, [r = room.self(), label] { r->showView(label); });
    };
}

}  // namespace engine
