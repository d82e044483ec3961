#pragma once
// The asset library: authored symbols (assets/symbols/**/*.json) and the pictures they
// reference (assets/art/**/*.svg). Loading collects every problem it finds; see
// validate() for the checks that need the whole set. The format is in docs/assets.md.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/asset_source.h"
#include "runtime/symbol.h"

namespace rt {

// The most states a symbol may have (the game's longest animation has 55).
constexpr int kMostStates = 10000;

struct AssetProblem {
    std::string file;
    std::string element;  // symbol, or symbol.child
    std::string problem;
    std::string text() const;
};

// What code expects of the assets: labels, children and state counts that it addresses.
struct AssetRequirement {
    std::string file;
    std::string symbol;
    std::vector<std::string> labels;
    std::vector<std::string> children;  // dotted paths through authored children
    int minStates = 0;
};

// A data file that a layer above the runtime reads (a room file, assets/rooms/NAME.json).
struct DataFile {
    std::string file;  // as messages name it
    std::string text;
};

class Library {
public:
    // Loads every symbol and picture of the source. Problems are collected, not thrown.
    static std::shared_ptr<Library> load(const AssetSource& source, std::vector<AssetProblem>& problems);
    // Builds a library from JSON text (tests); pictures are given by id and size.
    static std::shared_ptr<Library> fromJson(const std::string& json, std::vector<AssetProblem>& problems,
                                             const std::map<std::string, std::pair<double, double>>& arts = {});

    const SymbolDef* symbol(const std::string& name) const;
    const ArtDef* art(const std::string& id) const;
    const std::map<std::string, SymbolDef>& symbols() const { return symbols_; }
    const std::map<std::string, ArtDef>& arts() const { return arts_; }
    const std::vector<AssetRequirement>& requirements() const { return requirements_; }
    // Room files by name ("level2" for rooms/level2.json); the engine reads them.
    const std::map<std::string, DataFile>& roomFiles() const { return roomFiles_; }
    const DataFile* roomFile(const std::string& name) const;
    void addRoomFile(const std::string& name, DataFile file) { roomFiles_[name] = std::move(file); }

    // The whole-set checks: unknown symbols, missing pictures, duplicate instance names
    // in one scope, bad state ranges and keyframes, unmet requirements.
    std::vector<AssetProblem> validate() const;

    // Parses one symbols file into the library (used by load and tests).
    void addSymbols(const std::string& file, const std::string& json, std::vector<AssetProblem>& problems);
    void addRequirements(const std::string& file, const std::string& json, std::vector<AssetProblem>& problems);
    void addArt(ArtDef art) { arts_[art.id] = std::move(art); }

private:
    std::map<std::string, SymbolDef> symbols_;
    std::map<std::string, ArtDef> arts_;
    std::vector<AssetRequirement> requirements_;
    std::map<std::string, DataFile> roomFiles_;
};

// Width and height of an SVG document from its width/height attributes or viewBox.
bool svgSize(const std::string& svg, double& width, double& height);

}  // namespace rt
