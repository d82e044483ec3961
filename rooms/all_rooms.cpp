#include "rooms/all_rooms.h"

namespace rooms {

void registerAllRooms() {
    // Each room adds its registration here.
}

}  // namespace rooms
