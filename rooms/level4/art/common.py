"""Room 4's palette (a green workshop: deep green plaster, olive wainscot, oak, brass and
copper, warm lamp light) and the small helpers every drawing module shares."""
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.registry import symbol
from kit.svg import darken, lighten

# walls, floor, wood
WALL = "#2f4b38"
WALL_DARK = "#1a2c20"
WAINSCOT = "#56622f"
RAIL = "#77803e"
FLOOR = "#4a3925"
OAK = "#a8743e"
OAK_DARK = "#6a4524"
# painted furniture and metal
SAGE = "#5e7d4b"
OLIVE = "#6f7936"
LOCKER = "#3d6a4e"
BOARD = "#1f2a24"
BRASS = "#c9a13b"
COPPER = "#b86a3a"
IRON = "#464b47"
STEEL = "#9aa5a2"
CREAM = "#efe4c4"
LAMP = "#ffd98a"
GLASS = "#cfe6d8"
INK = "#17231b"      # outlines
SHADOW = "#0b130e"


def metal(svg, c, amount=0.38):
    """A top-left lit fill for a metal part of colour c."""
    return svg.grad(lighten(c, amount), darken(c, amount))


def painted(svg, c, amount=0.16):
    return svg.grad(lighten(c, amount), darken(c, amount))


def brass_rim(svg, d, sw=3.0, shadow=(8, 12, 10, 0.6), gloss=0.3, grain_seed=None):
    """A polished brass shape d with its soft shadow: a frame, a plate, a rim."""
    F.drop_shadow(svg, d, *shadow)
    svg.path(d, metal(svg, BRASS, 0.4), darken(BRASS, 0.62), sw)
    if grain_seed is not None:
        F.grain(svg, d, "metal", 0.35, grain_seed)
    if gloss:
        D.gloss(svg, d, gloss)


def board(svg, x, y, w, h, c, rx=4, sw=2, kind="wood", seed=1, grain_opacity=0.35, stroke=INK):
    """A rectangle of wood or painted wood with its grain."""
    svg.rect(x, y, w, h, painted(svg, c), stroke, sw, rx=rx)
    F.grain(svg, P.rect_d(x, y, w, h, rx), kind, grain_opacity, seed)


def screw(svg, cx, cy, r=4, c=BRASS, angle_slot=True):
    svg.circle(cx, cy, r, metal(svg, c), darken(c, 0.6), max(0.8, r * 0.25))
    if angle_slot:
        svg.line(cx - r * 0.6, cy + r * 0.5, cx + r * 0.6, cy - r * 0.5, darken(c, 0.65), max(0.8, r * 0.3))


def hit(name, w, h, x=0, y=0):
    """A child that only takes touches: w x h centred on x, y."""
    sym = symbol("Level4Hit_%dx%d" % (round(w), round(h)), {"hit": [-w / 2, -h / 2, w, h]})
    return {"name": name, "symbol": sym, "x": x, "y": y}


def child(name, sym, x=0, y=0, scale=None, **extra):
    d = {"name": name, "symbol": sym, "x": round(x, 2), "y": round(y, 2)}
    if scale is not None and scale != 1:
        d["scale"] = round(scale, 4)
    d.update(extra)
    return d


def art_in_box(name, box, draw, *args, **kwargs):
    """A picture drawn in its parent's coordinates: box = (x0, y0, w, h) is the part of the
    parent's plane it covers. Returns a state entry {"art", "at"}."""
    from kit.registry import picture
    x0, y0, w, h = box

    def wrapped(svg):
        svg.begin("translate(%s,%s)" % (-x0, -y0))
        draw(svg, *args, **kwargs)
        svg.end()
    return {"art": picture(name, w, h, wrapped), "at": [x0, y0]}


def part_symbol(name, box, draw, *args, **kwargs):
    """A one-picture symbol drawn in its parent's coordinates (place it at 0, 0)."""
    return symbol("Level4" + name, {"states": [art_in_box(name.lower(), box, draw, *args, **kwargs)]})
