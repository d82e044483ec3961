#include "runtime/quoted.h"

namespace rt {

std::string quotedExcerpt(std::string_view text, std::size_t most) {
    if (text.size() <= most) return "\"" + std::string(text) + "\"";
    std::size_t cut = most;
    // Back off continuation bytes (10xxxxxx) so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace rt
