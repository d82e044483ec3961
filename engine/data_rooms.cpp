/*
 * Registers one factory per level name, and a room file is parsed only when its factory runs. The
 * parsed definition then picks the class: PagesRoom if it has pages, otherwise Room.
 */
#include "engine/data_rooms.h"

#include "engine/content/room_parser.h"
#include "engine/pages_room.h"
#include "engine/room.h"
#include "runtime/stage.h"
#include "shell/room_host.h"

namespace engine {

void registerDataRooms() {
    for (int n = 1; n <= 5; ++n) {
        std::string name = "level" + std::to_string(n);
        // The name is captured by value, since the factory is called after this loop's variable is
        // gone.
        shell::registerRoom(name, [name](rt::Stage& stage, shell::RoomHost& host) -> std::shared_ptr<shell::RoomBase> {
            const rt::DataFile* file = stage.library().roomFile(name);
            if (!file) return nullptr;
            std::vector<rt::AssetProblem> problems;  // reported when the assets were loaded
            auto definition = std::make_shared<const RoomDefinition>(parseRoomFile(file->file, file->text, problems));
            if (!stage.library().symbol(definition->symbol)) return nullptr;
            if (definition->pages) return stage.make<PagesRoom>(definition->symbol, name, host, definition);
            return stage.make<Room>(definition->symbol, name, host, definition);
        });
    }
}

}  // namespace engine
