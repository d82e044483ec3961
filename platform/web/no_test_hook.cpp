// The game's own page: no test commands, no log of the service calls.
#include "platform/web/test_hook.h"

namespace platform::test_hook {

CallLog::Keeping callKeeping() { return CallLog::Keeping::None; }

void attach(WebGame&) {}

}  // namespace platform::test_hook
