#pragma once
// What every kind shares: reading its parameters from the puzzle's entry (unknown fields and
// bad values reported there), finding the puzzle's symbol, and making its element with the
// parameters read once. A kind gives its parameter struct, how to read it, what to check of
// the symbol, and its element class:
//
//   class DialLockElement : public PuzzleElement { ... DialLockElement(stage, symbol, name, puzzle, config) };
//   std::unique_ptr<PuzzleKind> makeDialLockKind() {
//       return std::make_unique<PuzzleKindOf<DialLockConfig, DialLockElement>>(readConfig, checkSymbol);
//   }
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/content/json_entry.h"
#include "engine/content/symbol_paths.h"
#include "engine/puzzles/puzzle_kind.h"

namespace engine {

// Reports one problem of a puzzle's symbol.
using PuzzleProblem = std::function<void(const std::string& what)>;

template <class Config, class Element>
class PuzzleKindOf : public PuzzleKind {
public:
    using Reader = Config (*)(JsonEntry& parameters);
    using SymbolCheck = void (*)(const Config& config, const rt::SymbolDef& symbol, const rt::Library& library,
                                 const PuzzleProblem& problem);
    using Pressable = std::vector<std::string> (*)(const Config& config);

    PuzzleKindOf(Reader read, SymbolCheck checkSymbol, Pressable pressable)
        : read_(read), checkSymbol_(checkSymbol), pressable_(pressable) {}

    std::vector<std::string> pressableParts(const PuzzleDef& puzzle) const override {
        std::vector<rt::AssetProblem> ignored;
        return pressable_(readFrom(puzzle, {}, ignored));
    }

    void check(const PuzzleDef& puzzle, const rt::Library& library, const std::string& file,
               std::vector<rt::AssetProblem>& problems) const override {
        Config config = readFrom(puzzle, file, problems);
        std::string where = "puzzles." + puzzle.symbol;
        const rt::SymbolDef* symbol = library.symbol(puzzle.symbol);
        if (!symbol) {
            problems.push_back({file, where, "no symbol '" + puzzle.symbol + "' for this puzzle"});
            return;
        }
        checkSymbol_(config, *symbol, library, [&](const std::string& what) { problems.push_back({file, where, what}); });
    }

    rt::Stage::Factory factory(const PuzzleDef& puzzle) const override {
        std::vector<rt::AssetProblem> ignored;  // checked when the assets were loaded
        Config config = readFrom(puzzle, {}, ignored);
        return [puzzle, config](rt::Stage& stage, const rt::SymbolDef& symbol, std::string name) -> rt::ElementPtr {
            return std::make_shared<Element>(stage, symbol, std::move(name), puzzle, config);
        };
    }

private:
    Config readFrom(const PuzzleDef& puzzle, const std::string& file, std::vector<rt::AssetProblem>& problems) const {
        nlohmann::json parameters = nlohmann::json::parse(puzzle.parameters, nullptr, false);
        JsonEntry entry(parameters, file, "puzzles." + puzzle.symbol, problems);
        if (!entry.isObject()) return Config{};
        return read_(entry);
    }

    Reader read_;
    SymbolCheck checkSymbol_;
    Pressable pressable_;
};

// A part of the puzzle's symbol that the kind needs (a child, or a dotted path to one deeper):
// reports it when it is missing or has fewer than `states` states.
inline void requirePart(const rt::SymbolDef& symbol, const rt::Library& library, const std::string& name, int states,
                        const std::string& role, const PuzzleProblem& problem) {
    const rt::SymbolDef* s = symbolAt(library, symbol, name);
    if (!s) problem("the puzzle's symbol has no " + role + " '" + name + "'");
    else if (s->stateCount() < states)
        problem(role + " '" + name + "' has " + std::to_string(s->stateCount()) + " states, the puzzle needs " + std::to_string(states));
}

}  // namespace engine
