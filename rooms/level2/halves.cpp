// Room 2's tall main view: one picture twice the screen's height (bgg), of which one half
// shows at a time. The arrows room1 and room2 slide it over a second; the hotspots of the
// half being left go at once, those of the half arriving come at once. The counter myvar
// remembers the half (1: the high wall).
#include "engine/behaviours.h"
#include "engine/room.h"
#include "rooms/level2/level2.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace room2 {

namespace {

constexpr int kHotspotsPerHalf = 7;
constexpr double kBggX = 562.05;
constexpr double kFirstHalfY = -15.05;   // the floor level: hit1..hit7
constexpr double kSecondHalfY = 640.95;  // the high wall: hit8..hit14
constexpr double kHalfSwitchMs = 1000;

void showArrowsAndHotspots(engine::Room& room, bool second) {
    if (rt::Element* up = room.element("room1")) up->setVisible(!second);
    if (rt::Element* down = room.element("room2")) down->setVisible(second);
    room.activateHotspots(1, kHotspotsPerHalf, !second);
    room.activateHotspots(kHotspotsPerHalf + 1, 2 * kHotspotsPerHalf, second);
}

void switchHalf(engine::Room& room, bool second) {
    rt::Element* bgg = room.element("bgg");
    if (!bgg || !room.isMainView()) return;
    room.showBlocker(true);
    room.setVar("myvar", second ? 1 : 0);
    room.stage().tweens().to(bgg->shared_from_this(), {{rt::Property::X, kBggX}, {rt::Property::Y, second ? kSecondHalfY : kFirstHalfY}},
                             kHalfSwitchMs, [r = room.self()] { r->showBlocker(false); });
    showArrowsAndHotspots(room, second);
}

// The main view's set-up: the half it was left on, and the arrows armed.
void showHalf(engine::Room& room, rt::Element*) {
    bool second = room.var("myvar") == 1;
    if (rt::Element* bgg = room.element("bgg")) bgg->setPosition(kBggX, second ? kSecondHalfY : kFirstHalfY);
    showArrowsAndHotspots(room, second);
    if (rt::Element* up = room.element("room1"))
        up->onClick([](rt::Element& e) {
            if (engine::Room* r = engine::Room::of(e)) switchHalf(*r, true);
        });
    if (rt::Element* down = room.element("room2"))
        down->onClick([](rt::Element& e) {
            if (engine::Room* r = engine::Room::of(e)) switchHalf(*r, false);
        });
}

}  // namespace

void registerBehaviours() { engine::registerBehaviour("level2", "halves", showHalf); }

}  // namespace room2
