/*
 * Holds the fixed table behind the language index: the picker takes names and flags from it, and
 * applyLanguage() the code. Entry 0 is a blank, so an index from 1 to 33 is used without
 * subtracting one.
 */
#include "shell/languages.h"

namespace shell {

const std::array<Language, kLanguageCount + 1>& languages() {
    // The order is part of the saved data, because the store keeps the index: a stored 3 means
    // "ru". An entry put in the middle would change the language of existing players.
    static const std::array<Language, kLanguageCount + 1> table{{
        {"", "", ""},
        {"english", "en", "EN"},
        {"português", "pt", "PT"},
        {"русский", "ru", "RU"},
        {"Română", "ro", "RO"},
        {"Deutsche", "rm", "RM"},
        {"italiano", "it", "IT"},
        {"日本語", "jb", "JP"},
        {"français", "fr", "FR"},
        {"中文", "ch", "CH"},
        {"العربية", "ar", "AR"},
        {"Indonesian", "in", "IN"},
        {"Español", "sp", "SP"},
        {"हिंदी", "hi", "HI"},
        {"Nederlands", "ne", "NE"},
        {"한국어", "ko", "KO"},
        {"čeština", "cz", "CZ"},
        {"Polskie", "po", "PO"},
        {"svenska", "sv", "SV"},
        {"dansk", "da", "DA"},
        {"עִברִית", "he", "HE"},
        {"Türk", "tr", "TR"},
        {"Tiếng Việt", "vi", "VI"},
        {"eesti", "ea", "EA"},
        {"Pilipino", "fp", "FP"},
        {"Ελληνικά", "gk", "GK"},
        {"Kurdî", "kh", "KH"},
        {"Latvijas", "la", "LA"},
        {"Malay", "my", "MY"},
        {"فارسی", "pn", "PN"},
        {"Српски", "sa", "SA"},
        {"slovenský", "sk", "SK"},
        {"ไทย", "ti", "TI"},
        {"український", "un", "UN"},
    }};
    return table;
}

}  // namespace shell
