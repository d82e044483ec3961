#pragma once
// A kind of mini-puzzle (dial lock, tile swap, ...): a pure model of its rules (beside it,
// tested on its own) and a binding to the elements of the puzzle's symbol. A room file names
// the kind and its parameters; the kind checks them against the symbols and makes the
// element that plays the puzzle each time its view or state shows it.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/room_definition.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace engine {

class PuzzleKind {
public:
    virtual ~PuzzleKind() = default;
    // Problems with the parameters, named "puzzles.SYMBOL" in `file`.
    virtual void check(const PuzzleDef& puzzle, const rt::Library& library, const std::string& file,
                       std::vector<rt::AssetProblem>& problems) const = 0;
    // Makes the puzzle's element (parameters already checked).
    virtual rt::Stage::Factory factory(const PuzzleDef& puzzle) const = 0;
    // The parts a finger presses (dials, tiles, buttons, arrows, cards), paths in the symbol.
    virtual std::vector<std::string> pressableParts(const PuzzleDef& puzzle) const = 0;
};

// The kinds the engine knows, by name; nullptr for an unknown one.
const PuzzleKind* findPuzzleKind(const std::string& name);
std::vector<std::string> puzzleKindNames();

}  // namespace engine
