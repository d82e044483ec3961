#pragma once
// Writing a store to the device. A save that fails is said on standard error (in the browser,
// its console): the values stay waiting, and the next save tries again with all of them.
#include "runtime/services.h"

namespace shell {

// Flushes `store`; false when the values still wait.
bool save(rt::Store& store);

}  // namespace shell
