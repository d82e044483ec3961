#pragma once
// Walkthrough scripts (tests/walkthroughs/*.txt, format in docs/walkthroughs.md): a room
// played from the start of the game by driver commands and player steps, with expectations
// on what the game shows and stores along the way.
#include <cstddef>
#include <cstdint>
#include <functional>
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

    // Plays step `step` (0 = the first); false when it failed (what follows would start from
    // the wrong place), or there is no such step. A failed expectation is no failed step.
    bool play(std::size_t step);
    // The game played now; nullptr when the script's lines were not understood.
    GameSession* game();
    int problems() const;

private:
    class Play;
    const WalkthroughScript& script_;
    FailureReport report_;
    int problems_;
    std::unique_ptr<Play> play_;
};

// Plays the script on a new headless game whose store folder is fresh. Every problem (a line
// not understood, a step that could not be played, an expectation not met) goes to `report`
// named by file and line; a step that fails ends the play, a failed expectation does not.
// Answers the number of problems.
int playWalkthrough(const WalkthroughScript& script, const FailureReport& report = reportTestFailure);

}  // namespace testing_support
