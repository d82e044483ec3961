// validate-assets DIR: checks an asset set (symbols, pictures, requirements, room files) and
// lists every problem (file: entry: what).
#include <iostream>

#include "engine/content/room_checks.h"
#include "platform/common/asset_loading.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: validate-assets ASSETS_DIR\n";
        return 2;
    }
    rt::DirectorySource source(argv[1]);
    std::shared_ptr<rt::Library> library;
    std::vector<rt::AssetProblem> problems = platform::checkAssets(source, library);
    // What a finger cannot press well on a phone does not stop the game, but it fails here.
    std::vector<rt::AssetProblem> small;
    engine::checkRoomFiles(*library, &small);
    for (auto& p : small) problems.push_back(std::move(p));
    for (const auto& p : problems) std::cerr << p.text() << "\n";
    std::cout << library->symbols().size() << " symbols, " << library->arts().size() << " pictures, "
              << library->roomFiles().size() << " room files, " << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
