#pragma once

namespace rooms {

// The named behaviours that room files call. Needed before the files are checked.
void registerBehaviours();
// Registers every room with the shell's room registry (and the behaviours). Called once at start-up.
void registerAllRooms();

}  // namespace rooms
