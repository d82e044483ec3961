#include "rooms/all_rooms.h"

#include "rooms/level2/level2.h"

namespace rooms {

void registerAllRooms() {
    // Each room adds its registration here.
    room2::registerLevel2();
}

}  // namespace rooms
