#pragma once
#include <memory>

#include "engine/puzzles/ball_maze.h"
#include "engine/puzzles/puzzle_kind.h"

namespace engine {
std::unique_ptr<PuzzleKind> makeBallMazeKind();
// The rules of a ball maze element as its binding built them from its symbol, in the maze
// element's units (nullptr for any other element): what a test walks.
const BallMazeModel* ballMazeModelOf(const rt::Element& maze);
}  // namespace engine
