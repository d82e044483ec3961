/*
 * Flattens the element tree into draw commands by one depth-first walk from the root. Transform,
 * alpha, glow and brightening are handed down from parent to child, and each element emits its own
 * art, then its text, before its children, so later commands paint on top. The commands point into
 * the elements, symbols and library, so the list must be rebuilt after those change.
 */
#include "runtime/draw_list.h"

#include <algorithm>

#include "runtime/element.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace rt {

double PressLook::scaleFor(const Rect& stageBounds) {
    // The longer side decides: at 200 units 16 / 200 is 0.08, so the 0.06 cap gives 0.94; at 800
    // it is 0.02, giving 0.98.
    double size = std::max(stageBounds.w, stageBounds.h);
    if (size <= 0) return 1;
    return 1 - std::min(kMaxShrink, kMaxShrinkUnits / size);
}

namespace {

// What lies wholly off the stage is not drawn (parked panels, the level strip's far tiles); a
// margin keeps glows that reach onto the stage.
constexpr double kGlowMargin = 40;
const Rect kSeen{-kGlowMargin, -kGlowMargin, Stage::kWidth + 2 * kGlowMargin, Stage::kHeight + 2 * kGlowMargin};

struct Visit {
    const Library& library;
    const Element* held;
    std::vector<DrawCommand>& out;
};

void visit(const Element& e, const Transform& parent, double parentAlpha, const std::optional<Glow>& parentGlow,
           double parentBrighten, const Visit& v) {
    if (!e.visible()) return;
    double alpha = parentAlpha * e.alpha();
    // Child alphas are multiplied in, so nothing below could show either.
    if (alpha <= 0) return;
    Transform t = parent.then(e.localTransform());
    double brighten = parentBrighten;
    if (&e == v.held) {
        Rect bounds = t.apply(e.contentBounds());
        double s = PressLook::scaleFor(bounds);
        Point c = bounds.centre();
        // Scales about c: x becomes s * x + c.x - s * c.x, which leaves c.x where it was. Children
        // inherit it through t.
        t = Transform{s, s, c.x - s * c.x, c.y - s * c.y}.then(t);
        brighten = PressLook::kBrighten;
    }
    const std::optional<Glow>& glow = e.glow() ? e.glow() : parentGlow;
    const StateDef& state = e.symbol().states[static_cast<std::size_t>(e.state() - 1)];
    if (!state.art.empty()) {
        if (const ArtDef* art = v.library.art(state.art)) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Art;
            c.dest = t.apply(Rect{state.artAt.x, state.artAt.y, art->width, art->height});
            c.alpha = alpha;
            c.glow = glow;
            c.art = art;
            c.brighten = brighten;
            // Only this command is dropped; the children are still visited, as they may reach the
            // stage.
            if (c.dest.overlaps(kSeen)) v.out.push_back(c);
        }
    }
    if (e.isText() && !e.text().empty()) {
        const TextStyle& style = *e.symbol().text;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.dest = t.apply(Rect{0, 0, style.w, style.h});
        c.alpha = alpha;
        c.glow = glow;
        c.text = &e.text();
        c.style = &style;
        c.colour = e.textColour().value_or(style.colour);
        c.scale = t.sy;
        c.size = e.textSize().value_or(style.size) * t.sy;
        c.brighten = brighten;
        if (c.dest.overlaps(kSeen)) v.out.push_back(c);
    }
    for (const auto& child : e.children()) visit(*child, t, alpha, glow, brighten, v);
}
}  // namespace

void buildDrawList(Stage& stage, DrawList& out) {
    out.commands.clear();
    out.revision = stage.revision();
    Visit v{stage.library(), stage.input().held(), out.commands};
    visit(stage.root(), Transform{}, 1.0, std::nullopt, 0.0, v);
}

}  // namespace rt
