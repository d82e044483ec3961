#include "rooms/all_rooms.h"

#include "engine/data_rooms.h"
#include "rooms/level2/level2.h"

namespace rooms {

void registerBehaviours() {
    // Each room with behaviours of its own registers them here.
    room2::registerBehaviours();
}

void registerAllRooms() {
    registerBehaviours();
    engine::registerDataRooms();
}

}  // namespace rooms
