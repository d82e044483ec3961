/*
 * Lets the kind table create the memory game without knowing its element.
 */
#pragma once
#include <memory>

#include "engine/puzzles/puzzle_kind.h"

namespace engine {
std::unique_ptr<PuzzleKind> makeMemoryGameKind();
}  // namespace engine
