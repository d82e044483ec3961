"""What the room's element symbols share: pick-ups and touch areas, items painted into a
picture, the small dial plates on the locked drawers, and drawers closed and pulled open."""
import glyphs
import items
import scenery as sc
from kit import depth as D
from kit import look as L
from kit.registry import centred, picture, symbol
from kit.svg import OUTLINE, darken, lighten

PICKUP_HIT = 112   # a pick-up's touch square, its own units (every pick-up is shown at scale 0.8 or more)


def framed(name, box, draw, *args):
    """A picture of the local box (x0, y0, x1, y1) drawn by draw(svg, *args) in local units:
    returns (art id, "at")."""
    x0, y0, x1, y1 = box

    def wrapped(svg):
        svg.begin("translate(%s,%s)" % (L.fmt(-x0), L.fmt(-y0)))
        draw(svg, *args)
        svg.end()
    return picture(name, x1 - x0, y1 - y0, wrapped), [x0, y0]


def art_symbol(name, art):
    return symbol(name, {"art": art[0], "at": art[1]})


# --- pick-ups and touch areas -----------------------------------------------------------------
def pickup_symbol(n):
    """thingN: the item as it lies in its view, with its shadow on what it lies on."""
    def draw(svg):
        D.contact_shadow(svg, 8, 40, 50, 12, 0.5)
        items.draw_item(svg, n)
    art, at = centred("thing%d" % n, 130, 124, draw)
    h = PICKUP_HIT / 2
    return symbol("Level2Thing%d" % n, {"art": art, "at": at, "hit": [-h, -h, PICKUP_HIT, PICKUP_HIT]})


def pickup(n, x, y, scale=1.0, **extra):
    d = {"name": "thing%d" % n, "symbol": pickup_symbol(n), "x": round(x, 2), "y": round(y, 2)}
    if scale != 1.0:
        d["scale"] = round(scale, 4)
    d.update(extra)
    return d


def painted_items(svg, placements):
    """Items drawn into a picture (copies show them without pick-ups): (n, x, y, scale)."""
    for n, x, y, s in placements:
        svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
        D.contact_shadow(svg, 8, 40, 50, 12, 0.5)
        items.draw_item(svg, n)
        svg.end()


def hit(name, w, h, x=0, y=0):
    """A child that only takes touches: centred w x h at x, y."""
    sym = symbol("Level2Hit_%dx%d" % (w, h), {"hit": [-w / 2, -h / 2, w, h]})
    return {"name": name, "symbol": sym, "x": round(x, 2), "y": round(y, 2)}


# --- the small dial plates of the locked drawers -----------------------------------------------
LOCK_KINDS = {"shapes": 4, "weather": 4, "numbers": 10, "dots": 10}


def dial_glyph(svg, kind, k, cx, cy, r, sw):
    """The picture of state k of a dial of this kind, inside a dial face of radius r."""
    if kind == "shapes":
        glyphs.shape(svg, glyphs.SHAPE_NAMES[k - 1], cx, cy, r * 0.62, sw=sw)
    elif kind == "weather":
        glyphs.weather(svg, glyphs.WEATHER_NAMES[k - 1], cx, cy, r * 0.66, sw=sw)
    elif kind == "numbers":
        glyphs.number(svg, k, cx, cy, r * 0.95, sw=max(sw, r * 0.15))
    elif kind == "dots":
        glyphs.dot_card(svg, k, cx, cy, r * 1.3, sw=sw * 0.8)


def mini_dials(svg, cx, cy, w, kind, states=(1, 1, 1, 1)):
    """A brass plate with four dials showing the given states: a drawer's lock from afar
    (its first states while locked, the code that opened it once open)."""
    h = w * 0.34
    L.drop_shadow(svg, L.rect_d(cx - w / 2, cy - h / 2, w, h, h * 0.12), w * 0.012, w * 0.018, w * 0.012, 0.45)
    sc.brass_plate(svg, cx - w / 2, cy - h / 2, w, h)
    r = h * 0.34
    for i, k in enumerate(states):
        dx = cx - w * 0.36 + i * w * 0.24
        L.hole(svg, L.circle_d(dx, cy, r * 1.12), darken(sc.BRASS, 0.55), depth=r * 0.18, lip=None)
        svg.circle(dx, cy, r, svg.radial("#fffaf0", "#d6c49a"), darken(sc.BRASS, 0.6), max(0.8, r * 0.06))
        dial_glyph(svg, kind, k, dx, cy, r, max(0.8, r * 0.07))


# --- drawers -------------------------------------------------------------------------------
PLATE_Y = 0.0    # a lock plate's centre on its drawer front, below the front's middle (a share of its height)


def drawer_front(svg, w, h, plate=None, states=(1, 1, 1, 1), knob=None, knob_y=0.26, sw=None):
    """A drawer front of w x h centred on (0, 0): a bevelled board with its lock plate (a
    locked drawer has no knob: its lock is what opens it) or its knob (or the empty socket of
    a missing knob). sw: its outline's width."""
    d = L.rect_d(-w / 2, -h / 2, w, h, min(w, h) * 0.03)
    sc.wood_face(svg, d, sc.WOOD_LIGHT, "diag", grain_freq=(0.006, 0.12), sw=sw or max(1.5, h * 0.012),
                 seed=int(w) % 40 + 2)
    m = min(w, h) * 0.08
    svg.rect(-w / 2 + m, -h / 2 + m, w - 2 * m, h - 2 * m, None, darken(sc.WOOD_LIGHT, 0.4), max(1, h * 0.008), rx=m * 0.3)
    svg.rect(-w / 2 + m + 2, -h / 2 + m + 2, w - 2 * m, h - 2 * m, None, lighten(sc.WOOD_LIGHT, 0.35), max(1, h * 0.006),
             rx=m * 0.3, opacity=0.6)
    L.soft_light(svg, -w * 0.2, -h * 0.28, w * 0.32, h * 0.22, 0.16)
    ky = h * knob_y
    if plate:
        mini_dials(svg, 0, h * PLATE_Y, w * 0.62, plate, states)
    kr = min(w, h) * 0.085
    if knob == "knob":
        sc.drawer_knob(svg, 0, ky, kr)
    elif knob == "socket":
        sc.knob_socket(svg, 0, ky, kr)


def drawer_pull(h, pull=0.62):
    """How far an open drawer's front comes down (towards the viewer: pull front heights)
    and how much larger it looks."""
    return h * pull, 1.05


def drawer_open(svg, w, h, ow, oh, plate=None, states=(1, 1, 1, 1), knob=None, contents=(), pull=0.62):
    """The drawer of front w x h pulled open from its opening ow x oh (both centred on
    (0, 0) when closed): the front comes towards the viewer, and above it the drawer's
    inside shows in the opening: its floor, its sides, its back, and what lies in it."""
    pull, grow = drawer_pull(h, pull)
    front_top = pull - h * grow / 2
    top = -oh / 2
    window = L.rect_d(-ow / 2, top, ow, front_top - top + 2)
    L.clip(svg, window)
    svg.path(window, "#140a04", None)
    bw = ow * 0.94                 # the drawer box, a little narrower than the opening
    back_y = top + (front_top - top) * 0.3
    side_h = (front_top - top) * 0.3
    floor = [(-bw * 0.42, back_y), (bw * 0.42, back_y), (bw / 2, front_top + 4), (-bw / 2, front_top + 4)]
    svg.poly(floor, svg.grad(darken(sc.WOOD_LIGHT, 0.35), lighten(sc.WOOD_LIGHT, 0.15), "down"), None)
    L.grain(svg, L.poly_d(floor), sc.GRAIN, 0.25, freq=(0.01, 0.2), vertical=True)
    svg.poly([(-bw * 0.42, back_y - side_h), (bw * 0.42, back_y - side_h), (bw * 0.42, back_y), (-bw * 0.42, back_y)],
             svg.grad(darken(sc.WOOD_LIGHT, 0.2), darken(sc.WOOD_LIGHT, 0.4), "down"), OUTLINE, 1.2)
    svg.poly([(-bw / 2, front_top - side_h * 1.2), (-bw * 0.42, back_y - side_h), (-bw * 0.42, back_y),
              (-bw / 2, front_top + 4)], darken(sc.WOOD_LIGHT, 0.45), OUTLINE, 1.2)
    svg.poly([(bw / 2, front_top - side_h * 1.2), (bw * 0.42, back_y - side_h), (bw * 0.42, back_y),
              (bw / 2, front_top + 4)], lighten(sc.WOOD_LIGHT, 0.05), OUTLINE, 1.2)
    svg.rect(-ow / 2, top, ow, (front_top - top) * 0.35, D.alpha_linear(svg, "#000000", 0.7, 0.0), None)
    painted_items(svg, contents)
    svg.end()
    # the front, nearer now: its shadow falls on what is below it
    svg.rect(-w * grow / 2 + 6, pull + h * grow / 2 - 2, w * grow, h * 0.12, D.alpha_linear(svg, "#000000", 0.5, 0.0), None)
    svg.begin("translate(0,%s) scale(%s)" % (L.fmt(pull), L.fmt(grow)))
    drawer_front(svg, w, h, plate, states, knob)
    svg.end()


def drawer_floor_y(h, oh, pull=0.62):
    """Where things lie in an open drawer (front height h, opening height oh)."""
    pull, grow = drawer_pull(h, pull)
    front_top = pull - h * grow / 2
    return -oh / 2 + (front_top + oh / 2) * 0.68


def drawer_arts(name, w, h, ow, oh, plate=None, closed_states=(1, 1, 1, 1), code=None, knob=None, contents=(),
                open_knob=None, pull=0.62):
    """(art, at) of a drawer closed and open (with contents painted in, if any); an open
    lock shows its code on its dials."""
    closed = centred(name, w + 4, h + 4, drawer_front, w, h, plate, closed_states, knob)
    p, grow = drawer_pull(h, pull)
    size_h = 2 * (p + h * grow / 2) + 8
    opened = centred(name + "_open" + ("_full" if contents else ""), max(w * grow, ow) + 8, size_h, drawer_open,
                     w, h, ow, oh, plate, code or closed_states, open_knob, contents, pull)
    return closed, opened


def symbol_states(arts):
    return [{"art": a, "at": at} for a, at in arts]
