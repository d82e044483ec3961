#pragma once
// Room 2, the study, is its file assets/rooms/level2.json; these are the behaviours it calls.
namespace room2 {
void registerBehaviours();
}  // namespace room2
