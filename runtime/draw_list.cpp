#include "runtime/draw_list.h"

#include "runtime/element.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace rt {

namespace {
void visit(const Element& e, const Transform& parent, double parentAlpha, const std::optional<Glow>& parentGlow,
           const Library& library, std::vector<DrawCommand>& out) {
    if (!e.visible()) return;
    double alpha = parentAlpha * e.alpha();
    if (alpha <= 0) return;
    Transform t = parent.then(e.localTransform());
    const std::optional<Glow>& glow = e.glow() ? e.glow() : parentGlow;
    const StateDef& state = e.symbol().states[static_cast<std::size_t>(e.state() - 1)];
    if (!state.art.empty()) {
        if (const ArtDef* art = library.art(state.art)) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Art;
            c.dest = t.apply(Rect{state.artAt.x, state.artAt.y, art->width, art->height});
            c.alpha = alpha;
            c.glow = glow;
            c.art = art;
            out.push_back(c);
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
        out.push_back(c);
    }
    for (const auto& child : e.children()) visit(*child, t, alpha, glow, library, out);
}
}  // namespace

void buildDrawList(Stage& stage, DrawList& out) {
    out.commands.clear();
    out.revision = stage.revision();
    visit(stage.root(), Transform{}, 1.0, std::nullopt, stage.library(), out.commands);
}

}  // namespace rt
