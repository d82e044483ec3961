/*
 * Keeps the behaviours in one map under the pair of room symbol and name, where a second
 * registration of a pair replaces the first.
 */
#include "engine/behaviours.h"

#include <map>

namespace engine {

namespace {
std::map<std::pair<std::string, std::string>, Behaviour>& registry() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<std::pair<std::string, std::string>, Behaviour> behaviours;
    return behaviours;
}
}  // namespace

void registerBehaviour(const std::string& room, const std::string& name, Behaviour behaviour) {
    registry()[{room, name}] = std::move(behaviour);
}

const Behaviour* findBehaviour(const std::string& room, const std::string& name) {
    auto it = registry().find({room, name});
    return it == registry().end() ? nullptr : &it->second;
}

}  // namespace engine
