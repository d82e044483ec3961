#pragma once
// The 33 languages of the game, indexed 1 to 33 (the stored `strloc`).
#include <array>
#include <string>

namespace shell {

struct Language {
    const char* displayName;  // shown in the picker and stored as loc1 (larr)
    const char* flagState;    // label of the flag picture (larr1)
    const char* code;         // string table Main_<code>, and the renderer's language
};

constexpr int kLanguageCount = 33;

// Entry 0 is empty; entries 1 to 33 follow the language index.
const std::array<Language, kLanguageCount + 1>& languages();

inline bool validLanguage(int index) { return index >= 1 && index <= kLanguageCount; }

}  // namespace shell
