"""The eight items that open a close-up panel, drawn large (centred on 0, 0, about 500 x 450)
in each of their states. The panel's inner element shows these pictures; the item's icon and
its pick-up are the same pictures scaled down. Positions of the parts that take taps are
constants here so the drawings and the symbols agree."""
import math

import signs
from common import BRASS, COPPER, CREAM, INK, LOCKER, OAK, OAK_DARK, STEEL, metal, painted, screw
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.svg import darken, lighten

BLUEPRINT = "#2d5f8f"
LINE = "#e8f2fa"
FELT = "#7a2e2a"


def lid_back(svg, x0, x1, back, inset, height, colour, kind, seed, lining=None):
    """A box's lid swung back on its hinges along the back edge, standing up behind the box and
    showing its inside (with a lining of colour `lining` when given); returns the lid's outline."""
    lid = P.poly_d([(x0 + inset, back), (x1 - inset, back), (x1 - inset - 10, back - height), (x0 + inset + 10, back - height)])
    svg.path(lid, svg.grad(lighten(colour, 0.15), darken(colour, 0.35), "up"), INK, 2.5)
    F.grain(svg, lid, kind, 0.35, seed)
    if lining:
        inner = P.poly_d([(x0 + inset + 18, back - 8), (x1 - inset - 18, back - 8), (x1 - inset - 24, back - height + 12),
                          (x0 + inset + 24, back - height + 12)])
        svg.path(inner, svg.grad(lighten(lining, 0.2), darken(lining, 0.25), "up"), darken(lining, 0.5), 1.5)
        F.grain(svg, inner, "cloth", 0.35, seed + 1)
    return lid


def box3q(svg, x0, x1, back_y, front_y, bottom_y, inset, colour, seed=1, kind="wood", sw=2.5, top_colour=None):
    """A box seen from the front and a little above: the top face (a trapezoid narrowing to the
    back by inset) and the front face, with a contact shadow under it."""
    D.contact_shadow(svg, (x0 + x1) / 2, bottom_y + 4, (x1 - x0) * 0.58, 18, 0.7)
    front = P.rect_d(x0, front_y, x1 - x0, bottom_y - front_y, 6)
    svg.path(front, svg.grad(colour, darken(colour, 0.3), "down"), INK, sw)
    F.grain(svg, front, kind, 0.35, seed)
    top = P.poly_d([(x0 + inset, back_y), (x1 - inset, back_y), (x1, front_y), (x0, front_y)])
    tc = top_colour or lighten(colour, 0.15)
    svg.path(top, svg.grad(lighten(tc, 0.15), tc, "down"), INK, sw)
    F.grain(svg, top, kind, 0.35, seed + 1)
    D.shine(svg, x0 + 6, front_y + 2, x1 - 6, front_y + 2, 2, 0.45)


# --- item 2: the copper tin --------------------------------------------------------------------
TIN = (-190, 190, -150, -40, 120)   # x0, x1, back, front, bottom
PK_AT = (0, -15)
THING3_AT = (0, -96)


def draw_tin(svg, state):
    x0, x1, back, front, bottom = TIN
    if state == 2:
        # the lid swung back on its hinge, showing its lining
        lid_back(svg, x0, x1, back, 24, 120, COPPER, "metal", 4, lining=FELT)
    box3q(svg, x0, x1, back, front, bottom, 24, COPPER, seed=7, kind="metal")
    # embossed brass band round the front
    svg.rect(x0 + 14, front + 14, x1 - x0 - 28, bottom - front - 28, None, lighten(BRASS, 0.2), 3, rx=8, opacity=0.8)
    if state == 1:
        # the closed lid: an embossed gear in a ring
        svg.ellipse(0, (back + front) / 2, 110, 40, None, darken(COPPER, 0.35), 3)
        for k in range(12):
            a = k * math.pi / 6
            svg.line(48 * math.cos(a), (back + front) / 2 + 18 * math.sin(a), 62 * math.cos(a), (back + front) / 2 + 22 * math.sin(a),
                     lighten(COPPER, 0.35), 6)
        svg.ellipse(0, (back + front) / 2, 44, 16, lighten(COPPER, 0.25), darken(COPPER, 0.4), 2.5)
        # the hasp closed over its staple
        svg.rect(-26, front - 14, 52, 62, metal(svg, BRASS), darken(BRASS, 0.6), 2.5, rx=8)
        svg.rect(-9, front + 20, 18, 20, "#2a1a0c", None, rx=4)
        svg.circle(0, front + 4, 6, darken(BRASS, 0.3), None)
    else:
        # the open tin: felt-lined inside, the hasp hanging down
        hole = P.poly_d([(x0 + 40, back + 10), (x1 - 40, back + 10), (x1 - 18, front - 8), (x0 + 18, front - 8)])
        svg.path(hole, svg.grad(darken(FELT, 0.35), FELT, "down"), INK, 2)
        F.grain(svg, hole, "cloth", 0.4, 6)
        F.inner_shadow(svg, hole, 14, 8, 0.8)
        svg.rect(-26, front + 4, 52, 62, metal(svg, BRASS), darken(BRASS, 0.6), 2.5, rx=8)
        svg.rect(-9, front + 40, 18, 20, "#2a1a0c", None, rx=4)


# --- item 4: the puzzle box --------------------------------------------------------------------
PBOX = (-200, 200, -170, 0, 140)
CAR_AT = (0, 26)
MTY_AT = (0, -84)
CAR1_AT = (0, 112)
THING18_AT = (0, 118)
PUV4_AT = (0, -88)
CLUE_X = [-120, -40, 40, 120]   # the four engraved tools under the sliding plate
CLUE_Y = -86
CLUE = ["hammer", "nut", "saw", "wrench"]     # bench lock dials s1..s4 at states 1, 4, 3, 2


def _pbox_body(svg, lid_open):
    x0, x1, back, front, bottom = PBOX
    if lid_open:
        lid_back(svg, x0, x1, back, 20, 128, OAK, "wood", 12, lining="#2f5a45")
    box3q(svg, x0, x1, back, front, bottom, 20, OAK, seed=14)
    # brass corners
    for cx, cy, sx in ((x0, front, 1), (x1, front, -1), (x0, bottom, 1), (x1, bottom, -1)):
        dy = 1 if cy == front else -1
        svg.poly([(cx, cy), (cx + sx * 34, cy), (cx, cy + dy * 34)], metal(svg, BRASS), darken(BRASS, 0.6), 2)
    # the drawer seam with its finger notch
    svg.rect(-130, 66, 260, 58, None, darken(OAK, 0.55), 2.5, rx=3)
    svg.ellipse(0, 112, 22, 6, darken(OAK, 0.5), None)


def _pbox_buttons_lit(svg):
    """The six buttons as the solved lock leaves them: all pressed in and lit."""
    import puzzles
    svg.begin("translate(%s,%s)" % PUV4_AT)
    puzzles.draw_button_plate(svg)
    for k, (bx, by) in enumerate(puzzles.BUTTON_AT):
        puzzles.draw_button(svg, signs.MARKS[k], True, bx, by)
    svg.end()


def _pbox_catch(svg):
    """The lid's catch on the front: a brass hasp hinged on the lid's edge, held by a turn
    button across its slot, with a lip at its foot to lift it by."""
    cx, cy = CAR_AT
    hasp = P.rect_d(cx - 30, cy - 30, 60, 72, 10)
    F.drop_shadow(svg, hasp, 3, 6, 4, 0.55)
    svg.path(hasp, metal(svg, BRASS, 0.42), darken(BRASS, 0.62), 2.5)
    F.grain(svg, hasp, "metal", 0.35, 19)
    # the hinge knuckles along the lid's edge
    svg.rect(cx - 38, cy - 40, 76, 14, metal(svg, darken(BRASS, 0.05), 0.45), darken(BRASS, 0.62), 2, rx=7)
    for x in (-19, 0, 19):
        svg.line(cx + x, cy - 40, cx + x, cy - 26, darken(BRASS, 0.55), 1.5)
    # the slot and the turn button across it
    svg.rect(cx - 7, cy - 14, 14, 36, "#1a140a", None, rx=5)
    svg.ellipse(cx + 1, cy + 6, 24, 9, "#000000", None, opacity=0.4)
    lever = P.ellipse_d(cx, cy + 3, 24, 9)
    svg.path(lever, metal(svg, lighten(BRASS, 0.2), 0.5), darken(BRASS, 0.62), 2)
    svg.circle(cx, cy + 3, 4, metal(svg, STEEL), INK, 1)
    D.gloss(svg, lever, 0.6)
    # the lip to lift it by
    lip = P.rect_d(cx - 18, cy + 38, 36, 14, 6)
    svg.path(lip, metal(svg, lighten(BRASS, 0.1), 0.45), darken(BRASS, 0.62), 2)
    D.shine(svg, cx - 14, cy + 41, cx + 14, cy + 41, 2, 0.7)
    D.gloss(svg, hasp, 0.4)


def _plate_hinge(svg, y):
    """The long hinge the brass plate turns on, along the lid's back edge: a barrel of knuckles
    centred on height y."""
    svg.rect(-154, y - 8, 308, 16, metal(svg, darken(BRASS, 0.05), 0.45), darken(BRASS, 0.65), 2, rx=8)
    for k in range(1, 6):
        x = -154 + k * 308 / 6
        svg.line(x, y - 8, x, y + 8, darken(BRASS, 0.6), 1.8)
    D.shine(svg, -146, y - 4, 146, y - 4, 2, 0.55)


def _closed_plate(svg):
    """The brass plate lying shut over the engraved strip, drawn as a flap that lifts: hinged
    and screwed down along its back edge only, its free front edge standing a little proud of
    the lid (its thickness and a shadow show under it), and a finger tab there to lift it by."""
    plate = P.poly_d([(-168, -132), (168, -132), (176, -56), (-172, -46)])
    # the shadow on the lid under the free edge, deepest at the right corner that lifts most
    F.drop_shadow(svg, plate, 3, 6, 4, 0.5)
    F.drop_shadow(svg, P.poly_d([(-172, -46), (176, -56), (180, -36), (-170, -40)]), 0, 0, 3, 0.5)
    # the plate's thickness along the free edge
    svg.poly([(-172, -46), (176, -56), (176, -45), (-172, -40)], darken(BRASS, 0.35), darken(BRASS, 0.65), 1.5)
    svg.path(plate, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2.5)
    F.grain(svg, plate, "metal", 0.4, 15)
    D.gloss(svg, plate, 0.35)
    D.shine(svg, -166, -47, 172, -57, 2, 0.6)
    # the hinge leaf with its screws
    svg.line(-160, -108, 160, -108, darken(BRASS, 0.5), 1.5, opacity=0.8)
    for sx in (-128, -44, 44, 128):
        screw(svg, sx, -118, 5)
    _plate_hinge(svg, -134)
    # the finger tab standing out from the middle of the free edge
    tab = P.rect_d(-30, -50, 60, 24, 10)
    F.drop_shadow(svg, tab, 2, 6, 3, 0.6)
    svg.path(tab, metal(svg, lighten(BRASS, 0.12), 0.5), darken(BRASS, 0.62), 2)
    svg.ellipse(0, -36, 14, 4, darken(BRASS, 0.35), None, opacity=0.7)
    D.shine(svg, -22, -46, 22, -46, 2, 0.75)


def draw_pbox(svg, state):
    x0, x1, back, front, bottom = PBOX
    if state in (1, 5):
        _pbox_body(svg, False)
        # the engraved strip on the lid and the brass plate that slides over it
        strip = P.poly_d([(-165, -126), (165, -126), (170, -46), (-170, -46)])
        svg.path(strip, svg.grad(darken(OAK, 0.35), darken(OAK, 0.15), "down"), INK, 2)
        F.inner_shadow(svg, strip, 6, 4, 0.7)
        if state == 5:
            for x, name in zip(CLUE_X, CLUE):
                svg.ellipse(x, CLUE_Y, 36, 34, svg.radial("#f6edd2", "#d8c79c"), darken(BRASS, 0.55), 2)
                signs.tool(svg, name, x, CLUE_Y, 28, 2)
            # the plate turned up on its hinge along the lid's back edge, showing its underside
            plate = P.poly_d([(-168, -132), (168, -132), (158, -232), (-158, -232)])
            F.drop_shadow(svg, plate, 4, 6, 4, 0.4)
            svg.path(plate, svg.grad(darken(BRASS, 0.25), lighten(BRASS, 0.1), "up"), darken(BRASS, 0.62), 2.5)
            F.grain(svg, plate, "metal", 0.4, 15)
            _plate_hinge(svg, -134)
        else:
            _closed_plate(svg)
        _pbox_catch(svg)
        return
    _pbox_body(svg, True)
    # the open box: the brass plate of the sequence lock fills the top
    if state == 2:
        import puzzles
        svg.begin("translate(%s,%s)" % PUV4_AT)
        puzzles.draw_button_plate(svg)
        svg.end()
    else:
        _pbox_buttons_lit(svg)
    svg.rect(-28, -6, 56, 40, metal(svg, BRASS), darken(BRASS, 0.6), 2.5, rx=8)
    if state == 3:
        # the drawer has sprung forward a little: its top edge shows
        svg.rect(-134, 62, 268, 14, svg.grad(lighten(OAK, 0.3), OAK, "down"), INK, 2)
        svg.rect(-134, 74, 268, 62, painted(svg, OAK, 0.18), INK, 2.5, rx=3)
        F.grain(svg, P.rect_d(-134, 74, 268, 62, 3), "wood", 0.35, 16)
        svg.circle(0, 104, 12, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 2)
    elif state == 4:
        # the drawer pulled right out towards us, its tray seen from above
        tray = P.poly_d([(-128, 68), (128, 68), (140, 150), (-140, 150)])
        svg.path(tray, svg.grad("#24402f", "#2f5a45", "down"), INK, 2)
        F.grain(svg, tray, "cloth", 0.35, 17)
        F.inner_shadow(svg, tray, 10, 6, 0.75)
        for sx in (-1, 1):
            svg.poly([(sx * 128, 68), (sx * 140, 150), (sx * 150, 150), (sx * 136, 66)], svg.grad(lighten(OAK, 0.2), OAK_DARK), INK, 2)
        svg.rect(-152, 146, 304, 66, painted(svg, OAK, 0.18), INK, 2.5, rx=3)
        F.grain(svg, P.rect_d(-152, 146, 304, 66, 3), "wood", 0.35, 18)
        svg.circle(0, 178, 12, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 2)
        D.contact_shadow(svg, 0, 216, 170, 12, 0.6)


# --- item 5: the blueprint --------------------------------------------------------------------
DK1_AT = (0, 0)
BLUEPRINT_DICE = [6, 5, 5, 4]   # the socket board's dials s1..s4


def _paper(svg, d, colour, seed):
    svg.path(d, svg.grad(lighten(colour, 0.15), darken(colour, 0.15)), darken(colour, 0.55), 2.5)
    F.grain(svg, d, "paper", 0.4, seed)


def draw_blueprint(svg, state):
    if state == 1:
        d = P.rect_d(-170, -110, 340, 220, 4)
        F.drop_shadow(svg, d, 6, 8, 6, 0.5)
        _paper(svg, d, BLUEPRINT, 21)
        for x in (-60, 60):
            svg.line(x, -110, x, 110, darken(BLUEPRINT, 0.3), 2)
        for k in range(5):
            svg.line(-150, -80 + k * 34, 150, -80 + k * 34, LINE, 1.5, opacity=0.3)
        # the twine tied round the bundle, with its bow
        svg.line(-170, 0, 170, 0, "#c0503a", 7)
        svg.line(0, -110, 0, 110, "#c0503a", 7)
        for sx in (-1, 1):
            svg.ellipse(sx * 26, -8, 28, 16, None, "#c0503a", 6)
        svg.line(-6, 4, -30, 44, "#c0503a", 6)
        svg.line(6, 4, 30, 44, "#c0503a", 6)
        svg.circle(0, 0, 10, "#d0604a", darken("#c0503a", 0.4), 2)
        return
    d = P.rect_d(-310, -215, 620, 430, 4)
    F.drop_shadow(svg, d, 8, 10, 8, 0.5)
    _paper(svg, d, BLUEPRINT, 22)
    for x in (-155, 0, 155):
        svg.line(x, -215, x, 215, darken(BLUEPRINT, 0.25), 2, opacity=0.7)
    svg.line(-310, 0, 310, 0, darken(BLUEPRINT, 0.25), 2, opacity=0.7)
    for k in range(-6, 7):
        svg.line(k * 46, -205, k * 46, 205, LINE, 0.8, opacity=0.15)
    for k in range(-4, 5):
        svg.line(-300, k * 46, 300, k * 46, LINE, 0.8, opacity=0.15)
    # the drawing: the socket board seen from the front, bulbs above, the dials below
    svg.rect(-250, -170, 500, 320, None, LINE, 3, rx=10)
    svg.rect(-235, -155, 470, 290, None, LINE, 1.5, rx=6, opacity=0.6)
    for i, x in enumerate((-165, -55, 55, 165)):
        svg.circle(x, -80, 30, None, LINE, 2.5)
        svg.path("M%d,-110 C%d,-190 %d,-190 %d,-110" % (x - 22, x - 40, x + 40, x + 22), None, LINE, 2.5)
        svg.path("M%d,-120 l8,-20 l8,20 l8,-20" % (x - 12), None, LINE, 1.5)
        svg.line(x, -40, x, 12, LINE, 1.5, opacity=0.6)
        svg.poly([(x - 8, 2), (x + 8, 2), (x, 14)], LINE, None, opacity=0.8)
    svg.rect(-215, 20, 430, 110, None, LINE, 2.5, rx=14)
    for x, pips in zip((-165, -55, 55, 165), BLUEPRINT_DICE):
        svg.circle(x, 75, 44, None, LINE, 2.5)
        signs.die(svg, pips, x, 75, 38, 2, face="#e8f2fa", pip="#1f4a72")
    # corner marks of a drawing
    for cx, cy in ((-290, -195), (290, -195), (-290, 195), (290, 195)):
        svg.circle(cx, cy, 6, None, LINE, 1.5, opacity=0.6)


# --- item 10: the glass jar --------------------------------------------------------------------
JAR = (-120, 120, -130, 170)     # x0, x1, neck top, bottom
MDM_AT = (0, -150)
THING11_AT = (0, 60)
LID_OFF_AT = (225, 140)


def _lid(svg, cx, cy, lying=False):
    if lying:
        # unscrewed and lying face up beside the jar: its round top and knurled rim
        D.contact_shadow(svg, cx, cy + 34, 120, 14, 0.6)
        svg.rect(cx - 100, cy, 200, 28, metal(svg, BRASS, 0.42), darken(BRASS, 0.6), 2.5, rx=6)
        for k in range(-8, 9):
            svg.line(cx + k * 11, cy + 4, cx + k * 11, cy + 24, darken(BRASS, 0.35), 2, opacity=0.6)
        top = P.ellipse_d(cx, cy, 100, 26)
        svg.path(top, metal(svg, lighten(BRASS, 0.1), 0.4), darken(BRASS, 0.6), 2.5)
        svg.ellipse(cx, cy, 70, 16, None, darken(BRASS, 0.3), 2)
        D.gloss(svg, top, 0.45)
        return
    svg.rect(cx - 108, cy - 28, 216, 56, metal(svg, BRASS, 0.42), darken(BRASS, 0.6), 2.5, rx=12)
    for k in range(-9, 10):
        svg.line(cx + k * 11, cy - 22, cx + k * 11, cy + 22, darken(BRASS, 0.35), 2, opacity=0.6)
    D.gloss(svg, P.rect_d(cx - 108, cy - 28, 216, 56, 12), 0.4, "down")


def draw_jar(svg, state, with_handle=True):
    x0, x1, top, bottom = JAR
    D.contact_shadow(svg, 0, bottom + 4, 150, 16, 0.7)
    body = "M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (
        x0 + 20, top, x1 - 20, top, x1 - 20, top + 30, x1, top + 50, x1, bottom - 20, x1, bottom, x1 - 20, bottom,
        x0 + 20, bottom, x0, bottom, x0, bottom - 20, x0, top + 50, x0 + 20, top + 30, x0 + 20, top)
    svg.path(body, "#a8c8b8", darken("#a8c8b8", 0.55), 3, opacity=0.45)
    # wood shavings at the bottom and the drawer handle inside
    svg.path("M%d,%d Q0,%d %d,%d L%d,%d L%d,%d Z" % (x0 + 4, bottom - 40, bottom - 70, x1 - 4, bottom - 40, x1 - 4, bottom - 6, x0 + 4,
                                                 bottom - 6), svg.grad("#e0c080", "#a07a40", "down"), None, opacity=0.95)
    for k in range(7):
        svg.path("M%d,%d q12,-14 24,-2" % (x0 + 14 + k * 30, bottom - 30 - (k % 3) * 8), None, "#8a6030", 2)
    if with_handle and state == 1:
        import items
        svg.begin("translate(%s,%s) scale(1.5)" % THING11_AT)
        items.draw_item(svg, 11)
        svg.end()
    D.gloss(svg, body, 0.35)
    svg.path(body, None, darken("#a8c8b8", 0.5), 3)
    D.shine(svg, x0 + 22, top + 70, x0 + 22, bottom - 50, 8, 0.5)
    D.shine(svg, x1 - 26, top + 90, x1 - 26, top + 160, 4, 0.35)
    # the neck's thread
    svg.rect(x0 + 18, top - 22, x1 - x0 - 36, 26, "#b8d0c0", darken("#a8c8b8", 0.5), 2.5, opacity=0.6)
    if state == 1:
        _lid(svg, 0, top - 20)
    else:
        _lid(svg, LID_OFF_AT[0], LID_OFF_AT[1], lying=True)


# --- item 13: the signal box -------------------------------------------------------------------
SIGNAL = (-225, 225, -200, -150, 150)
WINDOWS_X = [-150, -50, 50, 150]
WINDOWS_Y = -70
HR_AT = (0, WINDOWS_Y)
BATTERY_AT = (-115, 68)     # the battery compartment's centre
NK_AT = BATTERY_AT
NK1_AT = (55, 72)
MOP_AT = (160, 72)
SIGNAL_GREEN = "#3a6a4c"


def _battery_recess(svg):
    bx, by = BATTERY_AT
    hole = P.rect_d(bx - 80, by - 52, 160, 104, 8)
    svg.path(hole, "#111a14", INK, 2.5)
    F.inner_shadow(svg, hole, 12, 6, 0.9)
    for sx in (-1, 1):
        svg.path("M%d,%d l%d,-10 l%d,20 l%d,-20 l%d,20" % (bx + sx * 70, by - 20, -sx * 6, -sx * 6, -sx * 6, -sx * 6), None, "#c8c8b8", 3)
    return bx, by


def draw_signal(svg, state):
    x0, x1, back, front, bottom = SIGNAL
    # carrying handle on top
    svg.path("M-120,%d C-120,%d 120,%d 120,%d" % (back + 20, back - 70, back - 70, back + 20), None, darken(BRASS, 0.5), 16)
    svg.path("M-120,%d C-120,%d 120,%d 120,%d" % (back + 20, back - 70, back - 70, back + 20), None, lighten(BRASS, 0.2), 8)
    box3q(svg, x0, x1, back, front, bottom, 18, SIGNAL_GREEN, seed=31, kind="metal")
    svg.rect(x0 + 12, front + 12, x1 - x0 - 24, bottom - front - 24, None, darken(SIGNAL_GREEN, 0.45), 2, rx=8)
    # the display strip that holds the four windows (the windows themselves are `hr`)
    strip = P.rect_d(-205, WINDOWS_Y - 52, 410, 104, 14)
    svg.path(strip, svg.grad("#1a221d", "#2a3a30"), INK, 2.5)
    F.inner_shadow(svg, strip, 8, 5, 0.7)
    svg.begin("translate(0,%s)" % WINDOWS_Y)
    for x in WINDOWS_X:
        draw_window_glass(svg, x)
    svg.end()
    bx, by = _battery_recess(svg)
    if state >= 2:
        import items
        svg.begin("translate(%s,%s) scale(1.55)" % (bx, by))
        items.draw_item(svg, 15, 1, lying=True)
        svg.end()
    if state >= 3:
        cover = P.rect_d(bx - 86, by - 58, 172, 116, 10)
        F.drop_shadow(svg, cover, 4, 6, 4, 0.5)
        svg.path(cover, metal(svg, lighten(SIGNAL_GREEN, 0.1), 0.3), INK, 2.5)
        for k in range(5):
            svg.rect(bx - 60, by - 36 + k * 16, 120, 6, darken(SIGNAL_GREEN, 0.45), None, rx=3)
        for sx, sy in ((-74, -46), (74, -46), (-74, 46), (74, 46)):
            screw(svg, bx + sx, by + sy, 5, STEEL)
    _cover_hinges(svg)
    # the power switch: a brass toggle on a round plate
    sx, sy = NK1_AT
    svg.circle(sx, sy, 34, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2.5)
    svg.circle(sx, sy, 12, "#1a1a14", None)
    up = state == 4
    svg.poly([(sx - 7, sy), (sx + 7, sy), (sx + 5, sy + (-44 if up else 44)), (sx - 5, sy + (-44 if up else 44))], metal(svg, STEEL), INK, 2)
    svg.circle(sx, sy + (-46 if up else 46), 9, metal(svg, "#d8d8d0", 0.3), INK, 2)
    # pilot lamp and the replay button (its lit cap is the element `mop`)
    lx, ly = 110, 0
    if up:
        D.glow(svg, lx, ly, 30, "#ffcf5a", 0.8)
    svg.circle(lx, ly, 12, svg.radial("#ffe9a0" if up else "#6a5a2a", "#c88a20" if up else "#2a2210"), INK, 2)
    mx, my = MOP_AT
    svg.circle(mx, my, 34, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2.5)
    svg.circle(mx, my, 24, svg.radial("#8a3a30", "#4a1a14"), INK, 2)
    if state < 3:
        _cover_open(svg)


COVER_HINGE_X = BATTERY_AT[0] + 86     # the cover turns on hinges along its right edge
COVER_OPEN_W = 132                     # how wide the open cover looks, swung right over the switch


def _cover_hinges(svg):
    bx, by = BATTERY_AT
    for dy in (-34, 34):
        svg.rect(COVER_HINGE_X - 5, by + dy - 12, 10, 24, metal(svg, STEEL, 0.4), INK, 1.5, rx=4)


def _cover_open(svg):
    """The battery cover swung open to the right on its hinges, its inside towards us, lying over
    the power switch: it has to be shut before the switch can be reached."""
    bx, by = BATTERY_AT
    x0, x1 = COVER_HINGE_X, COVER_HINGE_X + COVER_OPEN_W
    pts = [(x0, by - 58), (x1, by - 66), (x1, by + 66), (x0, by + 58)]
    d = P.poly_d(pts)
    F.drop_shadow(svg, d, 8, 8, 6, 0.6)
    svg.path(d, svg.grad(darken(SIGNAL_GREEN, 0.35), darken(SIGNAL_GREEN, 0.1), "right"), INK, 2.5)
    F.grain(svg, d, "metal", 0.4, 33)
    # the inside's rim and its spring clip
    svg.path(P.poly_d([(x0 + 12, by - 46), (x1 - 12, by - 52), (x1 - 12, by + 52), (x0 + 12, by + 46)]), None,
             darken(SIGNAL_GREEN, 0.55), 2)
    svg.rect(x0 + 36, by - 8, 60, 16, metal(svg, "#c8c8b8", 0.3), INK, 1.5, rx=4)
    for sy in (-46, 46):
        svg.circle(x1 - 12, by + sy * 1.1, 4, metal(svg, STEEL), INK, 1)
    _cover_hinges(svg)
    D.gloss(svg, d, 0.2)


def draw_window_glass(svg, x, lit=False):
    svg.circle(x, 0, 42, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2.5)
    svg.circle(x, 0, 34, svg.radial("#2a3a32", "#0e1612"), INK, 2)
    D.gloss(svg, P.circle_d(x, 0, 34), 0.25)


def draw_window_lit(svg, suit_name):
    D.glow(svg, 0, 0, 60, "#ffd070", 0.7)
    svg.circle(0, 0, 34, svg.radial("#fff4c8", "#f0b040"), INK, 2)
    signs.suit(svg, suit_name, 0, 2, 24, 2)
    D.gloss(svg, P.circle_d(0, 0, 34), 0.35)


# --- item 16: the wooden slide box -------------------------------------------------------------
SLIDE_BOX = (-80, 10, 340, 260)   # centre x, y, w, h of the box seen from above
KET_AT = (62, 10)
LID_STEPS = {1: 0, 2: 12, 3: 70, 4: 140, 5: 205, 6: 250}
THING17_AT = (-150, 10)


def draw_slide_box(svg, card=True):
    """The box without its lid: walls and the dark inside, the card lying in it."""
    cx, cy, w, h = SLIDE_BOX
    D.contact_shadow(svg, cx, cy + h / 2 + 40, w * 0.6, 18, 0.7)
    F.drop_shadow(svg, P.rect_d(cx - w / 2, cy - h / 2, w, h + 34, 10), 8, 10, 8, 0.5)
    # its front side, seen a little from above
    front = P.rect_d(cx - w / 2, cy + h / 2 - 12, w, 46, 8)
    svg.path(front, svg.grad("#7a4a24", "#4a2a12", "down"), INK, 2.5)
    F.grain(svg, front, "wood", 0.4, 43)
    outer = P.rect_d(cx - w / 2, cy - h / 2, w, h, 10)
    svg.path(outer, painted(svg, "#8a5a30", 0.2), INK, 2.5)
    F.grain(svg, outer, "wood", 0.4, 41)
    inner = P.rect_d(cx - w / 2 + 22, cy - h / 2 + 22, w - 44, h - 44, 4)
    svg.path(inner, svg.grad("#2a1a10", "#4a2e1a"), INK, 2)
    F.inner_shadow(svg, inner, 14, 8, 0.85)
    if card:
        import items
        svg.begin("translate(%s,%s) scale(1.6)" % THING17_AT)
        items.draw_item(svg, 17)
        svg.end()


def draw_slide_lid(svg):
    cx, cy, w, h = SLIDE_BOX
    lid = P.rect_d(cx - w / 2 + 10, cy - h / 2 + 10, w - 20, h - 20, 6)
    F.drop_shadow(svg, lid, 5, 7, 5, 0.5)
    svg.path(lid, painted(svg, "#b07a44", 0.2), INK, 2.5)
    F.grain(svg, lid, "wood", 0.4, 42)
    # an inlaid pattern of lighter and darker wood
    svg.rect(cx - 100, cy - 80, 200, 160, None, "#d8a868", 5, rx=6, opacity=0.8)
    svg.poly([(cx, cy - 60), (cx + 60, cy), (cx, cy + 60), (cx - 60, cy)], "#6a4020", "#d8a868", 4)
    svg.circle(cx, cy, 16, "#d8a868", None)
    # the brass pull at its right end
    kx, ky = KET_AT
    svg.rect(kx - 12, ky - 34, 24, 68, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2, rx=8)
    svg.circle(kx + 6, ky, 22, None, darken(BRASS, 0.55), 9)
    svg.circle(kx + 6, ky, 22, None, lighten(BRASS, 0.3), 4)


# --- item 17: the order card -------------------------------------------------------------------
DK_AT = (0, 0)


def draw_card(svg, state):
    if state == 1:
        d = P.rect_d(-150, -105, 300, 210, 6)
        F.drop_shadow(svg, d, 6, 8, 6, 0.5)
        _paper(svg, d, CREAM, 51)
        svg.line(-150, 0, 150, 0, darken(CREAM, 0.25), 2)
        svg.path("M-150,-105 L0,-20 L150,-105", None, darken(CREAM, 0.3), 2)
        svg.circle(0, -18, 26, svg.radial("#d86a3a", "#8a2e1a"), darken("#8a2e1a", 0.4), 2.5)
        for k in range(8):
            a = k * math.pi / 4
            svg.circle(22 * math.cos(a), -18 + 22 * math.sin(a), 7, "#b84a2a", None)
        signs.mark(svg, "star", 0, -18, 13, 1.5, colour="#f0c080")
        return
    d = P.rect_d(-290, -190, 580, 380, 6)
    F.drop_shadow(svg, d, 8, 10, 8, 0.5)
    _paper(svg, d, CREAM, 52)
    svg.line(0, -190, 0, 190, darken(CREAM, 0.2), 2, opacity=0.7)
    import puzzles
    # a drawing of the box's button plate: each button's mark, and beside it the press order
    svg.path(P.poly_d([(-250, -130), (250, -130), (278, 130), (-278, 130)]), None, "#5a4a30", 3)
    for k, (bx, by) in enumerate(puzzles.BUTTON_AT):
        x, y = bx * 1.55, by * 1.55
        svg.circle(x - 26, y, 40, svg.radial("#4f7a5e", "#1f3a2a"), "#3a3226", 3)
        signs.mark(svg, signs.MARKS[k], x - 26, y, 22, 2)
        svg.circle(x + 46, y, 24, "#3a3226", None)
        signs.digit(svg, k + 1, x + 46, y, 30, "#f3e4b8")


# --- item 19: the cash tin ---------------------------------------------------------------------
CASH = (-200, 200, -130, -10, 150)
KEYHOLE_AT = (0, 60)
THING21_AT = (0, -70)


def draw_cash_tin(svg, state):
    x0, x1, back, front, bottom = CASH
    if state == 2:
        lid_back(svg, x0, x1, back, 20, 130, LOCKER, "metal", 61)
        svg.rect(-60, back - 70, 120, 30, None, darken(LOCKER, 0.45), 3, rx=6)
    box3q(svg, x0, x1, back, front, bottom, 20, LOCKER, seed=62, kind="metal")
    svg.rect(x0 + 16, front + 16, x1 - x0 - 32, bottom - front - 32, None, darken(LOCKER, 0.45), 2.5, rx=8)
    if state == 1:
        # the folding handle on the closed lid
        svg.path("M-70,%d Q0,%d 70,%d" % (back + 60, back + 20, back + 60), None, darken(STEEL, 0.5), 14)
        svg.path("M-70,%d Q0,%d 70,%d" % (back + 60, back + 20, back + 60), None, lighten(STEEL, 0.2), 7)
    else:
        hole = P.poly_d([(x0 + 36, back + 8), (x1 - 36, back + 8), (x1 - 16, front - 6), (x0 + 16, front - 6)])
        svg.path(hole, svg.grad("#181410", "#3a2a1a", "down"), INK, 2)
        F.inner_shadow(svg, hole, 14, 8, 0.85)
    # the keyhole plate
    kx, ky = KEYHOLE_AT
    svg.ellipse(kx, ky, 40, 52, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 2.5)
    D.gloss(svg, P.ellipse_d(kx, ky, 40, 52), 0.4)
    svg.circle(kx, ky - 10, 11, "#120c06", None)
    svg.poly([(kx - 7, ky - 4), (kx + 7, ky - 4), (kx + 11, ky + 26), (kx - 11, ky + 26)], "#120c06", None)
    if state == 2:
        import items
        svg.begin("translate(%s,%s) scale(0.9)" % (kx + 2, ky + 4))
        items.draw_item(svg, 18, 1, in_lock=True)
        svg.end()


DRAWINGS = {
    2: (draw_tin, 2),
    4: (draw_pbox, 5),
    5: (draw_blueprint, 2),
    10: (draw_jar, 2),
    13: (draw_signal, 4),
    16: (None, 6),
    17: (draw_card, 2),
    19: (draw_cash_tin, 2),
}


def draw_object(svg, n, state):
    """Item n's close-up object at one of its states (the slide box with its lid moved)."""
    if n == 16:
        draw_slide_box(svg, card=state < 6)
        svg.begin("translate(%s,0)" % LID_STEPS[state])
        draw_slide_lid(svg)
        svg.end()
        return
    DRAWINGS[n][0](svg, state)
