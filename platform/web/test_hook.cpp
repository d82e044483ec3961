// The test build of the page: window.escapeTest.command runs test commands on the live
// game (platform/web/test_commands.h), and every service call is logged for "calls".
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "platform/common/driver.h"
#include "platform/web/test_commands.h"
#include "platform/web/test_hook.h"

extern "C" {
// platform/web/js/test_hook.js: makes window.escapeTest.command call escape_command.
void js_attach_test_hook();
}

namespace {
std::unique_ptr<platform::TestCommands> commands;
}

namespace platform::test_hook {

CallLog::Keeping callKeeping() { return CallLog::Keeping::Every; }

void attach(WebGame& game) {
    commands = std::make_unique<TestCommands>(game);
    js_attach_test_hook();
}

}  // namespace platform::test_hook

extern "C" {

// Runs one test command; the answer (JSON) stays valid until the next command.
EMSCRIPTEN_KEEPALIVE const char* escape_command(const char* line) {
    static std::string answer;
    answer = commands ? platform::Driver::line(commands->run(line)) : R"({"error":"the game did not start"})";
    return answer.c_str();
}

}  // extern "C"
