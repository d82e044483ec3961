"""The five items that open in close-up panels, drawn in item units (about 100 x 100 around
0, 0) so that one drawing serves both the panel (scaled up, thin outlines) and the icon on
the bar (scaled down, thick outlines):

- item 3, a walnut trinket box: its lid is engraved with four digits (the drawer lock's code);
  inside, a keyhole; the key opens a small drawer holding a card of three shapes.
- item 4, a steel case whose sliding cover hides a three-dial shape lock; inside, four batteries.
- item 5, an enamel tin with four screws on its lid; inside, a little silver key.
- item 8, a long wooden case with a keyhole; inside, a chrome lever.
- item 9, a music box with a crank socket; wound up it plays, a dancer turns and a hidden
  drawer slides out with a brass key.
"""
from kit import depth, glyphs, texture
from kit.svg import darken, lighten

import items
import palette as P

CODE_BOY1 = [7, 3, 6, 8]                          # engraved on item 3's lid
CODE_BOY2 = ["square", "star", "triangle"]        # on the card in item 3's drawer
BOY2_SHAPES = ["circle", "triangle", "square", "star"]   # boy2's dial pictures, states 1..4

WALNUT = P.WOOD
VELVET = P.CORAL


def wood_fill(svg, c=WALNUT):
    return svg.grad(lighten(c, 0.25), darken(c, 0.25))


def trapezoid(y_back, half_back, y_front, half_front, cx=0):
    return [(cx - half_back, y_back), (cx + half_back, y_back), (cx + half_front, y_front), (cx - half_front, y_front)]


def brass(svg):
    return svg.grad(lighten(P.BRASS, 0.45), darken(P.BRASS, 0.3))


def keyhole_plate(svg, cx, cy, s, sw):
    svg.ellipse(cx, cy, 6 * s, 8 * s, brass(svg), darken(P.BRASS, 0.6), sw)
    svg.circle(cx, cy - 1.6 * s, 1.8 * s, "#14100c", None)
    svg.poly([(cx - 1.1 * s, cy - 1 * s), (cx + 1.1 * s, cy - 1 * s), (cx + 1.8 * s, cy + 4 * s), (cx - 1.8 * s, cy + 4 * s)], "#14100c", None)


def key_in_hole(svg, cx, cy, s, colour, turned, sw):
    """A key standing in a keyhole: its bow seen edge on (not turned) or face on (turned)."""
    fill = svg.grad(lighten(colour, 0.45), darken(colour, 0.3))
    out = darken(colour, 0.6)
    if turned:
        svg.rect(cx - 2 * s, cy - 6 * s, 4 * s, 6 * s, fill, out, sw)
        svg.ellipse(cx, cy - 9 * s, 9 * s, 5 * s, fill, out, sw)
        svg.ellipse(cx, cy - 9 * s, 3.5 * s, 1.8 * s, darken(colour, 0.5), None)
    else:
        svg.rect(cx - 1.6 * s, cy - 8 * s, 3.2 * s, 8 * s, fill, out, sw)
        svg.ellipse(cx, cy - 13 * s, 3 * s, 7 * s, fill, out, sw)
    depth.glint(svg, cx - 1.5 * s, cy - 14 * s, 2 * s, 0.7)


def lid_open_face(svg, y_hinge, half_hinge, height, half_top, sw, lining=VELVET, wood=WALNUT):
    """A lid opened back on its hinge: its inner face, lined, standing above the hinge line."""
    top = y_hinge - height
    svg.poly(trapezoid(top, half_top, y_hinge, half_hinge), wood_fill(svg, wood), darken(wood, 0.6), sw)
    m = 3.5
    svg.poly(trapezoid(top + m, half_top - m, y_hinge - m * 0.6, half_hinge - m), svg.grad(lighten(lining, 0.15), darken(lining, 0.3), "down"),
             darken(lining, 0.55), sw * 0.8)
    texture.lay_poly(svg, trapezoid(top + m, half_top - m, y_hinge - m * 0.6, half_hinge - m), texture.weave(svg, "#000000", 0.1, 2))


# --- item 3: the trinket box ---------------------------------------------------------------------
def draw_item3(svg, state=1, sw=0.6):
    out = darken(WALNUT, 0.65)
    depth.contact_shadow(svg, 0, 40, 54, 8, 0.45)
    # body front
    svg.rect(-44, 6, 88, 34, wood_fill(svg), out, sw, rx=2)
    texture.lay(svg, -44, 6, 88, 34, texture.grain(svg, darken(WALNUT, 0.6), 0.35, w=60, h=10, seed=7))
    for x in (-44, 38):
        svg.rect(x, 6, 6, 34, brass(svg), darken(P.BRASS, 0.6), sw * 0.8)
    # the small drawer in the front
    dx, dy, dw, dh = -26, 16, 52, 18
    if state <= 3:
        svg.rect(dx, dy, dw, dh, wood_fill(svg, lighten(WALNUT, 0.08)), out, sw * 0.8, rx=1)
        svg.line(dx + 2, dy + 1.5, dx + dw - 2, dy + 1.5, "#ffffff", sw * 0.6, opacity=0.3)
    else:
        svg.rect(dx, dy, dw, dh, "#160c07", out, sw * 0.8)
        depth.inner_shadow_rect(svg, dx, dy, dw, dh, 5, 0.6)
        pull = 6 if state == 4 else 22
        grow = 1.04 if state == 4 else 1.14
        fw, fh = dw * grow, dh * grow
        fy = dy + pull
        # the drawer's inside, seen from above between the opening and its front
        svg.poly(trapezoid(dy + 2, dw / 2 - 1, fy, fw / 2 - 1), svg.grad(lighten(WALNUT, 0.3), WALNUT, "down"), out, sw * 0.8)
        svg.poly(trapezoid(dy + 3.5, dw / 2 - 4, fy - 1, fw / 2 - 4), svg.grad(darken(VELVET, 0.1), darken(VELVET, 0.35), "down"),
                 None)
        if state == 5:
            # the card with three shapes lies in the drawer
            cy = (dy + fy) / 2.0 + 1
            svg.poly(trapezoid(dy + 5, 19, fy - 2.5, 22), svg.grad("#fffaf0", "#e6dcc4", "down"), darken(P.CREAM, 0.5), sw * 0.7)
            for i, name in enumerate(CODE_BOY2):
                glyphs.shape(svg, name, -12 + i * 12, cy, 4.6, sw=sw * 0.7)
        svg.rect(-fw / 2, fy, fw, fh, wood_fill(svg, lighten(WALNUT, 0.08)), out, sw * 0.8, rx=1)
        svg.line(-fw / 2 + 2, fy + 1.5, fw / 2 - 2, fy + 1.5, "#ffffff", sw * 0.6, opacity=0.3)
        dy = fy
        dx, dw, dh = -fw / 2, fw, fh
    svg.circle(dx + dw / 2, dy + dh / 2, 3, svg.radial(lighten(P.BRASS, 0.5), darken(P.BRASS, 0.3)), darken(P.BRASS, 0.6), sw * 0.7)
    if state == 1:
        # closed lid: its top, engraved with the four digits, and its front lip with the clasp
        svg.poly(trapezoid(-30, 35, 0, 45), wood_fill(svg, lighten(WALNUT, 0.05)), out, sw)
        texture.lay_poly(svg, trapezoid(-30, 35, 0, 45), texture.grain(svg, darken(WALNUT, 0.6), 0.3, w=60, h=10, seed=8))
        svg.poly(trapezoid(-25, 27, -5, 35), svg.grad("#f4ecd8", "#d9cba8", "down"), darken(P.CREAM, 0.55), sw * 0.8)
        for i, d in enumerate(CODE_BOY1):
            cx = -19.5 + i * 13
            glyphs.number(svg, d, cx, -15, 12, colour=darken(WALNUT, 0.35), sw=sw * 2.2)
        svg.rect(-45, 0, 90, 7, svg.grad(lighten(WALNUT, 0.2), darken(WALNUT, 0.3), "down"), out, sw, rx=1.5)
        depth.highlight(svg, -34, -29, 68, 8, 0.25)
        svg.rect(-5, -1, 10, 12, brass(svg), darken(P.BRASS, 0.6), sw * 0.9, rx=1.5)
        svg.circle(0, 6, 1.6, darken(P.BRASS, 0.6), None)
        return
    # lid open: its lined inner face stands behind, the box's opening shows the tray
    lid_open_face(svg, -30, 35, 38, 37, sw)
    svg.poly(trapezoid(-30, 35, 6, 45), wood_fill(svg, lighten(WALNUT, 0.1)), out, sw)
    svg.poly(trapezoid(-26, 30, 2, 39), svg.grad(darken(VELVET, 0.3), darken(VELVET, 0.05), "down"), darken(VELVET, 0.6), sw * 0.8)
    depth.inner_shadow_rect(svg, -30, -26, 60, 28, 6, 0.45)
    svg.rect(-12, -20, 24, 16, brass(svg), darken(P.BRASS, 0.6), sw * 0.8, rx=2)
    keyhole_plate(svg, 0, -12, 0.9, sw * 0.7)
    if state >= 3:
        key_in_hole(svg, 0, -11, 1.0, P.STEEL, state >= 4, sw * 0.7)


# --- item 4: the steel case ----------------------------------------------------------------------
CASE_LOCK = (-38, -19, 76, 50)      # the lock recess under the cover, item units
CASE_SLOTS = [(-24, 0), (24, 0), (-24, 24), (24, 24)]   # the batteries' places when open
CASE_SLOT_SCALE = 0.42


def steel(svg, c=P.STEEL, direction="down"):
    return svg.grad(lighten(c, 0.4), darken(c, 0.3), direction)


def draw_case_cover(svg, sw):
    x, y, w, h = CASE_LOCK
    svg.rect(x - 2, y - 2, w + 4, h + 4, steel(svg), darken(P.STEEL, 0.6), sw, rx=3)
    for k in range(6):
        gx = x + 8 + k * 4
        svg.line(gx, y + 8, gx, y + h - 8, darken(P.STEEL, 0.45), sw * 0.9)
        svg.line(gx + 1, y + 8, gx + 1, y + h - 8, "#ffffff", sw * 0.5, opacity=0.6)
    depth.highlight(svg, x, y, w, h * 0.35, 0.4, rx=2)


def draw_item4(svg, state=1, sw=0.6):
    out = darken(P.IRON, 0.5)
    depth.contact_shadow(svg, 0, 44, 58, 8, 0.45)
    if state >= 3:
        # the lid stands open behind, grey foam inside
        svg.poly(trapezoid(-80, 46, -32, 50), steel(svg, darken(P.STEEL, 0.05)), out, sw)
        svg.poly(trapezoid(-76, 42, -35, 46), svg.grad("#3a414a", "#232830", "down"), None)
        texture.lay_poly(svg, trapezoid(-76, 42, -35, 46), texture.speckle(svg, "#000000", "#ffffff", 0.05, size=6, count=8, seed=9))
        svg.rect(-50, -32, 100, 74, steel(svg), out, sw, rx=4)
        svg.rect(-45, -28, 90, 64, svg.grad("#2c323a", "#3c444e", "down"), darken(P.IRON, 0.6), sw * 0.8, rx=2)
        texture.lay(svg, -45, -28, 90, 64, texture.speckle(svg, "#000000", "#ffffff", 0.05, size=6, count=8, seed=10))
        for cx, cy in CASE_SLOTS:
            svg.rect(cx - 20, cy - 9, 40, 18, "#0e1216", None, rx=4)
            depth.inner_shadow_rect(svg, cx - 20, cy - 9, 40, 18, 5, 0.7)
        svg.rect(-48, -40, 96, 8, steel(svg), out, sw, rx=2)
        # the case's front lip with the lock, its windows left at the code that opened it
        svg.rect(-50, 36, 100, 12, steel(svg), out, sw, rx=3)
        for i, name in enumerate(CODE_BOY2):
            cx = -12 + i * 12
            svg.rect(cx - 5, 37.5, 10, 9, "#f4ecd8", "#07090c", sw * 0.5, rx=1)
            glyphs.shape(svg, name, cx, 42, 3.4, sw=sw * 0.4)
        return
    svg.rect(-30, -46, 60, 10, None, darken(P.IRON, 0.3), sw * 3.2, rx=4)      # the handle
    svg.rect(-30, -46, 60, 10, None, lighten(P.STEEL, 0.2), sw * 1.2, rx=4)
    svg.rect(-16, -49, 32, 7, svg.grad(lighten(P.CORAL, 0.25), darken(P.CORAL, 0.3), "down"), darken(P.CORAL, 0.6), sw, rx=3.5)
    svg.rect(-50, -36, 100, 78, steel(svg), out, sw, rx=5)
    svg.line(-50, -26, 50, -26, darken(P.STEEL, 0.45), sw)
    svg.line(-50, -25, 50, -25, "#ffffff", sw * 0.6, opacity=0.6)
    for x in (-51, 43):
        for y in (-37, 34):
            svg.rect(x, y, 8, 8, svg.grad(lighten(P.CORAL, 0.2), darken(P.CORAL, 0.35)), darken(P.CORAL, 0.6), sw * 0.7, rx=2)
    for x in (-44, 44):
        svg.line(x, -22, x, 30, darken(P.STEEL, 0.25), sw)
    depth.highlight(svg, -48, -34, 96, 10, 0.4, rx=4)
    x, y, w, h = CASE_LOCK
    svg.rect(x, y, w, h, "#1a1f26", out, sw, rx=2)
    depth.inner_shadow_rect(svg, x, y, w, h, 6, 0.7)
    if state == 1:
        draw_case_cover(svg, sw)
    else:
        # the cover flipped down on its hinge along the recess's lower edge; the lock shows
        # (boy2 draws its dials and buttons in the recess)
        svg.begin("translate(0,%s) scale(1,0.2)" % (y + h))
        svg.rect(x - 2, 0, w + 4, h + 2, svg.grad(darken(P.STEEL, 0.1), darken(P.STEEL, 0.4), "down"), darken(P.STEEL, 0.6), sw * 1.5, rx=3)
        svg.end()


# --- item 5: the enamel tin ----------------------------------------------------------------------
TIN = "#3f7f9c"
TIN_SCREWS = [(-27, -24), (27, -24), (-36, 1), (36, 1)]


def draw_tin_body(svg, sw, opened=True):
    out = darken(TIN, 0.6)
    depth.contact_shadow(svg, 0, 40, 54, 8, 0.45)
    svg.rect(-44, 8, 88, 32, svg.grad(lighten(TIN, 0.2), darken(TIN, 0.3), "right"), out, sw, rx=4)
    # two plain painted pinstripes round the body
    for y, w in ((17, 1.1), (31, 0.7)):
        svg.line(-43, y, 43, y, lighten(P.MUSTARD, 0.15), sw * w * 1.4, opacity=0.9)
    depth.highlight(svg, -42, 9, 84, 8, 0.35)
    if opened:
        svg.poly(trapezoid(-30, 35, 8, 45), svg.grad(lighten(P.STEEL, 0.35), darken(P.STEEL, 0.2), "down"), out, sw)
        svg.poly(trapezoid(-26, 30, 4, 39), svg.grad("#5a6470", "#8a96a2", "down"), darken(P.STEEL, 0.6), sw * 0.7)
        depth.inner_shadow_rect(svg, -30, -26, 60, 30, 8, 0.5)


def draw_tin_lid(svg, sw):
    out = darken(TIN, 0.6)
    svg.poly(trapezoid(-32, 37, 6, 47), svg.grad(lighten(TIN, 0.3), darken(TIN, 0.2), "down"), out, sw)
    svg.rect(-47, 6, 94, 6, svg.grad(lighten(TIN, 0.1), darken(TIN, 0.4), "down"), out, sw, rx=1)
    svg.poly(trapezoid(-26, 26, -2, 33), None, lighten(P.CREAM, 0.1), sw * 1.2, opacity=0.8)
    svg.poly(trapezoid(-23.5, 22.5, -4.5, 29.5), None, lighten(P.MUSTARD, 0.15), sw * 0.6, opacity=0.8)
    depth.highlight(svg, -36, -31, 72, 10, 0.3)


def draw_screw(svg, sw):
    svg.circle(0, 0, 3.6, svg.radial(lighten(P.STEEL, 0.5), darken(P.STEEL, 0.35)), darken(P.STEEL, 0.65), sw * 0.7)
    svg.line(-2.4, -1, 2.4, 1, darken(P.STEEL, 0.7), sw * 0.9)


def screw_hole(svg, x, y, sw):
    svg.circle(x, y, 2.2, "#10161c", None)


def draw_item5(svg, state=1, sw=0.6):
    """The tin closed (states 1 to 7 as a whole) or opened and empty (state 8)."""
    draw_tin_body(svg, sw, opened=state >= 8)
    if state < 8:
        draw_tin_lid(svg, sw)
        for x, y in TIN_SCREWS:
            svg.begin("translate(%s,%s)" % (x, y))
            draw_screw(svg, sw)
            svg.end()


# --- item 8: the long case -----------------------------------------------------------------------
CASE8 = "#6e4128"
CASE8_SEAM = -4                  # the lid's lower edge on the case's front
CASE8_LOCK = (0, 12)             # the keyhole, on the body's front below the seam
CASE8_INSIDE = (-30, 48, CASE8_SEAM, 52)   # the opened case's mouth: back y, half width, front y, half width


def draw_item8(svg, state=1, sw=0.6):
    """The long wooden case: closed (1), its key in the lock (2), opened with the lid back and
    its lined inside showing (3, where the lever lies)."""
    out = darken(CASE8, 0.6)
    depth.contact_shadow(svg, 0, 26, 58, 7, 0.45)
    seam = CASE8_SEAM
    if state >= 3:
        yb, hb, yf, hf = CASE8_INSIDE
        lid_open_face(svg, yb, hb, 30, hb + 1, sw, lining=P.FABRIC, wood=CASE8)
        svg.poly(trapezoid(yb, hb, yf, hf), wood_fill(svg, lighten(CASE8, 0.1)), out, sw)
        inner = trapezoid(yb + 3, hb - 4, yf - 2, hf - 5)
        svg.poly(inner, svg.grad(darken(P.FABRIC, 0.35), P.FABRIC, "down"), darken(P.FABRIC, 0.6), sw * 0.8)
        texture.lay_poly(svg, inner, texture.weave(svg, "#000000", 0.12, 2))
        svg.poly(trapezoid(yb + 3, hb - 4, yb + 11, hb - 4.4), depth.alpha_linear(svg, depth.SHADE, 0.55, 0), None)
    svg.rect(-52, seam, 104, 24 - seam, wood_fill(svg, CASE8), out, sw, rx=4)
    texture.lay(svg, -52, seam, 104, 24 - seam, texture.grain(svg, darken(CASE8, 0.6), 0.3, w=70, h=10, seed=11))
    if state < 3:
        # the closed lid: its front band over the seam and its rounded top
        svg.rect(-53, -14, 106, 14 + seam, svg.grad(lighten(CASE8, 0.15), darken(CASE8, 0.15), "down"), out, sw, rx=2)
        svg.path("M-54,-14 Q-54,-26 -40,-26 L40,-26 Q54,-26 54,-14 Z", svg.grad(lighten(CASE8, 0.3), darken(CASE8, 0.1), "down"), out, sw)
        svg.line(-52, -13, 52, -13, darken(CASE8, 0.5), sw)
        depth.highlight(svg, -46, -25, 92, 8, 0.35, rx=4)
    else:
        svg.line(-50, seam + 0.8, 50, seam + 0.8, "#ffffff", sw * 0.8, opacity=0.3)
    for x in (-52, 44):
        svg.rect(x, 14, 8, 10, brass(svg), darken(P.BRASS, 0.6), sw * 0.7, rx=1)
    lx, ly = CASE8_LOCK
    svg.rect(lx - 8, ly - 8, 16, 17, brass(svg), darken(P.BRASS, 0.6), sw * 0.8, rx=2)
    keyhole_plate(svg, lx, ly, 0.85, sw * 0.7)
    if state >= 2:
        key_in_hole(svg, lx, ly + 1, 1.0, P.BRASS, state >= 3, sw * 0.7)


# --- item 9: the music box -----------------------------------------------------------------------
LACQUER = "#e8dcc4"
MB_SOCKET = (29, 16)
MB_DRAWER = (-24, 26, 48, 10)      # the hidden drawer's front, flush in the body's lower front
MB_DRAWER_OUT = {21: 4, 22: 15}    # how far it has slid out towards us at states 21 and 22


def draw_music_note(svg, cx, cy, s, colour, sw):
    """Two joined eighth notes: the music box's own ornament."""
    out = darken(colour, 0.45)
    for dx, dy in ((-3.2, 1.2), (3.2, 0)):
        svg.ellipse(cx + dx * s, cy + (2.6 + dy) * s, 1.9 * s, 1.4 * s, colour, out, sw * 0.5)
        svg.line(cx + (dx + 1.7) * s, cy + (2.4 + dy) * s, cx + (dx + 1.7) * s, cy + (-3.2 + dy) * s, out, sw * 0.9)
    svg.line(cx - 1.5 * s, cy - 2.0 * s, cx + 4.9 * s, cy - 3.2 * s, out, sw * 2.2)


def draw_music_body(svg, sw):
    out = darken(LACQUER, 0.6)
    depth.contact_shadow(svg, 0, 40, 56, 8, 0.45)
    svg.rect(-44, -4, 88, 44, svg.grad(lighten(LACQUER, 0.3), darken(LACQUER, 0.2), "right"), out, sw, rx=3)
    svg.rect(-44, -4, 88, 5, svg.grad(lighten(P.MUSTARD, 0.3), darken(P.MUSTARD, 0.2), "down"), darken(P.MUSTARD, 0.6), sw * 0.7)
    svg.rect(-44, 35, 88, 5, svg.grad(lighten(P.MUSTARD, 0.3), darken(P.MUSTARD, 0.2), "down"), darken(P.MUSTARD, 0.6), sw * 0.7)
    # the painted cartouche with the box's musical ornament
    svg.rect(-36, 5, 48, 17, None, P.CORAL, sw * 1.1, rx=8)
    draw_music_note(svg, -12, 13, 1.25, P.MUSTARD, sw)
    x, y, w, h = MB_DRAWER
    svg.rect(x, y, w, h, None, darken(LACQUER, 0.28), sw * 0.6)     # the hidden drawer's seam
    cx, cy = MB_SOCKET
    svg.circle(cx, cy, 8, brass(svg), darken(P.BRASS, 0.6), sw * 0.8)
    svg.circle(cx, cy, 5.4, None, darken(P.BRASS, 0.45), sw * 0.5)
    svg.rect(cx - 2.6, cy - 2.6, 5.2, 5.2, "#14100c", None)
    depth.inner_shadow_rect(svg, cx - 2.6, cy - 2.6, 5.2, 5.2, 1.6, 0.5)


def draw_music_lid(svg, sw):
    out = darken(LACQUER, 0.6)
    svg.poly(trapezoid(-28, 36, -4, 46), svg.grad(lighten(LACQUER, 0.35), darken(LACQUER, 0.12), "down"), out, sw)
    svg.poly(trapezoid(-24, 28, -8, 36), None, P.MUSTARD, sw * 1.1)
    svg.poly(trapezoid(-22.5, 26, -9.5, 34), None, P.MUSTARD, sw * 0.5, opacity=0.7)
    depth.highlight(svg, -34, -27, 68, 8, 0.35)


def draw_music_lid_open(svg, sw):
    lid_open_face(svg, -28, 36, 34, 40, sw, lining=P.FABRIC, wood=LACQUER)
    out = darken(LACQUER, 0.6)
    svg.poly(trapezoid(-28, 36, -4, 46), svg.grad(lighten(LACQUER, 0.2), darken(LACQUER, 0.1), "down"), out, sw)
    svg.poly(trapezoid(-25, 31, -7, 40), svg.grad("#2b3a4c", P.FABRIC_DARK, "down"), None)
    # the comb and cylinder of the movement
    svg.rect(-22, -20, 30, 7, svg.grad(lighten(P.BRASS, 0.4), darken(P.BRASS, 0.3), "down"), darken(P.BRASS, 0.6), sw * 0.6, rx=3)
    for k in range(8):
        svg.line(-20 + k * 3.5, -13, -20 + k * 3.5, -9, lighten(P.STEEL, 0.3), sw * 0.7)
    svg.circle(22, -16, 4, lighten(P.STEEL, 0.2), darken(P.STEEL, 0.6), sw * 0.6)


def draw_music_drawer(svg, sw, out_by=MB_DRAWER_OUT[22]):
    """The hidden drawer slid out towards us by `out_by`: the dark slot it left at the top of
    its opening, its lined inside between the opening and its front, and its front, lower and a
    little larger. Nothing of it reaches above the opening."""
    x, y, w, h = MB_DRAWER
    out = darken(LACQUER, 0.6)
    grow = 1 + out_by * 0.006
    fy = y + out_by
    fw = w * grow
    svg.rect(x, y, w, 2.2, "#1a120c", None)
    if out_by > 3:
        svg.poly(trapezoid(y + 1.5, w / 2, fy, fw / 2), svg.grad(lighten(LACQUER, 0.15), darken(LACQUER, 0.1), "down"), out, sw * 0.7)
        svg.poly(trapezoid(y + 2.5, w / 2 - 2.5, fy - 0.4, fw / 2 - 2.8), svg.grad(darken(P.FABRIC, 0.35), P.FABRIC, "down"), None)
        depth.inner_shadow_rect(svg, x + 2.5, y + 2.5, w - 5, min(4, out_by - 3), 3, 0.5)
    svg.rect(-fw / 2 - 0.5, fy, fw + 1, h * grow, svg.grad(lighten(LACQUER, 0.3), darken(LACQUER, 0.15), "down"), out, sw * 0.8, rx=1)
    svg.circle(0, fy + h * grow / 2, 1.8, brass(svg), darken(P.BRASS, 0.6), sw * 0.5)
    depth.contact_shadow(svg, 0, fy + h * grow + 0.5, fw * 0.55, 2.2, 0.35)


def draw_dancer(svg, sw):
    """The little dancer on her turning stand, arms raised (the room turns her by flipping her)."""
    skin, hair = "#f2d2b8", "#5a3a28"
    svg.ellipse(0, 15, 9, 2.6, svg.grad(lighten(P.BRASS, 0.4), darken(P.BRASS, 0.3)), darken(P.BRASS, 0.6), sw * 0.5)
    svg.line(-1.5, 4, -2.5, 14, skin, sw * 2.2)
    svg.line(1.5, 4, 3.5, 13, skin, sw * 2.2)
    svg.path("M-3,-9 Q-8,-15 -6,-21 M3,-9 Q9,-14 8,-20", None, skin, sw * 1.8)
    svg.path("M-3,-10 L3,-10 L2.5,1 L-2.5,1 Z", svg.grad(lighten(P.CORAL, 0.3), darken(P.CORAL, 0.2)), darken(P.CORAL, 0.5), sw * 0.5)
    svg.path("M-11,4 Q0,-5 11,4 Q0,8 -11,4 Z", svg.grad(lighten(P.CORAL, 0.45), darken(P.CORAL, 0.05)), darken(P.CORAL, 0.5), sw * 0.5)
    svg.circle(0, -14.5, 3.8, skin, darken(skin, 0.45), sw * 0.5)
    svg.path("M-3.6,-15.5 Q0,-20.5 3.6,-15.5 Q2,-18 0,-18 Q-2,-18 -3.6,-15.5 Z", hair, None)
    svg.circle(0, -19.4, 1.8, hair, None)


def draw_note(svg, sw, double=False):
    c = P.FABRIC_DARK
    svg.ellipse(-2, 4, 3.2, 2.4, c, None)
    svg.line(1, 4, 1, -8, c, sw * 1.2)
    if double:
        svg.ellipse(8, 2, 3.2, 2.4, c, None)
        svg.line(11, 2, 11, -10, c, sw * 1.2)
        svg.line(1, -8, 11, -10, c, sw * 2)
    else:
        svg.path("M1,-8 Q7,-5 5,0", None, c, sw * 1.2)


def draw_item9(svg, state=1, sw=0.6):
    """The music box closed (states 1 to 21 as a whole) or open with its drawer out (22)."""
    if state >= 22:
        draw_music_lid_open(svg, sw)
    draw_music_body(svg, sw)
    if state >= 22:
        draw_music_drawer(svg, sw)
    else:
        draw_music_lid(svg, sw)


PANEL_ITEMS = (3, 4, 5, 8, 9)


def draw_panel_item(svg, n, state=1, sw=0.6):
    {3: draw_item3, 4: draw_item4, 5: draw_item5, 8: draw_item8, 9: draw_item9}[n](svg, state, sw)


def draw_any_item(svg, n, state=1, sw=2.0):
    """Any item by number at its look for the given state."""
    if n in PANEL_ITEMS:
        draw_panel_item(svg, n, state, sw)
    else:
        items.draw_item(svg, n, sw)
