#pragma once
// Every text a label element of the shell can show, found from the shell's own table of
// label symbols and the assets: the key (both states of the sound switch, the level-complete
// label for rooms 1 to 5) and the text box of the symbol's `txt` child.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/library.h"
#include "runtime/symbol.h"

namespace l10n_tests {

struct LabelText {
    std::string symbol;
    std::string key;
    std::optional<rt::TextStyle> box;  // nothing when the symbol or its `txt` text child is missing
};

// The game's assets (assets/ of the source tree); throws when they do not load.
std::shared_ptr<rt::Library> gameLibrary();

// The text box of `symbol`'s child `child`, when that child is a text field.
std::optional<rt::TextStyle> childTextBox(const rt::Library& library, const std::string& symbol, const std::string& child);

std::vector<LabelText> labelTexts(const rt::Library& library);

}  // namespace l10n_tests
