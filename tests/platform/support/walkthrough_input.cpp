#include "support/walkthrough_input.h"

#include <cstdio>
#include <sstream>

#include "tests/support/game_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/walkthrough_script.h"

namespace platform_tests {

using testing_support::json;

namespace {

std::string seconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms / 1000);
    return text;
}

// What a driver command did to the game, as xdotool words (none for a look at the game).
void translate(testing_support::GameSession& game, const std::string& command, const json& answer,
               WalkthroughInput::Start& start) {
    std::istringstream words(command);
    std::string verb, what;
    words >> verb >> what;
    auto& out = start.xdotool;
    auto moveTo = [&](double x, double y) {
        out.insert(out.end(), {"mousemove", "--window", "WINDOW", std::to_string(static_cast<int>(x)),
                               std::to_string(static_cast<int>(y))});
    };
    auto pause = [&](double ms) {
        out.insert(out.end(), {"sleep", seconds(ms)});
        start.pausedMs += ms;
    };
    if (answer.contains("error")) return;
    if (verb == "wait") pause(std::stod(what));
    else if (verb == "ticks") pause(std::stod(what) * 1000.0 / game.stage().ticksPerSecond());
    else if (verb == "tap" && answer.contains("x")) {
        moveTo(answer["x"].get<double>(), answer["y"].get<double>());
        out.insert(out.end(), {"click", "1"});
    } else if (verb == "press" || verb == "release") {
        rt::Element* e = game.resolve(what);
        if (!e) return;
        rt::Point at = e->stageHitArea().centre();
        moveTo(at.x, at.y);
        out.insert(out.end(), {verb == "press" ? "mousedown" : "mouseup", "1"});
    } else if (verb == "down" || verb == "up" || verb == "move") {
        double x = 0, y = 0;
        std::istringstream(command.substr(verb.size())) >> x >> y;
        moveTo(x, y);
        if (verb != "move") out.insert(out.end(), {verb == "down" ? "mousedown" : "mouseup", "1"});
    } else if (verb == "key" && what == "back") {
        out.insert(out.end(), {"key", "--window", "WINDOW", "Escape"});
    }
}

}  // namespace

WalkthroughInput WalkthroughInput::record(const std::string& file) {
    WalkthroughInput input;
    auto script = testing_support::WalkthroughScript::load(file);
    input.problems = script.problems;
    if (!script.problems.empty()) return input;
    input.seed = static_cast<int>(script.seed);
    testing_support::TempFolder folder;
    testing_support::presetStore(folder.path(), script.store);
    auto report = [&input](const std::string& what) { input.problems.push_back(what); };
    testing_support::WalkthroughPlay play(script, report, [&](testing_support::WalkthroughPlay& p) {
        auto game = std::make_unique<testing_support::GameSession>(testing_support::gameOptions(folder.path(), script.seed),
                                                                   [&p](const std::string& what) { p.report(what); });
        input.starts.emplace_back();
        auto* session = game.get();
        game->logCommands([&input, session](const std::string& command, const json& answer) {
            translate(*session, command, answer, input.starts.back());
        });
        return game;
    });
    play.run();
    return input;
}

std::vector<std::string> WalkthroughInput::forWindow(const Start& start, const std::string& window) {
    std::vector<std::string> args = start.xdotool;
    for (auto& a : args)
        if (a == "WINDOW") a = window;
    return args;
}

}  // namespace platform_tests
