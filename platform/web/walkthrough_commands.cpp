/*
 * Plays a script on the page's game over separate calls: start() loads it and builds the play, and
 * step() moves it on by one step. Both share problems_, which the play's callback fills and which
 * is emptied before each step.
 */
#include "platform/web/walkthrough_commands.h"

#include "tests/support/game_session.h"

namespace platform {

using nlohmann::json;

namespace {
// Where the test page preloads the walkthrough scripts (CMakeLists.txt).
const std::string kScripts = "/game/walkthroughs/";
}  // namespace

WalkthroughCommands::~WalkthroughCommands() = default;

json WalkthroughCommands::start(const std::string& file, int passed) {
    // The old play goes first, so a script that fails to load leaves none behind and step()
    // answers with an error.
    play_.reset();
    problems_.clear();
    auto script = testing_support::WalkthroughScript::load(kScripts + file);
    if (!script.problems.empty()) return {{"error", script.problems}};
    auto collect = [this](const std::string& what) { problems_.push_back(what); };
    play_ = std::make_unique<testing_support::WalkthroughPlay>(
        std::move(script), collect, [this](testing_support::WalkthroughPlay& play) {
            // The page's own game; what goes wrong on it is the play's problem on its line.
            return std::make_unique<testing_support::GameSession>(game_.host(),
                                                                  [&play](const std::string& what) { play.report(what); });
        });
    play_->allowClockSlack(1);  // the page's clock goes on between the steps
    for (int i = 0; i < passed; ++i)
        if (!play_->skipNext()) return {{"error", "the script has fewer than " + std::to_string(passed) + " steps"}};
    if (!problems_.empty()) return {{"error", problems_}};
    return {{"ok", true}};
}

json WalkthroughCommands::step() {
    if (!play_) return {{"error", "no walkthrough started"}};
    problems_.clear();
    const testing_support::ScriptLine* next = play_->upcoming();
    if (next && next->words[0] == "restart") {
        // Skipped before the count is read, so that passed includes the restart: after four steps
        // it answers 5.
        play_->skipNext();
        return {{"restart", true}, {"passed", play_->stepsPassed()}};
    }
    // Has to come before the answer is built, which reads the line, the count and the problems as
    // this step left them. The last step already answers done, as nothing is upcoming after it.
    bool played = play_->playNext();
    json answer = {{"step", play_->file() + ":" + std::to_string(play_->line().number) + ": " + play_->line().text},
                   {"passed", play_->stepsPassed()},
                   {"problems", problems_},
                   {"done", !played || !play_->upcoming()}};
    problems_.clear();
    return answer;
}

}  // namespace platform
