#include "support/walkthrough_input.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "engine/puzzles/ball_maze.h"
#include "engine/puzzles/ball_maze_kind.h"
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

// A ball maze steered by holds in the window. The game counts a hold's display ticks from
// when the press and the release happened, but a tick may fall within the millisecond the
// display system's stamps are apart from the truth, and the count comes out one off. So a
// hold lasts N ticks and a half more or less, which makes its count one of two (N and N + 1,
// or N - 1 and N), wherever the ticks fall; the ball's rules show, from where the first hold
// began, that the route reaches the goal with each hold's count either way.
struct MazeHolds {
    struct Hold {
        engine::BallMazeModel::Direction direction;
        int ticks = 0;
        std::size_t start = 0, word = 0;  // where its pause's seconds are in the xdotool words
    };
    const rt::Element* maze = nullptr;
    std::optional<engine::BallMazeModel> before;  // the maze as the first hold found it
    std::vector<Hold> holds;

    // Whether the ball reaches the goal with every hold's count either way: a hold with
    // half[i] = +0.5 counts N or N + 1 ticks, one with -0.5 N - 1 or N, one with 0 N.
    bool solvedEveryWay(const std::vector<double>& half) const {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < holds.size(); ++i)
            if (half[i] != 0) open.push_back(i);
        if (open.size() > kMostOpen) return false;
        for (unsigned way = 0; way < (1u << open.size()); ++way) {
            engine::BallMazeModel m = *before;
            for (std::size_t i = 0, bit = 0; i < holds.size(); ++i) {
                int n = holds[i].ticks;
                if (half[i] != 0 && (way >> bit++ & 1u)) n += half[i] > 0 ? 1 : -1;
                for (int k = 0; k < n; ++k) m.step(holds[i].direction);
            }
            if (!m.solved()) return false;
        }
        return true;
    }
    // Each hold's length in ticks: half a tick more or less where the route allows it.
    std::vector<double> lengths() const {
        std::vector<double> half(holds.size(), 0);
        if (!solvedEveryWay(half)) return {};  // the holds as played do not solve it
        for (std::size_t i = 0; i < holds.size(); ++i)
            for (double h : {0.5, -0.5}) {
                if (h < 0 && holds[i].ticks == 0) continue;
                half[i] = h;
                if (solvedEveryWay(half)) break;
                half[i] = 0;
            }
        std::vector<double> ticks;
        for (std::size_t i = 0; i < holds.size(); ++i) ticks.push_back(holds[i].ticks + half[i]);
        return ticks;
    }
    static constexpr std::size_t kMostOpen = 12;  // 4,096 ways to try at most
};

// A driver command's effect on the game, as xdotool words (none for a look at the game).
class Recorder {
public:
    explicit Recorder(WalkthroughInput& input) : input_(input) {}

    void translate(testing_support::GameSession& game, const std::string& command, const json& answer) {
        std::istringstream words(command);
        std::string verb, what;
        words >> verb >> what;
        auto& out = input_.starts.back().xdotool;
        auto moveTo = [&](double x, double y) {
            out.insert(out.end(), {"mousemove", "--window", "WINDOW", std::to_string(static_cast<int>(x)),
                                   std::to_string(static_cast<int>(y))});
        };
        auto pause = [&](double ms) {
            out.insert(out.end(), {"sleep", seconds(ms)});
            input_.starts.back().pausedMs += ms;
        };
        if (answer.contains("error")) return;
        if (verb == "wait") pause(std::stod(what));
        else if (verb == "ticks") {
            int ticks = std::stoi(what);
            if (holding_) {
                holding_->ticks = ticks;
                holding_->start = input_.starts.size() - 1;
                holding_->word = out.size() + 1;
                mazes_.back().holds.push_back(*holding_);
                holding_.reset();
            }
            tickMs_ = 1000.0 / game.stage().ticksPerSecond();
            pause(ticks * tickMs_);
        } else if (verb == "tap" && answer.contains("x")) {
            moveTo(answer["x"].get<double>(), answer["y"].get<double>());
            out.insert(out.end(), {"click", "1"});
        } else if (verb == "press" || verb == "release") {
            rt::Element* e = game.resolve(what);
            if (!e) return;
            if (verb == "press") noteMazeHold(*e);
            else holding_.reset();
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

    // Each maze hold lasts its length (see MazeHolds).
    void setMazeHoldLengths() {
        for (const MazeHolds& maze : mazes_) {
            std::vector<double> lengths = maze.lengths();
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                const auto& hold = maze.holds[i];
                auto& start = input_.starts[hold.start];
                start.xdotool[hold.word] = seconds(lengths[i] * tickMs_);
                start.pausedMs += (lengths[i] - hold.ticks) * tickMs_;
            }
        }
    }

private:
    // A press on one of a ball maze's arrows (s1 to s4: up, right, down, left) starts a hold.
    void noteMazeHold(const rt::Element& arrow) {
        const std::string& name = arrow.name();
        if (name.size() != 2 || name[0] != 's' || name[1] < '1' || name[1] > '4') return;
        for (const rt::Element* up = arrow.parent(); up; up = up->parent()) {
            const engine::BallMazeModel* model = engine::ballMazeModelOf(*up);
            if (!model) continue;
            if (model->solved()) return;
            if (mazes_.empty() || mazes_.back().maze != up) mazes_.push_back({up, *model, {}});
            holding_ = MazeHolds::Hold{static_cast<engine::BallMazeModel::Direction>(name[1] - '0')};
            return;
        }
    }

    WalkthroughInput& input_;
    std::vector<MazeHolds> mazes_;
    std::optional<MazeHolds::Hold> holding_;
    double tickMs_ = 1000.0 / 30;
};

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
    Recorder recorder(input);
    testing_support::WalkthroughPlay play(script, report, [&](testing_support::WalkthroughPlay& p) {
        auto game = std::make_unique<testing_support::GameSession>(testing_support::gameOptions(folder.path(), script.seed),
                                                                   [&p](const std::string& what) { p.report(what); });
        input.starts.emplace_back();
        auto* session = game.get();
        game->logCommands([&recorder, session](const std::string& command, const json& answer) {
            recorder.translate(*session, command, answer);
        });
        return game;
    });
    play.run();
    recorder.setMazeHoldLengths();
    return input;
}

std::vector<std::string> WalkthroughInput::forWindow(const Start& start, const std::string& window) {
    std::vector<std::string> args = start.xdotool;
    for (auto& a : args)
        if (a == "WINDOW") a = window;
    return args;
}

}  // namespace platform_tests
