"""The playroom's furniture, each drawn in its own model units (the scale its close-up shows it
at) with its origin at a named point; layout.py places them in the main view and maps them
into the close-ups.

- dresser: origin at the middle of its top surface, 800 wide; one drawer, an open shelf of books
- cupboard: origin at the middle of its crown's top, 760 wide, 1210 high; two doors
- tank table: origin at the middle of the tank's top edge, the tank 720 wide, 540 high
- bed: origin on the mattress's top, at its middle; 1200 long, headboard at the right
- toy chest: origin at the middle of the lid's top, 760 wide
- cuckoo clock: origin at the roof's apex, 500 wide, 840 high with its pendulum
"""
import math

from kit import depth, glyphs, pattern, texture
from kit.svg import darken, lighten, mix

import common as C
import items
import palette as P

INK = P.INK


# --- the dresser -----------------------------------------------------------------------------------
DRESSER = P.BUTTER
DR_W = 800
DR_DRAWER = (-350, 40, 700, 170)      # the drawer's opening: x, y, w, h
DR_SHELF = (-350, 240, 700, 270)


def dresser(svg):
    c = DRESSER
    # feet and the shadow on the floor
    depth.contact_shadow(svg, 10, 612, 440, 30, 0.4)
    for fx in (-370, 322):
        svg.rect(fx, 536, 48, 76, C.paint(svg, darken(c, 0.1)), darken(c, 0.55), 3, rx=10)
    # the body
    svg.rect(-390, 10, 780, 532, C.paint(svg, c, 0.12, 0.12), darken(c, 0.5), 3)
    C.grain(svg, -390, 10, 780, 532, c, seed=21, opacity=0.12)
    svg.rect(-390, 10, 22, 532, "#ffffff", None, opacity=0.18)
    svg.rect(368, 10, 22, 532, depth.alpha_linear(svg, depth.SHADE, 0, 0.18, "right"), None)
    # the drawer's opening (the drawer front is the drawer element)
    x, y, w, h = DR_DRAWER
    svg.rect(x - 4, y - 4, w + 8, h + 8, darken(c, 0.35), None, rx=6)
    svg.rect(x, y, w, h, "#3b2616", None, rx=4)
    depth.inner_shadow_rect(svg, x, y, w, h, 30, 0.7)
    # the open shelf with picture books and a toy duck
    x, y, w, h = DR_SHELF
    svg.rect(x, y, w, h, svg.grad(darken(c, 0.45), darken(c, 0.25), "down"), darken(c, 0.55), 3, rx=4)
    books = [(-330, 150, P.CORAL), (-295, 170, P.SKY_DARK), (-262, 140, P.TEAL), (-228, 180, P.PLUM), (-192, 160, P.BUTTER_DARK),
             (-150, 150, P.NAVY), (-118, 175, "#f19a7a")]
    for bx, bh, bc in books:
        bw = 32
        svg.rect(bx, y + h - bh, bw, bh, svg.grad(lighten(bc, 0.25), darken(bc, 0.2), "right"), darken(bc, 0.55), 2.5, rx=3)
        svg.rect(bx + 6, y + h - bh + 18, bw - 12, 10, lighten(bc, 0.5), None, rx=2, opacity=0.8)
        svg.rect(bx + 6, y + h - 28, bw - 12, 6, lighten(bc, 0.5), None, rx=2, opacity=0.6)
    # a leaning book
    svg.poly([(-84, y + h), (-50, y + h), (30, y + h - 150), (-4, y + h - 166)], svg.grad(lighten(P.LEAF, 0.2), darken(P.LEAF, 0.2)),
             darken(P.LEAF, 0.55), 2.5)
    # a stacking ring toy
    # (plain wood, ring after ring: the toy's colours are no code)
    for k, rw in enumerate((120, 100, 82, 64)):
        ry = y + h - 24 - k * 30
        rc = lighten(P.WOOD, 0.08 * k)
        svg.ellipse(200, ry, rw / 2, 16, svg.grad(lighten(rc, 0.3), darken(rc, 0.15), "down"), darken(rc, 0.5), 2.5)
    svg.rect(193, y + h - 150, 14, 40, C.wood(svg), darken(P.WOOD, 0.55), 2, rx=5)
    svg.circle(200, y + h - 156, 14, svg.radial(lighten(P.WOOD, 0.5), P.WOOD), darken(P.WOOD, 0.5), 2.5)
    depth.inner_shadow_rect(svg, x, y, w, h, 34, 0.55)
    # the top board
    svg.rect(-420, -16, 840, 28, C.paint(svg, lighten(c, 0.1), 0.25, 0.15, "down"), darken(c, 0.5), 3, rx=8)
    svg.line(-414, -10, 414, -10, "#ffffff", 3, opacity=0.6)
    svg.rect(-390, 12, 780, 14, depth.alpha_linear(svg, depth.SHADE, 0.3, 0), None)


def drawer_front(svg, x, y, w, h, c=DRESSER):
    svg.rect(x, y, w, h, C.paint(svg, c, 0.15, 0.12), darken(c, 0.55), 3, rx=6)
    svg.rect(x + 22, y + 20, w - 44, h - 40, None, darken(c, 0.25), 3, rx=6)
    svg.rect(x + 24, y + 22, w - 48, 8, "#ffffff", None, rx=4, opacity=0.35)
    C.knob(svg, x + w / 2, y + h / 2, min(26, h * 0.16), P.CORAL)


def drawer(svg, state):
    """The drawer at its states: 1 shut; 2 and 3 pulled out towards the viewer, its inside
    seen from above (what lies in it is the drawer's own child)."""
    x, y, w, h = DR_DRAWER
    if state == 1:
        drawer_front(svg, x, y, w, h)
        return
    # the drawer's inside, running back into the opening
    fx, fy, fw, fh = x - 26, y + 120, w + 52, h + 14
    inner = [(x + 14, y + 8), (x + w - 14, y + 8), (fx + fw - 16, fy), (fx + 16, fy)]
    svg.poly(inner, svg.grad(darken(P.WOOD, 0.15), lighten(P.WOOD, 0.15), "down"), darken(P.WOOD, 0.55), 2.5)
    C.grain(svg, fx, y, fw, fy - y, P.WOOD, seed=22, opacity=0.2)
    svg.poly([(x + 14, y + 8), (fx + 16, fy), (fx, fy), (x, y + 4)], svg.grad(lighten(DRESSER, 0.1), darken(DRESSER, 0.2), "right"),
             darken(DRESSER, 0.55), 2.5)
    svg.poly([(x + w - 14, y + 8), (fx + fw - 16, fy), (fx + fw, fy), (x + w, y + 4)], svg.grad(darken(DRESSER, 0.25), darken(DRESSER, 0.05), "right"),
             darken(DRESSER, 0.55), 2.5)
    svg.rect(x + 14, y + 8, w - 28, 26, depth.alpha_linear(svg, depth.SHADE, 0.5, 0), None)
    depth.contact_shadow(svg, 0, fy + fh + 16, fw * 0.5, 18, 0.35)
    drawer_front(svg, fx, fy, fw, fh)


# --- a child's drawing in a frame ---------------------------------------------------------------------
def drawing_frame(svg, x, y, w, h):
    depth.cast_shadow(svg, x, y, w, h, 0.3, rx=4)
    svg.rect(x, y, w, h, C.wood(svg, P.CORAL, 0.3, 0.2), darken(P.CORAL, 0.55), 1.5, rx=4)
    m = w * 0.09
    svg.rect(x + m, y + m, w - 2 * m, h - 2 * m, "#fffaf0", darken(P.CORAL, 0.4), 1)
    ix, iy, iw, ih = x + m, y + m, w - 2 * m, h - 2 * m
    svg.rect(ix, iy + ih * 0.7, iw, ih * 0.3, lighten(P.LEAF, 0.35), None)
    svg.rect(ix + iw * 0.2, iy + ih * 0.42, iw * 0.3, ih * 0.32, lighten(P.CORAL, 0.3), darken(P.CORAL, 0.3), 1)
    svg.poly([(ix + iw * 0.15, iy + ih * 0.44), (ix + iw * 0.35, iy + ih * 0.22), (ix + iw * 0.55, iy + ih * 0.44)], P.CORAL, darken(P.CORAL, 0.4), 1)
    sun_x, sun_y = ix + iw * 0.78, iy + ih * 0.26
    for k in range(8):
        a = k * math.pi / 4
        svg.line(sun_x + iw * 0.1 * math.cos(a), sun_y + iw * 0.1 * math.sin(a), sun_x + iw * 0.15 * math.cos(a), sun_y + iw * 0.15 * math.sin(a),
                 P.BUTTER_DARK, 1.2)
    svg.circle(sun_x, sun_y, iw * 0.07, P.BUTTER, darken(P.BUTTER_DARK, 0.3), 1)


# --- the cupboard -------------------------------------------------------------------------------------------
CUP = P.SKY
CUP_W = 760
CUP_DOORS = (80, 1100)       # the doors' top and bottom
CUP_SHELVES = (420, 780)     # the inside's shelf boards
CUP_BAR_Y = 560              # the middle of the block lock across the doors
CUP_KNOB_Y = 380


def cupboard_carcass(svg):
    c = CUP
    depth.contact_shadow(svg, 14, 1210, 440, 34, 0.45)
    svg.rect(-380, 50, 760, 1090, C.paint(svg, c, 0.12, 0.15), darken(c, 0.5), 3)
    svg.rect(-390, 1120, 780, 90, C.paint(svg, darken(c, 0.1), 0.1, 0.2, "down"), darken(c, 0.55), 3, rx=6)
    # the crown: a wavy board with stars
    d = "M-400,60 L-400,20 Q-300,-10 -200,20 Q-100,-20 0,0 Q100,-20 200,20 Q300,-10 400,20 L400,60 Z"
    svg.path(d, C.paint(svg, P.BUTTER, 0.2, 0.15, "down"), darken(P.BUTTER, 0.55), 3)
    for sx in (-250, 0, 250):
        svg.poly(glyphs.star_points(sx, 30, 18), lighten(P.CORAL, 0.1), darken(P.CORAL, 0.5), 2)
    svg.rect(-380, 60, 760, 16, depth.alpha_linear(svg, depth.SHADE, 0.35, 0), None)


def cupboard_door(svg, x, w, handle_side):
    """One door, front on: a framed panel, painted balloons, a round knob."""
    c = CUP
    top, bottom = CUP_DOORS
    h = bottom - top
    svg.rect(x, top, w, h, C.paint(svg, c, 0.14, 0.12), darken(c, 0.5), 3, rx=6)
    m = 40
    svg.rect(x + m, top + m, w - 2 * m, h - 2 * m, C.paint(svg, lighten(c, 0.1), 0.05, 0.1), darken(c, 0.35), 3, rx=10)
    texture.lay(svg, x + m, top + m, w - 2 * m, h - 2 * m, pattern.dots(svg, "#ffffff", 5, 46, 0.35), rx=10)
    svg.rect(x + m + 4, top + m + 4, w - 2 * m - 8, 14, "#ffffff", None, rx=7, opacity=0.35)
    kx = x + w - 44 if handle_side > 0 else x + 44
    C.knob(svg, kx, CUP_KNOB_Y, 22, P.CORAL)


def cupboard_closed(svg, ajar=False, popped=False):
    """The cupboard shut; ajar: its right door open a hand's width; popped: both doors shut but
    off their latch, a thin dark line between them and the right door's edge lit."""
    cupboard_carcass(svg)
    cupboard_door(svg, -364, 364, 1)
    if popped:
        cupboard_door(svg, 0, 364, -1)
        top, bottom = CUP_DOORS
        svg.rect(-3, top, 8, bottom - top, "#1e3142", None)
        svg.line(7, top + 4, 7, bottom - 4, "#ffffff", 3, opacity=0.6)
    elif ajar:
        # the right door stands open a hand's width on its hinges at the right: the dark inside
        # shows through the gap, the door's free edge comes nearer (taller) and casts a shadow
        top, bottom = CUP_DOORS
        fx = 70
        svg.rect(0, top, fx + 6, bottom - top, "#1e3142", None)
        svg.rect(0, top, 30, bottom - top, depth.alpha_linear(svg, depth.SHADE, 0.5, 0, "right"), None)
        svg.rect(10, CUP_SHELVES[0] - 6, fx - 4, 10, darken(CUP, 0.45), None)
        svg.poly([(fx, top - 14), (364, top), (364, bottom), (fx, bottom + 16)], C.paint(svg, CUP, 0.12, 0.14), darken(CUP, 0.5), 3)
        svg.poly([(fx + 38, top + 24), (326, top + 40), (326, bottom - 40), (fx + 38, bottom - 22)], C.paint(svg, lighten(CUP, 0.1), 0.05, 0.1),
                 darken(CUP, 0.35), 3)
        svg.poly([(fx - 12, top - 12), (fx, top - 14), (fx, bottom + 16), (fx - 12, bottom + 12)], darken(CUP, 0.3), darken(CUP, 0.55), 2)
        C.knob(svg, fx + 30, CUP_KNOB_Y, 24, P.CORAL)
    else:
        cupboard_door(svg, 0, 364, -1)


def cupboard_inside(svg):
    """The open cupboard's inside: back wall, side walls, two shelf boards."""
    c = CUP
    top, bottom = CUP_DOORS
    svg.rect(-364, top, 728, bottom - top, svg.grad(darken(c, 0.18), darken(c, 0.34), "down"), darken(c, 0.6), 3)
    texture.lay(svg, -364, top, 728, bottom - top, pattern.stars(svg, "#ffffff", 10, 120, 0.18))
    for y0 in (top,) + CUP_SHELVES:
        y1 = min([s for s in CUP_SHELVES + (bottom,) if s > y0])
        depth.inner_shadow_rect(svg, -364, y0, 728, y1 - y0, 40, 0.6)
    for sy in CUP_SHELVES:
        svg.poly([(-364, sy - 30), (364, sy - 30), (364, sy), (-364, sy)], svg.grad(lighten(c, 0.15), darken(c, 0.1), "down"), darken(c, 0.5), 2)
        svg.rect(-364, sy, 728, 22, C.paint(svg, lighten(c, 0.05), 0.15, 0.15, "down"), darken(c, 0.55), 2.5)
        svg.rect(-364, sy + 22, 728, 16, depth.alpha_linear(svg, depth.SHADE, 0.4, 0), None)
    # the top shelf's toy train and the bottom shelf's blocks (decoration)
    ty = CUP_SHELVES[0] - 30
    for k, tc in enumerate((P.CORAL, P.BUTTER_DARK, P.TEAL)):
        tx = -260 + k * 120
        depth.contact_shadow(svg, tx + 50, ty, 60, 8, 0.35)
        svg.rect(tx, ty - 70, 100, 56, svg.grad(lighten(tc, 0.3), darken(tc, 0.2)), darken(tc, 0.55), 3, rx=8)
        for wx in (tx + 22, tx + 78):
            svg.circle(wx, ty - 12, 14, svg.radial("#6a7488", "#20283a"), "#141824", 2.5)
    svg.rect(-260, ty - 120, 60, 50, svg.grad(lighten(P.CORAL, 0.3), darken(P.CORAL, 0.2)), darken(P.CORAL, 0.55), 3, rx=6)
    svg.rect(-250, ty - 150, 16, 32, "#545a66", "#20242c", 2)
    bottom_y = CUP_DOORS[1]
    for k, (bx, bc) in enumerate(((-300, P.SKY_DARK), (-200, P.BUTTER_DARK), (-250, P.LEAF))):
        yy = bottom_y - 90 - (90 if k == 2 else 0)
        svg.rect(bx, yy, 90, 90, svg.grad(lighten(bc, 0.3), darken(bc, 0.2)), darken(bc, 0.55), 3, rx=8)
        svg.rect(bx + 18, yy + 18, 54, 54, None, lighten(bc, 0.5), 4, rx=6)
    svg.ellipse(180, bottom_y - 70, 110, 70, svg.radial(lighten(P.PLUM, 0.45), P.PLUM), darken(P.PLUM, 0.55), 3)
    svg.path("M90,%s Q180,%s 270,%s" % (bottom_y - 80, bottom_y - 120, bottom_y - 80), None, lighten(P.PLUM, 0.5), 5)


def cupboard_open_doors(svg):
    """Both doors swung wide open on their hinges, seen edge-on in perspective."""
    c = CUP
    top, bottom = CUP_DOORS
    for side in (-1, 1):
        hx = 364 * side
        ox = hx + 150 * side
        pts = [(hx, top), (ox, top - 60), (ox, bottom + 60), (hx, bottom)]
        svg.poly(pts, svg.grad(lighten(c, 0.05), darken(c, 0.2), "right" if side < 0 else "left"), darken(c, 0.5), 3)
        ix1, ix2 = hx + 24 * side, ox - 26 * side
        svg.poly([(ix1, top + 40), (ix2, top - 8), (ix2, bottom + 8), (ix1, bottom - 40)], C.paint(svg, lighten(c, 0.08), 0.05, 0.15),
                 darken(c, 0.35), 2.5)
        C.knob(svg, ox - 30 * side, CUP_KNOB_Y - 24, 20, P.CORAL)
        svg.rect(min(hx, hx + 10 * side), top, 10, bottom - top, darken(c, 0.45), None)


def book(svg, lying=False):
    """The big picture book that stands in front of the net and the tape: a rainbow and a
    cloud on its cover."""
    w, h = 262, 318
    c = P.PLUM
    svg.rect(-w / 2 + 10, -h + 6, w, h, darken(c, 0.5), None, rx=8)
    svg.rect(-w / 2, -h, w, h, C.paint(svg, c, 0.2, 0.2), darken(c, 0.6), 4, rx=8)
    svg.rect(-w / 2, -h, 34, h, svg.grad(darken(c, 0.2), lighten(c, 0.1), "right"), darken(c, 0.6), 3, rx=6)
    svg.rect(-w / 2 + 52, -h + 36, w - 84, h - 80, "#fffaf0", darken(c, 0.5), 3, rx=10)
    cx, cy = 18, -h + 200
    for k, rc in enumerate((P.CORAL, P.BUTTER_DARK, P.LEAF, P.SKY_DARK)):
        r = 80 - k * 16
        svg.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (cx - r, cy, r, r, cx + r, cy), None, rc, 15)
    svg.circle(cx - 60, cy - 8, 22, "#ffffff", darken(P.SKY, 0.3), 2)
    svg.circle(cx - 38, cy - 14, 17, "#ffffff", None)
    svg.circle(cx + 62, cy - 6, 20, "#ffffff", darken(P.SKY, 0.3), 2)
    C.sheen(svg, -w / 2 + 40, -h + 8, w - 50, 40, rx=6, opacity=0.25)
    depth.contact_shadow(svg, 10, 0, w * 0.55, 16, 0.4)


# --- the tank on its table ----------------------------------------------------------------------------------
TANK_W, TANK_H = 720, 540


def tank_table(svg):
    """The little table the tank stands on; a xylophone beneath it."""
    c = P.MINT
    depth.contact_shadow(svg, 20, 1060, 430, 36, 0.4)
    svg.rect(-410, 530, 820, 70, C.paint(svg, lighten(c, 0.05), 0.2, 0.15, "down"), darken(c, 0.5), 4, rx=10)
    svg.line(-400, 540, 400, 540, "#ffffff", 4, opacity=0.55)
    svg.rect(-390, 600, 780, 60, C.paint(svg, darken(c, 0.08), 0.1, 0.2, "down"), darken(c, 0.55), 4)
    svg.rect(-390, 600, 780, 18, depth.alpha_linear(svg, depth.SHADE, 0.35, 0), None)
    for lx in (-380, 320):
        svg.rect(lx, 656, 60, 404, svg.grad(lighten(c, 0.1), darken(c, 0.25), "right"), darken(c, 0.55), 4, rx=8)
    # the xylophone on the floor under it
    bars = [lighten(P.STEEL, 0.05 * k) for k in range(6)]   # plain metal bars, longest to shortest: no colour code
    svg.poly([(-250, 940), (250, 960), (240, 1010), (-240, 990)], C.wood(svg), darken(P.WOOD, 0.55), 3)
    for k, bc in enumerate(bars):
        bx = -220 + k * 76
        bh = 110 - k * 10
        svg.rect(bx, 960 - bh / 2 + k * 3, 56, bh, svg.grad(lighten(bc, 0.3), darken(bc, 0.2)), darken(bc, 0.55), 3, rx=6)
    depth.contact_shadow(svg, 0, 1010, 260, 14, 0.3)


def tank_glass_back(svg):
    """The tank's inside behind what swims and lies in it: water, pebbles, weed, a castle."""
    w, h = TANK_W, TANK_H
    svg.rect(-w / 2, 0, w, h, svg.grad(lighten(P.WATER, 0.25), darken(P.WATER, 0.25), "down"), None, rx=10)
    svg.rect(-w / 2, 0, w, 60, "#eaf9ff", None, rx=10, opacity=0.55)
    # pebbles
    svg.path("M%s,%s Q-200,%s 0,%s Q200,%s %s,%s L%s,%s L%s,%s Z" % (-w / 2, h - 80, h - 110, h - 80, h - 100, w / 2, h - 84, w / 2, h, -w / 2, h),
             svg.grad("#f5e2b8", "#d8b77a", "down"), None)
    for k in range(26):
        px = -w / 2 + 20 + (k * 137) % (w - 40)
        py = h - 50 + (k * 53) % 40
        pc = ("#e9d6ae", "#d8c194", "#f2e6cc", "#cdb68c", "#e2cfa6")[k % 5]   # sand tones only
        svg.ellipse(px, py, 12, 8, pc, darken(pc, 0.35), 1.5)
    # weed
    for wx, wh, wc in ((-280, 300, P.LEAF), (-240, 220, darken(P.LEAF, 0.15)), (260, 330, P.LEAF), (300, 240, darken(P.LEAF, 0.2))):
        svg.path("M%s,%s C%s,%s %s,%s %s,%s" % (wx, h - 70, wx - 40, h - 70 - wh * 0.4, wx + 40, h - 70 - wh * 0.7, wx - 10, h - 70 - wh),
                 None, wc, 18)
    # a little castle
    svg.rect(-140, h - 200, 120, 130, svg.grad("#f7d7c4", "#d9a88c"), darken("#d9a88c", 0.5), 3)
    for k in range(3):
        svg.rect(-140 + k * 46, h - 222, 28, 26, "#f2cbb4", darken("#d9a88c", 0.5), 3)
    svg.path("M-100,%s L-100,%s A20,20 0 0 1 -60,%s L-60,%s Z" % (h - 70, h - 120, h - 120, h - 70), "#5a3a30", None)
    # bubbles
    for k in range(6):
        svg.circle(150 + (k % 2) * 18, h - 140 - k * 60, 7 + k, None, "#ffffff", 2.5, opacity=0.7)


def tank_glass_front(svg):
    """The front glass over the tank's inside: the waterline, a sheen and the rim."""
    w, h = TANK_W, TANK_H
    svg.rect(-w / 2, 60, w, h - 60, P.WATER, None, rx=10, opacity=0.14)
    svg.line(-w / 2, 62, w / 2, 62, "#ffffff", 4, opacity=0.8)
    svg.poly([(-w / 2 + 40, 20), (-w / 2 + 130, 20), (-w / 2 + 40, h - 60)], "#ffffff", None, opacity=0.18)
    svg.poly([(-w / 2 + 160, 20), (-w / 2 + 190, 20), (-w / 2 + 70, h - 20)], "#ffffff", None, opacity=0.14)
    svg.rect(-w / 2, 0, w, h, None, "#e8fbff", 10, rx=12, opacity=0.9)
    svg.rect(-w / 2, 0, w, h, None, darken(P.WATER, 0.5), 3, rx=12)
    # the lid with its lamp
    svg.rect(-w / 2 - 10, -34, w + 20, 36, C.paint(svg, P.BUTTER, 0.2, 0.2, "down"), darken(P.BUTTER, 0.55), 3, rx=8)
    svg.rect(-w / 2 + 10, -28, w - 20, 6, "#ffffff", None, rx=3, opacity=0.5)


def fish(svg, c=P.CORAL, facing=1):
    svg.begin("scale(%s,1)" % facing)
    svg.poly([(-60, 0), (-90, -26), (-86, 26)], svg.grad(lighten(c, 0.3), darken(c, 0.2)), darken(c, 0.55), 3)
    svg.ellipse(0, 0, 66, 40, svg.grad(lighten(c, 0.35), darken(c, 0.15)), darken(c, 0.55), 3)
    svg.path("M-10,-38 Q10,-62 30,-36", lighten(c, 0.1), darken(c, 0.55), 3)
    svg.circle(34, -8, 9, "#ffffff", darken(c, 0.6), 2)
    svg.circle(37, -8, 4.5, "#1a1a1a", None)
    for k in range(3):
        svg.path("M%s,-24 Q%s,0 %s,24" % (-20 + k * 18, -8 + k * 18, -20 + k * 18), None, darken(c, 0.25), 2.5)
    svg.end()


# --- the bed -------------------------------------------------------------------------------------------------
BED = P.BUTTER
BLANKET = P.MINT


def bed(svg):
    c = BED
    depth.contact_shadow(svg, 0, 532, 640, 30, 0.4)
    # under the bed, in shadow
    svg.rect(-560, 200, 1080, 330, svg.grad("#5a3a30", "#2e1c16", "down"), None, opacity=0.55)
    for lx in (-592, 500):
        svg.rect(lx, 200, 60, 332, svg.grad(lighten(c, 0.1), darken(c, 0.25), "right"), darken(c, 0.55), 4, rx=8)
    # the headboard (right) and the footboard (left)
    svg.path("M470,530 L470,-340 Q535,-440 600,-340 L600,530 Z", C.paint(svg, c, 0.15, 0.15), darken(c, 0.55), 4)
    svg.poly(glyphs.star_points(535, -300, 40), lighten(P.CORAL, 0.1), darken(P.CORAL, 0.5), 3)
    svg.path("M-600,530 L-600,-150 Q-550,-220 -500,-150 L-500,530 Z", C.paint(svg, c, 0.15, 0.15), darken(c, 0.55), 4)
    svg.circle(-550, -120, 20, lighten(P.SKY, 0.1), darken(P.SKY, 0.5), 3)
    # the mattress and the pillow
    svg.rect(-500, -10, 970, 120, svg.grad("#ffffff", "#e5ddd0", "down"), "#b8ab98", 3, rx=14)
    svg.path("M250,0 Q240,-110 300,-110 L430,-106 Q470,-104 464,-40 Q470,0 430,4 Z", svg.grad("#ffffff", "#dfe8f0"), "#9fb0c0", 3)
    texture.lay_path(svg, "M250,0 Q240,-110 300,-110 L430,-106 Q470,-104 464,-40 Q470,0 430,4 Z", pattern.dots(svg, P.SKY_DARK, 5, 34, 0.4))
    # the blanket over the foot end, hanging down over the side
    d = "M-510,-6 L240,-6 Q262,60 250,250 Q120,272 -10,256 Q-260,276 -520,254 Q-530,120 -510,-6 Z"
    svg.path(d, svg.grad(lighten(BLANKET, 0.2), darken(BLANKET, 0.15), "down"), darken(BLANKET, 0.5), 4)
    texture.lay_path(svg, d, pattern.gingham(svg, P.TEAL, 40, 0.16))
    svg.path("M-510,40 L246,40", None, "#ffffff", 10, opacity=0.6)
    for fx in (-380, -120, 120):
        svg.path("M%s,60 Q%s,160 %s,250" % (fx, fx + 20, fx - 6), None, darken(BLANKET, 0.3), 3, opacity=0.6)


def teddy(svg):
    """The teddy bear sitting on the bed, origin under its middle."""
    c = "#c88a56"
    dark, light = darken(c, 0.55), lighten(c, 0.3)
    fur = svg.grad(lighten(c, 0.25), darken(c, 0.2))
    depth.contact_shadow(svg, 10, 0, 150, 20, 0.35)
    svg.ellipse(-100, -40, 56, 44, fur, dark, 4)       # legs
    svg.ellipse(100, -40, 56, 44, fur, dark, 4)
    svg.ellipse(-112, -40, 30, 28, light, dark, 3)
    svg.ellipse(112, -40, 30, 28, light, dark, 3)
    svg.ellipse(0, -140, 110, 120, fur, dark, 4)       # body
    svg.ellipse(0, -120, 66, 70, light, None, opacity=0.8)
    svg.ellipse(-118, -150, 38, 70, fur, dark, 4)      # arms
    svg.ellipse(118, -150, 38, 70, fur, dark, 4)
    for ex in (-80, 80):                               # ears
        svg.circle(ex, -340, 42, fur, dark, 4)
        svg.circle(ex, -340, 22, light, None)
    svg.circle(0, -270, 96, fur, dark, 4)              # head
    svg.ellipse(0, -240, 46, 36, light, dark, 3)       # muzzle
    svg.ellipse(0, -254, 16, 11, "#3a241a", None)
    svg.path("M0,-244 L0,-226 M-16,-222 Q0,-212 16,-222", None, "#3a241a", 4)
    for ex in (-36, 36):
        svg.circle(ex, -290, 10, "#2a1a12", None)
        svg.circle(ex - 3, -293, 3.5, "#ffffff", None)
    # a coral bow
    svg.poly([(0, -180), (-50, -204), (-50, -156)], P.CORAL, darken(P.CORAL, 0.5), 3)
    svg.poly([(0, -180), (50, -204), (50, -156)], P.CORAL, darken(P.CORAL, 0.5), 3)
    svg.circle(0, -180, 12, lighten(P.CORAL, 0.2), darken(P.CORAL, 0.5), 3)
    texture.lay_path(svg, "M-110,-140 a110,120 0 1 0 220,0 a110,120 0 1 0 -220,0", texture.weave(svg, "#4a2a10", 0.1, 7))


# --- the toy chest -------------------------------------------------------------------------------------------
CHEST = P.MINT


def toy_chest(svg):
    c = CHEST
    depth.contact_shadow(svg, 14, 420, 420, 30, 0.45)
    svg.rect(-380, 40, 760, 380, C.paint(svg, c, 0.14, 0.14), darken(c, 0.5), 4, rx=14)
    C.grain(svg, -380, 40, 760, 380, c, seed=31, opacity=0.12, rx=14)
    # painted stripes and stars
    for k, sc in enumerate((P.CORAL, P.BUTTER_DARK, P.SKY_DARK)):
        svg.rect(-380, 120 + k * 40, 760, 18, sc, None, opacity=0.75)
    # a painted vine running along the front: an ornament, nothing to press
    vine = "M-350,310 " + " ".join("Q%s,%s %s,310" % (-350 + k * 100 + 50, 310 + (-34 if k % 2 else 34), -350 + (k + 1) * 100) for k in range(7))
    svg.path(vine, None, darken(c, 0.25), 5, opacity=0.55)
    for k in range(14):
        lx = -330 + k * 50
        ly = 310 + (18 if (k // 2) % 2 else -18)
        svg.ellipse(lx, ly, 14, 7, darken(c, 0.18), None, opacity=0.55)
    for k in range(4):
        svg.circle(-250 + k * 200, 310, 9, lighten(c, 0.45), darken(c, 0.2), 2, opacity=0.7)
    for hx in (-380, 356):
        svg.rect(hx, 180, 24, 80, svg.grad(lighten(P.WOOD, 0.3), darken(P.WOOD, 0.3)), darken(P.WOOD, 0.6), 3, rx=8)
    # the lid, seen a little from above
    svg.poly([(-396, 50), (-370, -40), (370, -40), (396, 50)], C.paint(svg, lighten(c, 0.15), 0.2, 0.05, "down"), darken(c, 0.5), 4)
    svg.rect(-400, 40, 800, 34, C.paint(svg, darken(c, 0.05), 0.15, 0.2, "down"), darken(c, 0.55), 4, rx=10)
    svg.line(-380, -30, 380, -30, "#ffffff", 4, opacity=0.5)
    svg.rect(-380, 74, 760, 20, depth.alpha_linear(svg, depth.SHADE, 0.35, 0), None)


# --- the cuckoo clock -------------------------------------------------------------------------------------------
CLOCK = P.BUTTER
CLOCK_DOOR = (0, 190)      # the middle of the cuckoo's door
CLOCK_DIAL = (0, 340, 120)


def clock(svg, running):
    c = CLOCK
    dark = darken(c, 0.55)
    # chains and pine-cone weights
    for wx, wy in ((-120, 700 if running else 760), (120, 640 if running else 760)):
        svg.line(wx, 500, wx, wy - 70, "#8a7a5a", 5)
        svg.path("M%s,%s q-30,30 0,100 q30,-70 0,-100 Z" % (wx, wy - 72), svg.grad(lighten(P.WOOD_DARK, 0.3), darken(P.WOOD_DARK, 0.2)),
                 darken(P.WOOD_DARK, 0.5), 3)
        for k in range(3):
            svg.path("M%s,%s q%s,8 %s,0" % (wx - 18 + k * 2, wy - 50 + k * 22, 16 - k * 2, 36 - k * 4), None, darken(P.WOOD_DARK, 0.45), 3)
    if running:
        svg.begin("translate(0,520)")
        svg.begin("scale(2.6)")
        svg.begin("translate(0,48)")
        items.pendulum(svg, 1.2, 0)
        svg.end()
        svg.end()
        svg.end()
    depth.cast_shadow(svg, -210, 100, 420, 430, 0.35, rx=12)
    svg.rect(-200, 100, 400, 420, C.paint(svg, c, 0.15, 0.15), dark, 4, rx=12)
    C.grain(svg, -200, 100, 400, 420, c, seed=41, opacity=0.14, rx=12)
    # carved leaves along the bottom
    for k in range(5):
        lx = -160 + k * 80
        svg.path("M%s,520 q20,50 40,0 Z" % lx, C.paint(svg, P.LEAF), darken(P.LEAF, 0.5), 3)
    # the roof
    svg.poly([(0, 0), (260, 130), (236, 152), (0, 34), (-236, 152), (-260, 130)], C.paint(svg, P.CORAL, 0.25, 0.2), darken(P.CORAL, 0.55), 4)
    svg.poly([(0, 34), (236, 152), (200, 152), (200, 120), (-200, 120), (-200, 152), (-236, 152)], darken(c, 0.08), dark, 3)
    for k in range(1, 5):
        svg.line(-46 * k, 23 * k + 12, 46 * k, 23 * k + 12, darken(P.CORAL, 0.3), 3, opacity=0.5)
    # the cuckoo's door
    dx, dy = CLOCK_DOOR
    door = "M%s,%s L%s,%s A40,40 0 0 1 %s,%s L%s,%s Z" % (dx - 46, dy + 50, dx - 46, dy - 10, dx + 46, dy - 10, dx + 46, dy + 50)
    if running:
        svg.path(door, "#2a1a12", dark, 3)
        depth.inner_shadow_rect(svg, dx - 46, dy - 30, 92, 80, 18, 0.6)
        svg.poly([(dx + 46, dy - 10), (dx + 80, dy - 28), (dx + 80, dy + 66), (dx + 46, dy + 50)], C.paint(svg, P.SKY, 0.1, 0.2), darken(P.SKY, 0.55), 3)
    else:
        svg.path(door, C.paint(svg, P.SKY, 0.15, 0.15), darken(P.SKY, 0.55), 3)
        svg.circle(dx + 30, dy + 20, 6, P.BRASS, darken(P.BRASS, 0.5), 2)
    # the dial
    cx, cy, r = CLOCK_DIAL
    svg.circle(cx, cy, r + 14, C.paint(svg, P.CORAL, 0.2, 0.2), darken(P.CORAL, 0.55), 4)
    svg.circle(cx, cy, r, svg.radial("#ffffff", "#f1e6d0", 0.4, 0.35), darken("#f1e6d0", 0.55), 3)
    for n in (12, 3, 6, 9):
        a = math.radians(n * 30 - 90)
        glyphs.number(svg, n, cx + r * 0.74 * math.cos(a), cy + r * 0.74 * math.sin(a), 30, P.NAVY, 4.5)
    for k in range(12):
        if k % 3:
            a = math.radians(k * 30 - 90)
            svg.circle(cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a), 5, P.NAVY, None)
    # the hands at ten past ten, stopped or running alike: the time is no clue
    hour, minute = 10.17, 10
    for length, value, width in ((0.5, hour / 12.0, 11), (0.78, minute / 60.0, 7)):
        a = value * 2 * math.pi - math.pi / 2
        svg.line(cx, cy, cx + r * length * math.cos(a), cy + r * length * math.sin(a), P.NAVY, width)
    svg.circle(cx, cy, 10, P.BRASS, darken(P.BRASS, 0.5), 2.5)
    depth.highlight(svg, cx - r * 0.7, cy - r * 0.85, r * 1.2, r * 0.6, 0.3, rx=r * 0.3)
    # the pendulum's empty hook on the stopped clock
    if not running:
        svg.rect(-8, 510, 16, 30, svg.grad("#ffffff", P.STEEL), darken(P.STEEL, 0.5), 2.5, rx=3)
        svg.path("M0,540 q0,16 -12,12", None, darken(P.STEEL, 0.4), 4)


def cuckoo(svg):
    """The cuckoo out of its door, origin at the door's middle, beak to the left."""
    c = P.SKY_DARK
    svg.rect(-30, 20, 60, 60, C.wood(svg), darken(P.WOOD, 0.55), 3)
    svg.ellipse(0, 10, 64, 40, svg.grad(lighten(c, 0.35), darken(c, 0.15)), darken(c, 0.55), 3)
    svg.path("M30,0 Q90,-20 100,10 Q70,20 40,20 Z", svg.grad(lighten(c, 0.2), darken(c, 0.3)), darken(c, 0.55), 3)
    svg.circle(-36, -24, 34, svg.grad(lighten(c, 0.35), darken(c, 0.1)), darken(c, 0.55), 3)
    svg.poly([(-64, -30), (-100, -20), (-64, -12)], P.BUTTER_DARK, darken(P.BUTTER_DARK, 0.5), 3)
    svg.circle(-44, -34, 7, "#ffffff", darken(c, 0.6), 2)
    svg.circle(-46, -34, 3.5, "#111111", None)
    svg.ellipse(-10, 16, 26, 14, lighten(c, 0.5), None, opacity=0.6)
