#include "platform/common/game_factory.h"

#include "rooms/all_rooms.h"
#include "shell/main.h"

namespace platform {

// The game is its shell, Main, with every room registered for it to make.
std::unique_ptr<rt::App> makeGame(rt::Stage& stage, rt::Services& services, const GameOptions& options) {
    static const bool roomsRegistered = [] {
        rooms::registerAllRooms();
        return true;
    }();
    (void)roomsRegistered;
    shell::Settings settings = shell::Settings::load(options.settingsFile);
    shell::StringTables tables = shell::StringTables::load(options.stringsDir);
    return std::make_unique<shell::Main>(stage, services, std::move(settings), std::move(tables));
}

}  // namespace platform
