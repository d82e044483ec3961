#pragma once
// Paints the stage's draw list on the page's canvas, and only when the display changed
// (or the canvas asks for it: a picture finished decoding, the window was resized).
#include <map>
#include <string>

#include "runtime/draw_list.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace platform {

class CanvasPainter {
public:
    // Tells the page where every picture's SVG file is (`folder` holds art/).
    void addPictures(const rt::Library& library, const std::string& folder);
    // Paints when something changed since the last paint; answers whether it painted.
    bool paintIfChanged(rt::Stage& stage);
    uint64_t paintedFrames() const { return frames_; }
    std::size_t lastCommandCount() const { return list_.commands.size(); }

private:
    void paint(rt::Stage& stage);

    std::map<const rt::ArtDef*, int> ids_;
    rt::DrawList list_;
    uint64_t painted_ = 0;  // the stage revision last painted
    uint64_t frames_ = 0;
};

}  // namespace platform
