"""The three items that have a close-up panel, drawn at the panel's size (the notebook, the
letter in its envelope, the little box seen from above, each in its steps), and the panel
itself: a walnut tray lined with tooled green leather that the item lies on. The bar's icons,
the pick-ups and the small copies draw the same pictures smaller (items.py), so an item looks
the same wherever it is; `fine` adds the textures only the close-up is large enough to show."""
import math

import glyphs
import scenery as sc
from kit import depth as D
from kit import look as L
from kit.svg import OUTLINE, darken, lighten

PAPER = "#f3e7cb"
INK = "#2c3e66"
LEATHER_GREEN = "#3f6e4a"
BLOTTER = "#2d5a40"
WAX = "#b3302a"
VELVET = "#5a2036"


def screw(svg, x, y, r, turn=30):
    svg.circle(x, y, r, svg.radial(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.65), r * 0.25)
    a = math.radians(turn)
    svg.line(x - r * 0.7 * math.cos(a), y - r * 0.7 * math.sin(a), x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a),
             darken(sc.BRASS, 0.6), r * 0.32)


# --- the panel: a walnut tray lined with leather ---------------------------------------------
def draw_tray(svg, w, h):
    """The close-up panel, w x h centred on (0, 0): a walnut tray with brass corners, lined
    with green leather that has a gold-tooled border; light from the top left."""
    L.drop_shadow(svg, L.rect_d(-w / 2, -h / 2, w, h, 18), 8, 12, 10, 0.55)
    frame = L.rect_d(-w / 2, -h / 2, w, h, 18)
    sc.wood_face(svg, frame, sc.WOOD, "diag", grain_freq=(0.008, 0.2), sw=3)
    # the rim's bevel: lit along the top and left, shaded along the bottom and right
    svg.rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, None, lighten(sc.WOOD_LIGHT, 0.35), 2.5, rx=14, opacity=0.55)
    t = 28
    inner = L.rect_d(-w / 2 + t, -h / 2 + t, w - 2 * t, h - 2 * t, 8)
    svg.path(L.rect_d(-w / 2 + t - 6, -h / 2 + t - 6, w - 2 * t + 12, h - 2 * t + 12, 11), None, darken(sc.WOOD, 0.45), 3)
    # the leather lining, lit from the top left, with a fine pebbled grain
    svg.path(inner, svg.radial(lighten(BLOTTER, 0.22), darken(BLOTTER, 0.45), 0.3, 0.25, 0.9), "#10241a", 2)
    L.speckle(svg, inner, "#000000", 0.32, freq=0.55, seed=21)
    L.speckle(svg, inner, "#ffffff", 0.07, freq=0.9, seed=22)
    # its gold-tooled border: a double rule with a small lozenge in each corner
    b = t + 16
    for inset, sw, op in ((b, 2.2, 0.75), (b + 8, 1.2, 0.6)):
        svg.rect(-w / 2 + inset, -h / 2 + inset, w - 2 * inset, h - 2 * inset, None, "#d9b45a", sw, rx=4, opacity=op)
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * (w / 2 - b - 4), sy * (h / 2 - b - 4)
            svg.poly([(cx, cy - 9), (cx + 9, cy), (cx, cy + 9), (cx - 9, cy)], "#d9b45a", None, opacity=0.75)
    L.inner_shade(svg, inner, depth=14, opacity=0.6)
    # brass corner caps on the rim
    for sx in (-1, 1):
        for sy in (-1, 1):
            x0, y0 = sx * w / 2, sy * h / 2
            cap = [(x0, y0 - sy * 62), (x0, y0), (x0 - sx * 62, y0), (x0 - sx * 62, y0 - sy * 14),
                   (x0 - sx * 14, y0 - sy * 14), (x0 - sx * 14, y0 - sy * 62)]
            svg.poly(cap, svg.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 2)
            screw(svg, x0 - sx * 8, y0 - sy * 30, 3.5)
            screw(svg, x0 - sx * 30, y0 - sy * 8, 3.5, turn=-20)


def lying_shadow(svg, d, lift=6):
    """The soft shadow a flat thing lying on the leather casts to the bottom right."""
    L.drop_shadow(svg, d, lift, lift * 1.4, lift, 0.5)


# --- the notebook (item 7) ---------------------------------------------------------------
NB_W, NB_H = 270, 350


def label_ornament(svg, cx, cy, w, h):
    """What is printed on the notebook's label: a ruled frame and a small fleuron (no words)."""
    svg.rect(cx - w / 2 + 8, cy - h / 2 + 8, w - 16, h - 16, None, "#6a4a2a", 1.6, rx=3)
    svg.rect(cx - w / 2 + 13, cy - h / 2 + 13, w - 26, h - 26, None, "#6a4a2a", 0.9, rx=2)
    svg.poly([(cx, cy - 13), (cx + 9, cy), (cx, cy + 13), (cx - 9, cy)], "#7a2f22", None)
    svg.poly([(cx, cy - 6), (cx + 4, cy), (cx, cy + 6), (cx - 4, cy)], "#f6ead0", None)
    for side in (-1, 1):
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (
            cx + side * 14, cy, cx + side * 26, cy - 12, cx + side * 38, cy - 2, cx + side * 44, cy + 4, cx + side * 52, cy),
            None, "#6a4a2a", 1.6)
        svg.circle(cx + side * 56, cy, 2.4, "#6a4a2a", None)


def notebook_closed(svg, fine=True):
    """The closed notebook lying on its back cover: leather over boards, a spine with raised
    bands, brass corners, a framed paper label, a strap with a snap on the fore-edge."""
    w, h = NB_W, NB_H
    x0, y0 = -w / 2, -h / 2
    lying_shadow(svg, L.rect_d(x0, y0, w + 8, h + 8, 10), 8)
    # the page block, seen along the fore-edge and the foot (the boards overhang it a little)
    block = L.rect_d(x0 + 14, y0 + 10, w - 4, h + 2, 6)
    svg.path(block, svg.grad("#fbf3df", "#cbb88e", "down"), OUTLINE, 2)
    for k in range(1, 6):
        svg.line(x0 + w + 2 - k * 1.6, y0 + 20, x0 + w + 2 - k * 1.6, y0 + h - 4, "#b09a70", 0.8, opacity=0.7)
        svg.line(x0 + 24, y0 + h + 4 - k * 1.6, x0 + w - 8, y0 + h + 4 - k * 1.6, "#b09a70", 0.8, opacity=0.7)
    # the front board
    cover = L.rect_d(x0, y0, w, h, 12)
    svg.path(cover, svg.grad(lighten(LEATHER_GREEN, 0.22), darken(LEATHER_GREEN, 0.35)), OUTLINE, 2.5)
    if fine:
        L.speckle(svg, cover, "#000000", 0.35, freq=0.45, seed=31)
        L.speckle(svg, cover, "#ffffff", 0.08, freq=0.8, seed=32)
    # a blind-tooled frame pressed into the leather
    svg.rect(x0 + 58, y0 + 20, w - 78, h - 40, None, darken(LEATHER_GREEN, 0.45), 2.5, rx=6)
    svg.rect(x0 + 60, y0 + 22, w - 78, h - 40, None, lighten(LEATHER_GREEN, 0.3), 1.2, rx=6, opacity=0.6)
    # the spine: darker leather over the hinge, raised bands with gold rules
    spine = L.rect_d(x0, y0, 44, h, 10)
    svg.path(spine, svg.grad(darken(LEATHER_GREEN, 0.15), darken(LEATHER_GREEN, 0.5), "right"), OUTLINE, 2.5)
    svg.line(x0 + 44, y0 + 6, x0 + 44, y0 + h - 6, "#0f1a12", 3, opacity=0.5)
    svg.line(x0 + 47, y0 + 6, x0 + 47, y0 + h - 6, lighten(LEATHER_GREEN, 0.25), 1.5, opacity=0.6)
    for by in (0.18, 0.4, 0.62, 0.84):
        yy = y0 + h * by
        svg.rect(x0 + 2, yy - 5, 40, 10, svg.grad(lighten(LEATHER_GREEN, 0.1), darken(LEATHER_GREEN, 0.45), "down"),
                 darken(LEATHER_GREEN, 0.6), 1.2, rx=4)
        svg.line(x0 + 5, yy - 8, x0 + 39, yy - 8, "#d9b45a", 1.4, opacity=0.85)
        svg.line(x0 + 5, yy + 8, x0 + 39, yy + 8, "#d9b45a", 1.4, opacity=0.85)
    if fine:
        L.sheen(svg, L.rect_d(x0 + 6, y0 + 4, 14, h - 8, 6), 0.25, "right")
    # brass corner protectors on the fore-edge corners
    for sy in (-1, 1):
        cy = y0 if sy < 0 else y0 + h
        pts = [(x0 + w, cy), (x0 + w - 42, cy), (x0 + w, cy - sy * 42)]
        svg.poly(pts, svg.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 2)
        svg.circle(x0 + w - 12, cy - sy * 12, 3, darken(sc.BRASS, 0.4), None)
    # the label in its brass holder
    lx, ly, lw, lh = 22, y0 + 96, 150, 82
    L.drop_shadow(svg, L.rect_d(lx - lw / 2, ly - lh / 2, lw, lh, 6), 2, 3, 2, 0.5)
    svg.rect(lx - lw / 2, ly - lh / 2, lw, lh, svg.grad(lighten(sc.BRASS, 0.5), darken(sc.BRASS, 0.35)),
             darken(sc.BRASS, 0.65), 2, rx=8)
    paper = L.rect_d(lx - lw / 2 + 8, ly - lh / 2 + 8, lw - 16, lh - 16, 3)
    svg.path(paper, svg.grad("#fbf2dc", "#e2cfa4"), darken(sc.BRASS, 0.6), 1.2)
    if fine:
        L.speckle(svg, paper, "#6a4a20", 0.2, freq=1.1, seed=33)
    label_ornament(svg, lx, ly, lw - 16, lh - 16)
    L.inner_shade(svg, paper, depth=4, opacity=0.4)
    for sx in (-1, 1):
        svg.circle(lx + sx * (lw / 2 - 4), ly, 2.6, darken(sc.BRASS, 0.45), None)
    # the strap from the back board over the fore-edge, closed with a brass snap
    strap = L.rect_d(x0 + w - 58, 14, 70, 48, 10)
    L.drop_shadow(svg, strap, 3, 4, 3, 0.5)
    svg.path(strap, svg.grad("#b4553a", "#6e2418", "down"), "#3a120a", 2)
    svg.line(x0 + w - 52, 20, x0 + w + 6, 20, "#e08a6a", 1.2, opacity=0.6)
    svg.path("M%.1f,%.1f H%.1f M%.1f,%.1f H%.1f" % (x0 + w - 50, 22, x0 + w + 8, x0 + w - 50, 54, x0 + w + 8), None,
             "#f2c8a0", 1.1, opacity=0.5)
    svg.circle(x0 + w - 28, 38, 12, svg.radial(lighten(sc.BRASS, 0.6), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.7), 2)
    svg.circle(x0 + w - 28, 38, 5, None, darken(sc.BRASS, 0.5), 1.5)
    D.glint(svg, x0 + w - 32, 34, 4, 0.9)
    if fine:
        L.sheen(svg, L.poly_d([(x0 + 48, y0 + 4), (x0 + 170, y0 + 4), (x0 + 48, y0 + 170)]), 0.16)


OPEN_W, OPEN_H = 470, 320
NB_NUMBERS = ((10, -166), (6, -74), (4, 74), (8, 166))   # the clue of shw3, left to right: number, x


def page(svg, side, fine):
    """One page of the open notebook (side -1 left, 1 right): its top and foot bow down into
    the gutter; ruled in blue with a red margin."""
    w, h = OPEN_W / 2 - 14, OPEN_H - 26
    outer = side * (w + 4)
    top, bottom = -h / 2, h / 2
    d = ("M0,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f 0,%.1f Z"
         % (top + 10, outer * 0.5, top - 6, outer, top, outer, bottom, outer * 0.5, bottom + 6, bottom + 4))
    svg.path(d, svg.grad("#fffaf0", "#efe2c4", "down"), OUTLINE, 1.8)
    if fine:
        L.speckle(svg, d, "#6a5030", 0.12, freq=1.2, seed=40 + side)
    L.clip(svg, d)
    for k in range(1, 12):
        y = top + 18 + k * 24
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (side * 16, y + 3, outer * 0.5, y - 1, outer - side * 10, y),
                 None, "#8fa8c6", 1.1, opacity=0.7)
    mx = outer - side * 34
    svg.line(mx, top, mx, bottom, "#d0747a", 1.3, opacity=0.6)
    # the gutter's shadow and the light on the page's curve
    svg.rect(min(0, side * 60), top - 10, 60, h + 20, D.alpha_linear(svg, "#3a2a10", 0.0, 0.38, "right" if side < 0 else "left"),
             None)
    svg.end()
    return d


def hand_circle(svg, cx, cy, r, colour, sw):
    """A circle drawn in one pen stroke: it overshoots where it began."""
    pts = []
    for i in range(27):
        a = -2.2 + i * (2 * math.pi + 0.5) / 26
        rr = r * (1 + 0.05 * math.sin(3 * a + 1))
        pts.append((cx + rr * math.cos(a), cy + rr * 0.94 * math.sin(a)))
    svg.path("M" + " L".join("%.1f,%.1f" % p for p in pts), None, colour, sw)


def notebook_open(svg, fine=True):
    """The notebook lying open: the boards behind the bowed pages, a ribbon in the gutter, and
    four numbers circled in ink, two on each page: 10, 6, 4, 8 (the clue of shw3)."""
    w, h = OPEN_W, OPEN_H
    lying_shadow(svg, L.rect_d(-w / 2, -h / 2, w + 6, h + 6, 10), 8)
    boards = L.rect_d(-w / 2, -h / 2, w, h, 12)
    svg.path(boards, svg.grad(lighten(LEATHER_GREEN, 0.15), darken(LEATHER_GREEN, 0.4)), OUTLINE, 2.5)
    if fine:
        L.speckle(svg, boards, "#000000", 0.35, freq=0.45, seed=31)
    for side in (-1, 1):
        # the page block's edges under the top page
        for k in range(3, 0, -1):
            off = k * 2.2
            svg.rect(min(0, side * (w / 2 - 14 + off)), -h / 2 + 12 - off * 0.3, w / 2 - 14 + off, h - 24 + off * 0.6,
                     "#e6d6b0", "#a8926a", 0.8)
    for side in (-1, 1):
        page(svg, side, fine)
    svg.rect(-3, -h / 2 + 14, 6, h - 28, D.alpha_linear(svg, "#2a1a08", 0.5, 0.5, "right"), None)
    # the ribbon marker lying across the right page and out at the foot
    svg.path("M4,%.1f C18,40 40,110 30,%.1f L44,%.1f L52,%.1f C62,110 30,40 16,%.1f Z"
             % (-h / 2 + 16, h / 2 + 22, h / 2 + 12, h / 2 + 26, -h / 2 + 16), svg.grad("#c2453a", "#7a1f18", "right"),
             "#4a120c", 1.5)
    for number, x in NB_NUMBERS:
        y = -6 + (6 if x > 0 else 0)
        hand_circle(svg, x, y, 40, INK, 3.2)
        glyphs.number(svg, number, x, y, 46 if number == 10 else 50, colour=INK, sw=5)
    if fine:
        L.sheen(svg, L.poly_d([(-w / 2 + 20, -h / 2 + 10), (-40, -h / 2 + 10), (-w / 2 + 20, 60)]), 0.22)


# --- the letter (item 1) -------------------------------------------------------------------
ENV_W, ENV_H = 380, 250
SEAL = (0, 18)


def wax_seal(svg, cx, cy, r, broken=False):
    """A blob of red wax with a star pressed into it; its edge runs out in drips. A fine crack
    across it shows it would break at a touch (broken: its two halves apart)."""
    rnd = [0.08, -0.05, 0.12, -0.02, 0.1, -0.08, 0.05, 0.14, -0.04, 0.09, -0.06, 0.11]
    pts = []
    for i in range(24):
        a = i * math.pi / 12
        rr = r * (1.0 + rnd[i % len(rnd)] * (1.6 if i % 5 == 0 else 1.0))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    blob = "M" + " ".join("Q%.1f,%.1f %.1f,%.1f" % (pts[i][0], pts[i][1], (pts[i][0] + pts[(i + 1) % 24][0]) / 2,
                                                    (pts[i][1] + pts[(i + 1) % 24][1]) / 2) for i in range(24))
    blob = "M%.1f,%.1f " % ((pts[-1][0] + pts[0][0]) / 2, (pts[-1][1] + pts[0][1]) / 2) + blob[1:] + " Z"
    if broken:
        for dx, dy, clip_x in ((-9, 4, -1), (9, -2, 1)):
            svg.begin("translate(%.1f,%.1f) rotate(%d,%.1f,%.1f)" % (dx, dy, -8 * clip_x, cx, cy))
            half = L.rect_d(cx - r * 1.4, cy - r * 1.4, r * 1.4, r * 2.8) if clip_x < 0 else L.rect_d(cx, cy - r * 1.4, r * 1.4, r * 2.8)
            L.clip(svg, half)
            _wax(svg, blob, cx, cy, r)
            svg.end()
            svg.end()
        return
    _wax(svg, blob, cx, cy, r)
    # the hairline crack
    svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (cx - r * 0.9, cy - r * 0.55, cx - r * 0.3, cy - r * 0.1,
                                                            cx + r * 0.05, cy + r * 0.2, cx + r * 0.55, cy + r * 0.85),
             None, "#3a0806", max(1.2, r * 0.05), opacity=0.8)
    svg.path("M%.1f,%.1f L%.1f,%.1f" % (cx - r * 0.3, cy - r * 0.1, cx - r * 0.55, cy + r * 0.35), None, "#3a0806",
             max(0.8, r * 0.035), opacity=0.7)


def _wax(svg, blob, cx, cy, r):
    D.contact_shadow(svg, cx + r * 0.15, cy + r * 0.25, r * 1.15, r * 1.05, 0.55)
    svg.path(blob, svg.radial("#e0554a", "#7a1410", 0.35, 0.3, 0.85), "#4a0a08", max(1.2, r * 0.05))
    svg.circle(cx, cy, r * 0.66, svg.grad(darken(WAX, 0.25), lighten(WAX, 0.15)), darken(WAX, 0.55), max(1, r * 0.04))
    svg.poly(glyphs.star_points(cx, cy + r * 0.03, r * 0.42), svg.grad(darken(WAX, 0.35), lighten(WAX, 0.2)),
             darken(WAX, 0.6), max(0.8, r * 0.03))
    svg.ellipse(cx - r * 0.38, cy - r * 0.5, r * 0.3, r * 0.14, "#ffffff", None, opacity=0.35)
    D.glint(svg, cx - r * 0.45, cy - r * 0.48, r * 0.16, 0.9)


def envelope_back(svg, fine, flap_open=False):
    """The envelope from its back: side flaps, the bottom flap, the top flap closed over them
    (or standing open above)."""
    w, h = ENV_W, ENV_H
    x0, y0 = -w / 2, -h / 2
    body = L.rect_d(x0, y0, w, h, 6)
    lying_shadow(svg, body, 7)
    svg.path(body, svg.grad("#fbf3e0", darken(PAPER, 0.08)), OUTLINE, 2)
    if fine:
        L.speckle(svg, body, "#6a5030", 0.14, freq=1.0, seed=51)
    cx, cy = 0, h * 0.1
    for pts, tone in (([(x0, y0), (cx - 20, cy), (x0, y0 + h)], -0.04),
                      ([(x0 + w, y0), (cx + 20, cy), (x0 + w, y0 + h)], 0.07),
                      ([(x0, y0 + h), (cx, cy - 18), (x0 + w, y0 + h)], 0.0)):
        svg.poly(pts, svg.grad(darken(PAPER, 0.02 + tone), darken(PAPER, 0.12 + tone)), darken(PAPER, 0.45), 1.4)
    # the folds cast a faint shadow onto the flaps under them
    svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (x0 + 4, y0 + h - 2, cx, cy - 14, x0 + w - 4, y0 + h - 2), None,
             "#000000", 5, opacity=0.06)
    if flap_open:
        flap = [(x0, y0), (cx, y0 - h * 0.55), (x0 + w, y0)]
        svg.poly(flap, svg.grad(lighten(PAPER, 0.2), darken(PAPER, 0.1), "up"), darken(PAPER, 0.45), 1.6)
        svg.rect(x0 + 4, y0, w - 8, 10, D.alpha_linear(svg, "#000000", 0.18, 0.0), None)
    else:
        flap = [(x0, y0), (cx, cy + SEAL[1] - 4), (x0 + w, y0)]
        L.drop_shadow(svg, L.poly_d(flap), 2, 4, 3, 0.3)
        svg.poly(flap, svg.grad(lighten(PAPER, 0.25), darken(PAPER, 0.06)), darken(PAPER, 0.45), 1.6)
        if fine:
            L.speckle(svg, L.poly_d(flap), "#6a5030", 0.12, freq=1.0, seed=52)


def letter_folded(svg, fine=True):
    """The sealed envelope: a red cord runs round it under a wax seal at the flap's point."""
    envelope_back(svg, fine)
    w, h = ENV_W, ENV_H
    sy = SEAL[1] + h * 0.1 - 4
    for y0, y1 in ((-h / 2 - 2, sy - 10), (sy + 10, h / 2 + 2)):
        svg.line(0, y0, 0, y1, "#7a1a14", 6)
        svg.line(-1.5, y0, -1.5, y1, "#d06050", 1.5, opacity=0.6)
    wax_seal(svg, 0, sy, 42 if fine else 40)


def letter_sheet(svg, fine):
    """The unfolded letter: folded in three, its creases still in it; four weather signs in a
    row across its middle (the clue of shw2), left to right: moon, sun, cloud, bolt."""
    w, h = 440, 300
    x0, y0 = -w / 2, -h / 2
    sheet = L.rect_d(x0, y0, w, h, 3)
    lying_shadow(svg, sheet, 8)
    svg.path(sheet, "#fbf4e2", OUTLINE, 2)
    # the three panels of the fold, each lit a little differently
    for k, tone in enumerate((0.0, 0.06, 0.02)):
        svg.rect(x0, y0 + k * h / 3, w, h / 3, svg.grad(darken(PAPER, tone - 0.03), darken(PAPER, tone + 0.06), "down"),
                 None)
    if fine:
        L.speckle(svg, sheet, "#6a5030", 0.14, freq=1.0, seed=53)
    for k in (1, 2):
        y = y0 + k * h / 3
        svg.line(x0 + 2, y, x0 + w - 2, y, darken(PAPER, 0.25), 1.4)
        svg.line(x0 + 2, y + 1.6, x0 + w - 2, y + 1.6, "#ffffff", 1.2, opacity=0.7)
    svg.path(sheet, None, OUTLINE, 2)
    # a ruled border in faded ink, and the four signs, painted in ink and wash
    svg.rect(x0 + 18, y0 + 18, w - 36, h - 36, None, "#8a6a40", 1.2, opacity=0.55)
    for i, name in enumerate(["moon", "sun", "cloud", "bolt"]):
        cx = x0 + w * (0.14 + i * 0.24)
        svg.circle(cx, 0, 44, "#e8dcc0", None, opacity=0.55)
        glyphs.weather(svg, name, cx, 0, 40, sw=2.6)
    for i in range(3):
        cx = x0 + w * (0.26 + i * 0.24)
        svg.circle(cx, 0, 3, "#6a4a2a", None, opacity=0.6)


def letter_open(svg, fine=True):
    """The letter taken out and unfolded on its opened envelope, the broken seal beside it."""
    svg.begin("translate(120,40) rotate(9) scale(0.82)")
    envelope_back(svg, fine, flap_open=True)
    svg.end()
    svg.begin("translate(-20,-14) rotate(-3)")
    letter_sheet(svg, fine)
    svg.end()
    wax_seal(svg, 232, 168, 24, broken=True)


# --- the little box (item 11), seen from above, worked in steps ----------------------------------
BOX_X = 200                      # half its width
LID_TOP, FRONT_TOP, FRONT_BOTTOM = -165, 75, 125   # the top face, the front face below it
SOCKETS = {"s1": (-90, -45), "s2": (90, -45)}   # obj11's marks (red gem, green gem) and their targets
LATCH = (0, 100)
SLIDE_PULL = (140, -45)
BUTTON = (0, 100)
DRAWER_TOP, DRAWER_BOTTOM = FRONT_BOTTOM, 245
TAPE_AT = (0, 190)


def brass(svg, light=0.45, dark=0.35, direction="diag"):
    return svg.grad(lighten(sc.BRASS, light), darken(sc.BRASS, dark), direction)


def marquetry_lid(svg, x, y, w, h, fine):
    """The lid's top: a field of light veneer in a border of dark and light bands, an inlaid
    eight-pointed star in the middle."""
    d = L.rect_d(x, y, w, h, 8)
    sc.wood_face(svg, d, lighten(sc.WOOD_LIGHT, 0.08), "diag", grain_freq=(0.01, 0.22), sw=2)
    for inset, colour in ((12, sc.WOOD_DARK), (20, "#e8c890"), (26, sc.WOOD_DARK)):
        svg.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, None, colour, 5 if inset != 20 else 4, rx=5)
    cx, cy = x + w / 2, y + h / 2
    svg.poly(glyphs.star_points(cx, cy, 74, 0.42, n=8, rot=-90), svg.grad("#f2d9a4", "#b88a50"), sc.WOOD_DARK, 2)
    for i in range(8):
        a = math.radians(-90 + i * 45)
        svg.line(cx, cy, cx + 74 * math.cos(a), cy + 74 * math.sin(a), darken("#b88a50", 0.3), 1.2, opacity=0.7)
    svg.circle(cx, cy, 16, svg.grad(sc.WOOD_DARK, darken(sc.WOOD_DARK, 0.3)), darken(sc.WOOD_DARK, 0.5), 1.5)
    if fine:
        L.sheen(svg, L.poly_d([(x + 10, y + 10), (x + w * 0.55, y + 10), (x + 10, y + h * 0.7)]), 0.2)


def box_shell(svg, fine):
    """The box's walls seen from above and its front face below them, with brass corners."""
    w = 2 * BOX_X
    body = L.rect_d(-BOX_X, LID_TOP, w, FRONT_BOTTOM - LID_TOP, 12)
    L.drop_shadow(svg, body, 8, 12, 9, 0.55)
    sc.wood_face(svg, L.rect_d(-BOX_X, LID_TOP, w, FRONT_TOP - LID_TOP, 12), sc.WOOD, "diag", sw=3)
    front = L.rect_d(-BOX_X, FRONT_TOP, w, FRONT_BOTTOM - FRONT_TOP, 8)
    sc.wood_face(svg, front, darken(sc.WOOD, 0.12), "down", grain_freq=(0.01, 0.3), sw=3)
    svg.line(-BOX_X + 8, FRONT_TOP + 2, BOX_X - 8, FRONT_TOP + 2, lighten(sc.WOOD_LIGHT, 0.4), 2, opacity=0.7)
    # a moulded foot along the front
    svg.rect(-BOX_X + 6, FRONT_BOTTOM - 12, w - 12, 8, None, darken(sc.WOOD, 0.5), 1.5, rx=3, opacity=0.7)
    for sx in (-1, 1):
        xc = sx * BOX_X
        cap = [(xc, LID_TOP + 40), (xc, LID_TOP), (xc - sx * 40, LID_TOP)]
        svg.poly(cap, brass(svg), darken(sc.BRASS, 0.65), 1.8)
        capf = L.rect_d(min(xc, xc - sx * 30), FRONT_TOP - 4, 30, FRONT_BOTTOM - FRONT_TOP + 4, 4)
        svg.path(capf, brass(svg, 0.4, 0.4, "down"), darken(sc.BRASS, 0.65), 1.8)
        svg.circle(xc - sx * 15, (FRONT_TOP + FRONT_BOTTOM) / 2, 3.2, darken(sc.BRASS, 0.45), None)
        svg.circle(xc - sx * 12, LID_TOP + 12, 3.2, darken(sc.BRASS, 0.45), None)


def latch(svg, fine):
    """The hasp on the front: a brass flap hinged on the lid's edge, hooked over a staple,
    with a thumb tab to lift it."""
    x, y = LATCH
    svg.rect(x - 20, y - 2, 40, 14, brass(svg, 0.3, 0.45), darken(sc.BRASS, 0.7), 1.8, rx=4)     # the staple
    L.drop_shadow(svg, L.rect_d(x - 24, FRONT_TOP - 30, 48, 70, 8), 3, 5, 3, 0.5)
    flap = "M%.1f,%.1f H%.1f V%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (
        x - 24, FRONT_TOP - 30, x + 24, FRONT_TOP + 22, x + 24, FRONT_TOP + 34, x, FRONT_TOP + 38,
        x - 24, FRONT_TOP + 34, x - 24, FRONT_TOP + 22)
    svg.path(flap, brass(svg, 0.5, 0.3), darken(sc.BRASS, 0.65), 2.2)
    # the hinge knuckle along the lid's edge
    svg.rect(x - 28, FRONT_TOP - 36, 56, 12, brass(svg, 0.55, 0.3, "down"), darken(sc.BRASS, 0.7), 1.8, rx=6)
    for k in (-1, 1):
        svg.line(x + k * 9, FRONT_TOP - 35, x + k * 9, FRONT_TOP - 25, darken(sc.BRASS, 0.6), 1.4)
    svg.rect(x - 8, FRONT_TOP + 8, 16, 10, "#1a0d05", None, rx=2)       # the slot the staple passes through
    # the thumb tab sticking out at its foot, lit on top: it wants lifting
    svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (
        x - 16, FRONT_TOP + 36, x, FRONT_TOP + 58, x + 16, FRONT_TOP + 36, x + 10, FRONT_TOP + 40, x, FRONT_TOP + 48,
        x - 10, FRONT_TOP + 40), brass(svg, 0.6, 0.2, "down"), darken(sc.BRASS, 0.7), 1.6)
    if fine:
        L.sheen(svg, L.rect_d(x - 20, FRONT_TOP - 22, 16, 50, 6), 0.45, "right")
    D.glint(svg, x - 12, FRONT_TOP - 14, 5, 0.8)


def engraved_arrow(svg, x0, x1, y, colour, sw):
    """An arrow cut into wood or brass, pointing from x0 to x1: a dark groove with a lit edge."""
    d = 1 if x1 > x0 else -1
    for off, c, op in ((1.4, "#ffffff", 0.35), (0, colour, 0.85)):
        svg.path("M%.1f,%.1f H%.1f M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (
            x0, y + off, x1, x1 - d * 16, y - 14 + off, x1, y + off, x1 - d * 16, y + 14 + off), None, c, sw, opacity=op)


def open_lid(svg, fine):
    """The lid standing open on its two hinges at the back, its lined inside towards us."""
    lid = L.poly_d([(-BOX_X + 18, LID_TOP - 68), (BOX_X - 18, LID_TOP - 68), (BOX_X, LID_TOP + 4), (-BOX_X, LID_TOP + 4)])
    sc.wood_face(svg, lid, sc.WOOD_LIGHT, "down", sw=2.5)
    lining = L.poly_d([(-BOX_X + 40, LID_TOP - 58), (BOX_X - 40, LID_TOP - 58), (BOX_X - 24, LID_TOP - 6),
                       (-BOX_X + 24, LID_TOP - 6)])
    svg.path(lining, svg.grad(lighten(VELVET, 0.15), darken(VELVET, 0.3), "down"), darken(VELVET, 0.5), 1.5)
    if fine:
        L.speckle(svg, lining, "#000000", 0.3, freq=0.7, seed=61)
    for hx in (-120, 120):
        svg.rect(hx - 22, LID_TOP - 6, 44, 14, brass(svg, 0.45, 0.35, "down"), darken(sc.BRASS, 0.65), 1.6, rx=3)
        svg.line(hx, LID_TOP - 6, hx, LID_TOP + 8, darken(sc.BRASS, 0.6), 1.4)


WELL = (-BOX_X + 18, LID_TOP + 18, 2 * BOX_X - 36, FRONT_TOP - LID_TOP - 34)


def well(svg, fine):
    x, y, w, h = WELL
    d = L.rect_d(x, y, w, h, 6)
    svg.path(d, VELVET, OUTLINE, 2)
    if fine:
        L.speckle(svg, d, "#000000", 0.35, freq=0.7, seed=62)
    return d


def slide(svg, fine):
    """The inner slide in its grooves: it runs out through the slot in the right wall; a finger
    notch near its right end and an arrow cut into it say which way."""
    x, y, w, h = WELL
    # the slot in the right wall that it slides out through
    svg.rect(BOX_X - 16, y + 14, 10, h - 28, "#140608", None, rx=3)
    svg.line(BOX_X - 5, y + 14, BOX_X - 5, y + h - 14, lighten(sc.WOOD_LIGHT, 0.3), 1.5, opacity=0.6)
    panel = L.rect_d(x + 4, y + 10, w - 8, h - 20, 3)
    L.drop_shadow(svg, panel, 3, 4, 3, 0.5)
    sc.wood_face(svg, panel, lighten(sc.WOOD_LIGHT, 0.12), "right", grain_freq=(0.012, 0.25), sw=2)
    # the grooves it runs in, along its top and bottom edges
    for gy in (y + 10, y + h - 10):
        svg.line(x + 4, gy, x + w - 4, gy, "#1a0a0a", 3, opacity=0.7)
    px, py = SLIDE_PULL
    L.hole(svg, L.ellipse_d(px, py, 16, 36), darken(sc.WOOD_LIGHT, 0.35), depth=7, lip=lighten(sc.WOOD_LIGHT, 0.5),
           outline=darken(sc.WOOD_LIGHT, 0.55), sw=1.5)
    engraved_arrow(svg, -110, 60, py, darken(sc.WOOD_LIGHT, 0.55), 6)


GEM_OUTLINE = [(-30, -14), (-16, -30), (16, -30), (30, -14), (0, 34)]   # the gems' own outline (items.gem)
GEM_TINTS = {"s1": "#c2302c", "s2": "#2f9a52"}                          # the red gem's setting, the green one's


def gem_setting(svg, cx, cy, tint):
    """A setting cut to a gem's outline: an enamelled rim in the gem's colour, four claws, and
    the faceted seat the gem drops into (nothing round: it is no place for a coin)."""
    def outline(k, dy=0):
        return [(cx + x * k, cy + dy + y * k) for x, y in GEM_OUTLINE]
    L.drop_shadow(svg, L.poly_d(outline(1.62, 3)), 2, 4, 3, 0.45)
    svg.path(L.poly_d(outline(1.62, 3)), brass(svg, 0.5, 0.4), darken(sc.BRASS, 0.7), 2.5)
    svg.path(L.poly_d(outline(1.36, 2)), svg.grad(lighten(tint, 0.3), darken(tint, 0.35)), darken(tint, 0.6), 2)
    seat = outline(1.1)
    L.hole(svg, L.poly_d(seat), darken(tint, 0.8), depth=8, lip=None, outline=darken(sc.BRASS, 0.7), sw=2)
    # the seat's facets, cut to take the gem's table and point
    table = [(cx + x * 0.55, cy - 14 + (y + 14) * 0.55) for x, y in GEM_OUTLINE[:4]]
    svg.poly(table, None, lighten(tint, 0.25), 1.4, opacity=0.55, closed=False)
    point = (cx, cy + 34 * 1.1)
    for (x, y), (tx, ty) in zip(seat[:4], table):
        svg.line(x, y, tx, ty, lighten(tint, 0.25), 1.2, opacity=0.45)
    for tx, ty in (table[0], table[3]):
        svg.line(tx, ty, point[0], point[1] - 4, lighten(tint, 0.25), 1.2, opacity=0.45)
    for x, y in outline(1.36, 2)[:4]:         # claws at the seat's upper corners
        svg.circle(x, y, 5, brass(svg, 0.6, 0.2), darken(sc.BRASS, 0.7), 1.2)


def socket_plate(svg, fine):
    """Under the slide: a brass plate with two gem settings, empty until the gems go in."""
    x, y, w, h = WELL
    plate = L.rect_d(x + 8, y + 8, w - 16, h - 16, 6)
    svg.path(plate, brass(svg, 0.35, 0.4), darken(sc.BRASS, 0.65), 2)
    if fine:
        L.speckle(svg, plate, "#3a2a08", 0.2, freq=0.9, seed=63)
    svg.rect(x + 20, y + 20, w - 40, h - 40, None, darken(sc.BRASS, 0.45), 1.6, rx=5)
    for name, (sx, sy) in SOCKETS.items():
        gem_setting(svg, sx, sy, GEM_TINTS[name])
    for gx in (-BOX_X + 34, BOX_X - 34):
        screw(svg, gx, y + 24, 5)
        screw(svg, gx, y + h - 24, 5, turn=-30)


def push_button(svg):
    """A brass button sprung out of the front face: push it."""
    x, y = BUTTON
    svg.circle(x, y, 26, "#1a0d05", None)
    D.contact_shadow(svg, x + 5, y + 8, 26, 20, 0.6)
    svg.circle(x, y, 22, brass(svg, 0.2, 0.5, "down"), darken(sc.BRASS, 0.7), 2)
    svg.circle(x, y - 5, 20, svg.radial(lighten(sc.BRASS, 0.7), darken(sc.BRASS, 0.25)), darken(sc.BRASS, 0.7), 2)
    D.glint(svg, x - 7, y - 12, 6, 0.9)


def front_drawer(svg, state, fine):
    """The small drawer sprung out of the front, its inner lid shut (5) or folded back (6)."""
    dw = 250
    top, bottom = DRAWER_TOP, DRAWER_BOTTOM
    L.drop_shadow(svg, L.rect_d(-dw / 2, top, dw, bottom - top, 6), 5, 8, 6, 0.5)
    sc.wood_face(svg, L.rect_d(-dw / 2, top, dw, bottom - top, 6), sc.WOOD_LIGHT, "down", sw=2.5)
    inside = L.rect_d(-dw / 2 + 14, top + 10, dw - 28, bottom - top - 40, 4)
    L.hole(svg, inside, darken(VELVET, 0.3), depth=10, lip=None, outline=OUTLINE, sw=2)
    # the drawer's own front, at the bottom edge, with its brass pull plate
    front = L.rect_d(-dw / 2, bottom - 26, dw, 26, 5)
    sc.wood_face(svg, front, darken(sc.WOOD, 0.1), "down", sw=2.5)
    if state == 5:
        lid = L.rect_d(-dw / 2 + 16, top + 12, dw - 32, bottom - top - 44, 4)
        sc.wood_face(svg, lid, lighten(sc.WOOD_LIGHT, 0.18), "diag", sw=2)
        svg.rect(-dw / 2 + 26, top + 20, dw - 52, bottom - top - 60, None, darken(sc.WOOD_LIGHT, 0.35), 1.5, rx=3)
        tx, ty = TAPE_AT
        svg.circle(tx + 3, ty + 4, 20, None, "#000000", 5, opacity=0.35)
        svg.circle(tx, ty, 20, None, darken(sc.BRASS, 0.45), 7)
        svg.circle(tx, ty, 20, None, lighten(sc.BRASS, 0.25), 3.5)
        svg.rect(tx - 9, ty - 30, 18, 12, brass(svg, 0.3, 0.4), darken(sc.BRASS, 0.6), 1.5, rx=3)
        D.glint(svg, tx - 12, ty - 10, 5, 0.8)


def little_box_top(svg, state, fine=True):
    """The little box from above, worked in steps: 1 shut, its latch on the front; 2 the lid up,
    an inner slide; 3 the slide out, two empty gem settings; 4 the gems set, a button sprung out
    of the front; 5 a small drawer out, its inner lid shut; 6 that lid open (the tape inside is
    the pick-up)."""
    if state >= 2:
        open_lid(svg, fine)
    box_shell(svg, fine)
    if state == 1:
        marquetry_lid(svg, -BOX_X + 10, LID_TOP + 8, 2 * BOX_X - 20, FRONT_TOP - LID_TOP - 14, fine)
        latch(svg, fine)
        return
    well(svg, fine)
    if state == 2:
        slide(svg, fine)
    else:
        socket_plate(svg, fine)
    if state < 4:
        # the staple on the front (the hasp went up with the lid)
        x, y = LATCH
        svg.rect(x - 20, y - 2, 40, 14, brass(svg, 0.3, 0.45), darken(sc.BRASS, 0.7), 1.8, rx=4)
    elif state == 4:
        push_button(svg)
    else:
        front_drawer(svg, state, fine)
