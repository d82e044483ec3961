#include "platform/web/canvas_painter.h"

#include "platform/web/js_bridge.h"
#include "platform/web/shown_commands.h"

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
        ids_[&art] = index;
        js_art_add(index, (folder + "/" + art.file).c_str());
    }
}

bool CanvasPainter::paintIfChanged(rt::Stage& stage, double nowMs) {
    bool stale = js_repaint_wanted() != 0;
    if (stage.revision() == painted_ && !stale && holdingSince_ < 0) return false;
    rt::buildDrawList(stage, list_);
    bool complete = preparePictures();
    if (!complete) {
        if (holdingSince_ < 0) holdingSince_ = nowMs;
        if (nowMs - holdingSince_ < kLongestHoldMs) {
            js_frame_held_back();
            return false;
        }
    }
    holdingSince_ = -1;
    paint(stage, complete);
    return true;
}

int CanvasPainter::pictureId(const rt::DrawCommand& c) const {
    auto it = c.kind == rt::DrawCommand::Kind::Art ? ids_.find(c.art) : ids_.end();
    return it == ids_.end() ? -1 : it->second;
}

bool CanvasPainter::preparePictures() {
    js_frame_prepare();
    shown_ = shownCommands(list_, [this](const rt::DrawCommand& c) {
        int id = pictureId(c);
        return id >= 0 && js_art_opaque(id) != 0;
    });
    bool all = true;
    for (std::size_t i = 0; i < list_.commands.size(); ++i) {
        const rt::DrawCommand& c = list_.commands[i];
        int id = pictureId(c);
        if (shown_[i] && id >= 0 && !js_art_prepare(id, c.dest.x, c.dest.y, c.dest.w, c.dest.h)) all = false;
    }
    return all;
}

void CanvasPainter::paint(rt::Stage& stage, bool complete) {
    painted_ = list_.revision;
    ++frames_;
    js_frame_begin(stage.language().c_str(), complete ? 1 : 0);
    for (std::size_t i = 0; i < list_.commands.size(); ++i) {
        const rt::DrawCommand& c = list_.commands[i];
        if (!shown_[i]) continue;
        const rt::Glow glow = c.glow.value_or(rt::Glow{});
        int hasGlow = c.glow ? 1 : 0;
        if (c.kind == rt::DrawCommand::Kind::Art) {
            int id = pictureId(c);
            if (id < 0) continue;
            js_draw_art(id, c.dest.x, c.dest.y, c.dest.w, c.dest.h, c.alpha, c.brighten, hasGlow, glow.colour,
                        glow.alpha, glow.blurX, glow.blurY, glow.strength);
        } else {
            // The box may be stretched unevenly; the text follows the horizontal stretch.
            double widthScale = c.style->h > 0 && c.style->w > 0 && c.scale > 0 ? (c.dest.w / c.style->w) / c.scale : 1;
            js_draw_text(c.text->c_str(), c.dest.x, c.dest.y, c.dest.w, c.dest.h, c.size, widthScale, c.colour, c.alpha,
                         c.brighten, alignCode(c.style->align), c.style->bold ? 1 : 0, hasGlow, glow.colour, glow.alpha,
                         glow.blurX, glow.blurY, glow.strength);
        }
    }
    js_frame_end();
}

}  // namespace platform
