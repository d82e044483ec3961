"""The four mini-puzzles as symbols named as the room's code knows them: the dial locks `puv1`
(four dials of four tools), `puv2` (four dials of six dice faces) and `puv3` (four dials of
four card suits), and the sequence lock `puv4` (six buttons `s1`..`s6`, unlit and lit).
Also the "looks" of the dial locks (their plate with the dials at given pictures) that the
furniture draws where a lock is seen from afar or shown opened."""
import signs
from common import BRASS, INK, art_in_box, brass_rim, metal
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.registry import centred, symbol
from kit.svg import darken, lighten

DIAL_R = 66
DIAL_X = [-255, -85, 85, 255]
LOCKS = {"puv1": ("tools", 4), "puv2": ("dice", 6), "puv3": ("suits", 4)}
CODES = {"puv1": [1, 4, 3, 2], "puv2": [6, 5, 5, 4], "puv3": [3, 2, 4, 1]}
PLATE = (780, 230)


def draw_dial(svg, kind, k, cx=0, cy=0, r=DIAL_R):
    svg.circle(cx + r * 0.06, cy + r * 0.1, r, "#000000", None, opacity=0.35)
    signs.face(svg, cx, cy, r)
    signs.dial_picture(svg, kind, k, cx, cy, r * 0.62, max(1.0, r * 0.035))
    D.gloss(svg, P.circle_d(cx, cy, r * 0.8), 0.22)


def draw_plate(svg, scale=1.0):
    w, h = PLATE[0] * scale, PLATE[1] * scale
    d = P.rect_d(-w / 2, -h / 2, w, h, h * 0.14)
    brass_rim(svg, d, 3 * scale, (6 * scale, 9 * scale, 7 * scale, 0.55), grain_seed=71)
    svg.rect(-w / 2 + 18 * scale, -h / 2 + 18 * scale, w - 36 * scale, h - 36 * scale, None, darken(BRASS, 0.4), 2 * scale, rx=h * 0.1)
    for sx in (-w / 2 + 14 * scale, w / 2 - 14 * scale):
        for sy in (-h / 2 + 14 * scale, h / 2 - 14 * scale):
            svg.circle(sx, sy, 5 * scale, metal(svg, BRASS, 0.3), darken(BRASS, 0.6), 1.2 * scale)
    for x in DIAL_X:
        well = P.circle_d(x * scale, 0, (DIAL_R + 8) * scale)
        svg.path(well, "#2a1e0c", None)
        F.inner_shadow(svg, well, 5 * scale, 3 * scale, 0.8)


def draw_lock_look(svg, kind, pictures, scale=1.0):
    """A dial lock's plate with its dials at the given pictures, as one drawing."""
    draw_plate(svg, scale)
    for x, k in zip(DIAL_X, pictures):
        draw_dial(svg, kind, k, x * scale, 0, DIAL_R * scale)


def look_symbol(name, kind, pictures):
    """A dial lock's look as one picture (its plate, its dials at the given pictures), for where
    the lock is seen from afar or stands open; place it where the lock's plate goes."""
    w, h = PLATE
    box = (-w / 2 - 20, -h / 2 - 20, w + 50, h + 56)
    return symbol("Level4Look%s" % name, {"states": [art_in_box("look_%s" % name.lower(), box, draw_lock_look, kind, pictures)]})


def dial_symbol(kind, count):
    states = []
    for k in range(1, count + 1):
        art, at = centred("dial_%s%d" % (kind, k), 2 * DIAL_R + 16, 2 * DIAL_R + 20, draw_dial, kind, k)
        states.append({"art": art, "at": at})
    h = DIAL_R + 6
    return symbol("Level4Dial%s" % kind.capitalize(), {"states": states, "hit": [-h, -h, 2 * h, 2 * h]})


def dial_lock_symbols():
    plate, pat = centred("dial_plate", PLATE[0] + 40, PLATE[1] + 50, draw_plate)
    for name, (kind, count) in LOCKS.items():
        dial = dial_symbol(kind, count)
        symbol(name, {"art": plate, "at": pat,
                      "children": [{"name": "s%d" % (i + 1), "symbol": dial, "x": x, "y": 0} for i, x in enumerate(DIAL_X)]})


# --- the sequence lock ------------------------------------------------------------------------
BUTTON_R = 36
# Buttons s1..s6 in the order they must be pressed, placed on a grid of two rows of three.
BUTTON_AT = [(0, -44), (120, 44), (-120, 44), (-120, -44), (0, 44), (120, -44)]


def draw_button_plate(svg):
    """The brass plate that fills the open puzzle box, with a well for each button."""
    d = P.poly_d([(-168, -80), (168, -80), (188, 80), (-188, 80)])
    svg.path(d, metal(svg, BRASS, 0.35), darken(BRASS, 0.62), 2.5)
    F.grain(svg, d, "metal", 0.35, 72)
    D.gloss(svg, d, 0.2)
    for x, y in BUTTON_AT:
        well = P.circle_d(x, y, BUTTON_R + 6)
        svg.path(well, "#2a1e0c", None)
        F.inner_shadow(svg, well, 5, 3, 0.85)


def draw_button(svg, mark, lit, x=0, y=0):
    r = BUTTON_R
    if lit:
        D.glow(svg, x, y, r * 1.7, "#ffb070", 0.55)
    dy = 2 if lit else -3
    svg.circle(x, y + 4, r, "#000000", None, opacity=0.4)
    cap = P.circle_d(x, y + dy, r)
    svg.path(cap, svg.radial("#fbe6c0", "#e0904a") if lit else svg.radial("#4f7a5e", "#1f3a2a"), INK, 2.5)
    svg.circle(x, y + dy, r * 0.82, None, lighten(BRASS, 0.1) if lit else darken(BRASS, 0.15), 3)
    signs.mark(svg, mark, x, y + dy, r * 0.5, 1.8)
    D.gloss(svg, cap, 0.45 if not lit else 0.3)


def button_symbol(mark):
    states = []
    for lit in (False, True):
        art, at = centred("button_%s%s" % (mark, "_lit" if lit else ""), 2 * BUTTON_R + 70, 2 * BUTTON_R + 70, draw_button, mark, lit)
        states.append({"art": art, "at": at})
    return symbol("Level4Button%s" % mark.capitalize(), {"states": states, "hit": [-55, -44, 110, 88]})


def sequence_lock_symbol():
    children = [{"name": "s%d" % (k + 1), "symbol": button_symbol(signs.MARKS[k]), "x": x, "y": y}
                for k, (x, y) in enumerate(BUTTON_AT)]
    return symbol("puv4", {"children": children})
