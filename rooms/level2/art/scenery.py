"""The study's walls, floors and fixed furniture, shared by the main view and the close-ups."""
import math

from kit.svg import OUTLINE, darken, lighten, mix

WALL = "#7b4b2b"
WALL_LIT = "#936039"
TRIM = "#a06c3e"
FLOOR = "#5e3a20"
WOOD = "#8e5a30"
WOOD_LIGHT = "#b57c47"
WOOD_DARK = "#5a3418"
BRASS = "#c9a13b"
SHADOW = "#1e1008"


def raised_panel(svg, x, y, w, h, base=WALL, bevel=8):
    """A raised wooden panel: lit top and left bevels, shaded bottom and right."""
    svg.rect(x, y, w, h, svg.shade(base, 0.12), darken(base, 0.45), 1.5)
    b = bevel
    svg.poly([(x, y), (x + w, y), (x + w - b, y + b), (x + b, y + b)], lighten(base, 0.18), None)
    svg.poly([(x, y), (x + b, y + b), (x + b, y + h - b), (x, y + h)], lighten(base, 0.1), None)
    svg.poly([(x + w, y), (x + w, y + h), (x + w - b, y + h - b), (x + w - b, y + b)], darken(base, 0.2), None)
    svg.poly([(x, y + h), (x + w, y + h), (x + w - b, y + h - b), (x + b, y + h - b)], darken(base, 0.28), None)
    svg.rect(x + b, y + b, w - 2 * b, h - 2 * b, svg.grad(lighten(base, 0.08), darken(base, 0.08)), darken(base, 0.35), 1)


def wall(svg, x, y, w, h, panel_w=170, top_gap=30, bottom_gap=30, base=WALL):
    """Panelled wall between y and y + h: a frame of stiles and rails around raised panels."""
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.1), darken(base, 0.12), "down"), None)
    cols = max(1, int(round(w / panel_w)))
    pw = w / cols
    for c in range(cols):
        raised_panel(svg, x + c * pw + 14, y + top_gap, pw - 28, h - top_gap - bottom_gap, base)


def rail(svg, x, y, w, h=18, base=TRIM):
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.25), darken(base, 0.2), "down"), darken(base, 0.5), 1.5)
    svg.line(x, y + 4, x + w, y + 4, lighten(base, 0.4), 1.5, opacity=0.6)


def floor(svg, x, y, w, h, base=FLOOR):
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.08), darken(base, 0.25), "down"), None)
    rows = max(1, int(h / 26))
    for r in range(rows + 1):
        yy = y + r * h / max(rows, 1)
        svg.line(x, yy, x + w, yy, darken(base, 0.35), 1.2, opacity=0.7)
        off = (r * 97) % 180
        for bx in range(int(x) - off, int(x + w), 180):
            if bx > x:
                svg.line(bx, yy, bx, min(yy + h / max(rows, 1), y + h), darken(base, 0.35), 1, opacity=0.6)


def skirting(svg, x, y, w, h=24, base=WOOD_DARK):
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.2), darken(base, 0.1), "down"), darken(base, 0.5), 1.5)


def room_backdrop(svg, w, h, floor_y, panel_w=170):
    """A close-up's back wall, its skirting and the floor in front (floor_y: where the floor starts)."""
    wall(svg, 0, 0, w, floor_y - 24, panel_w=panel_w)
    skirting(svg, 0, floor_y - 24, w)
    if floor_y < h:
        floor(svg, 0, floor_y, w, h - floor_y)


def high_wall_backdrop(svg, w, h, shelf_y=None, panel_w=170):
    """A close-up high on the wall: panels everywhere, an optional shelf plank."""
    wall(svg, 0, 0, w, h, panel_w=panel_w, top_gap=40, bottom_gap=40)
    if shelf_y is not None:
        shelf(svg, 0, shelf_y, w, 34)


def shelf(svg, x, y, w, t=20, bracket_every=None):
    svg.rect(x, y + t, w, 10, SHADOW, None, opacity=0.35)
    svg.rect(x, y, w, t, svg.grad(lighten(WOOD_LIGHT, 0.15), darken(WOOD, 0.1), "down"), OUTLINE, 2)
    svg.line(x + 2, y + 4, x + w - 2, y + 4, lighten(WOOD_LIGHT, 0.45), 1.5, opacity=0.7)
    if bracket_every:
        for bx in range(int(x + bracket_every / 2), int(x + w), bracket_every):
            svg.poly([(bx - 6, y + t), (bx + 6, y + t), (bx + 6, y + t + 40), (bx - 6, y + t + 14)],
                     svg.shade(WOOD, 0.15), OUTLINE, 1.5)


def wood_board(svg, x, y, w, h, base=WOOD, grain=True, rx=4, sw=2):
    """A flat wooden board with a few grain lines."""
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.2), darken(base, 0.2)), OUTLINE, sw, rx=rx)
    if grain:
        n = max(2, int(h / 22))
        for i in range(1, n):
            yy = y + i * h / n
            amp = min(6, h / n / 3)
            d = "M%.1f,%.1f" % (x + 6, yy)
            steps = max(2, int(w / 60))
            for s in range(1, steps + 1):
                xx = x + 6 + (w - 12) * s / steps
                d += " Q%.1f,%.1f %.1f,%.1f" % (xx - (w - 12) / steps / 2, yy + (amp if s % 2 else -amp), xx, yy)
            svg.path(d, None, darken(base, 0.22), 1, opacity=0.5)


def brass_plate(svg, x, y, w, h):
    svg.rect(x, y, w, h, svg.grad(lighten(BRASS, 0.4), darken(BRASS, 0.3)), darken(BRASS, 0.6), 2.5, rx=min(w, h) * 0.12)
    for sx, sy in ((x + 10, y + 10), (x + w - 10, y + 10), (x + 10, y + h - 10), (x + w - 10, y + h - 10)):
        svg.circle(sx, sy, 4, darken(BRASS, 0.2), darken(BRASS, 0.6), 1.2)


def keyhole(svg, cx, cy, s=1.0, plate=True, colour=BRASS):
    if plate:
        svg.ellipse(cx, cy + 4 * s, 22 * s, 32 * s, svg.grad(lighten(colour, 0.4), darken(colour, 0.3)), darken(colour, 0.6), 2)
    svg.circle(cx, cy - 4 * s, 8 * s, "#160b05", None)
    svg.poly([(cx - 5 * s, cy), (cx + 5 * s, cy), (cx + 8 * s, cy + 20 * s), (cx - 8 * s, cy + 20 * s)], "#160b05", None)


def knob_plate(svg, cx, cy, r, vertical=False):
    """A small brass plate with two screw holes where a knob or handle belongs."""
    w, h = (r * 1.4, r * 3.2) if vertical else (r * 3.2, r * 1.4)
    svg.rect(cx - w / 2, cy - h / 2, w, h, svg.grad(lighten(BRASS, 0.35), darken(BRASS, 0.3)), darken(BRASS, 0.6), 2, rx=r * 0.4)
    for k in (-1, 1):
        dx, dy = (0, k * h * 0.27) if vertical else (k * w * 0.27, 0)
        svg.circle(cx + dx, cy + dy, r * 0.26, "#1a0d05", None)


def round_knob(svg, cx, cy, r=14):
    svg.circle(cx + 2, cy + 3, r, SHADOW, None, opacity=0.35)
    svg.circle(cx, cy, r, svg.radial(lighten(BRASS, 0.5), darken(BRASS, 0.3)), darken(BRASS, 0.6), 2)


def screw_holes(svg, cx, cy, gap=16):
    for dx in (-gap / 2, gap / 2):
        svg.circle(cx + dx, cy, 3.5, "#1a0d05", None)


def mini_dials(svg, cx, cy, w, kind):
    """A small brass plate with four dials at their first picture (how a lock looks from afar)."""
    import glyphs
    h = w * 0.34
    brass_plate(svg, cx - w / 2, cy - h / 2, w, h)
    r = h * 0.32
    for i in range(4):
        dx = cx - w * 0.36 + i * w * 0.24
        svg.circle(dx, cy, r, svg.radial("#fbf3dc", "#d6c49a"), darken(BRASS, 0.6), 1.5)
        if kind == "shapes":
            glyphs.shape(svg, "circle", dx, cy, r * 0.7, sw=1)
        elif kind == "weather":
            glyphs.weather(svg, "sun", dx, cy, r * 0.7, sw=1)
        elif kind == "numbers":
            glyphs.number(svg, 1, dx, cy, r * 1.1, sw=max(1.2, r * 0.16))
        elif kind == "dots":
            glyphs.dot_card(svg, 1, dx, cy, r * 1.5, sw=1)


def picture_frame(svg, x, y, w, h, t=22):
    gold = "#b8862f"
    svg.rect(x + 6, y + 8, w, h, SHADOW, None, opacity=0.35)
    svg.rect(x, y, w, h, svg.grad(lighten(gold, 0.4), darken(gold, 0.35)), darken(gold, 0.6), 2.5, rx=3)
    svg.rect(x + t, y + t, w - 2 * t, h - 2 * t, svg.grad("#f4ead2", "#d9c8a2"), darken(gold, 0.6), 2)
    svg.rect(x + t * 0.45, y + t * 0.45, w - t * 0.9, h - t * 0.9, None, lighten(gold, 0.5), 1.5, opacity=0.7)


def shape_painting(svg, x, y, w, h):
    """The painting whose four panels give the shape lock's answer: square, star, circle, triangle."""
    import glyphs
    picture_frame(svg, x, y, w, h, t=max(10, w * 0.05))
    t = max(10, w * 0.05)
    iw = w - 2 * t
    ih = h - 2 * t
    pw = iw / 4
    colours = ["#d8c7a0", "#c9b48c", "#d8c7a0", "#c9b48c"]
    for i, name in enumerate(["square", "star", "circle", "triangle"]):
        px = x + t + i * pw
        svg.rect(px + pw * 0.08, y + t + ih * 0.1, pw * 0.84, ih * 0.8, svg.grad(lighten(colours[i], 0.3), colours[i]),
                 darken(colours[i], 0.5), max(1, w * 0.003))
        glyphs.shape(svg, name, px + pw / 2, y + t + ih / 2, min(pw, ih) * 0.34, sw=max(1.2, w * 0.004))


def door_leaf(svg, x, y, w, h, base=WOOD):
    wood_board(svg, x, y, w, h, base, grain=False, rx=2)
    m = w * 0.12
    raised_panel(svg, x + m, y + m, w - 2 * m, h * 0.38, base, bevel=6)
    raised_panel(svg, x + m, y + h * 0.48, w - 2 * m, h * 0.44, base, bevel=6)


def door_frame(svg, x, y, w, h, t=18):
    svg.rect(x - t, y - t, w + 2 * t, h + t, svg.grad(lighten(TRIM, 0.2), darken(TRIM, 0.25)), OUTLINE, 2)
    svg.rect(x, y, w, h, "#2a170b", OUTLINE, 1.5)


def stool(svg, cx, top, w=130, h=150):
    svg.rect(cx - w / 2, top, w, 18, svg.grad(lighten(WOOD_LIGHT, 0.2), darken(WOOD, 0.1), "down"), OUTLINE, 2, rx=6)
    for lx in (cx - w / 2 + 10, cx + w / 2 - 24):
        svg.rect(lx, top + 18, 14, h - 18, svg.shade(WOOD, 0.2, "right"), OUTLINE, 1.8)
    svg.rect(cx - w / 2 + 16, top + h * 0.62, w - 32, 10, svg.shade(WOOD_DARK, 0.15), OUTLINE, 1.5)


def tv_stand(svg, cx, top, w=480, h=160):
    x = cx - w / 2
    svg.rect(x, top, w, 22, svg.grad(lighten(WOOD_LIGHT, 0.2), darken(WOOD, 0.1), "down"), OUTLINE, 2, rx=3)
    svg.rect(x + 14, top + 22, w - 28, h - 50, svg.shade(WOOD, 0.15), OUTLINE, 2)
    half = (w - 28) / 2
    for i in range(2):
        raised_panel(svg, x + 24 + i * half, top + 32, half - 20, h - 70, WOOD, bevel=5)
        round_knob(svg, x + 14 + half * (i + 0.5), top + 32 + (h - 70) / 2, 7)
    for lx in (x + 20, x + w - 44):
        svg.rect(lx, top + h - 28, 24, 28, svg.shade(WOOD_DARK, 0.15), OUTLINE, 1.5)


def chest_carcase(svg, cx, top, w, h, drawer_gap=None):
    """The chest of two drawers without its drawers: top board, sides, dark openings."""
    x = cx - w / 2
    svg.rect(x - w * 0.03, top, w * 1.06, h * 0.06, svg.grad(lighten(WOOD_LIGHT, 0.25), darken(WOOD, 0.05), "down"),
             OUTLINE, 2, rx=3)
    svg.rect(x, top + h * 0.06, w, h * 0.86, svg.shade(WOOD, 0.15), OUTLINE, 2)
    for lx in (x + w * 0.03, x + w * 0.87):
        svg.rect(lx, top + h * 0.92, w * 0.1, h * 0.08, svg.shade(WOOD_DARK, 0.15), OUTLINE, 1.5)
    # the two openings behind the drawers
    ow, oh = w * 0.88, h * 0.36
    for i in range(2):
        oy = top + h * 0.11 + i * h * 0.41
        svg.rect(cx - ow / 2, oy, ow, oh, "#24130a", OUTLINE, 1.5)


def chest_opening(w, h, i):
    """Centre of drawer opening i (0 upper, 1 lower) relative to the carcase's centre top."""
    return 0, h * 0.11 + i * h * 0.41 + h * 0.18


def box_on_chest_top(svg, x, y, w):
    svg.rect(x, y, w, 36, svg.grad(lighten(WOOD_LIGHT, 0.25), darken(WOOD, 0.05), "down"), OUTLINE, 2, rx=3)


def ceiling(svg, w, h=50):
    svg.rect(0, 0, w, h, svg.grad("#d9c3a0", "#b89d74", "down"), None)
    rail(svg, 0, h - 6, w, 24, TRIM)


def lamp(svg, cx, y, r=40):
    svg.line(cx, 0, cx, y, "#2a1a0c", 3)
    svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - r * 0.4, y, cx + r * 0.4, y, cx + r, y + r * 0.9, cx - r, y + r * 0.9),
             svg.grad("#f3d99a", "#c99a4a"), OUTLINE, 2)
    svg.ellipse(cx, y + r * 0.9, r, r * 0.15, "#fff2c4", OUTLINE, 1.5)


def books(svg, x, base_y, count=6, seed=1):
    colours = ["#7a2f2a", "#2f5a7a", "#3f6e4a", "#8a6a2a", "#5a3a6a", "#6a2a2a", "#2a4a5a"]
    bx = x
    for i in range(count):
        w = 18 + ((i * 7 + seed * 3) % 4) * 5
        h = 80 + ((i * 11 + seed * 5) % 5) * 9
        c = colours[(i + seed) % len(colours)]
        svg.rect(bx, base_y - h, w, h, svg.grad(lighten(c, 0.25), darken(c, 0.25), "right"), OUTLINE, 1.5, rx=2)
        svg.line(bx + 3, base_y - h + 12, bx + w - 3, base_y - h + 12, lighten(c, 0.5), 2, opacity=0.7)
        svg.line(bx + 3, base_y - 14, bx + w - 3, base_y - 14, lighten(c, 0.5), 2, opacity=0.7)
        bx += w + 2


def plant(svg, cx, base_y, s=1.0):
    svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - 34 * s, base_y - 60 * s, cx + 34 * s, base_y - 60 * s,
                                                                cx + 24 * s, base_y, cx - 24 * s, base_y),
             svg.grad("#c8744a", "#8a4428"), OUTLINE, 2)
    svg.rect(cx - 38 * s, base_y - 68 * s, 76 * s, 12 * s, svg.grad("#d8845a", "#9a5432"), OUTLINE, 2, rx=3)
    for k, (dx, dy, rot) in enumerate([(-30, -120, -30), (0, -140, 0), (30, -118, 30), (-44, -92, -60), (44, -90, 60)]):
        svg.begin("translate(%.1f,%.1f) rotate(%d)" % (cx + dx * s * 0.6, base_y - 68 * s + (dy + 68) * s * 0.6, rot))
        svg.ellipse(0, 0, 14 * s, 34 * s, svg.grad("#6fa85a", "#2f6a34"), "#1f4a22", 1.5)
        svg.line(0, -30 * s, 0, 30 * s, "#2a5a2a", 1, opacity=0.7)
        svg.end()


def mix_colour(a, b, t):
    return mix(a, b, t)


def light_rays(svg, x, y, w, h):
    svg.rect(x, y, w, h, svg.grad("#fff6d8", "#f0d890"), None)
    for k in range(5):
        svg.poly([(x + w * (0.1 + k * 0.2), y), (x + w * (0.16 + k * 0.2), y), (x + w * (0.3 + k * 0.15), y + h),
                  (x + w * (0.2 + k * 0.15), y + h)], "#ffffff", None, opacity=0.35)


def angle_points(cx, cy, r, n, start=-math.pi / 2):
    return [(cx + r * math.cos(start + 2 * math.pi * k / n), cy + r * math.sin(start + 2 * math.pi * k / n)) for k in range(n)]
