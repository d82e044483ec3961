#pragma once
// The room files' checks against the symbols: every path resolves where it is used, every
// view exists, every item has an icon, every flag that is read is set somewhere and every
// flag that is set is read, puzzle parameters fit their symbols, named behaviours exist.
// Each problem names the file, the entry and what is wrong.
#include <vector>

#include "engine/content/room_definition.h"
#include "runtime/library.h"

namespace engine {

// `touchTargets`, when given, also gets every pressable thing (hotspot, pick-up, use target,
// link, button, close button, a puzzle's dials, tiles and arrows) whose hit area on the stage
// is smaller than a finger on a phone held sideways.
void checkRoom(const RoomDefinition& room, const rt::Library& library, std::vector<rt::AssetProblem>& problems,
               std::vector<rt::AssetProblem>* touchTargets = nullptr);

// Parses and checks every room file the library holds.
std::vector<rt::AssetProblem> checkRoomFiles(const rt::Library& library, std::vector<rt::AssetProblem>* touchTargets = nullptr);

}  // namespace engine
