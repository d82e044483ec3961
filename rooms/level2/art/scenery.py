"""The study's fixed parts: walls, ceiling, floor, shelf, the furniture bodies that never
change, and the small things that stand on them. Each piece draws in its own units; the
room's layout (layout.py) places it, and a camera (camera.py) shows it in the main view or a
close-up, so every view draws the same wall, the same shelf, the same books.

Room coordinates: the main view's tall picture, 1124 wide; rows 0 to 656 are the high wall
(the second half), rows 656 to 1312 the floor level (the first half); the floor goes on
towards the viewer below row 1312 for the close-ups."""
import glyphs
import math

from kit import depth as D
from kit import look as L
from kit.svg import OUTLINE, darken, lighten

# the palette: a walnut-panelled study with bottle-green cloth panels and brass
FRAME = "#6a3d22"        # the wall's stiles and rails
PANEL_WOOD = "#7a4727"   # the wainscot's raised panels
CLOTH = "#2f4b3b"        # the green cloth in the high panels
PLASTER = "#e4d6b8"
FLOOR = "#4a2c18"
WOOD = "#8e5a30"         # the furniture
WOOD_LIGHT = "#b57c47"
WOOD_DARK = "#5a3418"
BRASS = "#c9a13b"
GOLD_FRAME = "#b8862f"
HOLE = "#1c0f07"
SHADOW = "#1e1008"
GRAIN = "#2a1206"

# rows of the wall, top to bottom
CEILING_END = 40
CORNICE_END = 76
TOP_RAIL_END = 98
SHELF_ROW = 515           # top of the long shelf
MID_RAIL = (524, 552)     # the rail the shelf sits on
DADO = (946, 987)
SKIRTING = (1207, 1231)
FLOOR_ROW = 1231
FLOOR_END = 1900
BAY = 1124 / 6.0          # the stiles' spacing
STILE = 26
VANISH = (562, -900)      # the floor boards' vanishing point


def wood_face(svg, d, base, direction="diag", grain_freq=(0.012, 0.22), grain_opacity=0.3, vertical=False,
              stroke=OUTLINE, sw=2, seed=3, shade=0.16):
    """A wooden surface of the shape d: lit from the top left, with grain."""
    svg.path(d, svg.grad(lighten(base, shade), darken(base, shade), direction), None)
    L.grain(svg, d, GRAIN, grain_opacity, freq=grain_freq, seed=seed, vertical=vertical)
    if stroke:
        svg.path(d, None, stroke, sw)


def bevel_panel(svg, x, y, w, h, base, bevel=8, sw=1.2, grain=True, vertical=True):
    """A raised wooden panel: lit top and left bevels, shaded bottom and right, a flat field."""
    b = bevel
    svg.rect(x, y, w, h, darken(base, 0.2), darken(base, 0.55), sw)
    svg.poly([(x, y), (x + w, y), (x + w - b, y + b), (x + b, y + b)], lighten(base, 0.22), None)
    svg.poly([(x, y), (x + b, y + b), (x + b, y + h - b), (x, y + h)], lighten(base, 0.12), None)
    svg.poly([(x + w, y), (x + w, y + h), (x + w - b, y + h - b), (x + w - b, y + b)], darken(base, 0.22), None)
    svg.poly([(x, y + h), (x + w, y + h), (x + w - b, y + h - b), (x + b, y + h - b)], darken(base, 0.32), None)
    field = L.rect_d(x + b, y + b, w - 2 * b, h - 2 * b)
    svg.path(field, svg.grad(lighten(base, 0.1), darken(base, 0.08)), darken(base, 0.4), sw * 0.8)
    if grain:
        L.grain(svg, field, GRAIN, 0.28, freq=(0.01, 0.18), vertical=vertical, seed=int(x) % 50 + 1)


def moulding(svg, x, y, w, h, base, sw=1.0):
    """A horizontal wooden moulding (rail, dado, cornice band): a lit top, a shaded bottom."""
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.3), darken(base, 0.3), "down"), darken(base, 0.55), sw)
    svg.line(x, y + h * 0.22, x + w, y + h * 0.22, lighten(base, 0.4), max(1, h * 0.08), opacity=0.45)
    svg.line(x, y + h * 0.7, x + w, y + h * 0.7, darken(base, 0.45), max(1, h * 0.05), opacity=0.6)


# --- the wall ------------------------------------------------------------------------------
def _bays(x0, x1):
    first, last = int(x0 // BAY) - 1, int(x1 // BAY) + 1
    return [k * BAY for k in range(first, last)]


def cloth_panel(svg, x, y, w, h):
    """A bay of green cloth inside a thin moulding."""
    d = L.rect_d(x, y, w, h)
    svg.path(d, svg.grad(lighten(CLOTH, 0.12), darken(CLOTH, 0.2)), None)
    L.weave(svg, d, "#000000", 0.14, step=3)
    L.speckle(svg, d, "#000000", 0.18, freq=0.5)
    # a faint damask diamond repeat, woven in
    svg.path(d, _damask(svg), None, opacity=0.5)
    L.inner_shade(svg, d, depth=5, opacity=0.5)
    svg.rect(x - 5, y - 5, w + 10, h + 10, None, lighten(FRAME, 0.25), 3)
    svg.rect(x - 2, y - 2, w + 4, h + 4, None, darken(FRAME, 0.5), 1.2)


def _damask(svg):
    def make(i):
        return ('<pattern id="%s" width="40" height="56" patternUnits="userSpaceOnUse">'
                '<path d="M20,4 Q27,16 20,28 Q13,16 20,4 Z M20,28 Q27,40 20,52 Q13,40 20,28 Z M0,28 Q7,40 0,52 '
                'M40,28 Q33,40 40,52 M0,4 Q7,16 0,28 M40,4 Q33,16 40,28" fill="none" stroke="%s" stroke-width="1.1"/>'
                '</pattern>' % (i, lighten(CLOTH, 0.22)))
    return "url(#%s)" % L._once(svg, ("damask",), make)


def wall(svg, x0=0, x1=1124, y0=0, y1=FLOOR_ROW):
    """The back wall from the ceiling to the skirting, between x0 and x1; only what lies
    between rows y0 and y1 (the part a picture shows) is drawn."""
    width = x1 - x0

    def seen(top, bottom):
        return bottom > y0 and top < y1
    if seen(0, CORNICE_END):
        # ceiling and cornice
        svg.rect(x0, 0, width, CEILING_END, svg.grad(lighten(PLASTER, 0.1), darken(PLASTER, 0.12), "down"), None)
        L.speckle(svg, L.rect_d(x0, 0, width, CEILING_END), "#5a4020", 0.16, freq=0.7)
        moulding(svg, x0, CEILING_END, width, 14, FRAME)
        svg.rect(x0, CEILING_END + 14, width, CORNICE_END - CEILING_END - 14,
                 svg.grad(darken(FRAME, 0.1), darken(FRAME, 0.45), "down"), None)
        for bx in range(int(x0), int(x1), 18):
            svg.rect(bx, CEILING_END + 17, 10, 14, lighten(FRAME, 0.15), darken(FRAME, 0.5), 0.8)
        moulding(svg, x0, CORNICE_END - 8, width, 8, FRAME)
    # the frame behind everything: stiles and rails of walnut
    top, bottom = max(CORNICE_END, y0), min(SKIRTING[0], y1)
    if bottom > top:
        frame_d = L.rect_d(x0, top, width, bottom - top)
        svg.path(frame_d, svg.grad(lighten(FRAME, 0.08), darken(FRAME, 0.15), "down"), None)
        L.grain(svg, frame_d, GRAIN, 0.35, freq=(0.012, 0.3), vertical=True, seed=11)
    if seen(CORNICE_END, TOP_RAIL_END):
        moulding(svg, x0, CORNICE_END, width, TOP_RAIL_END - CORNICE_END, FRAME)
    for bx in _bays(x0, x1):
        left, right = bx + STILE / 2, bx + BAY - STILE / 2
        for top, bottom in ((TOP_RAIL_END + 14, MID_RAIL[0] - 14), (MID_RAIL[1] + 14, DADO[0] - 14)):
            if seen(top, bottom):
                cloth_panel(svg, left + 8, top, right - left - 16, bottom - top)
        if seen(DADO[1] + 16, SKIRTING[0] - 16):
            bevel_panel(svg, left + 10, DADO[1] + 16, right - left - 20, SKIRTING[0] - DADO[1] - 32, PANEL_WOOD, bevel=10)
        # the stile's own edges
        svg.line(bx + STILE / 2, TOP_RAIL_END, bx + STILE / 2, SKIRTING[0], darken(FRAME, 0.5), 1, opacity=0.5)
        svg.line(bx - STILE / 2, TOP_RAIL_END, bx - STILE / 2, SKIRTING[0], lighten(FRAME, 0.3), 1, opacity=0.5)
    if seen(*MID_RAIL):
        moulding(svg, x0, MID_RAIL[0], width, MID_RAIL[1] - MID_RAIL[0], FRAME)
    if seen(DADO[0], DADO[1] + 6):
        moulding(svg, x0, DADO[0], width, DADO[1] - DADO[0], WOOD)
        svg.rect(x0, DADO[1], width, 6, D.alpha_linear(svg, "#000000", 0.35, 0.0), None)
    if seen(*SKIRTING):
        moulding(svg, x0, SKIRTING[0], width, SKIRTING[1] - SKIRTING[0], WOOD_DARK)
    # warm light from the top left over the whole wall
    L.light_pool(svg, x0, 0, width, SKIRTING[1], strength=0.16)


def floor(svg, x0=0, x1=1124, y1=FLOOR_END):
    """Walnut boards from the skirting towards the viewer, in perspective, between x0 and x1
    (its texture only down to row y1, as far as a picture shows)."""
    top, bottom = FLOOR_ROW, FLOOR_END
    d = L.rect_d(x0, top, x1 - x0, bottom - top)
    svg.path(d, svg.grad(darken(FLOOR, 0.25), lighten(FLOOR, 0.08), "down"), None)
    L.grain(svg, L.rect_d(x0, top, x1 - x0, min(bottom, y1) - top), "#120800", 0.4, freq=(0.05, 0.4), vertical=True, seed=5)
    vx, vy = VANISH

    def at(x_skirting, y):
        return vx + (x_skirting - vx) * (y - vy) / (top - vy), y
    for k in range(-40, 60):
        xs = k * 46
        (ax, ay), (bx, by) = at(xs, top), at(xs, bottom)
        if max(ax, bx) < x0 or min(ax, bx) > x1:
            continue
        svg.line(ax, ay, bx, by, "#140a03", 1.4, opacity=0.7)
        svg.line(ax + 1.5, ay, bx + 3, by, lighten(FLOOR, 0.25), 1, opacity=0.35)
        # staggered joints where one board ends and the next begins
        for j, row in enumerate((top + 40, top + 130, top + 260, top + 430)):
            if (k + j) % 3 == 0:
                (px, py), (qx, qy) = at(xs, row), at(xs + 46, row)
                svg.line(px, py, qx, qy, "#140a03", 1.2, opacity=0.6)
    svg.rect(x0, top, x1 - x0, 18, D.alpha_linear(svg, "#000000", 0.45, 0.0), None)


# --- pieces on the walls and the shelf -----------------------------------------------------
def shelf(svg, x, y, w, t=20, brackets=()):
    """The long shelf: its top seen a little from below its edge, its front edge, brackets."""
    svg.rect(x, y + t, w, 14, D.alpha_linear(svg, "#000000", 0.45, 0.0), None)
    for bx in brackets:
        L.drop_shadow(svg, L.poly_d([(bx - 6, y + t), (bx + 6, y + t), (bx + 6, y + t + 44), (bx - 6, y + t + 16)]),
                      4, 6, 3, 0.4)
        svg.poly([(bx - 6, y + t), (bx + 6, y + t), (bx + 6, y + t + 44), (bx - 6, y + t + 16)],
                 svg.grad(lighten(WOOD, 0.2), darken(WOOD, 0.25), "right"), OUTLINE, 1.2)
    front = L.rect_d(x, y, w, t)
    wood_face(svg, front, WOOD_LIGHT, "down", grain_freq=(0.01, 0.3), sw=1.5)
    svg.line(x + 2, y + 3, x + w - 2, y + 3, lighten(WOOD_LIGHT, 0.5), 1.5, opacity=0.7)


def book(svg, x, base_y, w, h, colour, bands=2):
    d = L.rect_d(x, base_y - h, w, h, 2)
    svg.path(d, svg.grad(lighten(colour, 0.18), darken(colour, 0.3), "right"), None)
    L.speckle(svg, d, "#000000", 0.3, freq=0.7, seed=int(x) % 30 + 3)
    svg.path(d, None, darken(colour, 0.6), 1.2)
    for k in range(bands):
        yy = base_y - h + h * (0.12 + 0.7 * k)
        svg.rect(x + 1, yy, w - 2, h * 0.05, svg.grad("#c9ae6a", "#7a6030", "right"), None, opacity=0.8)
    svg.rect(x + w * 0.25, base_y - h * 0.62, w * 0.5, h * 0.22, darken(colour, 0.35), None, opacity=0.6)
    L.sheen(svg, L.rect_d(x + 2, base_y - h + 2, w * 0.35, h - 4), 0.12, "right")


# the five books on the shelf, in muted old bindings: a shelf's furnishing, not something to take
BOOKS = [(21, 96, "#4a6650"), (17, 104, "#86703e"), (15, 88, "#5a4662"), (28, 118, "#6e3a34"), (24, 126, "#3e5668")]
BOOK_GAP = 1.5
BOOKEND = 12


def books_width():
    return sum(w for w, _, _ in BOOKS) + BOOK_GAP * (len(BOOKS) - 1)


def bookend(svg, x, base_y, h, side):
    """A heavy iron bookend, its foot under the row and its upright against the end book."""
    dark = "#3a3430"
    svg.rect(x - (BOOKEND if side < 0 else 0), base_y - h, BOOKEND, h, svg.grad(lighten(dark, 0.25), darken(dark, 0.3), "right"),
             OUTLINE, 1.2, rx=2)
    svg.rect(x - (BOOKEND if side < 0 else 0) - side * 2, base_y - 5, BOOKEND + 8, 5, darken(dark, 0.1), OUTLINE, 1)


def books(svg, x, base_y):
    """The five books on the shelf between two bookends (the same five in every view)."""
    D.contact_shadow(svg, x + books_width() / 2 + 6, base_y + 1, books_width() / 2 + 22, 5, 0.55)
    bx = x
    for w, h, c in BOOKS:
        book(svg, bx, base_y, w, h, c)
        bx += w + BOOK_GAP
    bookend(svg, x, base_y, 70, -1)
    bookend(svg, bx - BOOK_GAP, base_y, 70, 1)


def plant(svg, cx, base_y, s=1.0):
    """A leafy plant in a terracotta pot standing on base_y, in quiet colours: the shelf's
    greenery, nothing to take."""
    D.contact_shadow(svg, cx + 6 * s, base_y + 1, 38 * s, 5 * s, 0.55)
    for dx, dy, rot, k in [(-34, -108, -34, 0.92), (34, -104, 32, 0.95), (-52, -80, -62, 0.8), (52, -78, 62, 0.82),
                           (-14, -124, -10, 1.0), (16, -122, 12, 1.0), (0, -130, 0, 1.05)]:
        svg.begin("translate(%.1f,%.1f) rotate(%d)" % (cx + dx * s * 0.5, base_y - 60 * s + (dy + 60) * s * 0.62, rot))
        leaf = L.ellipse_d(0, 0, 12 * s * k, 34 * s * k)
        svg.path(leaf, svg.grad("#7aa062", "#2e5a32"), "#1c4620", 1.4)
        svg.line(0, -30 * s * k, 0, 30 * s * k, "#2a5a2a", 1, opacity=0.7)
        L.sheen(svg, L.ellipse_d(-4 * s, -10 * s * k, 4 * s, 14 * s * k), 0.15)
        svg.end()
    pot = "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx - 32 * s, base_y - 56 * s, cx + 32 * s, base_y - 56 * s,
                                                           cx + 23 * s, base_y, cx - 23 * s, base_y)
    svg.path(pot, svg.grad("#b87a56", "#74402a", "right"), OUTLINE, 1.8)
    L.speckle(svg, pot, "#3a1a08", 0.25, freq=0.8)
    svg.rect(cx - 37 * s, base_y - 66 * s, 74 * s, 13 * s, svg.grad("#c48a64", "#80482e", "down"), OUTLINE, 1.8, rx=3 * s)
    svg.rect(cx - 34 * s, base_y - 63 * s, 22 * s, 4 * s, "#ffffff", None, opacity=0.25, rx=2 * s)


def picture_frame(svg, x, y, w, h, t):
    """A gilt frame of moulding width t hanging on the wall, its shadow below right."""
    svg.line(x + w * 0.3, y + t * 0.3, x + w / 2, y - t * 1.4, "#3a2a18", max(1.2, t * 0.08))
    svg.line(x + w * 0.7, y + t * 0.3, x + w / 2, y - t * 1.4, "#3a2a18", max(1.2, t * 0.08))
    svg.circle(x + w / 2, y - t * 1.4, max(2, t * 0.18), svg.radial(lighten(BRASS, 0.5), darken(BRASS, 0.4)), None)
    L.drop_shadow(svg, L.rect_d(x, y, w, h, 3), t * 0.35, t * 0.5, t * 0.35, 0.5)
    outer = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    inner = [(x + t, y + t), (x + w - t, y + t), (x + w - t, y + h - t), (x + t, y + h - t)]
    sides = [(0, 1, lighten(GOLD_FRAME, 0.35)), (3, 0, lighten(GOLD_FRAME, 0.15)),
             (1, 2, darken(GOLD_FRAME, 0.2)), (2, 3, darken(GOLD_FRAME, 0.35))]
    for a, b, c in sides:
        svg.poly([outer[a], outer[b], inner[b], inner[a]], c, None)
    svg.rect(x, y, w, h, None, darken(GOLD_FRAME, 0.6), max(1, t * 0.09), rx=2)
    svg.rect(x + t * 0.45, y + t * 0.45, w - t * 0.9, h - t * 0.9, None, lighten(GOLD_FRAME, 0.55), max(1, t * 0.08),
             opacity=0.8)
    svg.rect(x + t, y + t, w - 2 * t, h - 2 * t, None, darken(GOLD_FRAME, 0.6), max(1, t * 0.07))


def shape_painting(svg, x, y, w, h, far=False):
    """The painting whose four panels give the shape lock's answer: square, star, circle,
    triangle, small on their panels behind glass. From across the room (far) the glass
    throws back the light of the room, and nothing behind it can be made out: only a look
    close up (its own view) shows the shapes."""
    t = w * 0.055
    picture_frame(svg, x, y, w, h, t)
    canvas = L.rect_d(x + t, y + t, w - 2 * t, h - 2 * t)
    svg.path(canvas, svg.grad("#f6ecd4", "#d8c59c"), None)
    L.weave(svg, canvas, "#6a5030", 0.1, step=max(1.5, w * 0.006))
    iw, ih = w - 2 * t, h - 2 * t
    pw = iw / 4
    tones = ["#d9c39a", "#c8ae84", "#d9c39a", "#c8ae84"]
    for i, name in enumerate(["square", "star", "circle", "triangle"]):
        px = x + t + i * pw
        field = L.rect_d(px + pw * 0.1, y + t + ih * 0.1, pw * 0.8, ih * 0.8, pw * 0.03)
        svg.path(field, svg.grad(lighten(tones[i], 0.3), tones[i]), darken(tones[i], 0.45), max(1, w * 0.003))
        cx, cy = px + pw / 2, y + t + ih / 2
        r = min(pw, ih) * 0.2
        L.drop_shadow(svg, L.circle_d(cx, cy, r * 0.7), r * 0.06, r * 0.08, r * 0.08, 0.25)
        glyphs.shape(svg, name, cx, cy, r, sw=max(1.2, w * 0.004))
    L.inner_shade(svg, canvas, depth=t * 0.3, opacity=0.5)
    if far:
        glare(svg, x + t, y + t, iw, ih)
    else:
        L.sheen(svg, L.poly_d([(x + t, y + t), (x + t + iw * 0.45, y + t), (x + t, y + t + ih * 0.6)]), 0.18)


def glare(svg, x, y, w, h):
    """The glass of a picture seen from afar: it mirrors the room's light so brightly that
    the picture behind shows only as a pale blur, its four panels faint outlines and what is
    on them lost: a milky wash, and over it the bright reflection of a window, its glazing
    bars faintly dark."""
    svg.rect(x, y, w, h, svg.grad("#ebe2ce", "#b9ae98"), None, opacity=0.975)
    pw = w / 4
    for i in range(4):
        svg.rect(x + i * pw + pw * 0.1, y + h * 0.1, pw * 0.8, h * 0.8, None, "#6a5a40", max(1, w * 0.004), opacity=0.12)
    band = L.poly_d([(x + w * 0.12, y), (x + w * 0.62, y), (x + w * 0.84, y + h), (x + w * 0.34, y + h)])
    svg.path(band, D.alpha_linear(svg, "#ffffff", 0.8, 0.45, "right"), None)
    svg.path(L.poly_d([(x + w * 0.7, y), (x + w * 0.78, y), (x + w, y + h * 0.55), (x + w, y + h * 0.9)]),
             "#ffffff", None, opacity=0.4)
    for k in (0.36, 0.56):
        svg.line(x + w * k, y, x + w * (k + 0.1), y + h, "#6a5a40", max(1.2, w * 0.014), opacity=0.14)
    svg.line(x + w * 0.14, y + h * 0.42, x + w * 0.8, y + h * 0.4, "#6a5a40", max(1.2, w * 0.01), opacity=0.1)
    L.sheen(svg, L.rect_d(x, y, w, h), 0.3)


# --- furniture bodies that never change -------------------------------------------------
def stool(svg, w=100, h=80, sw=1.6):
    """The stool, drawn with its seat's top edge at y 0, centred on x 0, standing on y h."""
    D.contact_shadow(svg, w * 0.08, h + 1, w * 0.62, h * 0.07, 0.6)
    for lx in (-w * 0.36, w * 0.28):     # the back legs, darker, a little inwards
        svg.rect(lx, h * 0.18, w * 0.08, h * 0.74, svg.grad(darken(WOOD, 0.2), darken(WOOD, 0.5), "right"), OUTLINE, sw * 0.8)
    svg.rect(-w * 0.38, h * 0.6, w * 0.76, h * 0.07, svg.grad(WOOD, darken(WOOD, 0.35), "down"), OUTLINE, sw * 0.8)
    for lx in (-w * 0.46, w * 0.34):     # the front legs, splayed a little
        leg = L.poly_d([(lx, h * 0.2), (lx + w * 0.12, h * 0.2), (lx + w * 0.13 + (w * 0.02 if lx > 0 else 0), h),
                        (lx - w * 0.01 + (w * 0.02 if lx > 0 else -w * 0.02), h)])
        wood_face(svg, leg, WOOD, "right", grain_freq=(0.02, 0.5), vertical=True, sw=sw)
    top = L.poly_d([(-w * 0.46, -h * 0.05), (w * 0.46, -h * 0.05), (w * 0.52, h * 0.06), (-w * 0.52, h * 0.06)])
    wood_face(svg, top, WOOD_LIGHT, "down", sw=sw)
    edge = L.rect_d(-w * 0.52, h * 0.06, w * 1.04, h * 0.16, 2)
    wood_face(svg, edge, WOOD, "down", sw=sw)
    svg.line(-w * 0.5, h * 0.08, w * 0.5, h * 0.08, lighten(WOOD_LIGHT, 0.4), sw * 0.8, opacity=0.7)
    # a paler patch on the seat where the notebook has long lain (hidden while it lies there)
    svg.path(L.poly_d([(-w * 0.2, -h * 0.03), (w * 0.16, -h * 0.03), (w * 0.19, h * 0.04), (-w * 0.23, h * 0.04)]),
             lighten(WOOD_LIGHT, 0.25), None, opacity=0.3)
    for lx in (-w * 0.4, w * 0.4):       # the pegs through the legs' tenons, and a worn chamfer
        svg.circle(lx, h * 0.14, w * 0.017, darken(WOOD, 0.45), None)
        svg.circle(lx - w * 0.004, h * 0.135, w * 0.007, lighten(WOOD, 0.3), None, opacity=0.6)
    svg.line(-w * 0.5, h * 0.21, w * 0.5, h * 0.21, darken(WOOD, 0.4), sw * 0.6, opacity=0.6)
    lace_drape(svg, w * 0.22, h * 0.06, w * 0.34, h * 0.3, sw)


def lace_drape(svg, cx, top, w, h, sw):
    """A crocheted mat on the seat, one corner hanging over its front edge: scalloped, with rings
    of holes worked into it."""
    pts = [(cx - w / 2, top), (cx + w / 2, top), (cx + w * 0.06, top + h)]
    svg.poly([(x + w * 0.03, y + h * 0.06) for x, y in pts], "#000000", None, opacity=0.18)
    svg.poly(pts, svg.grad("#fbf6ea", "#ddd2bc", "down"), "#a89c84", sw * 0.5)
    for (ax, ay), (bx, by) in ((pts[0], pts[2]), (pts[2], pts[1])):     # the scalloped edges
        for k in range(5):
            t = (k + 0.5) / 5.0
            svg.circle(ax + (bx - ax) * t, ay + (by - ay) * t, w * 0.045, "#f6f0e2", "#a89c84", sw * 0.35)
    gx, gy = cx + w * 0.02, top + h * 0.36
    for k in range(8):
        a = k * math.pi / 4
        svg.circle(gx + w * 0.1 * math.cos(a), gy + h * 0.2 * math.sin(a), w * 0.018, "#b8ad96", None)
    svg.circle(gx, gy, w * 0.03, "#b8ad96", None)


def tv_stand(svg, w=480, h=190, sw=2.0):
    """A low open stand for the television: top board, one shelf, turned legs; top at y 0."""
    D.contact_shadow(svg, w * 0.05, h + 2, w * 0.56, h * 0.06, 0.6)
    x = -w / 2
    back = L.rect_d(x + 18, 40, w - 36, h - 80)
    svg.path(back, svg.grad(darken(WOOD, 0.55), darken(WOOD, 0.7), "down"), OUTLINE, sw * 0.7)
    L.grain(svg, back, "#000000", 0.3, freq=(0.01, 0.2))
    svg.rect(x + 18, 40, w - 36, 18, D.alpha_linear(svg, "#000000", 0.5, 0.0), None)
    shelf_top = h * 0.56
    wood_face(svg, L.rect_d(x + 16, shelf_top, w - 32, 16), WOOD_LIGHT, "down", sw=sw * 0.8)
    svg.rect(x + 18, shelf_top + 16, w - 36, 12, D.alpha_linear(svg, "#000000", 0.45, 0.0), None)
    for lx in (x + 8, x + w - 38):
        wood_face(svg, L.rect_d(lx, 30, 30, h - 30, 4), WOOD, "right", grain_freq=(0.02, 0.4), vertical=True, sw=sw)
        svg.ellipse(lx + 15, h * 0.5, 19, 8, svg.grad(lighten(WOOD, 0.2), darken(WOOD, 0.3), "down"), OUTLINE, sw * 0.7)
    wood_face(svg, L.rect_d(x, 0, w, 36, 4), WOOD_LIGHT, "down", sw=sw)
    svg.line(x + 4, 5, x + w - 4, 5, lighten(WOOD_LIGHT, 0.45), sw, opacity=0.7)


def table_body(svg, w=820, h=400, sw=2.5, openings=(), opening_size=(232, 140), apron=(40, 190)):
    """The writing table without its drawers: top, apron with dark drawer openings, legs.
    The top's upper edge is at y -h/2; openings: the drawers' centres (x, y)."""
    top_y = -h / 2
    D.contact_shadow(svg, 20, h / 2, w * 0.55, 14, 0.55)
    for lx, dx in ((-w / 2 + 28, 0), (w / 2 - 72, 0)):
        leg = L.poly_d([(lx, apron[1] + top_y - 10), (lx + 44, apron[1] + top_y - 10), (lx + 38, h / 2), (lx + 8, h / 2)])
        wood_face(svg, leg, WOOD, "right", grain_freq=(0.02, 0.4), vertical=True, sw=sw * 0.8)
    # the apron and its openings
    ax0 = -w / 2 + 22
    apron_d = L.rect_d(ax0, top_y + apron[0], w - 44, apron[1] - apron[0])
    wood_face(svg, apron_d, WOOD, "diag", sw=sw * 0.8)
    ow, oh = opening_size
    for ox, oy in openings:
        L.hole(svg, L.rect_d(ox - ow / 2 - 4, oy - oh / 2 - 4, ow + 8, oh + 8, 3), HOLE, depth=10, outline=OUTLINE, sw=1.5)
    svg.rect(ax0, top_y + apron[1] - 4, w - 44, 14, D.alpha_linear(svg, "#000000", 0.0, 0.0), None)
    top = L.rect_d(-w / 2, top_y, w, apron[0], 5)
    wood_face(svg, top, WOOD_LIGHT, "down", grain_freq=(0.008, 0.25), sw=sw)
    svg.line(-w / 2 + 6, top_y + 6, w / 2 - 6, top_y + 6, lighten(WOOD_LIGHT, 0.5), sw, opacity=0.7)
    svg.rect(ax0, top_y + apron[0], w - 44, 12, D.alpha_linear(svg, "#000000", 0.4, 0.0), None)


def chest_body(svg, w, h, openings, opening_size, sw=2.5):
    """The chest of drawers without its drawers: top board, carcase, dark openings, feet.
    Top edge at y 0; openings: the drawers' centres."""
    D.contact_shadow(svg, w * 0.05, h + 2, w * 0.58, h * 0.035, 0.6)
    for lx in (-w / 2 + 10, w / 2 - 10 - w * 0.12):
        foot = L.poly_d([(lx, h * 0.9), (lx + w * 0.12, h * 0.9), (lx + w * 0.1, h), (lx + w * 0.02, h)])
        wood_face(svg, foot, WOOD_DARK, "right", sw=sw * 0.8)
    body = L.rect_d(-w / 2, h * 0.05, w, h * 0.86)
    wood_face(svg, body, WOOD, "diag", sw=sw)
    for sx in (-w / 2, w / 2 - w * 0.05):
        svg.rect(sx, h * 0.05, w * 0.05, h * 0.86, D.alpha_linear(svg, "#ffffff" if sx < 0 else "#000000", 0.12, 0.12), None)
    ow, oh = opening_size
    for ox, oy in openings:
        L.hole(svg, L.rect_d(ox - ow / 2, oy - oh / 2, ow, oh, 3), HOLE, depth=12, outline=OUTLINE, sw=1.5)
    plinth = L.rect_d(-w / 2 - 4, h * 0.86, w + 8, h * 0.06, 3)
    wood_face(svg, plinth, WOOD_LIGHT, "down", sw=sw * 0.8)
    top = L.rect_d(-w / 2 - w * 0.035, 0, w * 1.07, h * 0.055, 4)
    wood_face(svg, top, WOOD_LIGHT, "down", sw=sw)
    svg.line(-w / 2, h * 0.012, w / 2, h * 0.012, lighten(WOOD_LIGHT, 0.5), sw * 0.8, opacity=0.7)
    svg.rect(-w / 2, h * 0.055, w, h * 0.03, D.alpha_linear(svg, "#000000", 0.4, 0.0), None)


def door_frame(svg, x, y, w, h, t=14, sw=1.6):
    """The exit door's architrave and the dark gap around its leaf (x, y, w, h: the opening)."""
    svg.rect(x - t, y - t, w + 2 * t, h + t, svg.grad(lighten(FRAME, 0.3), darken(FRAME, 0.25)), OUTLINE, sw)
    svg.rect(x - t * 0.45, y - t * 0.45, w + t * 0.9, h + t * 0.45, None, lighten(FRAME, 0.45), sw * 0.8, opacity=0.6)
    svg.rect(x, y, w, h, "#1a0d06", OUTLINE, sw * 0.8)
    L.drop_shadow(svg, L.rect_d(x - t, y - t, w + 2 * t, h + t), t * 0.3, t * 0.3, t * 0.3, 0.35)


def door_leaf(svg, x, y, w, h, base=WOOD, sw=1.6):
    """A two-panel door leaf."""
    leaf = L.rect_d(x, y, w, h, 2)
    wood_face(svg, leaf, base, "diag", grain_freq=(0.008, 0.2), vertical=True, sw=sw)
    m = w * 0.13
    bevel_panel(svg, x + m, y + m, w - 2 * m, h * 0.36, base, bevel=max(3, w * 0.05), sw=sw * 0.7)
    bevel_panel(svg, x + m, y + h * 0.47, w - 2 * m, h * 0.45, base, bevel=max(3, w * 0.05), sw=sw * 0.7)


def round_knob(svg, cx, cy, r, sw=None):
    """A turned brass knob with its shadow on the wood."""
    sw = sw or max(1, r * 0.14)
    D.contact_shadow(svg, cx + r * 0.35, cy + r * 0.5, r * 1.3, r * 1.1, 0.55)
    svg.circle(cx, cy, r * 1.1, svg.grad(darken(BRASS, 0.1), darken(BRASS, 0.5)), darken(BRASS, 0.65), sw)
    svg.circle(cx, cy, r * 0.82, svg.radial(lighten(BRASS, 0.6), darken(BRASS, 0.3)), darken(BRASS, 0.6), sw * 0.7)
    D.glint(svg, cx - r * 0.3, cy - r * 0.32, r * 0.3, 0.9)


def drawer_knob(svg, cx, cy, r):
    """The middle drawer's knob fitted, seen from the front: the wooden mushroom cap of the
    item (its brass stem screwed into the rosette behind it), a rim of the rosette round it."""
    D.contact_shadow(svg, cx + r * 0.35, cy + r * 0.55, r * 1.35, r * 1.15, 0.55)
    svg.circle(cx, cy, r * 1.1, svg.grad(lighten(BRASS, 0.35), darken(BRASS, 0.35)), darken(BRASS, 0.65), max(1, r * 0.12))
    svg.circle(cx, cy, r * 0.94, svg.radial(lighten(WOOD_LIGHT, 0.38), darken(WOOD, 0.25)), OUTLINE, max(1, r * 0.13))
    svg.circle(cx, cy, r * 0.58, None, darken(WOOD_LIGHT, 0.3), max(0.8, r * 0.05), opacity=0.55)
    svg.ellipse(cx - r * 0.3, cy - r * 0.38, r * 0.34, r * 0.18, lighten(WOOD_LIGHT, 0.5), None, opacity=0.6)
    D.glint(svg, cx - r * 0.38, cy - r * 0.42, r * 0.16, 0.7)


def knob_socket(svg, cx, cy, r):
    """Where a knob belongs but is missing: its brass rosette with an empty threaded hole,
    and a paler ring on the wood that the knob kept from the light."""
    svg.circle(cx, cy, r * 1.55, lighten(WOOD_LIGHT, 0.22), None, opacity=0.7)
    svg.circle(cx, cy, r * 1.1, svg.grad(lighten(BRASS, 0.35), darken(BRASS, 0.35)), darken(BRASS, 0.65), max(1, r * 0.12))
    for k in range(8):
        import math
        a = k * math.pi / 4
        svg.circle(cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a), r * 0.08, darken(BRASS, 0.4), None)
    L.hole(svg, L.circle_d(cx, cy, r * 0.45), HOLE, depth=r * 0.22, outline=darken(BRASS, 0.7), sw=max(1, r * 0.08))
    svg.circle(cx, cy, r * 0.3, None, "#5a4a2a", max(0.8, r * 0.05), opacity=0.8)


def cross_socket(svg, cx, cy, r):
    """A round brass rosette of radius r with a cross-shaped hole: where the T-handle's
    cross-bladed shank goes (nothing square fits it). Two curved arrows cut into its ring say that what goes in is to be turned."""
    import math
    L.drop_shadow(svg, L.circle_d(cx, cy, r), r * 0.06, r * 0.1, r * 0.08, 0.45)
    svg.circle(cx, cy, r, svg.grad(lighten(BRASS, 0.4), darken(BRASS, 0.35)), darken(BRASS, 0.65), max(1, r * 0.06))
    svg.circle(cx, cy, r * 0.86, None, lighten(BRASS, 0.5), max(0.8, r * 0.04), opacity=0.6)
    L.sheen(svg, L.ellipse_d(cx - r * 0.3, cy - r * 0.35, r * 0.45, r * 0.3), 0.4)
    ring = r * 0.66
    for start in (15, 195):      # a quarter turn, clockwise, twice round
        a0, a1 = math.radians(start), math.radians(start + 62)
        d = "M%.2f,%.2f A%.2f,%.2f 0 0 1 %.2f,%.2f" % (cx + ring * math.cos(a0), cy + ring * math.sin(a0), ring, ring,
                                                     cx + ring * math.cos(a1), cy + ring * math.sin(a1))
        tip = (cx + ring * math.cos(a1 + 0.32), cy + ring * math.sin(a1 + 0.32))
        back = [(cx + (ring + r * s) * math.cos(a1 - 0.05), cy + (ring + r * s) * math.sin(a1 - 0.05)) for s in (0.13, -0.13)]
        for off, colour, op in ((r * 0.035, lighten(BRASS, 0.6), 0.6), (0, darken(BRASS, 0.6), 0.95)):
            svg.path(d, None, colour, max(1, r * 0.07), opacity=op)
            svg.poly([(x + off, y + off) for x, y in (back[0], tip, back[1])], colour, None, opacity=op)
    a, t = r * 0.35, r * 0.1     # the cross's arm and half its width
    cross = L.poly_d([(cx - t, cy - a), (cx + t, cy - a), (cx + t, cy - t), (cx + a, cy - t), (cx + a, cy + t),
                      (cx + t, cy + t), (cx + t, cy + a), (cx - t, cy + a), (cx - t, cy + t), (cx - a, cy + t),
                      (cx - a, cy - t), (cx - t, cy - t)])
    L.hole(svg, cross, HOLE, depth=r * 0.08, outline=darken(BRASS, 0.7), sw=max(1, r * 0.04))


def keyhole(svg, cx, cy, s=1.0, plate=True, colour=BRASS):
    """A keyhole, with its escutcheon plate."""
    if plate:
        svg.ellipse(cx, cy + 4 * s, 22 * s, 32 * s, svg.grad(lighten(colour, 0.45), darken(colour, 0.35)),
                    darken(colour, 0.65), max(1, 2 * s))
        D.glint(svg, cx - 9 * s, cy - 14 * s, 5 * s, 0.7)
    d = "M%s,%s a%s,%s 0 1 1 %s,0 l%s,%s h%s Z" % (
        L.fmt(cx - 7 * s), L.fmt(cy - 4 * s), L.fmt(7 * s), L.fmt(7 * s), L.fmt(14 * s), L.fmt(3 * s), L.fmt(22 * s),
        L.fmt(-20 * s))
    L.hole(svg, d, "#0e0703", depth=3 * s, lip=lighten(colour, 0.6), outline=None)


def brass_plate(svg, x, y, w, h, screws=True):
    r = min(w, h) * 0.12
    svg.rect(x, y, w, h, svg.grad(lighten(BRASS, 0.42), darken(BRASS, 0.32)), darken(BRASS, 0.62), max(1.2, h * 0.012), rx=r)
    L.soft_light(svg, x + w * 0.3, y + h * 0.22, w * 0.28, h * 0.2, 0.35)
    if screws:
        sr = max(2, min(w, h) * 0.035)
        for sx, sy in ((x + sr * 3, y + sr * 3), (x + w - sr * 3, y + sr * 3), (x + sr * 3, y + h - sr * 3),
                       (x + w - sr * 3, y + h - sr * 3)):
            svg.circle(sx, sy, sr, svg.radial(lighten(BRASS, 0.3), darken(BRASS, 0.4)), darken(BRASS, 0.65), sr * 0.3)
            svg.line(sx - sr * 0.7, sy - sr * 0.3, sx + sr * 0.7, sy + sr * 0.3, darken(BRASS, 0.6), sr * 0.35)
