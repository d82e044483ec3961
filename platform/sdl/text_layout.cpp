/*
 * Turns a text request into positioned runs of glyphs. layoutText gathers the faces and tries
 * sizes from large to small; for each, layoutAt splits the text into paragraphs, finds break
 * points and fills lines greedily, and Shaper::line orders, splits and measures each candidate
 * line. Text is handled as UTF-16 because ICU's indices count UTF-16 units, and goes back to UTF-8
 * for SDL_ttf. The fits flag carries the verdict of one size back to the loop that shrinks.
 */
#include "platform/sdl/text_layout.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace native {

namespace {

// Converts in two calls: the first has no room and only reports the length, the second fills the
// string. Malformed bytes become U+FFFD.
std::u16string toUtf16(const std::string& s) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(nullptr, 0, &length, s.data(), static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &status);
    std::u16string out(static_cast<std::size_t>(length), u'\0');
    // The first call leaves a buffer overflow error in status, and ICU functions do nothing when
    // handed a failed status, so it must be reset.
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), length, nullptr, s.data(), static_cast<int32_t>(s.size()),
                         0xFFFD, nullptr, &status);
    return out;
}

// Measures first and converts second, with the same status reset between the calls as in toUtf16.
std::string toUtf8(const char16_t* s, int32_t n) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, reinterpret_cast<const UChar*>(s), n, &status);
    std::string out(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), length, nullptr, reinterpret_cast<const UChar*>(s), n, &status);
    return out;
}

// Characters that belong to their neighbour's font when it has them.
bool followsNeighbour(UChar32 c) {
    // Spaces, marks and format characters seldom need a face of their own. Keeping them with the
    // text before them avoids cutting a run between a letter and its accent, which would stop the
    // two from being shaped together.
    int8_t type = u_charType(c);
    return u_isUWhiteSpace(c) || type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK ||
           type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR;
}

struct Shaper {
    FontCache& fonts;
    const LanguageFonts& language;
    int pixels;
    bool bold;

    const FontFile& file(const FontFace& face) const { return bold ? face.bold : face.regular; }

    // Index of the face that draws each UTF-16 unit of s.
    std::vector<int> faceOf(const std::u16string& s) const {
        // Works by whole characters: the previous face for a follower that it covers, else the
        // first face in list order with the glyph, else face 0.
        std::vector<int> out(s.size(), 0);
        int previous = -1;
        for (int32_t i = 0; i < static_cast<int32_t>(s.size());) {
            int32_t start = i;
            UChar32 c;
            U16_NEXT(s.data(), i, static_cast<int32_t>(s.size()), c);
            int chosen = -1;
            if (previous >= 0 && followsNeighbour(c) && fonts.hasGlyph(file(language.faces[previous]), c)) chosen = previous;
            for (int f = 0; chosen < 0 && f < static_cast<int>(language.faces.size()); ++f)
                if (fonts.hasGlyph(file(language.faces[f]), c)) chosen = f;
            if (chosen < 0) chosen = 0;
            // Both halves of a surrogate pair get the same face, so a later split by face cannot
            // cut a character in two.
            for (int32_t k = start; k < i; ++k) out[static_cast<std::size_t>(k)] = chosen;
            previous = chosen;
        }
        return out;
    }

    // The first character with a script of its own decides for the run: "12 abc" is Latn, as
    // digits and spaces are common to all scripts. A run with no such character gives Zyyy.
    static std::string scriptOf(const char16_t* s, int32_t n) {
        for (int32_t i = 0; i < n;) {
            UChar32 c;
            U16_NEXT(s, i, n, c);
            UErrorCode status = U_ZERO_ERROR;
            UScriptCode code = uscript_getScript(c, &status);
            if (U_SUCCESS(status) && code != USCRIPT_COMMON && code != USCRIPT_INHERITED) return uscript_getShortName(code);
        }
        return "Zyyy";
    }

    // Prepares the font just as the painter does before drawing, so that the measured width
    // matches the drawn one.
    int measure(const TextRun& run) const {
        TTF_Font* font = fonts.get(run.font, pixels);
        prepareFont(font, run);
        int w = 0, h = 0;
        if (!run.utf8.empty()) TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h);
        return w;
    }

    // One line of text (no line breaks inside) in visual order.
    TextLine line(const std::u16string& s) const {
        TextLine out;
        if (s.empty()) return out;
        // Faces are chosen over the whole line before it is cut by direction, so a follower can
        // take its face from the text before it even across a change of direction.
        std::vector<int> faces = faceOf(s);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(static_cast<int32_t>(s.size()), 0, &status), ubidi_close);
        ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(s.data()), static_cast<int32_t>(s.size()),
                      language.rightToLeft ? UBIDI_RTL : UBIDI_LTR, nullptr, &status);
        int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
        // If ICU fails, the line comes back with no runs and width 0.
        if (U_FAILURE(status)) count = 0;
        int x = 0;
        for (int32_t r = 0; r < count; ++r) {
            int32_t start = 0, length = 0;
            bool rtl = ubidi_getVisualRun(bidi.get(), r, &start, &length) == UBIDI_RTL;
            // Split the directional run where the font changes (logical order), then
            // place the pieces in visual order.
            std::vector<TextRun> pieces;
            for (int32_t i = start; i < start + length;) {
                int32_t j = i;
                int face = faces[static_cast<std::size_t>(i)];
                while (j < start + length && faces[static_cast<std::size_t>(j)] == face) ++j;
                TextRun run;
                run.utf8 = toUtf8(s.data() + i, j - i);
                run.font = file(language.faces[static_cast<std::size_t>(face)]);
                run.rightToLeft = rtl;
                run.script = scriptOf(s.data() + i, j - i);
                pieces.push_back(std::move(run));
                i = j;
            }
            // In a right-to-left run the piece that comes first logically stands furthest right:
            // pieces A then B, 30 and 20 wide, give B at x = 0 and A at x = 20. Only the order of
            // pieces is turned; the text inside each stays logical.
            if (rtl) std::reverse(pieces.begin(), pieces.end());
            for (auto& p : pieces) {
                p.width = measure(p);
                p.x = x;
                x += p.width;
                out.runs.push_back(std::move(p));
            }
        }
        out.width = x;
        return out;
    }
};

// Spaces at a line's end take no part in its width, so a space at the break cannot push a word to
// the next line or shift centred text.
std::u16string trimEnd(std::u16string s) {
    while (!s.empty() && u_isUWhiteSpace(s.back())) s.pop_back();
    return s;
}

// The result has at least one paragraph, and a break at the very end adds an empty one. For CR LF
// the CR is skipped and the LF breaks, so "a\r\nb" gives two paragraphs, not three.
std::vector<std::u16string> paragraphs(const std::u16string& text) {
    std::vector<std::u16string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        if (c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

TextLayout layoutAt(FontCache& fonts, const LanguageFonts& language, const TextRequest& request, int pixels) {
    Shaper shaper{fonts, language, pixels, request.bold};
    TextLayout layout;
    layout.pixels = pixels;
    // Line height and ascent come from the first face for all lines, even those drawn with another
    // face, so the spacing is even.
    TTF_Font* first = fonts.get(shaper.file(language.faces.front()), pixels);
    layout.lineHeight = TTF_FontLineSkip(first);
    layout.ascent = TTF_FontAscent(first);

    std::u16string text = toUtf16(request.text);
    for (const auto& paragraph : paragraphs(text)) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> breaks(
            ubrk_open(UBRK_LINE, language.locale.c_str(), reinterpret_cast<const UChar*>(paragraph.data()),
                      static_cast<int32_t>(paragraph.size()), &status),
            ubrk_close);
        // An empty paragraph still adds a line without runs, which keeps its blank space in the
        // block.
        if (U_FAILURE(status) || paragraph.empty()) {
            layout.lines.push_back(shaper.line(trimEnd(paragraph)));
            continue;
        }
        // lineStart is where the current line begins, lastFit the last break accepted for it, and
        // fitted the line up to there. With a box of 100 and "aa bb cc", breaks come at 3, 6 and
        // 8: "aa" at 40 and "aa bb" at 90 fit, the whole at 140 does not, so "aa bb" is stored and
        // "cc" starts the next line at 6.
        int32_t lineStart = 0, lastFit = -1;
        TextLine fitted;
        for (int32_t at = ubrk_following(breaks.get(), 0); at != UBRK_DONE; at = ubrk_next(breaks.get())) {
            TextLine candidate = shaper.line(trimEnd(paragraph.substr(static_cast<std::size_t>(lineStart),
                                                                      static_cast<std::size_t>(at - lineStart))));
            // The first piece of a paragraph is accepted even when too wide, since there is no
            // earlier break to fall back on.
            if (candidate.width <= request.boxWidth || lastFit < 0) {
                if (candidate.width > request.boxWidth) layout.fits = false;  // one piece wider than the box
                fitted = std::move(candidate);
                lastFit = at;
                continue;
            }
            layout.lines.push_back(std::move(fitted));
            lineStart = lastFit;
            // The piece that did not fit is shaped again by itself, as its faces, order and width
            // can differ from those it had within the longer line.
            fitted = shaper.line(trimEnd(paragraph.substr(static_cast<std::size_t>(lineStart),
                                                          static_cast<std::size_t>(at - lineStart))));
            // A piece alone on its new line may still be too wide; it is kept whole, and the flag
            // asks for a smaller size.
            if (fitted.width > request.boxWidth) layout.fits = false;
            lastFit = at;
        }
        // The last line is still pending when the breaks run out.
        layout.lines.push_back(std::move(fitted));
    }
    int lines = static_cast<int>(layout.lines.size());
    // A single line is not judged by height, and a block may overrun the box by 15 percent: in a
    // box 100 high, three lines of 38 (114) pass and three of 39 (117) do not.
    if (lines > 1 && lines * layout.lineHeight > request.boxHeight * 1.15) layout.fits = false;
    return layout;
}

}  // namespace

int fontAscent(FontCache& fonts, const TextRun& run, int pixels) { return TTF_FontAscent(fonts.get(run.font, pixels)); }

// These settings stay on the font, and runs can share one, so this must be called before each
// measuring or drawing of a run. Zyyy names no real script to shape by, so Latn stands in for it.
void prepareFont(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script == "Zyyy" ? "Latn" : run.script.c_str());
}

TextLayout layoutText(FontCache& fonts, const FontTable& table, const TextRequest& request) {
    LanguageFonts language = table.forLanguage(request.language);
    // Fallback faces go after the language's own, so they are used only for characters those lack.
    // A face already listed by name is not added twice.
    for (const FontFace& face : table.fallback())
        if (std::none_of(language.faces.begin(), language.faces.end(), [&](const FontFace& f) { return f.name == face.name; }))
            language.faces.push_back(face);
    int full = std::max(1, static_cast<int>(std::lround(request.pixels)));
    int smallest = std::max(1, full / 2);
    TextLayout layout = layoutAt(fonts, language, request, full);
    // Each round cuts the size by a tenth, rounded down, so it loses at least one pixel and the
    // loop must end. From 24 the sizes are 21, 18, 16, 14 and 12. The layout at the smallest size
    // is returned even if it still does not fit.
    for (int pixels = full; !layout.fits && pixels > smallest;) {
        pixels = std::max(smallest, static_cast<int>(pixels * 0.9));
        layout = layoutAt(fonts, language, request, pixels);
    }
    return layout;
}

}  // namespace native
