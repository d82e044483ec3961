// validate-assets DIR: checks an asset set (symbols, pictures, requirements, room files) and
// lists every problem (file: entry: what).
#include <iostream>

#include "platform/common/asset_loading.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: validate-assets ASSETS_DIR\n";
        return 2;
    }
    rt::DirectorySource source(argv[1]);
    std::shared_ptr<rt::Library> library;
    std::vector<rt::AssetProblem> problems = platform::checkAssets(source, library);
    for (const auto& p : problems) std::cerr << p.text() << "\n";
    std::cout << library->symbols().size() << " symbols, " << library->arts().size() << " pictures, "
              << library->roomFiles().size() << " room files, " << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
