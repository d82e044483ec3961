// A room file: read as the game's start reads it, and when it reads cleanly, checked against
// the game's own symbols (the check every start and the asset validator run).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/room_checks.h"
#include "engine/content/room_parser.h"
#include "platform/common/asset_loading.h"
#include "platform/common/game_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<rt::Library> library = platform::loadAssets(platform::defaultGameOptions().assetsDir);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<rt::AssetProblem> problems;
    engine::RoomDefinition room = engine::parseRoomFile("rooms/fuzzed.json", text, problems);
    for (const auto& problem : problems) problem.text();
    if (!problems.empty()) return 0;
    engine::checkRoom(room, *library, problems);
    for (const auto& problem : problems) problem.text();
    return 0;
}
