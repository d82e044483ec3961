/*
 * Measures a text in its box and again on a practically endless canvas, then paints the boxed
 * layout, because the extent of the ink comes from the painter and not from the layout.
 */
#include "fit/text_fit.h"

#include <algorithm>
#include <cmath>

namespace l10n_tests {

int TextFit::widestLine() const {
    int widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    return widest;
}

bool TextFit::inkInsideBox() const { return ink.insideBox(boxWidth, boxHeight); }

TextFit measureFit(native::FontCache& fonts, const native::FontTable& table, const std::string& text,
                   const std::string& language, const rt::TextStyle& box, double pixelScale) {
    // The request the renderer makes for a text field (platform/sdl/draw_list_renderer.cpp).
    TextFit fit;
    fit.boxWidth = static_cast<int>(std::lround(box.w * pixelScale));
    fit.boxHeight = static_cast<int>(std::lround(box.h * pixelScale));
    // Layout gets the unrounded size while authoredPixels keeps the rounded one: size 15 at scale
    // 1.5 is laid out at 22.5 and recorded as 23.
    double pixels = box.size * pixelScale;
    fit.authoredPixels = static_cast<int>(std::lround(pixels));
    fit.layout = native::layoutText(fonts, table, native::TextRequest{text, language, pixels, box.bold, fit.boxWidth, fit.boxHeight});
    // Limits of 1,048,576 pixels keep ordinary text from wrapping or shrinking; the maximum over
    // the lines still covers a text with line breaks of its own.
    native::TextLayout oneLine =
        native::layoutText(fonts, table, native::TextRequest{text, language, pixels, box.bold, 1 << 20, 1 << 20});
    for (const auto& line : oneLine.lines) fit.naturalWidth = std::max(fit.naturalWidth, line.width);
    native::PaintedText painted =
        native::paintTextInBox(fonts, fit.layout, native::alignFrom(box.align), 0xFFFFFF, fit.boxWidth, fit.boxHeight);
    fit.ink = painted.ink;
    if (painted.surface) SDL_FreeSurface(painted.surface);
    return fit;
}

}  // namespace l10n_tests
