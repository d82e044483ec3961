#include "platform/web/shown_commands.h"

#include <algorithm>

#include "runtime/stage.h"

namespace platform {

namespace {
// A sliver left uncovered narrower than this many stage units does not count: pictures land
// on whole device pixels, and a tenth of a unit is at most a third of a pixel on the
// densest screens (a room's view placed at x 0.05 covers the stage's first pixel).
constexpr double kSliver = 0.1;

// What a command paints, with the reach of its glow.
rt::Rect reachOf(const rt::DrawCommand& c) {
    double x = c.glow ? 2 * c.glow->blurX : 0, y = c.glow ? 2 * c.glow->blurY : 0;
    return {c.dest.x - x, c.dest.y - y, c.dest.w + 2 * x, c.dest.h + 2 * y};
}

rt::Rect common(const rt::Rect& a, const rt::Rect& b) {
    double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
}
}  // namespace

bool coveredBy(const rt::Rect& area, const std::vector<rt::Rect>& covers, std::size_t from) {
    if (area.w <= kSliver || area.h <= kSliver) return true;
    for (std::size_t i = from; i < covers.size(); ++i) {
        rt::Rect both = common(area, covers[i]);
        if (both.w <= kSliver || both.h <= kSliver) continue;
        double left = both.x, top = both.y, right = both.right(), bottom = both.bottom();
        // The parts of `area` around this cover: above, below, left and right of it.
        const rt::Rect rest[] = {{area.x, area.y, area.w, top - area.y},
                                 {area.x, bottom, area.w, area.bottom() - bottom},
                                 {area.x, top, left - area.x, bottom - top},
                                 {right, top, area.right() - right, bottom - top}};
        for (const rt::Rect& part : rest)
            if (!coveredBy(part, covers, i + 1)) return false;
        return true;
    }
    return false;
}

std::vector<bool> shownCommands(const rt::DrawList& list, const std::function<bool(const rt::DrawCommand&)>& opaque) {
    // A handful of covers catch the large backgrounds; more would only cost time.
    constexpr std::size_t kMostCovers = 8;
    const rt::Rect stage{0, 0, rt::Stage::kWidth, rt::Stage::kHeight};
    std::vector<bool> shown(list.commands.size(), false);
    std::vector<rt::Rect> covers;
    for (std::size_t i = list.commands.size(); i-- > 0;) {
        const rt::DrawCommand& c = list.commands[i];
        rt::Rect reach = reachOf(c);
        if (!reach.overlaps(stage)) continue;
        rt::Rect seen = common(reach, stage);
        if (coveredBy(seen, covers)) continue;
        shown[i] = true;
        if (c.kind == rt::DrawCommand::Kind::Art && c.alpha >= 1 && covers.size() < kMostCovers && opaque(c))
            covers.push_back(common(c.dest, stage));
    }
    return shown;
}

}  // namespace platform
