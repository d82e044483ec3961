#pragma once

namespace rooms {

// Registers every room class with the shell's room registry. Called once at start-up.
void registerAllRooms();

}  // namespace rooms
