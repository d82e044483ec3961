#pragma once
// Registers a room class with the shell's room registry: the shell then makes it by its
// class name ("level2") as an instance of the symbol of the same name (or `symbol`).
#include <memory>
#include <string>

#include "shell/room_host.h"

namespace engine {

template <class R>
void registerRoomClass(const std::string& className, const std::string& symbol = {}) {
    std::string sym = symbol.empty() ? className : symbol;
    shell::registerRoom(className, [sym, className](rt::Stage& stage, shell::RoomHost& host) -> std::shared_ptr<shell::RoomBase> {
        return stage.make<R>(sym, className, host);
    });
}

}  // namespace engine
