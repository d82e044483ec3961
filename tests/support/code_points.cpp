/*
 * Decodes UTF-8 one sequence at a time and refuses malformed, overlong, surrogate and out-of-range
 * values. An error uses up a single byte, so decoding resumes at the very next one and a broken
 * sequence can give several U+FFFD.
 */
#include "tests/support/code_points.h"

namespace testing_support {

std::vector<char32_t> codePoints(const std::string& utf8, bool* valid) {
    std::vector<char32_t> out;
    if (valid) *valid = true;
    auto bad = [&] {
        out.push_back(0xFFFD);
        if (valid) *valid = false;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        // The sequence's last byte must exist; the added 1 keeps a single-byte character from ever
        // failing here.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size() + (extra == 0 ? 1 : 0)) {
            bad();
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by `extra`, this catches overlong forms: C0 80 decodes to 0, below 0x80.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            bad();
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace testing_support
