#pragma once
// Paints the stage's draw list on the page's canvas, and only when the display changed
// (or the canvas asks for it: a picture finished decoding, the window was resized).
// A frame whose pictures are still being decoded is held back for a moment, so that the
// canvas keeps the last whole picture instead of showing a screen piece by piece.
#include <map>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace platform {

class CanvasPainter {
public:
    // Tells the page where every picture's SVG file is (`folder` holds art/).
    void addPictures(const rt::Library& library, const std::string& folder);
    // The longest a frame is held back for pictures still being decoded.
    static constexpr double kLongestHoldMs = 150;

    // Paints when something changed since the last paint (wall time `nowMs`); answers
    // whether it painted.
    bool paintIfChanged(rt::Stage& stage, double nowMs);
    uint64_t paintedFrames() const { return frames_; }
    std::size_t lastCommandCount() const { return list_.commands.size(); }

private:
    // Asks the page for every picture of the list; answers whether all of them can be drawn.
    bool preparePictures();
    void paint(rt::Stage& stage, bool complete);
    int pictureId(const rt::DrawCommand& c) const;  // -1 for text or an unknown picture

    std::map<const rt::ArtDef*, int> ids_;
    rt::DrawList list_;
    std::vector<bool> shown_;  // of list_'s commands: those that show (shown_commands.h)
    uint64_t painted_ = 0;  // the stage revision last painted
    uint64_t frames_ = 0;
    double holdingSince_ = -1;  // wall time a frame was first held back (-1: none is)
};

}  // namespace platform
