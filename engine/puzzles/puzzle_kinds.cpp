// The puzzle kinds the engine knows. A new kind adds its line here.
#include <map>

#include "engine/puzzles/ball_maze_kind.h"
#include "engine/puzzles/dial_lock_kind.h"
#include "engine/puzzles/memory_game_kind.h"
#include "engine/puzzles/puzzle_kind.h"
#include "engine/puzzles/sequence_lock_kind.h"
#include "engine/puzzles/tile_swap_kind.h"

namespace engine {

namespace {

// Built on the first call and unchanged afterwards, so it does not depend on the order in which
// other files' statics are initialised.
const std::map<std::string, std::unique_ptr<PuzzleKind>>& kinds() {
    static const std::map<std::string, std::unique_ptr<PuzzleKind>> all = [] {
        // Filled by assignment because an initializer list would have to copy the unique_ptrs,
        // which cannot be copied.
        std::map<std::string, std::unique_ptr<PuzzleKind>> k;
        k["ballMaze"] = makeBallMazeKind();
        k["dialLock"] = makeDialLockKind();
        k["memoryGame"] = makeMemoryGameKind();
        k["sequenceLock"] = makeSequenceLockKind();
        k["tileSwap"] = makeTileSwapKind();
        return k;
    }();
    return all;
}

}  // namespace

// The table keeps ownership; the pointer stays valid until the program's statics are destroyed, so
// callers may hold it but must not delete it.
const PuzzleKind* findPuzzleKind(const std::string& name) {
    auto it = kinds().find(name);
    return it == kinds().end() ? nullptr : it->second.get();
}

// Names come out in alphabetical order, the map's own.
std::vector<std::string> puzzleKindNames() {
    std::vector<std::string> names;
    for (const auto& [name, kind] : kinds()) names.push_back(name);
    return names;
}

}  // namespace engine
