/*
 * Drives room 3 to the places its tests start from and steers the ball maze. A route read from the
 * maze's description is a list of arrow holds, which can be replayed on screen or, with each arrow
 * turned into a direction, on a copy of the model.
 */
#include "tests/rooms/room3_game.h"

#include <fstream>
#include <stdexcept>

#include "engine/puzzles/ball_maze_kind.h"

namespace room3test {

Route Room3Game::mazeRoute() {
    std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/rooms/level3/art/maze.json");
    json maze = json::parse(in);
    Route route;
    for (const auto& hold : maze.at("route")) route.push_back({hold.at(0).get<std::string>(), hold.at(1).get<int>()});
    return route;
}

engine::BallMazeModel::Direction Room3Game::direction(const std::string& arrow) {
    // Drops the leading letter, so "s3" becomes 3; the enum's values must match the arrows'
    // numbers.
    return static_cast<engine::BallMazeModel::Direction>(std::stoi(arrow.substr(1)));
}

void Room3Game::toLitConsole() {
    for (int item = 11; item <= 14; ++item) give(item);
    tap("hit5");
    tap("ccc2");
    // Item 11 goes to target 5, and so on up to item 14 on target 8.
    for (int target = 5; target <= 8; ++target) use(target + 6, target);
    wait(1);  // the maze takes presses from the step after it is made
    ASSERT_EQ(state("black"), 2);
}

bool Room3Game::steer(const Route& route) {
    for (const Hold& h : route)
        if (!hold("puvp." + h.arrow, h.ticks)) return false;
    return true;
}

rt::Point Room3Game::ball() {
    json b = get("puvp.ball");
    return {b["x"].get<double>(), b["y"].get<double>()};
}

// Returns a reference into the maze on show; copy it to step a model separately.
const engine::BallMazeModel& Room3Game::mazeModel() {
    rt::Element* maze = resolve("puzz");
    const engine::BallMazeModel* model = maze ? engine::ballMazeModelOf(*maze) : nullptr;
    if (!model) throw std::runtime_error("no ball maze is shown");
    return *model;
}

void Room3Game::windHoles(const std::vector<int>& holes) {
    room().setFlag("use2");  // the cabinet is open
    tap("hit2");
    tap("hen");
    ASSERT_EQ(view(), "zoom13");
    for (int hole : holes) {
        // Holes 1 to 4 are targets 9 to 12.
        use(10, 8 + hole);
        wait(hole == 1 ? 4501 : 3601);  // the club hole takes 15 steps of 300 ms, the others 12
    }
    back();
}

}  // namespace room3test
