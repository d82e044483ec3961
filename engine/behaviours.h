#pragma once
// Named behaviours: what a room file cannot say in data, written as a small C++ function in
// the room's folder, registered by name at start-up and called from the file with
// {"call": "name"}. "@" of the calling actions is `context` (may be null).
#include <functional>
#include <string>
#include <vector>

namespace rt {
class Element;
}

namespace engine {

class Room;

using Behaviour = std::function<void(Room& room, rt::Element* context)>;

// Registers a behaviour of the room whose symbol is `room` ("level2").
void registerBehaviour(const std::string& room, const std::string& name, Behaviour behaviour);
const Behaviour* findBehaviour(const std::string& room, const std::string& name);

}  // namespace engine
