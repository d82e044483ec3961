"""The violet library's palette and its fixed surroundings: damask walls, dark wood wainscot and
mouldings, the parquet floor, the rug, candle sconces and the bookcases with their books.
Drawing functions take the position in the picture's units; close-ups call them at a larger
size than the main view, so a thing looks the same from afar and close by."""
import random

from kit import depth, look, paths, texture, tiling
from kit.svg import darken, lighten

INK = "#1b0f1a"          # outlines
WALL = "#3b2149"
WALL_DEEP = "#231330"
WALL_MOTIF = "#5a3670"
PLUM = "#5a2347"
VELVET = "#6e2152"
WOOD = "#55301f"
WOOD_LIGHT = "#774630"
WOOD_DARK = "#2f1912"
GOLD = "#d4a548"
GOLD_LIGHT = "#f4d98f"
GOLD_DARK = "#8a6222"
CANDLE = "#ffdc8c"
FLOOR = "#3b2218"
IVORY = "#f1e6cc"
PARCHMENT = "#e8d6ac"
SILVER = "#b8bcc8"
GLASS = "#9fbcd4"
SHADOW = "#0c0610"

BOOK_COLOURS = ["#6b2a4a", "#7a2030", "#2f4d3a", "#27345e", "#9a6a24", "#4e3070", "#245055", "#8a3f24",
                "#2a2030", "#b59a6a", "#5c1f3c", "#3d2a5e"]


def once(svg, key, make):
    """A paint made by make() the first time a picture asks for it by key, then reused: the
    gold, the woods and the book spines recur many times in one picture."""
    paints = svg.__dict__.setdefault("_level5_paints", {})
    if key not in paints:
        paints[key] = make()
    return paints[key]


def gold_fill(svg, direction="diag"):
    return once(svg, ("gold", direction), lambda: svg.grad(GOLD_LIGHT, GOLD_DARK, direction, stops=[
        (0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DARK)]))


def wood_fill(svg, base=WOOD, direction="diag", amount=0.16):
    return once(svg, ("wood", base, direction, amount), lambda: svg.grad(lighten(base, amount), darken(base, amount), direction))


# --- surfaces ----------------------------------------------------------------------------------------
def texture_paint(svg, kind, strength=0.3, vertical=False):
    """The library's textures: wood grain, plaster and stone speckle, woven cloth (strength 0 to 1)."""
    if kind == "grain":
        return texture.grain(svg, "#000000", 0.5 * strength, vertical=vertical)
    if kind in ("plaster", "stone"):
        return texture.speckle(svg, "#000000", "#ffffff", 0.3 * strength, size=48 if kind == "plaster" else 90)
    if kind == "cloth":
        return texture.weave(svg, "#000000", 0.4 * strength)
    raise ValueError(kind)


TEXTURED = [True]   # off while furniture is drawn small in the main view, where no grain would show


class untextured:
    """Within `with untextured():` surfaces get no texture."""

    def __enter__(self):
        TEXTURED.append(False)

    def __exit__(self, *exc):
        TEXTURED.pop()


def texture_rect(svg, x, y, w, h, kind, strength=0.3, rx=0, vertical=False):
    if TEXTURED[-1]:
        texture.lay(svg, x, y, w, h, texture_paint(svg, kind, strength, vertical), rx=rx)


def texture_path(svg, d, kind, strength=0.3, vertical=False):
    if TEXTURED[-1]:
        texture.lay_path(svg, d, texture_paint(svg, kind, strength, vertical))


def hole_rect(svg, x, y, w, h, fill, rx=0, size=8):
    """An empty rectangular hole or recess, its inner shadow size deep (gradients only: cheap to
    draw however many a picture holds)."""
    svg.rect(x, y, w, h, fill, None, rx=rx)
    if rx:
        look.clip(svg, paths.rect_d(x, y, w, h, rx))
    depth.inner_shadow_rect(svg, x, y, w, h, size * 1.8, 0.6)
    if rx:
        svg.end()


def streak(svg, d, width=3, opacity=0.45):
    """A thin light streak along the path d: the shine on glass, metal and lacquer."""
    svg.path(d, None, "#ffffff", width, opacity=opacity)


# --- walls ------------------------------------------------------------------------------------
def _damask_tile(svg, w, h):
    c = WALL_MOTIF
    cx, cy = w / 2, h / 2
    s = w / 80.0
    d = ("M{0},{1} C{2},{3} {4},{5} {0},{6} C{7},{5} {8},{3} {0},{1} Z"
         .format(cx, cy - 34 * s, cx - 16 * s, cy - 20 * s, cx - 14 * s, cy + 10 * s, cy + 26 * s,
                 cx + 14 * s, cx + 16 * s))
    svg.path(d, c, None, opacity=0.55)
    for k in (-1, 1):
        svg.path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f"
                 % (cx, cy + 18 * s, cx + k * 30 * s, cy + 10 * s, cx + k * 34 * s, cy - 18 * s, cx + k * 20 * s,
                    cy - 22 * s, cx + k * 12 * s, cy - 24 * s, cx + k * 12 * s, cy - 12 * s, cx + k * 18 * s, cy - 10 * s),
                 None, c, 2.6 * s, opacity=0.55)
    for px, py in ((0, 0), (w, 0), (0, h), (w, h)):
        svg.poly([(px, py - 8 * s), (px + 6 * s, py), (px, py + 8 * s), (px - 6 * s, py)], c, None, opacity=0.45)


def wall(svg, x, y, w, h, scale=1.0):
    """Violet damask wallpaper with a light plaster texture, lit from the top left."""
    svg.rect(x, y, w, h, svg.grad(lighten(WALL, 0.1), darken(WALL, 0.22)), None)
    tw, th = 80 * scale, 110 * scale
    svg.rect(x, y, w, h, tiling.pattern(svg, tw, th, _damask_tile, tw, th), None)
    texture_rect(svg, x, y, w, h, "plaster", 0.22)


def crown(svg, x, y, w, h=34):
    """The dark moulding under the ceiling with its gold bead."""
    svg.rect(x, y, w, h, svg.grad(lighten(WOOD, 0.12), darken(WOOD_DARK, 0.2), "down"), INK, 1.5)
    svg.rect(x, y + h * 0.62, w, h * 0.16, gold_fill(svg, "down"), None)
    svg.rect(x, y + h, w, h * 0.5, depth.alpha_linear(svg, SHADOW, 0.55, 0), None)


def wainscot(svg, x, y, w, h, panel_w=90, scale=1.0):
    """Dark wood panelling under the dado rail, raised panels with gold fillets."""
    svg.rect(x, y, w, h, wood_fill(svg, WOOD_DARK, "down", 0.1), INK, 1.5)
    rail_h = 18 * scale
    svg.rect(x, y - rail_h * 0.4, w, rail_h, svg.grad(lighten(WOOD_LIGHT, 0.15), darken(WOOD, 0.2), "down"), INK, 1.5)
    svg.line(x, y - rail_h * 0.4 + 4 * scale, x + w, y - rail_h * 0.4 + 4 * scale, GOLD, 2 * scale, opacity=0.8)
    svg.rect(x, y + rail_h * 0.6, w, 10 * scale, depth.alpha_linear(svg, SHADOW, 0.5, 0), None)
    cols = max(1, int(round(w / (panel_w * scale))))
    pw = w / cols
    m = 14 * scale
    top = y + rail_h * 0.6 + m
    ph = h - rail_h * 0.6 - 2 * m - 16 * scale
    if ph > 20 * scale:
        for c in range(cols):
            raised_panel(svg, x + c * pw + m, top, pw - 2 * m, ph, WOOD, 7 * scale)
            svg.rect(x + c * pw + m + 12 * scale, top + 12 * scale, pw - 2 * m - 24 * scale, ph - 24 * scale, None, GOLD,
                     1.2 * scale, opacity=0.5)
    texture_rect(svg, x, y, w, h, "grain", 0.3)
    skirting(svg, x, y + h - 16 * scale, w, 16 * scale)


def raised_panel(svg, x, y, w, h, base=WOOD, bevel=7):
    b = bevel
    svg.rect(x, y, w, h, wood_fill(svg, base, "diag", 0.1), INK, 1.2)
    svg.poly([(x, y), (x + w, y), (x + w - b, y + b), (x + b, y + b)], lighten(base, 0.16), None)
    svg.poly([(x, y), (x + b, y + b), (x + b, y + h - b), (x, y + h)], lighten(base, 0.08), None)
    svg.poly([(x + w, y), (x + w, y + h), (x + w - b, y + h - b), (x + w - b, y + b)], darken(base, 0.25), None)
    svg.poly([(x, y + h), (x + w, y + h), (x + w - b, y + h - b), (x + b, y + h - b)], darken(base, 0.35), None)


def skirting(svg, x, y, w, h=16):
    svg.rect(x, y, w, h, svg.grad(lighten(WOOD_DARK, 0.2), darken(WOOD_DARK, 0.3), "down"), INK, 1.2)
    svg.line(x, y + 2, x + w, y + 2, GOLD_DARK, 1.2, opacity=0.7)


def floor(svg, x, y, w, h, vanish=None, boards=14):
    """Dark parquet. With vanish (x, y) the boards run towards that point, as seen standing."""
    svg.rect(x, y, w, h, svg.grad(lighten(FLOOR, 0.08), darken(FLOOR, 0.35), "down"), None)
    line = darken(FLOOR, 0.45)
    if vanish:
        vx, vy = vanish
        for i in range(-boards, boards + 1):
            bx = vx + i * w / boards * 0.55
            t = (y + h - vy) / float(y - vy)
            svg.line(vx + (bx - vx), y, vx + (bx - vx) * t, y + h, line, 1.4, opacity=0.8)
        gap, yy = 10.0, y
        while yy < y + h:
            yy += gap
            gap *= 1.35
            svg.line(x, yy, x + w, yy, line, 1, opacity=0.45)
    else:
        rows = max(1, int(h / 34))
        for r in range(rows + 1):
            yy = y + r * h / float(rows)
            svg.line(x, yy, x + w, yy, line, 1.4, opacity=0.8)
            off = (r * 131) % 260
            for bx in range(int(x) - off, int(x + w), 260):
                if bx > x:
                    svg.line(bx, yy, bx, min(yy + h / float(rows), y + h), line, 1.2, opacity=0.7)
    texture_rect(svg, x, y, w, h, "grain", 0.35)


def rug(svg, pts, scale=1.0):
    """A plum rug with a gold border, given its four corners (far left, far right, near right, near left)."""
    svg.poly(pts, svg.grad(lighten(VELVET, 0.08), darken(VELVET, 0.35), "down"), INK, 1.5)
    cx = sum(p[0] for p in pts) / 4.0
    cy = sum(p[1] for p in pts) / 4.0

    def inset(f):
        return [(cx + (px - cx) * f, cy + (py - cy) * f) for px, py in pts]
    svg.poly(inset(0.9), None, GOLD, 3 * scale, opacity=0.75)
    svg.poly(inset(0.8), None, GOLD_DARK, 1.5 * scale, opacity=0.7)
    svg.poly(inset(0.42), None, GOLD, 2 * scale, opacity=0.45)
    texture_path(svg, "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z", "cloth", 0.4)


# --- candles and sconces -----------------------------------------------------------------------
def candle(svg, cx, base_y, h=40, w=10, lit=True):
    svg.rect(cx - w / 2, base_y - h, w, h, svg.grad("#fff6e0", "#d8c39a", "right"), darken(IVORY, 0.5), 1)
    if lit:
        svg.line(cx, base_y - h, cx, base_y - h - w * 0.35, INK, 1)
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
                 % (cx, base_y - h - w * 1.9, cx + w * 0.65, base_y - h - w * 0.8, cx, base_y - h - w * 0.15,
                    cx - w * 0.65, base_y - h - w * 0.8, cx, base_y - h - w * 1.9),
                 svg.radial("#fffbe8", "#ffb23e", cx=0.5, cy=0.7, r=0.7), None)


def sconce(svg, cx, cy, s=1.0, glow=True):
    """A gold wall sconce with two lit candles; its warm light pools on the wall."""
    if glow:
        depth.glow(svg, cx, cy - 30 * s, 150 * s, CANDLE, 0.32)
    g = gold_fill(svg)
    svg.ellipse(cx, cy + 6 * s, 12 * s, 22 * s, g, GOLD_DARK, 1.2 * s)
    for k in (-1, 1):
        svg.path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, cy + 10 * s, cx + k * 20 * s, cy + 14 * s, cx + k * 34 * s,
                                                                cy + 4 * s, cx + k * 34 * s, cy - 8 * s), None, GOLD_DARK, 4 * s)
        svg.ellipse(cx + k * 34 * s, cy - 8 * s, 11 * s, 4 * s, g, GOLD_DARK, 1 * s)
        candle(svg, cx + k * 34 * s, cy - 10 * s, 30 * s, 8 * s)


# --- books and bookcases --------------------------------------------------------------------------
def book_run(seed, width, skip=(), h_min=0.62, h_max=0.96):
    """A run of books filling `width` (in units of a compartment 100 high), leaving the spans in
    `skip` free: list of (x, w, h, colour, kind)."""
    rnd = random.Random(seed)
    books, x = [], 0.0
    spans = sorted(skip)
    while True:
        w = rnd.uniform(7, 13)
        for a, b in spans:
            if x < b and x + w > a:
                x = b + 0.6
        if x + w > width:
            break
        books.append((x, w, rnd.uniform(h_min, h_max) * 100, rnd.choice(BOOK_COLOURS), rnd.random()))
        x += w + 0.6
        if rnd.random() < 0.04 and x + 30 < width:
            x += rnd.uniform(4, 10)       # now and then a little gap
    return books


def book(svg, x, base_y, w, h, colour, kind, s):
    """One standing book, spine towards us: gold bands, sometimes a label plate."""
    spine = once(svg, ("spine", colour), lambda: svg.grad(colour, colour, "right", stops=[
        (0, lighten(colour, 0.18)), (0.3, lighten(colour, 0.3)), (1, darken(colour, 0.35))]))
    svg.rect(x, base_y - h, w, h, spine, INK, 0.8 * s, rx=1.2 * s)
    band = GOLD if kind > 0.35 else darken(GOLD, 0.25)
    for by in (base_y - h + 6 * s, base_y - 8 * s):
        svg.rect(x + 0.8 * s, by, w - 1.6 * s, 2.2 * s, band, None, opacity=0.9)
    if kind > 0.7:
        svg.rect(x + w * 0.2, base_y - h * 0.62, w * 0.6, h * 0.16, darken(colour, 0.45), GOLD, 0.6 * s)
    elif kind < 0.2:
        svg.circle(x + w / 2, base_y - h * 0.5, w * 0.22, band, None)


def compartment(svg, x, y, w, h, seed, s=1.0, skip=()):
    """The inside of one bookcase compartment: dark back, books along its shelf, shadow from above.
    s: how many picture units one unit of a 100-high compartment is; skip: (x1, x2) spans left free."""
    hole_rect(svg, x, y, w, h, svg.grad(darken(WOOD_DARK, 0.35), darken(WOOD_DARK, 0.6), "down"), size=6 * s)
    scale = h / 100.0
    for bx, bw, bh, colour, kind in book_run(seed, w / scale, skip):
        book(svg, x + bx * scale, y + h, bw * scale, min(bh, 92) * scale, colour, kind, s)
    svg.rect(x, y, w, h * 0.22, depth.alpha_linear(svg, SHADOW, 0.6, 0), None)


def bookcase(svg, x, y, w, h, rows, seed, s=1.0, skips=None, base_h=None, only=None):
    """A tall dark bookcase standing on the floor: cornice, sides, shelves (rows: compartment heights).
    only: the compartments whose books are drawn (a close-up shows a few), None for all."""
    skips = skips or {}
    base_h = base_h or 40 * s
    depth.contact_shadow(svg, x + w / 2, y + h, w * 0.56, 10 * s, 0.6)
    side = 16 * s
    svg.rect(x, y, w, h, wood_fill(svg, WOOD, "right", 0.12), INK, 1.5 * s)
    svg.rect(x - 8 * s, y - 22 * s, w + 16 * s, 26 * s, svg.grad(lighten(WOOD_LIGHT, 0.12), darken(WOOD, 0.1), "down"), INK, 1.5 * s)
    svg.rect(x - 8 * s, y - 8 * s, w + 16 * s, 4 * s, gold_fill(svg, "down"), None)
    cy = y + 10 * s
    for i, rh in enumerate(rows):
        if only is None or i in only:
            compartment(svg, x + side, cy, w - 2 * side, rh, seed * 10 + i, s, skips.get(i, ()))
        cy += rh
        svg.rect(x + side - 2 * s, cy, w - 2 * side + 4 * s, 10 * s, svg.grad(lighten(WOOD_LIGHT, 0.2), darken(WOOD, 0.1), "down"), INK, 1 * s)
        svg.line(x + side, cy + 2 * s, x + w - side, cy + 2 * s, GOLD, 1 * s, opacity=0.6)
        cy += 10 * s
    svg.rect(x + side, cy, w - 2 * side, y + h - cy - 4 * s, wood_fill(svg, WOOD_DARK, "down", 0.1), INK, 1 * s)
    texture_rect(svg, x, y - 22 * s, w, h + 22 * s, "grain", 0.25, vertical=True)
    for k in (0, 1):
        sx = x + (w - side) * k
        svg.line(sx + side * 0.5, y + 4 * s, sx + side * 0.5, y + h - 4 * s, lighten(WOOD_LIGHT, 0.15) if k == 0 else darken(WOOD, 0.3),
                 1.5 * s, opacity=0.6)
    return y + 10 * s


def compartment_tops(y, rows, s=1.0):
    """The top y of each compartment of a bookcase whose top is at y."""
    tops, cy = [], y + 10 * s
    for rh in rows:
        tops.append(cy)
        cy += rh + 10 * s
    return tops


# --- a view's finish ------------------------------------------------------------------------------
def finish(svg, w, h, strength=0.55):
    depth.vignette(svg, w, h, strength)


def backdrop(svg, w, h, floor_y, dado_y=None, scale=2.0, crown_y=None):
    """A close-up's wall: damask above the wainscot, the wainscot down to the floor, the floor.
    dado_y None: the close-up is high on the wall (no wainscot shown)."""
    wall(svg, 0, 0, w, min(h, dado_y if dado_y else h), scale)
    if crown_y is not None:
        crown(svg, 0, crown_y, w, 34 * scale)
    if dado_y is not None and dado_y < h:
        wainscot(svg, 0, dado_y, w, min(floor_y, h) - dado_y, 90, min(scale, 1.2))
    if floor_y < h:
        floor(svg, 0, floor_y, w, h - floor_y)
