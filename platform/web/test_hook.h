#pragma once
// The page's test hook, chosen when the page is linked: the test build of the page
// (test_hook.cpp, used by the browser tests) logs the service calls and answers the
// driver's commands on the live game through window.escapeTest.command; the game's own page
// (no_test_hook.cpp) has neither.
#include "platform/common/call_log.h"
#include "platform/web/web_game.h"

namespace platform::test_hook {

// Whether the page keeps a log of the service calls (only the test build reports them).
CallLog::Keeping callKeeping();
// Offers the test commands on `game` to the page (before it is told the game started).
void attach(WebGame& game);

}  // namespace platform::test_hook
