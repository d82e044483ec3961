"""Helpers every part of room 1's art uses: touch areas, pick-ups, pictures drawn in a
scaled group, the paints of the room's materials (toy wood, lacquer, brass, glass)."""
from kit import depth, texture
from kit.registry import centred, hit_child, symbol
from kit.svg import darken, lighten

import palette as P

INK = P.INK


def hit(name, w, h, x=0, y=0, **extra):
    """A child that only takes touches: a w x h rectangle centred at x, y."""
    return hit_child("Level1", name, w, h, x, y, **extra)


def hit_rect(name, x1, y1, x2, y2, **extra):
    """A touch area given by its corners."""
    return hit(name, int(round(x2 - x1)), int(round(y2 - y1)), (x1 + x2) / 2.0, (y1 + y2) / 2.0, **extra)


def group(svg, x, y, s, draw, *args, **kwargs):
    """draw(svg, ...) in units moved to (x, y) and scaled by s."""
    svg.begin("translate(%s,%s) scale(%s)" % (round(x, 3), round(y, 3), round(s, 4)))
    draw(svg, *args, **kwargs)
    svg.end()


def scaled_art(name, w, h, draw, scale, *args, **kwargs):
    """A centred picture of w x h whose drawing (in its own units) is scaled by `scale`."""
    def wrapped(svg):
        svg.begin("scale(%s)" % round(scale, 4))
        draw(svg, *args, **kwargs)
        svg.end()
    return centred(name, w, h, wrapped)


def picture_symbol(name, art_at, **extra):
    art, at = art_at
    d = {"art": art, "at": at}
    d.update(extra)
    return symbol(name, d)


def child(name, sym, x=0, y=0, **extra):
    d = {"name": name, "symbol": sym, "x": round(x, 2), "y": round(y, 2)}
    d.update(extra)
    return d


# --- materials -----------------------------------------------------------------------------
def paint(svg, c, a=0.2, b=0.2, direction="diag"):
    """A painted surface lit from the top left."""
    return svg.grad(lighten(c, a), darken(c, b), direction)


def wood(svg, c=P.WOOD, a=0.18, b=0.18, direction="diag"):
    return svg.grad(lighten(c, a), darken(c, b), direction)


def grain(svg, x, y, w, h, c=P.WOOD, seed=1, vertical=False, opacity=0.22, rx=0):
    texture.lay(svg, x, y, w, h, texture.grain(svg, darken(c, 0.55), opacity, w=240, h=34, seed=seed, vertical=vertical), rx=rx)


def board(svg, x, y, w, h, c=P.WOOD, sw=2, rx=3, seed=1, vertical=False, opacity=0.22):
    """A painted or natural wooden board with grain, lit from the top left."""
    svg.rect(x, y, w, h, wood(svg, c), darken(c, 0.55), sw, rx=rx)
    grain(svg, x, y, w, h, c, seed, vertical, opacity, rx)
    svg.rect(x + sw, y + sw, w - 2 * sw, min(6, h * 0.2), "#ffffff", None, rx=rx, opacity=0.22)


def brass(svg, a=0.5, b=0.3):
    return svg.grad(lighten(P.BRASS, a), darken(P.BRASS, b))


def knob(svg, cx, cy, r, c=P.BRASS):
    depth.contact_shadow(svg, cx + r * 0.3, cy + r * 0.4, r * 1.2, r * 1.05, 0.4)
    svg.circle(cx, cy, r, svg.radial(lighten(c, 0.55), darken(c, 0.3)), darken(c, 0.6), max(1, r * 0.14))
    depth.glint(svg, cx - r * 0.35, cy - r * 0.38, r * 0.38, 0.85)


def sheen(svg, x, y, w, h, rx=0, opacity=0.35):
    """The gloss along the lit top of lacquered toy paint."""
    depth.highlight(svg, x, y, w, h, opacity, rx=rx)


# --- how a thing to take stands out, and the mark it leaves once taken ----------------------------------
def silhouette_filter(svg, colour, opacity, grow=0.0, blur=0.0, ring=False):
    """A filter that paints the shape of what it is applied to in one colour: grown by `grow`
    units, softened by `blur`; ring: only the rim `grow` units wide around the shape."""
    key = ("silhouette", colour, opacity, grow, blur, ring)
    if not hasattr(svg, "filter_defs"):
        svg.filter_defs = {}
    if key not in svg.filter_defs:
        ident = svg._id("f")
        parts = ['<filter id="%s" x="-25%%" y="-25%%" width="150%%" height="150%%">' % ident]
        shape = "SourceAlpha"
        if grow:
            parts.append('<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="grown"/>' % grow)
            shape = "grown"
        if ring:
            parts.append('<feComposite in="grown" in2="SourceAlpha" operator="out" result="rim"/>')
            shape = "rim"
        if blur:
            parts.append('<feGaussianBlur in="%s" stdDeviation="%s" result="soft"/>' % (shape, blur))
            shape = "soft"
        parts.append('<feFlood flood-color="%s" flood-opacity="%s" result="paint"/>' % (colour, opacity))
        parts.append('<feComposite in="paint" in2="%s" operator="in"/></filter>' % shape)
        svg.defs.append("".join(parts))
        svg.filter_defs[key] = ident
    return "url(#%s)" % svg.filter_defs[key]


LIFT = 8    # how far a thing to take in a close-up panel stands up from the cloth, in picture units


def lifted(svg, draw):
    """draw(svg) as a thing to take: lifted off the cloth over its own soft shadow, ringed by
    a white halo, so that it reads as something to pick up."""
    svg.begin("translate(0,%s)" % (LIFT + 6), filter=silhouette_filter(svg, "#1d3550", 0.4, 2, 8))
    draw(svg)
    svg.end()
    svg.begin("translate(0,%s)" % -LIFT, filter=silhouette_filter(svg, "#fff4b8", 0.95, 6, 2.5))
    draw(svg)
    svg.end()
    svg.begin("translate(0,%s)" % -LIFT)
    draw(svg)
    svg.end()


def taken_mark(svg, draw):
    """Where a thing was taken from a panel: its outline, faint, on the cloth it lay on."""
    svg.begin(filter=silhouette_filter(svg, "#1d3550", 0.12, 1, 1.5))
    draw(svg)
    svg.end()
    svg.begin(filter=silhouette_filter(svg, "#ffffff", 0.75, 3, 0, ring=True))
    draw(svg)
    svg.end()
