"""Helpers every part of room 3's art uses: touch areas, pick-ups, pictures drawn in a
scaled group, and the colours of shared materials."""
from kit import depth, texture
from kit.registry import centred, hit_child, symbol
from kit.svg import darken, lighten

import objects
import palette as P

INK = P.INK


def hit(name, w, h, x=0, y=0, **extra):
    """A child that only takes touches: a w x h rectangle centred at x, y."""
    return hit_child("Level3", name, w, h, x, y, **extra)


def scaled_art(name, w, h, draw, scale, *args):
    """A centred picture of w x h whose drawing (in its own units) is scaled by `scale`."""
    def wrapped(svg):
        svg.begin("scale(%s)" % scale)
        draw(svg, *args)
        svg.end()
    return centred(name, w, h, wrapped)


ITEM_SW = {"pickup": 1.1, "icon": 2.4}


def item_art(n, state=1, size=110, sw=None, shadow=False):
    """Item n at the look of `state`, about `size` units across (pick-ups, icons, copies);
    shadow: a soft contact shadow under the small items lying where they are found."""
    stroke = sw if sw is not None else (ITEM_SW["pickup"] if size >= 90 else ITEM_SW["icon"])
    name = "item%d%s_%d%s" % (n, "" if state == 1 else "s%d" % state, size, "_lying" if shadow else "")

    def draw(svg):
        if shadow and n not in objects.PANEL_ITEMS:
            depth.contact_shadow(svg, 4, 22, 46, 12, 0.35)
        objects.draw_any_item(svg, n, state, stroke)
    return scaled_art(name, size, size, draw, size / 110.0)


def pickup_symbol(n, size=110):
    art, at = item_art(n, 1, size, shadow=True)
    h = max(100, size * 0.9)
    return symbol("Level3Thing%d%s" % (n, "" if size == 110 else "_%d" % size),
                  {"art": art, "at": at, "hit": [-h / 2, -h / 2, h, h]})


def pickup(n, x, y, scale=1.0, size=110, **extra):
    """thingN: the item lying where it is found (touch area at least 100 x 100 after scaling up
    small pictures: pass a larger size rather than a small scale)."""
    d = {"name": "thing%d" % n, "symbol": pickup_symbol(n, size), "x": round(x, 2), "y": round(y, 2)}
    if scale != 1.0:
        d["scale"] = round(scale, 4)
    d.update(extra)
    return d


def picture_symbol(name, art_at, **extra):
    art, at = art_at
    d = {"art": art, "at": at}
    d.update(extra)
    return symbol(name, d)


def wood(svg, c=P.WOOD, a=0.18, b=0.2, direction="diag"):
    return svg.grad(lighten(c, a), darken(c, b), direction)


def wood_panel(svg, x, y, w, h, c=P.WOOD, sw=2, rx=3, seed=1, vertical=False):
    """A wooden board with grain, lit from the top left."""
    svg.rect(x, y, w, h, wood(svg, c), darken(c, 0.6), sw, rx=rx)
    texture.lay(svg, x, y, w, h, texture.grain(svg, darken(c, 0.6), 0.28, w=240, h=34, seed=seed, vertical=vertical), rx=rx)


def raised_panel(svg, x, y, w, h, c=P.WOOD, bevel=10, sw=1.5):
    svg.rect(x, y, w, h, wood(svg, c, 0.1, 0.12), darken(c, 0.55), sw)
    b = bevel
    svg.poly([(x, y), (x + w, y), (x + w - b, y + b), (x + b, y + b)], lighten(c, 0.2), None)
    svg.poly([(x, y), (x + b, y + b), (x + b, y + h - b), (x, y + h)], lighten(c, 0.12), None)
    svg.poly([(x + w, y), (x + w, y + h), (x + w - b, y + h - b), (x + w - b, y + b)], darken(c, 0.22), None)
    svg.poly([(x, y + h), (x + w, y + h), (x + w - b, y + h - b), (x + b, y + h - b)], darken(c, 0.3), None)
    svg.rect(x + b, y + b, w - 2 * b, h - 2 * b, wood(svg, c, 0.08, 0.08), darken(c, 0.4), sw * 0.7)
    texture.lay(svg, x + b, y + b, w - 2 * b, h - 2 * b, texture.grain(svg, darken(c, 0.6), 0.22, w=200, h=30, seed=2, vertical=h > w))


def brass(svg, a=0.45, b=0.3):
    return svg.grad(lighten(P.BRASS, a), darken(P.BRASS, b))


def knob(svg, cx, cy, r):
    depth.contact_shadow(svg, cx + r * 0.25, cy + r * 0.35, r * 1.15, r * 1.05, 0.45)
    svg.circle(cx, cy, r, svg.radial(lighten(P.BRASS, 0.55), darken(P.BRASS, 0.35)), darken(P.BRASS, 0.65), max(1, r * 0.12))
    depth.glint(svg, cx - r * 0.35, cy - r * 0.38, r * 0.35, 0.8)


def keyhole(svg, cx, cy, s=1.0, plate=True):
    """A brass escutcheon with a dark, deep keyhole."""
    if plate:
        depth.cast_shadow(svg, cx - 20 * s, cy - 34 * s, 40 * s, 72 * s, 0.3, rx=16 * s)
        svg.rect(cx - 20 * s, cy - 34 * s, 40 * s, 72 * s, brass(svg), darken(P.BRASS, 0.6), 2 * s, rx=16 * s)
        depth.highlight(svg, cx - 18 * s, cy - 32 * s, 36 * s, 20 * s, 0.4, rx=12 * s)
        for dy in (-24, 28):
            svg.circle(cx, cy + dy * s, 3 * s, darken(P.BRASS, 0.3), darken(P.BRASS, 0.6), 1 * s)
    svg.circle(cx, cy - 5 * s, 7.5 * s, "#120c08", None)
    svg.poly([(cx - 4.5 * s, cy), (cx + 4.5 * s, cy), (cx + 7 * s, cy + 18 * s), (cx - 7 * s, cy + 18 * s)], "#120c08", None)
