/*
 * Numbers the library's pictures for the page, then replays the stage's draw list as bridge calls
 * between a frame's begin and end. addPictures() has to come first, since paint() skips art that
 * has no number.
 */
#include "platform/web/canvas_painter.h"

#include "platform/web/js_bridge.h"

namespace platform {

namespace {
int alignCode(const std::string& align) {
    if (align == "left") return 0;
    if (align == "right") return 2;
    return 1;
}
}  // namespace

void CanvasPainter::addPictures(const rt::Library& library, const std::string& folder) {
    for (const auto& [id, art] : library.arts()) {
        int index = static_cast<int>(ids_.size());
        // The key is the picture's address, matched against the pointer in each draw command, so
        // the library must stay in place while it is being painted.
        ids_[&art] = index;
        js_art_add(index, (folder + "/" + art.file).c_str());
    }
}

bool CanvasPainter::paintIfChanged(rt::Stage& stage) {
    bool stale = js_repaint_wanted() != 0;
    if (stage.revision() == painted_ && !stale) return false;
    paint(stage);
    return true;
}

void CanvasPainter::paint(rt::Stage& stage) {
    rt::buildDrawList(stage, list_);
    // This is the revision that paintIfChanged() compares with the stage's next time.
    painted_ = list_.revision;
    ++frames_;
    js_frame_begin(stage.language().c_str());
    for (const auto& c : list_.commands) {
        const rt::Glow glow = c.glow.value_or(rt::Glow{});
        int hasGlow = c.glow ? 1 : 0;
        if (c.kind == rt::DrawCommand::Kind::Art) {
            auto it = ids_.find(c.art);
            if (it == ids_.end()) continue;
            js_draw_art(it->second, c.dest.x, c.dest.y, c.dest.w, c.dest.h, c.alpha, c.brighten, hasGlow, glow.colour,
                        glow.alpha, glow.blurX, glow.blurY, glow.strength);
        } else {
            // The box may be stretched unevenly; the text follows the horizontal stretch.
            double widthScale = c.style->h > 0 && c.style->w > 0 && c.scale > 0 ? (c.dest.w / c.style->w) / c.scale : 1;
            // widthScale is the horizontal stretch beyond c.scale: a style 200 wide drawn 300 wide
            // at scale 1.2 gives 1.5 / 1.2 = 1.25.
            js_draw_text(c.text->c_str(), c.dest.x, c.dest.y, c.dest.w, c.dest.h, c.size, widthScale, c.colour, c.alpha,
                         c.brighten, alignCode(c.style->align), c.style->bold ? 1 : 0, hasGlow, glow.colour, glow.alpha,
                         glow.blurX, glow.blurY, glow.strength);
        }
    }
    js_frame_end();
}

}  // namespace platform
