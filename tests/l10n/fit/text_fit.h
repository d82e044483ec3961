#pragma once
// How a text sits in its box when the desktop renderer draws it: the renderer's own layout
// (line breaks at the box width, shrinking to fit) and the painter's own account of where
// the glyphs' ink ends up (it moves a block into the box when it can), so that anything the
// box cuts off shows.
#include <string>

#include "platform/sdl/font_cache.h"
#include "platform/sdl/font_table.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/text_painter.h"
#include "runtime/symbol.h"

namespace l10n_tests {

struct TextFit {
    native::TextLayout layout;  // as the renderer lays it out in the box
    int authoredPixels = 0;     // the field's size at this scale
    int boxWidth = 0, boxHeight = 0;
    int naturalWidth = 0;       // the text on one line at its authored size
    native::TextInk ink;        // as painted, in box pixels

    int widestLine() const;
    bool inkInsideBox() const;
};

// `pixelScale`: output pixels per stage unit (1 for a 1200 x 700 window).
TextFit measureFit(native::FontCache& fonts, const native::FontTable& table, const std::string& text,
                   const std::string& language, const rt::TextStyle& box, double pixelScale);

}  // namespace l10n_tests
