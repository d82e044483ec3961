#pragma once
// Reads a room file (JSON) into a RoomDefinition. Every problem is collected with the file,
// the entry ("views.zoom6.steps[0]") and what is wrong; a field the format does not know is
// a problem too, so that a misspelt name cannot pass unnoticed.
#include <string>
#include <vector>

#include "engine/content/room_definition.h"
#include "runtime/library.h"

namespace engine {

RoomDefinition parseRoomFile(const std::string& file, const std::string& text, std::vector<rt::AssetProblem>& problems);

}  // namespace engine
