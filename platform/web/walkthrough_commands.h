#pragma once
// The test page's walkthrough commands: a walkthrough script (tests/walkthroughs, preloaded
// into walkthroughs/) played on the live game one step at a time, so that the page paints
// every screen the play shows between the steps (the browser tests measure the page's memory
// through the whole game this way).
//
//   walkthrough FILE [PASSED]  starts the play (its first PASSED steps passed by: they were
//                              played before the page was loaded again); {"ok": true}, or
//                              {"error": ...} with the script's problems
//   walkthrough-step           plays the next step: {"step": "FILE:LINE: TEXT", "passed": n,
//                              "problems": [...], "done": bool}; at a `restart` the step is
//                              not played but answered {"restart": true, "passed": n (with
//                              it)}: the page is loaded again, as the game started again, and
//                              the play goes on there with "walkthrough FILE n"
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/web/web_game.h"
#include "tests/support/walkthrough_script.h"

namespace platform {

class WalkthroughCommands {
public:
    explicit WalkthroughCommands(WebGame& game) : game_(game) {}
    ~WalkthroughCommands();
    nlohmann::json start(const std::string& file, int passed);
    nlohmann::json step();

private:
    WebGame& game_;
    std::unique_ptr<testing_support::WalkthroughPlay> play_;
    std::vector<std::string> problems_;  // since the last answer
};

}  // namespace platform
