#pragma once
// A walkthrough script played headless (tests/support/walkthrough_script.h), turned into what
// a player does in the window: for each start of the game (a `restart` starts it again), one
// xdotool command line of pointer moves, clicks, presses and releases at the stage points the
// driver touched, the back key, and pauses as long as the script's waits (a ball maze's holds
// half a tick longer or shorter, where its route allows: walkthrough_input.cpp). A window of
// the stage's size takes the points as they are.
#include <string>
#include <vector>

namespace platform_tests {

struct WalkthroughInput {
    struct Start {
        std::vector<std::string> xdotool;  // after "xdotool"; WINDOW stands for the window's id
        double pausedMs = 0;               // the pauses in it, together
    };
    std::vector<Start> starts;
    std::vector<std::string> problems;  // of the headless play
    int seed = 7;

    // Plays `script` headless on a fresh store.
    static WalkthroughInput record(const std::string& script);
    // One start's xdotool arguments for a window.
    static std::vector<std::string> forWindow(const Start& start, const std::string& window);
};

}  // namespace platform_tests
