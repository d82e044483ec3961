#pragma once
// The random player's moves: what a restless player does to the game, as driver commands.
// Taps anywhere on the stage (mostly over the room and the bar, often right on something
// that answers a press), some held a while, some dragged; the back key; the app sent to the
// background and back; short and long waits. The same seed and the same game give the same
// moves: a move's points depend only on the seed and on what the stage shows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace random_play {

// One move: the driver commands that make it, in order (docs/driver.md); or, between the
// moves of a run, a step of the walkthrough script it started from.
struct Action {
    std::vector<std::string> commands;
    std::optional<std::size_t> step = std::nullopt;  // the script's step (0 = its first)
};

class RandomActions {
public:
    explicit RandomActions(uint64_t seed) : rng_(seed) {}

    // The next move, for the stage as it shows now.
    Action next(rt::Stage& stage);

    // True `percent` times in a hundred.
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }

private:
    Action tap(rt::Stage& stage);
    Action waitAWhile();
    Action appLife();
    // A point to touch; one on a way out (the exit dialog's "yes", the options' ways out of
    // the room) is mostly thought better of, so that runs stay long and mostly in the room.
    rt::Point pointToTouch(rt::Stage& stage);
    rt::Point anyPoint(rt::Stage& stage);
    // A point inside something shown that answers a press, when there is one.
    bool pointOnSomething(rt::Stage& stage, rt::Point& at);
    rt::Point pointIn(const rt::Rect& area);

    uint64_t below(uint64_t n) { return rng_() % n; }
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<uint64_t>(high - low + 1))); }

    std::mt19937_64 rng_;
};

// "down 12 40" and the like: whole stage units, so that a move written down replays exactly.
std::string pointerCommand(const std::string& verb, rt::Point p);

}  // namespace random_play
