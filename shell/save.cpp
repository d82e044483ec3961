#include "shell/save.h"

#include <iostream>

namespace shell {

bool save(rt::Store& store) {
    if (store.flush()) return true;
    std::string waiting;
    for (const auto& [key, value] : store.pending()) waiting += (waiting.empty() ? "" : ", ") + key;
    std::string problem = store.flushProblem();
    std::cerr << "the game could not be saved" << (problem.empty() ? "" : " (" + problem + ")") << "; "
              << (waiting.empty() ? std::string("nothing") : waiting) << " will be saved at the next try\n";
    return false;
}

}  // namespace shell
