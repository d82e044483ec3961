#pragma once
// Walkthrough scripts (tests/walkthroughs/*.txt, format in docs/walkthroughs.md): a room
// played from the start of the game by driver commands and player steps, with expectations
// on what the game shows and stores along the way.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/game_session.h"

namespace testing_support {

struct ScriptLine {
    int number = 0;                  // in the file, from 1
    std::string text;                // without its comment
    std::vector<std::string> words;  // split at white space
};

struct WalkthroughScript {
    std::string file;
    std::string folder;  // where the file is (scripts it plays are found there)
    uint64_t seed = 7;
    json store = json::object();    // the store "Vuvad" before the game starts
    std::vector<ScriptLine> steps;  // in order
    std::vector<std::string> problems;  // lines that are not understood, with their numbers

    static WalkthroughScript load(const std::string& file);
};

// The scripts in a folder (*.txt), sorted by name.
std::vector<std::string> walkthroughScripts(const std::string& folder);
// A script's name as a test case's name: its file's stem, letters and digits kept, '_' else.
std::string scriptCaseName(const std::string& file);

class ShellPlayer;
class RoomPlayer;

// One play of a script on a game, a step at a time; the steps of a script that a `play` line
// names are played in their turn. playWalkthrough plays one to its end on a headless game;
// the browser's test page plays one a step at a time, painting between the steps.
class WalkthroughPlay {
public:
    // Makes the game the play starts on, and starts again on at `restart`.
    using GameMaker = std::function<std::unique_ptr<GameSession>(WalkthroughPlay&)>;
    WalkthroughPlay(WalkthroughScript script, FailureReport report, GameMaker makeGame);
    ~WalkthroughPlay();
    WalkthroughPlay(const WalkthroughPlay&) = delete;
    WalkthroughPlay& operator=(const WalkthroughPlay&) = delete;

    // The step played next (a `play` line's script is entered); nullptr at the end, after a
    // step that failed, or when a script named by `play` has problems (reported).
    const ScriptLine* upcoming();
    // Plays the next step; false at the end or when the step failed (the play cannot go on).
    bool playNext();
    // Passes the next step by without playing it (to go on after steps another game played).
    bool skipNext() { return pass(); }
    // Plays to the end, or to the first step that fails.
    void run() {
        while (playNext()) {
        }
    }

    // Steps played or passed by so far; the script and line of the last one.
    int stepsPassed() const { return passed_; }
    const std::string& file() const { return current_.file; }
    const ScriptLine& line() const { return current_.line; }
    // A problem on the step being played, named by its file and line.
    void report(const std::string& what);
    int problems() const { return problems_; }
    // The game played now (a `restart` makes it anew).
    GameSession& game() { return *game_; }
    // On a game whose clock also runs on its own between steps (a browser page), the marks
    // are taken a little after the moments they stand for: a room's counted time may then be
    // this many seconds off the marks. On the virtual clock it is 0: exact.
    void allowClockSlack(int seconds) { clockSlack_ = seconds; }
    // Plays the script's own step `index` (0 = its first; a `play` line with every step of the
    // script it names), leaving out its steps before it not yet played; false when it failed,
    // the play is already past it, or there is no such step. Random play steps through a
    // script so, leaving out what no longer fits.
    bool playStep(std::size_t index);

private:
    struct Cursor {
        WalkthroughScript script;
        std::size_t next = 0;  // the step of `script` played next
    };
    struct Step {
        std::string file;
        ScriptLine line;
    };

    bool pass();
    bool step(const ScriptLine& line);
    void expect(const ScriptLine& line);
    void expectScore(int room, const std::string& from, const std::string& to);
    void expectTotals();
    void start();
    ShellPlayer& shell() { return *shell_; }
    RoomPlayer& room() { return *room_; }

    FailureReport report_;
    GameMaker makeGame_;
    std::unique_ptr<GameSession> game_;
    std::unique_ptr<ShellPlayer> shell_;
    std::unique_ptr<RoomPlayer> room_;
    std::vector<Cursor> cursors_;  // the script, then the scripts played from it
    Step current_;
    bool stopped_ = false;
    int passed_ = 0;
    std::map<std::string, double> marks_;
    int problems_ = 0;
    int clockSlack_ = 0;
};

// A script played step by step on a new headless game, made with the script's seed on
// `storeFolder` (the script's store values are written there first; a `restart` step makes
// the game anew on it). Every problem goes to `report` named by file and line: the lines not
// understood (reported at once: nothing plays then), a step that could not be played, an
// expectation not met, and what the session itself reports while the play lives.
class ScriptPlay {
public:
    ScriptPlay(const WalkthroughScript& script, const std::string& storeFolder, FailureReport report);
    ~ScriptPlay();
    ScriptPlay(const ScriptPlay&) = delete;
    ScriptPlay& operator=(const ScriptPlay&) = delete;

    // Plays step `step` (0 = the first; see WalkthroughPlay::playStep); false when it failed
    // (what follows would start from the wrong place), or there is no such step. A failed
    // expectation is no failed step.
    bool play(std::size_t step) { return play_ && play_->playStep(step); }
    // The game played now; nullptr when the script's lines were not understood.
    GameSession* game();
    int problems() const { return problems_ + (play_ ? play_->problems() : 0); }

private:
    int problems_;
    std::unique_ptr<WalkthroughPlay> play_;
};

// Plays the script on a new headless game whose store folder is fresh. Every problem (a line
// not understood, a step that could not be played, an expectation not met) goes to `report`
// named by file and line; a step that fails ends the play, a failed expectation does not.
// Answers the number of problems.
int playWalkthrough(const WalkthroughScript& script, const FailureReport& report = reportTestFailure);

}  // namespace testing_support
