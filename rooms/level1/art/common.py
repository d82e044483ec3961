"""Helpers every part of room 1's art uses: touch areas, pick-ups, pictures drawn in a
scaled group, the paints of the room's materials (toy wood, lacquer, brass, glass)."""
from kit import depth, lift, texture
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


# --- how a thing to take stands out, and the mark it leaves once taken (kit.lift) ----------------------
LIFT = lift.LIFT     # how far a thing to take in a close-up panel stands up from the cloth
silhouette_filter = lift.silhouette_filter
lifted = lift.lifted
taken_mark = lift.taken_mark
