#pragma once
// Room 3 played the way a person plays it (testing_support::RoomGame), plus the ways to the
// places its edge cases need, and the ball maze steered by arrows held down for so many
// display ticks along the route that rooms/level3/art/maze.json writes down.
#include <string>
#include <utility>
#include <vector>

#include "engine/puzzles/ball_maze.h"
#include "tests/support/room_game.h"

namespace room3test {

using nlohmann::json;

// An arrow of the maze ("s1" up, "s2" right, "s3" down, "s4" left) held for so many ticks.
struct Hold {
    std::string arrow;
    int ticks = 0;
};
using Route = std::vector<Hold>;

class Room3Game : public testing_support::RoomGame {
public:
    Room3Game() : RoomGame(3) {}

    // The route from the ball's start to the goal, from the maze's description.
    static Route mazeRoute();
    static engine::BallMazeModel::Direction direction(const std::string& arrow);

    // From the main view: the console ("zoom12") with the four batteries in its sockets, so
    // that it shows the maze.
    void toLitConsole();
    // Holds each arrow of the route for its ticks.
    bool steer(const Route& route);
    // The ball's place in the arrow panel, and the maze's rules as its binding built them.
    rt::Point ball();
    const engine::BallMazeModel& mazeModel();
    // From the main view, the cabinet open: the crank used on the holes of "zoom13" given
    // (1..4), each animation let run to its end; back to the main view.
    void windHoles(const std::vector<int>& holes);
    // In "zoom7" or "zoom14": the lock's dials puz.s1.. to the combination.
    bool setLock(const std::vector<int>& combination, int states) { return setDials("puz.s", combination, states); }
};

}  // namespace room3test
