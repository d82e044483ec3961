/*
 * Runs the main view of room 2, where one tall picture holds two halves and only one of them is in
 * play at a time. The constructor hooks the set-up into "bg1", which then places the half held in
 * myvar_ at once, while a press on "room1" or "room2" slides to the other through switchHalf.
 * Picture position, the two switch elements and the hotspot ranges must change together, so both
 * paths set all three.
 */
#include "rooms/level2/level2.h"

#include "engine/room_registry.h"
#include "rooms/level2/level2_tables.h"
#include "rooms/level2/shw1.h"
#include "rooms/level2/shw2.h"
#include "rooms/level2/shw3.h"
#include "rooms/level2/shw4.h"
#include "rooms/level2/shw5.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace room2 {

Level2::Level2(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host)
    : Room(stage, symbol, std::move(name), host, level2Tables()) {
    // The puzzles stand behind their symbols: each showing of their view makes them anew.
    stage.defineClass<shw1>("shw1");
    stage.defineClass<shw2>("shw2");
    stage.defineClass<shw3>("shw3");
    stage.defineClass<shw4>("shw4");
    stage.defineClass<shw5>("shw5");
    view("bg1").setUp = member(&Level2::mainViewSetUp);
}

void Level2::mainViewSetUp() {
    // myvar_ outlives a showing of the view, so returning from a close-up brings back the half the
    // player left.
    showHalf(myvar_);
    if (rt::Element* up = element("room1"))
        up->onClick([](rt::Element& e) {
            if (auto* room = dynamic_cast<Level2*>(Room::of(e))) room->drums();
        });
    if (rt::Element* down = element("room2"))
        down->onClick([](rt::Element& e) {
            if (auto* room = dynamic_cast<Level2*>(Room::of(e))) room->drums2();
        });
}

void Level2::showHalf(bool second) {
    if (rt::Element* bgg = element("bgg")) bgg->setPosition(kBggX, second ? kSecondHalfY : kFirstHalfY);
    if (rt::Element* up = element("room1")) up->setVisible(!second);
    if (rt::Element* down = element("room2")) down->setVisible(second);
    // Both ranges are inclusive: with the tables' seven hotspots to a half, these are 1 to 7 and 8
    // to 14.
    activateHotspots(1, kHotspotsPerHalf, !second);
    activateHotspots(kHotspotsPerHalf + 1, 2 * kHotspotsPerHalf, second);
}

void Level2::drums() { switchHalf(true); }

void Level2::drums2() { switchHalf(false); }

void Level2::switchHalf(bool second) {
    rt::Element* bgg = element("bgg");
    // Checked before anything changes, so a press without the picture or outside the main view
    // leaves myvar_ and the hotspots as they were.
    if (!bgg || !isMainView()) return;
    if (rt::Element* up = element("room1")) up->setVisible(!second);
    if (rt::Element* down = element("room2")) down->setVisible(second);
    showBlocker(true);
    myvar_ = second;
    // The blocker raised above comes down only in this completion callback, so it covers the whole
    // slide.
    stage().tweens().to(bgg->shared_from_this(), {{rt::Property::X, kBggX}, {rt::Property::Y, second ? kSecondHalfY : kFirstHalfY}},
                        kHalfSwitchMs, [room = self()] { room->showBlocker(false); });
    // The hotspots change at once, not after the slide.
    activateHotspots(1, kHotspotsPerHalf, !second);
    activateHotspots(kHotspotsPerHalf + 1, 2 * kHotspotsPerHalf, second);
}

void registerLevel2() { engine::registerRoomClass<Level2>("level2"); }

}  // namespace room2
