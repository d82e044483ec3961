/*
 * Pairs the keys of the shell's label table with the text boxes found in the loaded assets.
 * labelTexts expands a table entry into one or more keys, and childTextBox follows a symbol's
 * child to the text field it places. A box that is not found stays empty in the result instead of
 * dropping the entry, so a caller can still report it.
 */
#include "support/label_texts.h"

#include <stdexcept>

#include "runtime/asset_source.h"
#include "shell/label_table.h"

namespace l10n_tests {

std::shared_ptr<rt::Library> gameLibrary() {
    // Loaded once per process; a load that throws leaves the static unset, so the next call tries
    // again.
    static std::shared_ptr<rt::Library> library = [] {
        rt::DirectorySource source(std::string(ESCAPE_SOURCE_DIR) + "/assets");
        std::vector<rt::AssetProblem> problems;
        auto loaded = rt::Library::load(source, problems);
        if (!problems.empty() || !loaded) throw std::runtime_error("the game's assets do not load: " + (problems.empty() ? std::string() : problems.front().text()));
        return loaded;
    }();
    return library;
}

std::optional<rt::TextStyle> childTextBox(const rt::Library& library, const std::string& symbol, const std::string& child) {
    const rt::SymbolDef* def = library.symbol(symbol);
    if (!def) return std::nullopt;
    for (const auto& c : def->children) {
        if (c.name != child) continue;
        const rt::SymbolDef* field = library.symbol(c.symbol);
        // A child of the right name without text does not end the search; a later child of the
        // same name can still match.
        if (field && field->text) return field->text;
    }
    return std::nullopt;
}

std::vector<LabelText> labelTexts(const rt::Library& library) {
    std::vector<LabelText> out;
    for (const shell::LabelDef& def : shell::labelTable()) {
        std::vector<std::string> keys;
        switch (def.kind) {
            case shell::LabelKind::Fixed: keys = {def.key}; break;
            case shell::LabelKind::SoundSwitch: keys = {shell::kSoundOffKey, shell::kSoundOnKey}; break;
            case shell::LabelKind::LevelComplete:
                for (int lev = 1; lev <= 5; ++lev) keys.push_back(shell::levelCompleteKey(lev));
                break;
        }
        for (auto& key : keys) out.push_back({def.symbol, std::move(key), childTextBox(library, def.symbol, "txt")});
    }
    return out;
}

}  // namespace l10n_tests
