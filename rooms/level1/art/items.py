"""Room 1's sixteen items, each drawn centred on (0, 0) in a box of about 100 x 100 units, so
that the pick-up, the icon on the bar and the enlarged picture in a panel are one drawing at
three sizes. `sw` is the outline width in item units (thicker for small pictures).

 1 wooden stick          5 clock pendulum       9 toy car, front wheel missing   13 roll of tape
 2 toy car wheel         6 treasure map         10 remote control (front)        14 fishing net
 3 sweet tin             7 fat battery          11 toy car, mended               15 door key
 4 remote control (back) 8 thin battery         12 net without handle            16 greeting card
"""
import math

from kit import depth, glyphs
from kit.svg import darken, lighten, mix

import common as C
import palette as P

INK = P.INK


# --- 1: the wooden stick -------------------------------------------------------------------------
def stick(svg, sw=2.0, length=96, angle=-28, h=9):
    svg.begin("rotate(%s)" % angle)
    x0, x1 = -length / 2.0, length / 2.0
    svg.rect(x0, -h / 2, length, h, svg.grad(lighten(P.WOOD, 0.35), darken(P.WOOD, 0.25), "down"), darken(P.WOOD, 0.6), sw, rx=h / 2)
    for k in range(6):
        x = x0 + 10 + k * (length - 20) / 5.0
        svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x, -h / 2 + 0.8, x + 6, -h / 2 + 0.8, x + 2, h / 2 - 0.8, x - 4, h / 2 - 0.8),
                 P.CORAL, None, opacity=0.9)
    svg.rect(x0 + 2, -h / 2 + 1.5, length - 4, 2.2, "#ffffff", None, rx=1, opacity=0.45)
    svg.end()


# --- 2: the wheel --------------------------------------------------------------------------------
def wheel(svg, sw=2.0, r=34):
    svg.circle(0, 0, r, svg.radial("#5a6680", "#1f2636", 0.4, 0.35, 0.8), "#141824", sw)
    for k in range(12):
        a = k * math.pi / 6
        svg.line(r * 0.8 * math.cos(a), r * 0.8 * math.sin(a), r * 0.97 * math.cos(a), r * 0.97 * math.sin(a), "#0e1118", sw * 1.3)
    svg.circle(0, 0, r * 0.55, svg.radial(lighten(P.BUTTER, 0.4), P.BUTTER_DARK, 0.35, 0.3), darken(P.BUTTER_DARK, 0.5), sw)
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        svg.circle(r * 0.32 * math.cos(a), r * 0.32 * math.sin(a), r * 0.06, darken(P.BUTTER_DARK, 0.35), None)
    svg.circle(0, 0, r * 0.14, svg.radial("#ffffff", P.STEEL), darken(P.STEEL, 0.5), sw * 0.7)
    depth.glint(svg, -r * 0.35, -r * 0.45, r * 0.25, 0.5)


# --- 3: the sweet tin --------------------------------------------------------------------------------
TIN = P.TEAL


def tin_body(svg, sw=2.0, opened=False):
    w, top, bottom = 84, -10, 26
    depth.contact_shadow(svg, 4, bottom + 2, w * 0.6, 9, 0.35)
    svg.path("M%s,%s L%s,%s A%s,12 0 0 0 %s,%s L%s,%s Z" % (-w / 2, top, -w / 2, bottom, w / 2, w / 2, bottom, w / 2, top),
             svg.grad(lighten(TIN, 0.3), darken(TIN, 0.3), "right"), darken(TIN, 0.6), sw)
    svg.path("M%s,%s A%s,12 0 0 0 %s,%s" % (-w / 2, 4, w / 2, w / 2, 4), None, lighten(P.BUTTER, 0.2), sw * 2.2)
    for k in range(5):
        x = -w / 2 + 10 + k * (w - 20) / 4.0
        svg.circle(x, 16 + 4 * math.sin(k), 2.6, P.CREAM, None, opacity=0.9)
    if opened:
        svg.ellipse(0, top, w / 2, 12, svg.grad(darken(TIN, 0.7), darken(TIN, 0.45), "down"), darken(TIN, 0.6), sw)
        svg.ellipse(-4, top + 3, w / 2 - 8, 7, depth.alpha_radial(svg, "#000000", 0.45, 0.1), None)
    depth.highlight(svg, -w / 2 + 6, top + 2, 10, bottom - top - 4, 0.35, rx=4, direction="right")


def tin_lid(svg, sw=2.0):
    w = 88
    svg.ellipse(0, 0, w / 2, 13, svg.grad(lighten(P.CORAL, 0.35), darken(P.CORAL, 0.25)), darken(P.CORAL, 0.6), sw)
    svg.path("M%s,0 L%s,6 A%s,13 0 0 0 %s,6 L%s,0" % (-w / 2, -w / 2, w / 2, w / 2, w / 2), darken(P.CORAL, 0.2), darken(P.CORAL, 0.6), sw)
    svg.ellipse(0, 0, w / 2, 13, svg.grad(lighten(P.CORAL, 0.35), darken(P.CORAL, 0.2)), darken(P.CORAL, 0.6), sw)
    # a wrapped sweet printed on the lid
    svg.ellipse(0, -1, 14, 6, P.CREAM, darken(P.CORAL, 0.5), sw * 0.6)
    svg.poly([(-14, -1), (-24, -7), (-24, 5)], P.BUTTER, darken(P.CORAL, 0.5), sw * 0.6)
    svg.poly([(14, -1), (24, -7), (24, 5)], P.BUTTER, darken(P.CORAL, 0.5), sw * 0.6)
    depth.highlight(svg, -30, -10, 60, 6, 0.4, rx=3)


def tin(svg, sw=2.0, state=1, with_wheel=False):
    if state == 1:
        tin_body(svg, sw)
        svg.begin("translate(0,-10)")
        tin_lid(svg, sw)
        svg.end()
        return
    svg.begin("translate(30,-30) scale(0.9)")
    tin_lid(svg, sw)
    svg.end()
    tin_body(svg, sw, opened=True)
    if with_wheel:
        svg.begin("translate(-2,-14) scale(0.42,0.22)")
        wheel(svg, sw * 2.5)
        svg.end()


# --- 4 and 10: the remote control --------------------------------------------------------------------
REMOTE = P.NAVY
RW, RH = 52, 96          # the remote's body, centred on its origin
BAY = (-18, -26, 36, 58)  # the battery bay on its back: x, y, w, h
BIG_SLOT = (-16, -20, 16, 50)
SMALL_SLOT = (4, -20, 11, 50)


def remote_body(svg, sw=2.0):
    """The remote's back with its bay open: two battery slots, one wide, one narrow."""
    depth.contact_shadow(svg, 4, RH / 2 + 2, RW * 0.7, 8, 0.4)
    svg.rect(-RW / 2, -RH / 2, RW, RH, svg.grad(lighten(REMOTE, 0.3), darken(REMOTE, 0.3)), darken(REMOTE, 0.6), sw, rx=14)
    C.sheen(svg, -RW / 2 + 4, -RH / 2 + 3, RW - 8, 14, rx=8, opacity=0.3)
    x, y, w, h = BAY
    svg.rect(x, y, w, h, "#1d2336", darken(REMOTE, 0.7), sw * 0.8, rx=4)
    depth.inner_shadow_rect(svg, x, y, w, h, 8, 0.6)
    for sx, sy, sw_, sh in (BIG_SLOT, SMALL_SLOT):
        svg.rect(sx, sy, sw_, sh, "#2d3550", "#121626", sw * 0.6, rx=3)
        svg.rect(sx + sw_ / 2 - 3, sy + 2, 6, 3, P.STEEL, None)
        svg.path("M%.1f,%.1f c2,3 -2,5 0,8" % (sx + sw_ / 2, sy + sh - 10), None, P.STEEL, sw * 0.6)
    # the slot marks: a wide and a narrow battery outline
    svg.rect(-13, 34, 10, 5, None, lighten(REMOTE, 0.5), sw * 0.5, rx=1)
    svg.rect(6, 34, 6, 5, None, lighten(REMOTE, 0.5), sw * 0.5, rx=1)


def small_slot_cover(svg, sw=2.0):
    """The little shutter over the narrow slot: it is closed until the wide slot holds its
    battery, so that the fat battery goes in first."""
    x, y, w, h = SMALL_SLOT
    svg.rect(x - 1, y - 1, w + 2, h + 2, svg.grad(lighten(P.STEEL, 0.2), darken(P.STEEL, 0.35), "right"), darken(P.STEEL, 0.65), sw * 0.7, rx=3)
    for k in range(5):
        svg.line(x + 2, y + 7 + k * 8, x + w - 2, y + 7 + k * 8, darken(P.STEEL, 0.45), sw * 0.5)
    svg.circle(x + w / 2.0, y + 4, 1.6, darken(P.STEEL, 0.55), None)


def remote_cover(svg, sw=2.0):
    """The battery cover with its screw."""
    x, y, w, h = BAY
    x, y, w, h = x - 4, y - 6, w + 8, h + 10
    svg.rect(x, y, w, h, svg.grad(lighten(REMOTE, 0.2), darken(REMOTE, 0.25)), darken(REMOTE, 0.65), sw, rx=5)
    for k in range(4):
        svg.line(x + 8, y + h - 12 - k * 5, x + w - 8, y + h - 12 - k * 5, darken(REMOTE, 0.45), sw * 0.7)
    svg.circle(0, y + 7, 4.5, svg.radial("#ffffff", P.STEEL), darken(P.STEEL, 0.6), sw * 0.6)
    svg.line(-3, y + 7, 3, y + 7, darken(P.STEEL, 0.6), sw * 0.7)
    C.sheen(svg, x + 2, y + 2, w - 4, 8, rx=4, opacity=0.3)


def remote_flap(svg, sw=2.0, opened=False):
    """The hatch inside the bay, hinged at the bay's top edge (its origin): closed it hangs
    down over the slots; open it stands up above the hinge, its inside showing."""
    x, _, w, h = BAY
    if opened:
        fh = (h - 8) * 0.42      # folded back over the top, seen foreshortened
        svg.rect(x + 1, -fh, w - 2, fh, svg.grad(darken(P.SKY, 0.15), darken(P.SKY, 0.4), "up"), darken(P.SKY, 0.65), sw, rx=3)
        svg.rect(-6, -fh + 3, 12, 3, darken(P.SKY, 0.5), None, rx=1)
    else:
        svg.rect(x + 1, 0, w - 2, h - 4, svg.grad(lighten(P.SKY, 0.2), darken(P.SKY, 0.2)), darken(P.SKY, 0.6), sw, rx=3)
        svg.rect(-6, h - 14, 12, 5, darken(P.SKY, 0.4), None, rx=2)


REMOTE_KEYS = [("left", 0, -14), ("right", 0, 8), ("back", 0, 30)]   # the front's keys: sign, middle
REMOTE_KEY_R = 9


def remote_key(svg, kind, x, y, sw, pressed=False):
    """One of the front's arrow keys; pressed: pushed in, in the shade of its rim."""
    top, bottom = (P.BUTTER_DARK, darken(P.BUTTER_DARK, 0.3)) if pressed else (lighten(P.BUTTER, 0.5), P.BUTTER_DARK)
    svg.circle(x, y, REMOTE_KEY_R, svg.radial(top, bottom), darken(P.BUTTER_DARK, 0.55), sw * 0.7)
    if pressed:
        svg.circle(x, y, REMOTE_KEY_R - 1, None, darken(P.BUTTER_DARK, 0.5), sw * 1.4, opacity=0.5)
    arrow(svg, kind, x, y + (0.8 if pressed else 0), 5.5, darken(P.NAVY, 0.2), sw * 0.9)


def remote_front(svg, sw=2.0, shadow=True):
    """The working remote from the front: three arrow keys and a green light."""
    if shadow:
        depth.contact_shadow(svg, 4, RH / 2 + 2, RW * 0.7, 8, 0.4)
    svg.line(14, -RH / 2 + 6, 20, -RH / 2 - 10, darken(P.STEEL, 0.4), sw * 2.2)
    svg.circle(20, -RH / 2 - 11, 3.5, P.CORAL, darken(P.CORAL, 0.6), sw * 0.6)
    svg.rect(-RW / 2, -RH / 2, RW, RH, svg.grad(lighten(REMOTE, 0.3), darken(REMOTE, 0.3)), darken(REMOTE, 0.6), sw, rx=14)
    C.sheen(svg, -RW / 2 + 4, -RH / 2 + 3, RW - 8, 14, rx=8, opacity=0.3)
    svg.circle(-12, -RH / 2 + 14, 4, svg.radial("#d9ffd6", "#39b54a"), darken("#39b54a", 0.5), sw * 0.6)
    for kind, x, y in REMOTE_KEYS:
        remote_key(svg, kind, x, y, sw)


def arrow(svg, kind, cx, cy, r, colour, sw):
    """The three drive signs: left, right and back (a turning arrow)."""
    if kind == "left":
        svg.poly([(cx - r, cy), (cx + r * 0.2, cy - r * 0.8), (cx + r * 0.2, cy - r * 0.3), (cx + r, cy - r * 0.3),
                  (cx + r, cy + r * 0.3), (cx + r * 0.2, cy + r * 0.3), (cx + r * 0.2, cy + r * 0.8)], colour, None)
    elif kind == "right":
        svg.poly([(cx + r, cy), (cx - r * 0.2, cy - r * 0.8), (cx - r * 0.2, cy - r * 0.3), (cx - r, cy - r * 0.3),
                  (cx - r, cy + r * 0.3), (cx - r * 0.2, cy + r * 0.3), (cx - r * 0.2, cy + r * 0.8)], colour, None)
    else:
        svg.path("M%.1f,%.1f A%.1f,%.1f 0 1 1 %.1f,%.1f" % (cx - r * 0.7, cy + r * 0.2, r * 0.7, r * 0.7, cx + r * 0.7, cy + r * 0.2),
                 None, colour, sw * 1.6)
        svg.poly([(cx - r * 1.15, cy - r * 0.05), (cx - r * 0.25, cy - r * 0.05), (cx - r * 0.7, cy + r * 0.85)], colour, None)


def battery(svg, sw=2.0, big=True, angle=0):
    """Item 7 (big: a fat cell, coral) or item 8 (a thin cell, teal), upright."""
    w, h, c = (16, 50, P.CORAL) if big else (11, 50, P.TEAL)
    svg.begin("rotate(%s)" % angle)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(lighten(c, 0.35), darken(c, 0.3), "right"), darken(c, 0.6), sw, rx=3)
    svg.rect(-w / 2, h / 2 - 12, w, 12, svg.grad("#5a5f6a", "#1f2228", "right"), "#15171b", sw, rx=3)
    svg.rect(-w * 0.22, -h / 2 - 4, w * 0.44, 5, svg.grad("#ffffff", P.STEEL, "right"), darken(P.STEEL, 0.5), sw * 0.6, rx=1)
    svg.line(-2.5, -h / 2 + 9, 2.5, -h / 2 + 9, P.CREAM, sw * 0.9)
    svg.line(0, -h / 2 + 6.5, 0, -h / 2 + 11.5, P.CREAM, sw * 0.9)
    svg.rect(-w / 2 + 2, -h / 2 + 2, w * 0.28, h - 16, "#ffffff", None, rx=2, opacity=0.35)
    svg.end()


def remote_back(svg, sw=2.0, state=1):
    """Item 4 at the states its panel gives it: 1 screwed shut; 11 the cover off, the hatch
    closed; 18 the hatch open, the map inside; 19 empty slots; 20 the fat battery in; 21
    both batteries in; 27 (and later) the cover back on."""
    remote_body(svg, sw)
    if state >= 20:
        svg.begin("translate(%s,%s)" % (BIG_SLOT[0] + BIG_SLOT[2] / 2.0, BIG_SLOT[1] + BIG_SLOT[3] / 2.0))
        battery(svg, sw, True)
        svg.end()
    if state >= 21:
        svg.begin("translate(%s,%s)" % (SMALL_SLOT[0] + SMALL_SLOT[2] / 2.0, SMALL_SLOT[1] + SMALL_SLOT[3] / 2.0))
        battery(svg, sw, False)
        svg.end()
    if state < 20:
        small_slot_cover(svg, sw)
    if state < 11 or state >= 27:
        remote_cover(svg, sw)
    elif state < 18:
        svg.begin("translate(0,%s)" % BAY[1])
        remote_flap(svg, sw)
        svg.end()
    else:
        svg.begin("translate(0,%s)" % BAY[1])
        remote_flap(svg, sw, opened=True)
        svg.end()
        if state == 18:
            svg.begin("translate(0,6) scale(0.5)")
            map_folded(svg, sw * 1.6)
            svg.end()


# --- 5: the pendulum --------------------------------------------------------------------------------
def pendulum(svg, sw=2.0, angle=-35):
    svg.begin("rotate(%s)" % angle)
    svg.rect(-3, -50, 6, 70, C.brass(svg), darken(P.BRASS, 0.55), sw, rx=3)
    svg.circle(0, -48, 5, C.brass(svg), darken(P.BRASS, 0.55), sw)
    svg.circle(0, -48, 2, "#3b2a10", None)
    svg.circle(0, 26, 22, svg.radial(lighten(P.BRASS, 0.6), darken(P.BRASS, 0.3), 0.35, 0.3), darken(P.BRASS, 0.6), sw)
    svg.circle(0, 26, 15, None, darken(P.BRASS, 0.25), sw * 0.8)
    svg.poly(glyphs.star_points(0, 27, 8), lighten(P.BRASS, 0.35), darken(P.BRASS, 0.4), sw * 0.6)
    depth.glint(svg, -8, 17, 6, 0.85)
    svg.end()


# --- 6: the treasure map -------------------------------------------------------------------------------
PAPER = "#fbf0d2"


def map_folded(svg, sw=2.0):
    w, h = 58, 70
    svg.poly([(-w / 2, -h / 2 + 4), (w / 2 - 6, -h / 2), (w / 2, h / 2 - 4), (-w / 2 + 5, h / 2)],
             svg.grad("#fffaf0", "#e6d3a3"), darken(PAPER, 0.55), sw)
    svg.line(-1, -h / 2 + 2, 2, h / 2 - 2, darken(PAPER, 0.3), sw * 0.8)
    svg.line(-w / 2 + 2, 1, w / 2 - 2, -1, darken(PAPER, 0.25), sw * 0.7)
    # a corner of the drawing shows through: the red cross and a dashed track
    svg.path("M-20,-22 q10,8 16,4 t14,8", None, P.NAVY, sw * 0.8, opacity=0.7)
    svg.line(10, 14, 20, 24, P.CORAL, sw * 1.6)
    svg.line(20, 14, 10, 24, P.CORAL, sw * 1.6)
    svg.rect(-w / 2 + 2, -h / 2 + 5, w * 0.45, 6, "#ffffff", None, opacity=0.4)


def map_open(svg, sw=2.0):
    """The unfolded map: a child's drawing of this room seen from above and the car's three
    drives numbered with the signs of the console's keys: 1 left to the toy chest, 2 right
    under the bed, where the cross marks the card, 3 back to the start pad."""
    w, h = 190, 130
    svg.rect(-w / 2, -h / 2, w, h, svg.grad("#fffaf0", "#ecdcb2"), darken(PAPER, 0.55), sw, rx=3)
    for fx in (-w / 6.0, w / 6.0):
        svg.line(fx, -h / 2, fx, h / 2, darken(PAPER, 0.22), sw * 0.8)
    svg.line(-w / 2, 0, w / 2, 0, darken(PAPER, 0.18), sw * 0.7)
    ink, pen = "#3c4f8a", sw * 1.1
    # the room from above: the door at the left, the dresser, cupboard, tank, the bed at the right
    svg.rect(-w / 2 + 8, -h / 2 + 8, w - 16, h - 16, None, ink, pen, rx=4)
    svg.rect(-w / 2 + 6, -h / 2 + 22, 5, 30, PAPER, ink, pen)                 # the door
    svg.rect(-64, -h / 2 + 10, 34, 16, lighten(P.BUTTER, 0.3), ink, pen)     # the dresser
    svg.rect(-20, -h / 2 + 10, 32, 14, lighten(P.SKY, 0.3), ink, pen)        # the cupboard
    svg.rect(22, -h / 2 + 10, 22, 12, lighten(P.WATER, 0.3), ink, pen)       # the tank
    svg.rect(48, -h / 2 + 10, 36, 56, lighten(P.MINT, 0.2), ink, pen, rx=3)  # the bed
    svg.rect(52, -h / 2 + 14, 28, 12, "#ffffff", ink, pen * 0.7, rx=3)
    svg.rect(-78, 20, 34, 24, lighten(P.MINT, 0.3), ink, pen)                # the toy chest
    svg.rect(36, 26, 44, 22, lighten(P.LILAC, 0.2), ink, pen, rx=3)          # the console
    svg.ellipse(-6, 32, 14, 8, lighten(P.SKY, 0.35), ink, pen)               # the start pad
    # the car on its pad and the three drives
    svg.begin("translate(-6,28) scale(0.16)")
    car(svg, sw * 5, shadow=False)
    svg.end()
    red = P.CORAL
    svg.path("M-22,34 C-30,36 -36,36 -40,34", None, red, pen * 1.4)
    svg.poly([(-44, 34), (-37, 29), (-37, 39)], red, None)
    svg.path("M-40,24 C-30,-10 20,-16 56,-8", None, red, pen * 1.4)
    svg.poly([(61, -7), (52, -13), (53, -2)], red, None)
    svg.path("M58,4 C44,18 26,28 12,30", None, red, pen * 1.4)
    svg.poly([(7, 31), (15, 24), (16, 35)], red, None)
    # numbered signs for the three drives: 1 left, 2 right, 3 back
    for n, kind, (x, y) in ((1, "left", (-30, 48)), (2, "right", (6, -20)), (3, "back", (42, 24))):
        svg.circle(x, y, 8, lighten(P.BUTTER, 0.4), darken(P.BUTTER_DARK, 0.4), sw * 0.7)
        arrow(svg, kind, x, y, 5, P.NAVY, sw * 0.8)
        glyphs.number(svg, n, x - 12, y - 6, 8, P.NAVY, sw * 0.9)
    # the cross under the bed
    svg.line(62, -8, 72, 2, red, pen * 1.8)
    svg.line(72, -8, 62, 2, red, pen * 1.8)
    # a coffee ring and a crayon smudge, to show it is much used
    svg.circle(-70, -32, 10, None, darken(PAPER, 0.2), sw * 0.8, opacity=0.6)


# --- 9 and 11: the toy car -------------------------------------------------------------------------------
CAR = P.CORAL


def car(svg, sw=2.0, front_wheel=True, facing=-1, card=False, shadow=True):
    """The remote-control car from the side, its front towards `facing` (-1 left, 1 right)."""
    svg.begin("scale(%s,1)" % (-facing))
    if shadow:
        depth.contact_shadow(svg, 0, 27, 52, 8, 0.45)
    # body: a chunky rally car
    body = "M-50,12 L-50,-2 Q-48,-12 -36,-14 L-20,-16 L-10,-34 Q-6,-38 4,-38 L26,-38 Q34,-38 38,-30 L46,-14 Q52,-12 52,-2 L52,12 Z"
    svg.path(body, svg.grad(lighten(CAR, 0.35), darken(CAR, 0.3), "down"), darken(CAR, 0.6), sw)
    svg.path("M-6,-32 L-16,-17 L10,-17 L10,-33 Q10,-34 6,-34 Z", svg.grad("#ffffff", P.GLASS), darken(P.SKY, 0.5), sw * 0.8)
    svg.path("M14,-34 L14,-17 L40,-15 L34,-30 Q32,-34 26,-34 Z", svg.grad("#ffffff", P.GLASS), darken(P.SKY, 0.5), sw * 0.8)
    svg.rect(-48, -4, 98, 5, lighten(P.BUTTER, 0.2), None, opacity=0.95)
    svg.circle(-2, 2, 9, P.CREAM, darken(CAR, 0.5), sw * 0.7)
    glyphs.number(svg, 1, -2, 2, 10, darken(CAR, 0.45), sw * 0.8)
    svg.rect(-50, -6, 6, 6, lighten(P.BUTTER, 0.5), darken(P.BUTTER_DARK, 0.5), sw * 0.6, rx=2)
    svg.rect(46, -6, 6, 5, "#f06a5a", darken(CAR, 0.6), sw * 0.6, rx=2)
    C.sheen(svg, -44, -14, 90, 6, rx=3, opacity=0.35)
    svg.line(24, -38, 30, -54, darken(P.STEEL, 0.4), sw * 1.2)
    svg.circle(30, -55, 2.5, P.BUTTER, darken(P.BUTTER_DARK, 0.5), sw * 0.5)
    for x, present in ((-30, front_wheel), (32, True)):
        if present:
            svg.begin("translate(%s,14) scale(0.4)" % x)
            wheel(svg, sw * 2.5)
            svg.end()
        else:
            svg.ellipse(x, 12, 13, 6, "#3a1a14", None, opacity=0.55)
            svg.rect(x - 2.5, 8, 5, 10, svg.grad("#ffffff", P.STEEL, "right"), darken(P.STEEL, 0.6), sw * 0.6, rx=1)
    if card:
        svg.begin("translate(12,-44) rotate(-6) scale(0.42)")
        card_closed(svg, sw * 2)
        svg.end()
    svg.end()


# --- 12, 13, 14: the net, the tape and the fishing net -------------------------------------------------------
NET = P.BUTTER


def net_head(svg, sw=2.0):
    """The hoop with its mesh bag, and the short stub where a handle belongs (pointing right)."""
    svg.path("M-44,-6 Q-42,40 -12,44 Q16,40 16,-6", svg.grad("#ffffff", "#e8e0cc", "down"), "#9c8f70", sw * 0.8, opacity=0.9)
    for k in range(1, 6):
        x = -44 + k * 10
        svg.path("M%.1f,-4 Q%.1f,30 %.1f,42" % (x, x + (x + 14) * 0.1, -14 + (x + 14) * 0.55), None, "#a99c7c", sw * 0.5)
    for k in range(1, 4):
        y = k * 11
        svg.path("M%.1f,%.1f Q-14,%.1f %.1f,%.1f" % (-44 + k * 3, y, y + 6, 16 - k * 4, y), None, "#a99c7c", sw * 0.5)
    svg.ellipse(-14, -6, 30, 9, None, darken(NET, 0.45), sw * 3.2)
    svg.ellipse(-14, -6, 30, 9, None, lighten(NET, 0.2), sw * 1.6)
    svg.rect(15, -9, 18, 6, svg.grad(lighten(NET, 0.3), darken(NET, 0.4), "down"), darken(NET, 0.6), sw * 0.8, rx=2)


def tape_roll(svg, sw=2.0, r=22):
    c = P.SKY_DARK
    svg.circle(0, 0, r, svg.radial(lighten(c, 0.4), darken(c, 0.25)), darken(c, 0.6), sw)
    svg.circle(0, 0, r * 0.58, None, darken(c, 0.35), sw * 0.7)
    svg.circle(0, 0, r * 0.5, svg.grad("#f6ead4", "#d6c29c"), darken("#d6c29c", 0.5), sw)
    svg.circle(0, 0, r * 0.34, "#fffaf0", darken("#d6c29c", 0.5), sw * 0.6, opacity=0.9)
    svg.path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" % (r * 0.9, r * 0.45, r * 1.5, r * 0.85, r * 1.3, r * 1.1), lighten(c, 0.2), darken(c, 0.5), sw * 0.6)
    depth.glint(svg, -r * 0.45, -r * 0.5, r * 0.25, 0.6)


def tape_band(svg, sw=2.0):
    """The tape wound round the net's stub and the end of the stick."""
    c = P.SKY_DARK
    svg.rect(24, -10.5, 14, 9, svg.grad(lighten(c, 0.35), darken(c, 0.25), "down"), darken(c, 0.6), sw * 0.8, rx=2)
    svg.line(28, -10, 27, -1.5, darken(c, 0.35), sw * 0.5)
    svg.line(33, -10, 32, -1.5, darken(c, 0.35), sw * 0.5)


def handle(svg, sw=2.0, x0=30, length=84):
    svg.begin("translate(%s,-6)" % x0)
    svg.begin("translate(%s,0)" % (length / 2.0))
    stick(svg, sw, length, 0)
    svg.end()
    svg.end()


def fishing_net(svg, sw=2.0):
    """Item 14: the net on its long handle, laid across the item's box."""
    svg.begin("translate(-2,8) rotate(-32) scale(0.72) translate(-35,0)")
    net_head(svg, sw / 0.72)
    handle(svg, sw / 0.72)
    tape_band(svg, sw / 0.72)
    svg.end()


# --- 15: the door key ---------------------------------------------------------------------------------------
def key(svg, sw=2.0, angle=-30):
    svg.begin("rotate(%s)" % angle)
    c = P.BRASS
    fill = svg.grad(lighten(c, 0.55), darken(c, 0.3), "down")
    out = darken(c, 0.6)
    svg.rect(-16, -4.5, 62, 9, fill, out, sw, rx=3)
    svg.path("M34,4 L34,16 L40,16 L40,10 L46,10 L46,4 Z", fill, out, sw)
    svg.circle(-30, 0, 17, fill, out, sw)
    svg.circle(-30, 0, 7, "#fff5e4", out, sw)
    for a in range(0, 360, 60):
        svg.circle(-30 + 12 * math.cos(math.radians(a)), 12 * math.sin(math.radians(a)), 2, darken(c, 0.3), None)
    depth.glint(svg, -36, -7, 5, 0.8)
    svg.rect(-12, -3.5, 52, 2.5, "#ffffff", None, opacity=0.5)
    svg.end()


# --- 16: the greeting card -------------------------------------------------------------------------------------
CARD = P.LILAC
CARD_SHAPES = ["circle", "square", "triangle", "hexagon", "star"]   # tiles 1..5 of the cupboard's lock, in order


def card_closed(svg, sw=2.0):
    w, h = 70, 90
    svg.rect(-w / 2 + 4, -h / 2 + 3, w, h, darken(CARD, 0.35), None, rx=4)
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(lighten(CARD, 0.35), darken(CARD, 0.15)), darken(CARD, 0.6), sw, rx=4)
    # a balloon on the front
    svg.line(0, 8, -4, 34, darken(CARD, 0.5), sw * 0.7)
    svg.ellipse(0, -10, 15, 19, svg.radial(lighten(P.CORAL, 0.5), P.CORAL), darken(P.CORAL, 0.55), sw)
    svg.poly([(-3, 9), (3, 9), (0, 4)], P.CORAL, darken(P.CORAL, 0.55), sw * 0.6)
    depth.glint(svg, -6, -18, 5, 0.8)
    for (x, y, c) in ((-24, -34, P.BUTTER), (22, -30, P.TEAL), (-22, 30, P.SKY_DARK), (24, 28, P.BUTTER)):
        svg.poly(glyphs.star_points(x, y, 5), c, None)


def card_open(svg, sw=2.0):
    """The card opened flat: five shapes in a row, each on a block like the cupboard's, in the
    order the cupboard's blocks must stand: circle, square, triangle, hexagon, star."""
    w, h = 180, 92
    svg.rect(-w / 2 + 4, -h / 2 + 3, w, h, darken(CARD, 0.35), None, rx=4)
    svg.rect(-w / 2, -h / 2, w / 2, h, svg.grad(lighten(CARD, 0.4), lighten(CARD, 0.05), "right"), darken(CARD, 0.6), sw, rx=4)
    svg.rect(0, -h / 2, w / 2, h, svg.grad(lighten(CARD, 0.2), darken(CARD, 0.05), "right"), darken(CARD, 0.6), sw, rx=4)
    svg.line(0, -h / 2, 0, h / 2, darken(CARD, 0.4), sw)
    step = 33
    for i, name in enumerate(CARD_SHAPES):
        cx = -step * 2 + i * step
        svg.rect(cx - 14, -16, 28, 28, svg.grad("#fffaf0", "#ecdcb8"), darken("#ecdcb8", 0.55), sw * 0.8, rx=4)
        glyphs.shape(svg, name, cx, -2, 11, sw * 0.7)
    for i in range(4):
        cx = -step * 1.5 + i * step
        svg.poly([(cx - 3, 26), (cx + 3, 30), (cx - 3, 34)], darken(CARD, 0.45), None)
    svg.poly(glyphs.star_points(-w / 2 + 14, -h / 2 + 14, 6), P.BUTTER, None)
    svg.poly(glyphs.star_points(w / 2 - 14, h / 2 - 14, 6), P.BUTTER, None)


# --- every item at a state ------------------------------------------------------------------------------------
def draw_item(svg, n, state=1, sw=2.0):
    if n == 1:
        stick(svg, sw, 104, -30, 12)
    elif n == 2:
        wheel(svg, sw)
    elif n == 3:
        tin(svg, sw, state, with_wheel=state >= 2)
    elif n == 4:
        svg.begin("rotate(-12) scale(0.9)")
        remote_back(svg, sw, state)
        svg.end()
    elif n == 5:
        pendulum(svg, sw)
    elif n == 6:
        if state >= 11:
            svg.begin("scale(0.5)")
            map_open(svg, sw * 2)
            svg.end()
        else:
            map_folded(svg, sw)
    elif n in (7, 8):
        svg.begin("scale(1.55)")
        battery(svg, sw / 1.55, n == 7, -30)
        svg.end()
    elif n == 9:
        car(svg, sw * 0.9, front_wheel=False)
    elif n == 10:
        svg.begin("rotate(-12) scale(0.9)")
        remote_front(svg, sw)
        svg.end()
    elif n == 11:
        car(svg, sw * 0.9)
    elif n == 12:
        svg.begin("translate(4,0)")
        net_head(svg, sw)
        if state >= 20:
            tape_band(svg, sw)
        if state >= 25:
            handle(svg, sw, 30, 30)
        svg.end()
    elif n == 13:
        tape_roll(svg, sw)
    elif n == 14:
        fishing_net(svg, sw)
    elif n == 15:
        key(svg, sw)
    elif n == 16:
        if state >= 6:
            svg.begin("scale(0.52)")
            card_open(svg, sw * 1.9)
            svg.end()
        else:
            svg.begin("rotate(-8)")
            card_closed(svg, sw)
            svg.end()
    else:
        raise ValueError(n)
