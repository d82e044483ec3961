// validate-assets DIR: checks an asset set and lists every problem (file: element: what).
#include <iostream>

#include "runtime/library.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: validate-assets ASSETS_DIR\n";
        return 2;
    }
    rt::DirectorySource source(argv[1]);
    std::vector<rt::AssetProblem> problems;
    auto library = rt::Library::load(source, problems);
    for (auto& p : library->validate()) problems.push_back(std::move(p));
    for (const auto& p : problems) std::cerr << p.text() << "\n";
    std::cout << library->symbols().size() << " symbols, " << library->arts().size() << " pictures, "
              << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
