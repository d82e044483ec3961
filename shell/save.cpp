/*
 * Flushes a store and, when that fails, reports one message made of the store's own account of the
 * problem and the keys still pending, without their values.
 */
#include "shell/save.h"

#include "runtime/text_file.h"

namespace shell {

bool save(rt::Store& store) {
    if (store.flush()) return true;
    std::string waiting;
    for (const auto& [key, value] : store.pending()) waiting += (waiting.empty() ? "" : ", ") + key;
    std::string problem = store.flushProblem();
    rt::reportProblem("the game could not be saved" + (problem.empty() ? "" : " (" + problem + ")") + "; " +
                      (waiting.empty() ? std::string("nothing") : waiting) + " will be saved at the next try");
    return false;
}

}  // namespace shell
