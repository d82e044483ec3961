#pragma once
// Rooms made from their files: the shell's registry learns "level1" .. "level5"; each makes
// its room from the library's room file of that name (none: no room, an empty playing screen).
namespace engine {
void registerDataRooms();
}  // namespace engine
