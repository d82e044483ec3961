"""Room 3's suitcase, sofa, cabinet and the cabinet's lock: their pictures per state and their
symbols. Each is authored at its close-up's size (local units, registration at its centre)
and placed smaller in the main view. Interactive symbols carry their pick-ups and buttons;
the main view's copies carry the same pick-ups (hidden by the room once taken) and the same
states, and react to nothing."""
from kit import depth, texture
from kit.registry import centred, symbol
from kit.svg import darken, lighten

import common as C
import objects
import palette as P

INK = P.INK
LEATHER = "#7d4f36"
STRAP = "#5a3522"


# --- the suitcase on the cabinet (zoom1) --------------------------------------------------------
# Local units: front face x -380..380; the lid's front band y -90..0, the body's y 0..150;
# the lid's top face rises to its back edge at y -185.
SC_STRAPS = (-215, 215)
SC_LATCHES = (-110, 110)
SC_CENTRE_LOCK = (0, -40)


LID_LIFT = 18         # how far the lid springs up once the centre lock is pressed (state 7)


def _strap_fill(svg):
    return svg.grad(lighten(STRAP, 0.25), darken(STRAP, 0.25), "right")


def _strap_on_lid(svg, x, undone):
    """The strap's part fixed to the lid: over its top face, down its front band and, done up,
    on down to the buckle; undone, its tongue hangs free from the band's lower edge."""
    c = STRAP
    fill = _strap_fill(svg)
    svg.poly([(x - 22 * 0.9, -185), (x + 22 * 0.9, -185), (x + 22, -90), (x - 22, -90)], fill, darken(c, 0.6), 2)
    if undone:
        svg.path("M%s,-90 L%s,-90 Q%s,-10 %s,40 L%s,44 Q%s,-10 %s,-90 Z" % (x - 22, x + 22, x + 30, x + 48, x + 8, x - 2, x - 22),
                 fill, darken(c, 0.6), 2)
    else:
        svg.rect(x - 22, -90, 44, 150, fill, darken(c, 0.6), 2)


def _strap_on_body(svg, x, undone):
    """The strap's part fixed to the body: its end and the buckle, fastened or open."""
    c = STRAP
    fill = _strap_fill(svg)
    if undone:
        svg.rect(x - 22, 70, 44, 80, fill, darken(c, 0.6), 2)
        svg.path("M%s,96 L%s,66 L%s,66 L%s,96" % (x - 30, x - 30, x + 30, x + 30), None, darken(P.BRASS, 0.55), 9)
        svg.path("M%s,96 L%s,66 L%s,66 L%s,96" % (x - 30, x - 30, x + 30, x + 30), None, lighten(P.BRASS, 0.25), 4)
        return
    svg.rect(x - 22, 60, 44, 90, fill, darken(c, 0.6), 2)
    svg.rect(x - 30, 30, 60, 44, None, darken(P.BRASS, 0.55), 9, rx=6)
    svg.rect(x - 30, 30, 60, 44, None, lighten(P.BRASS, 0.25), 4, rx=6)
    svg.line(x, 34, x, 70, lighten(P.BRASS, 0.2), 5)
    for y in (100, 130):
        svg.circle(x, y, 3, darken(c, 0.55), None)


def _latch_catch(svg, x):
    """The latch's catch on the body, just below the seam: a small plate with its slot."""
    depth.cast_shadow(svg, x - 26, 3, 52, 24, 0.3, rx=5)
    svg.rect(x - 26, 3, 52, 24, C.brass(svg), darken(P.BRASS, 0.6), 2.5, rx=5)
    depth.highlight(svg, x - 24, 5, 48, 8, 0.45, rx=4)
    svg.rect(x - 10, 9, 20, 7, "#1a120a", None, rx=2)


def _latch_clasp(svg, x, opened):
    """The latch's clasp on the lid's front band: shut down over the catch, or sprung up."""
    depth.cast_shadow(svg, x - 34, -30, 68, 30, 0.35, rx=8)
    svg.rect(x - 34, -30, 68, 30, C.brass(svg), darken(P.BRASS, 0.6), 2.5, rx=8)
    depth.highlight(svg, x - 32, -28, 64, 12, 0.45, rx=6)
    if opened:
        # the clasp sprung up off its catch, tilted towards us on its hinge
        svg.poly([(x - 18, -24), (x + 18, -24), (x + 22, -64), (x - 22, -64)], C.brass(svg, 0.6, 0.15), darken(P.BRASS, 0.6), 2.5)
        svg.rect(x - 8, -58, 16, 8, darken(P.BRASS, 0.45), None, rx=2)
    else:
        svg.rect(x - 18, -20, 36, 34, C.brass(svg, 0.5, 0.25), darken(P.BRASS, 0.6), 2.5, rx=6)
        svg.rect(x - 10, 2, 20, 6, darken(P.BRASS, 0.45), None, rx=2)


def _centre_lock(svg, pressed):
    x, y = SC_CENTRE_LOCK
    svg.rect(x - 46, y - 26, 92, 52, C.brass(svg), darken(P.BRASS, 0.6), 2.5, rx=10)
    depth.highlight(svg, x - 44, y - 24, 88, 16, 0.45, rx=8)
    svg.circle(x, y, 17, "#2a1c10" if pressed else svg.radial("#f06a4e", "#8e2c1e"), darken(P.BRASS, 0.7), 2.5)
    if not pressed:
        depth.glint(svg, x - 6, y - 6, 6, 0.7)


def _handle(svg):
    svg.path("M-70,-90 L-70,-118 Q-70,-140 -46,-140 L46,-140 Q70,-140 70,-118 L70,-90", None, darken(LEATHER, 0.55), 18)
    svg.path("M-70,-90 L-70,-118 Q-70,-140 -46,-140 L46,-140 Q70,-140 70,-118 L70,-90", None, lighten(LEATHER, 0.1), 10)
    for x in (-70, 70):
        svg.rect(x - 14, -100, 28, 16, C.brass(svg), darken(P.BRASS, 0.6), 2, rx=3)


def _suitcase_lid_closed(svg):
    c = LEATHER
    svg.poly([(-345, -185), (345, -185), (380, -90), (-380, -90)], svg.grad(lighten(c, 0.3), lighten(c, 0.05), "down"), darken(c, 0.6), 2.5)
    svg.rect(-380, -90, 760, 90, svg.grad(lighten(c, 0.12), darken(c, 0.12), "down"), darken(c, 0.6), 2.5, rx=6)
    texture.lay_poly(svg, [(-345, -185), (345, -185), (380, -90), (-380, -90)], texture.speckle(svg, "#000000", "#ffffff", 0.12, 40, 20, 12))
    texture.lay(svg, -380, -90, 760, 90, texture.speckle(svg, "#000000", "#ffffff", 0.12, 40, 20, 13))
    svg.rect(-372, -86, 744, 82, None, lighten(c, 0.35), 1.5, rx=5, opacity=0.6)
    for x in (-380, 352):
        svg.rect(x, -90, 28, 28, C.brass(svg), darken(P.BRASS, 0.6), 2, rx=4)
    depth.highlight(svg, -340, -183, 680, 40, 0.22)


def _suitcase_body(svg):
    c = LEATHER
    svg.rect(-380, 0, 760, 150, svg.grad(lighten(c, 0.05), darken(c, 0.25), "down"), darken(c, 0.6), 2.5, rx=8)
    texture.lay(svg, -380, 0, 760, 150, texture.speckle(svg, "#000000", "#ffffff", 0.12, 40, 20, 14), rx=8)
    svg.rect(-372, 6, 744, 136, None, lighten(c, 0.25), 1.5, rx=6, opacity=0.5)
    for x in (-380, 352):
        svg.rect(x, 122, 28, 28, C.brass(svg), darken(P.BRASS, 0.6), 2, rx=4)
    svg.rect(-380, -3, 760, 6, svg.grad(lighten(P.BRASS, 0.3), darken(P.BRASS, 0.3), "down"), darken(P.BRASS, 0.6), 1.5)


def _body_fittings(svg, straps_undone):
    """What stays on the body whatever the lid does: the straps' ends with their buckles, the
    latches' catches and the centre lock's keeper."""
    for x, undone in zip(SC_STRAPS, straps_undone):
        _strap_on_body(svg, x, undone)
    for x in SC_LATCHES:
        _latch_catch(svg, x)
    svg.rect(-22, 3, 44, 14, C.brass(svg), darken(P.BRASS, 0.6), 2, rx=4)
    svg.rect(-8, 7, 16, 5, "#1a120a", None, rx=2)


def _suitcase_open(svg):
    """Lid thrown back on its hinges, the lined inside showing; on the body only its own
    fittings (the lid's clasps, straps and lock went back with the lid)."""
    c = LEATHER
    # the lid's inside standing behind
    svg.poly([(-350, -370), (350, -370), (380, -100), (-380, -100)], svg.grad(lighten(c, 0.1), darken(c, 0.3), "down"), darken(c, 0.6), 2.5)
    svg.poly([(-326, -350), (326, -350), (352, -118), (-352, -118)], svg.grad(lighten(P.FABRIC, 0.15), darken(P.FABRIC, 0.25), "down"),
             darken(P.FABRIC, 0.6), 2)
    texture.lay_poly(svg, [(-326, -350), (326, -350), (352, -118), (-352, -118)], texture.weave(svg, "#000000", 0.14, 5))
    svg.path("M-300,-250 Q0,-200 300,-250 L306,-190 Q0,-140 -306,-190 Z", svg.grad(lighten(P.FABRIC, 0.25), P.FABRIC, "down"),
             darken(P.FABRIC, 0.6), 2)          # the lid's elastic pocket
    # the body's opening and its lining
    svg.poly([(-350, -100), (350, -100), (380, 0), (-380, 0)], svg.grad(darken(c, 0.2), lighten(c, 0.1), "down"), darken(c, 0.6), 2.5)
    svg.poly([(-330, -92), (330, -92), (356, -8), (-356, -8)], svg.grad(darken(P.FABRIC, 0.35), P.FABRIC, "down"), darken(P.FABRIC, 0.6), 2)
    texture.lay_poly(svg, [(-330, -92), (330, -92), (356, -8), (-356, -8)], texture.weave(svg, "#000000", 0.14, 5))
    depth.inner_shadow_rect(svg, -330, -92, 660, 84, 18, 0.5)
    _suitcase_body(svg)
    _body_fittings(svg, (True, True))


def draw_suitcase(svg, state):
    depth.contact_shadow(svg, 0, 150, 420, 26, 0.5)
    if state >= 8:
        _suitcase_open(svg)
        return
    straps_undone = (state >= 3, state >= 4)
    _suitcase_body(svg)
    _body_fittings(svg, straps_undone)
    lift = LID_LIFT if state == 7 else 0
    if lift:
        # the lid sprung up off the body: a dark gap with the lining's edge in it
        svg.rect(-372, -lift - 2, 744, lift + 5, "#140c08", None)
        svg.rect(-360, -lift + 2, 720, 5, P.FABRIC_DARK, None, opacity=0.9)
    # everything fixed to the lid rises with it
    svg.begin("translate(0,%s)" % -lift)
    _suitcase_lid_closed(svg)
    _handle(svg)
    for x, undone in zip(SC_STRAPS, straps_undone):
        _strap_on_lid(svg, x, undone)
    for x, opened in zip(SC_LATCHES, [state >= 5, state >= 6]):
        _latch_clasp(svg, x, opened)
    _centre_lock(svg, state >= 7)
    svg.end()


def suitcase_symbol(interactive=True):
    """8 states; buttons cpp (state 1), cpp1 (3) .. cpp5 (7); item 1 inside at state 8."""
    arts = {}
    for s in (1, 3, 4, 5, 6, 7, 8):
        arts[s] = centred("suitcase%d" % s, 880, 620, lambda svg, s=s: (svg.begin("translate(0,100)"), draw_suitcase(svg, s), svg.end()))
    states = []
    for s in range(1, 9):
        art, at = arts[1 if s == 2 else s]
        states.append({"art": art, "at": [at[0], at[1] - 100]})
    x1, x2 = SC_STRAPS
    buttons = [("cpp", 1, x1, 50, 110, 110), ("cpp1", 3, x2, 50, 110, 110), ("cpp2", 4, SC_LATCHES[0], -10, 110, 100),
               ("cpp3", 5, SC_LATCHES[1], -10, 110, 100), ("cpp4", 6, 0, -40, 110, 100),
               ("cpp5", 7, 0, -92 - LID_LIFT / 2.0, 770, 200)]    # the whole lid, sprung up
    children = []
    if interactive:
        children = [C.hit(name, w, h, x, y, **{"in": s}) for name, s, x, y, w, h in buttons]
    children.append(C.pickup(1, 0, -62, 1.5, **{"in": 8}))
    return symbol("Level3Suitcase" + ("" if interactive else "Copy"), {"states": states, "children": children})


# --- the sofa (zoom2; sofa1 in the main view) -----------------------------------------------------
# Local units: x -520..520, y -250 (top of the back) .. 250 (floor).
SOFA_ZIP = (112, 62)       # the zip's slider on the middle seat cushion's front


def _cushion(svg, x, y, w, h, c, seam=True):
    svg.rect(x, y, w, h, svg.grad(lighten(c, 0.18), darken(c, 0.22), "down"), darken(c, 0.6), 2, rx=18)
    if seam:
        svg.rect(x + 8, y + 8, w - 16, h - 16, None, lighten(c, 0.25), 1.5, rx=14, opacity=0.55)
    texture.lay(svg, x, y, w, h, texture.weave(svg, "#000000", 0.12, 4), rx=18)
    depth.highlight(svg, x + 10, y + 4, w - 20, h * 0.3, 0.18, rx=12)


def draw_sofa(svg, state):
    c, dark = P.FABRIC, P.FABRIC_DARK
    depth.contact_shadow(svg, 0, 250, 560, 26, 0.5)
    for x in (-470, 440):
        svg.poly([(x, 200), (x + 30, 200), (x + 26, 250), (x + 6, 250)], C.wood(svg, P.WOOD_DARK), darken(P.WOOD_DARK, 0.5), 2)
    # back and back cushions
    svg.rect(-480, -250, 960, 260, svg.grad(lighten(c, 0.1), darken(c, 0.25), "down"), darken(c, 0.6), 2.5, rx=40)
    texture.lay(svg, -480, -250, 960, 260, texture.weave(svg, "#000000", 0.12, 4), rx=40)
    for i in range(3):
        _cushion(svg, -440 + i * 296, -220, 288, 200, lighten(c, 0.04))
    # two mustard scatter cushions, the room's warm accents
    for x, tilt in ((-380, -8), (380, 8)):
        svg.begin("translate(%s,-70) rotate(%s)" % (x, tilt))
        _cushion(svg, -80, -70, 160, 140, P.MUSTARD)
        svg.end()
    # seat base and arms
    svg.rect(-470, 40, 940, 160, svg.grad(c, darken(c, 0.35), "down"), darken(c, 0.6), 2.5, rx=16)
    texture.lay(svg, -470, 40, 940, 160, texture.weave(svg, "#000000", 0.12, 4), rx=16)
    for x in (-520, 410):
        svg.rect(x, -80, 110, 280, svg.grad(lighten(c, 0.12), darken(c, 0.3), "right"), darken(c, 0.6), 2.5, rx=40)
        texture.lay(svg, x, -80, 110, 280, texture.weave(svg, "#000000", 0.12, 4), rx=40)
        depth.highlight(svg, x + 10, -76, 90, 40, 0.2, rx=20)
    # seat cushions: tops and fronts
    for i in range(3):
        x = -410 + i * 276
        svg.rect(x, -10, 268, 40, svg.grad(lighten(c, 0.22), lighten(c, 0.05), "down"), darken(c, 0.55), 2, rx=14)
        if i == 1 and state >= 3:
            continue
        _cushion(svg, x, 22, 268, 96, c)
    # the middle cushion's zip along its front, slider at the right end
    zx, zy = SOFA_ZIP
    x = -134
    if state >= 3:
        # unzipped: the front flap hangs down over the seat base, the cushion's inside shows
        svg.rect(x, 22, 268, 96, svg.grad("#f1e6c4", "#d8c79a", "down"), darken(P.CREAM, 0.5), 2, rx=10)
        texture.lay(svg, x, 22, 268, 96, texture.speckle(svg, "#8a6a2a", "#ffffff", 0.25, 20, 14, 15), rx=10)
        depth.inner_shadow_rect(svg, x + 4, 26, 260, 88, 20, 0.55)
        svg.path("M%s,118 L%s,118 Q%s,190 %s,196 L%s,196 Q%s,190 %s,118 Z" % (x, x + 268, x + 270, x + 250, x + 18, x - 2, x),
                 svg.grad(darken(c, 0.15), darken(c, 0.4), "down"), darken(c, 0.6), 2)
        svg.line(x + 10, 122, x + 258, 122, "#c8ccd2", 3, opacity=0.8)
        svg.rect(zx - 12, 112, 24, 14, C.brass(svg), darken(P.BRASS, 0.6), 1.5, rx=3)
        svg.begin("translate(%s,150) scale(0.7)" % zx)
        objects.items.zipper_pull(svg, 2.4)
        svg.end()
    else:
        svg.line(x + 10, zy + 40, zx, zy + 40, "#c8ccd2", 3)
        for k in range(int((zx - x - 10) / 6)):
            svg.line(x + 12 + k * 6, zy + 37, x + 12 + k * 6, zy + 43, "#8d949c", 1.2)
        svg.rect(zx - 14, zy + 32, 28, 16, C.brass(svg), darken(P.BRASS, 0.6), 1.5, rx=4)
        if state == 1:
            svg.circle(zx + 2, zy + 40, 3, "#1a120c", None)     # the slider's empty eye: its pull is missing
        else:
            svg.begin("translate(%s,%s) scale(0.85)" % (zx + 2, zy + 84))
            objects.items.zipper_pull(svg, 2.4)
            svg.end()


def sofa_symbol(interactive=True):
    arts = [centred("sofa%d" % s, 1060, 520, draw_sofa, s) for s in (1, 2, 3)]
    children = []
    if interactive:
        children.append(C.hit("clk", 100, 120, SOFA_ZIP[0] + 2, SOFA_ZIP[1] + 80, **{"in": 2}))
        children.append(C.pickup(2, 0, 70, 1.3, **{"in": 3}))
    return symbol("Level3Sofa" + ("" if interactive else "Copy"),
                  {"states": [{"art": a, "at": at} for a, at in arts], "children": children})


# --- the cabinet lock1 (zoom3; copy in the main view), its holes and its lock ---------------------
# Local units: x -280..280, y -330 (top board) .. 330 (feet). Interior x -236..236, y -290..274,
# shelf at y -24..-8; the lower compartment holds the brass plate with the four holes.
CAB_W, CAB_H = 560, 660
HOLE_Y = 100.5
HOLE_X = [-170.45, -56.82, 56.82, 170.45]
HOLE_SCALE = 1 / 2.2          # the holes are authored at the size "zoom13" shows them
PLATE = (-214, 44, 428, 114)  # the brass plate behind the holes
CAB_LOCK = (24, -10)
THING3_AT = (0, -62)
THING4_AT = (0, 232)


def draw_cabinet_carcass(svg, opened):
    c = P.WOOD
    depth.contact_shadow(svg, 0, 326, 300, 18, 0.5)
    for x in (-240, 210):
        svg.poly([(x, 288), (x + 30, 288), (x + 24, 330), (x + 6, 330)], C.wood(svg, P.WOOD_DARK), darken(P.WOOD_DARK, 0.5), 2)
    svg.rect(-260, -306, 520, 598, C.wood(svg, c), darken(c, 0.6), 2.5)
    texture.lay(svg, -260, -306, 520, 598, texture.grain(svg, darken(c, 0.6), 0.25, vertical=True, seed=16))
    svg.rect(-280, -330, 560, 26, C.wood(svg, P.WOOD_LIGHT, 0.25, 0.1, "down"), darken(P.WOOD_LIGHT, 0.6), 2.5, rx=4)
    svg.line(-276, -326, 276, -326, "#ffffff", 1.5, opacity=0.5)
    svg.rect(-280, -304, 560, 8, depth.alpha_linear(svg, depth.SHADE, 0.4, 0), None)
    if not opened:
        return
    # the inside: dark back boards, a shelf, the brass plate with the holes
    svg.rect(-236, -290, 472, 564, svg.grad(darken(c, 0.45), darken(c, 0.3), "down"), darken(c, 0.7), 2)
    for k in range(1, 6):
        svg.line(-236 + k * 472 / 6.0, -290, -236 + k * 472 / 6.0, 274, darken(c, 0.6), 1.5, opacity=0.6)
    depth.inner_shadow_rect(svg, -236, -290, 472, 266, 30, 0.6)
    depth.inner_shadow_rect(svg, -236, -8, 472, 282, 30, 0.6)
    svg.rect(-236, -24, 472, 16, C.wood(svg, P.WOOD_LIGHT, 0.2, 0.1, "down"), darken(P.WOOD_LIGHT, 0.6), 1.5)
    svg.rect(-236, -8, 472, 10, depth.alpha_linear(svg, depth.SHADE, 0.45, 0), None)
    svg.rect(-236, 256, 472, 18, C.wood(svg, P.WOOD_LIGHT, 0.1, 0.15, "down"), darken(P.WOOD_LIGHT, 0.6), 1.5)
    x, y, w, h = PLATE
    depth.cast_shadow(svg, x, y, w, h, 0.45, rx=10)
    svg.rect(x, y, w, h, C.brass(svg), darken(P.BRASS, 0.6), 2, rx=10)
    depth.highlight(svg, x + 4, y + 4, w - 8, 30, 0.35, rx=8)
    for sx in (x + 12, x + w - 12):
        for sy in (y + 12, y + h - 12):
            svg.circle(sx, sy, 3.5, darken(P.BRASS, 0.25), darken(P.BRASS, 0.6), 1)


def draw_cabinet_doors_closed(svg):
    c = P.WOOD
    for x in (-248, 2):
        svg.rect(x, -294, 246, 572, C.wood(svg, c, 0.12, 0.15), darken(c, 0.6), 2)
        C.raised_panel(svg, x + 26, -268, 194, 230, c)
        C.raised_panel(svg, x + 26, -14, 194, 266, c)
    svg.line(0, -294, 0, 278, darken(c, 0.7), 3)
    C.keyhole(svg, CAB_LOCK[0], CAB_LOCK[1], 1.0)
    for x in (-30, 30):
        C.knob(svg, x - (0 if x > 0 else 0), 60, 12)


def draw_cabinet_doors_open(svg):
    """Both doors swung wide on their hinges: their inner faces seen edge-on beside the carcass."""
    c = P.WOOD
    for side in (-1, 1):
        hx = 260 * side
        ox = hx + 74 * side
        pts = [(hx, -300), (ox, -318), (ox, 300), (hx, 282)]
        svg.poly(pts, svg.grad(lighten(c, 0.15), darken(c, 0.3), "right" if side < 0 else "left"), darken(c, 0.6), 2)
        svg.poly([(hx + 12 * side, -284), (ox - 10 * side, -298), (ox - 10 * side, 280), (hx + 12 * side, 266)], None, darken(c, 0.4), 1.5)
        svg.line(ox, -318, ox, 300, lighten(c, 0.3), 2, opacity=0.6)
        C.knob(svg, ox - 26 * side, -2, 10)


def hole_symbols():
    import holes
    return holes.hole_symbols()


def cabinet_symbol(interactive=True):
    closed_art, cat = centred("cabinet_closed", CAB_W + 20, CAB_H + 20,
                              lambda s: (draw_cabinet_carcass(s, False), draw_cabinet_doors_closed(s)))
    open_art, oat = centred("cabinet_open", CAB_W + 180, CAB_H + 40,
                            lambda s: (draw_cabinet_carcass(s, True), draw_cabinet_doors_open(s)))
    states = [{"art": closed_art, "at": cat, "count": 5}, {"art": open_art, "at": oat}]
    holes_ = hole_symbols()
    children = [{"name": "h%d" % (i + 1), "symbol": holes_[i], "x": HOLE_X[i], "y": HOLE_Y, "scale": round(HOLE_SCALE, 5), "in": 6}
                for i in range(4)]
    children += [C.pickup(3, THING3_AT[0], THING3_AT[1], 1.35, **{"in": 6}),
                 C.pickup(4, THING4_AT[0], THING4_AT[1], 1.05, **{"in": 6})]
    if interactive:
        children.insert(4, C.hit("hen", 440, 130, 0, PLATE[1] + PLATE[3] / 2.0, **{"in": 6}))
    return symbol("Level3Cabinet" + ("" if interactive else "Copy"), {"states": states, "children": children})


# --- the cabinet's lock close by (zoom4): locker, 4 states -----------------------------------
def draw_locker_face(svg):
    """The two door edges meeting, the big escutcheon on the right door (picture 1124 x 700 around the lock)."""
    c = P.WOOD
    svg.rect(-562, -350, 1124, 700, C.wood(svg, c, 0.1, 0.2), None)
    texture.lay(svg, -562, -350, 1124, 700, texture.grain(svg, darken(c, 0.6), 0.25, w=300, h=46, vertical=True, seed=17))
    C.raised_panel(svg, -520, -300, 420, 640, c, bevel=22, sw=2.5)
    C.raised_panel(svg, 180, -300, 420, 640, c, bevel=22, sw=2.5)
    svg.rect(-62, -350, 10, 700, darken(c, 0.7), None)
    svg.rect(-52, -350, 4, 700, lighten(c, 0.2), None, opacity=0.5)


LOCKER_AT = (64, 0)


def key_end_on(svg, cx, cy, colour, angle, length=120, width=28):
    """A key standing in a keyhole, seen end on: the edge of its flat bow, turned by `angle`
    degrees from upright, with the round collar of its shaft at the keyhole."""
    fill = svg.grad(lighten(colour, 0.5), darken(colour, 0.3))
    out = darken(colour, 0.6)
    depth.contact_shadow(svg, cx + 8, cy + 10, length * 0.5, length * 0.5, 0.35)
    svg.begin("translate(%s,%s) rotate(%s)" % (cx, cy, angle))
    svg.rect(-width / 2, -length / 2, width, length, fill, out, 3, rx=width / 2)
    svg.rect(-width / 2 + 5, -length / 2 + 8, 6, length - 16, "#ffffff", None, rx=3, opacity=0.4)
    svg.end()
    svg.circle(cx, cy, width * 0.62, svg.radial(lighten(colour, 0.4), darken(colour, 0.35)), out, 2.5)
    depth.glint(svg, cx - 5, cy - 6, 5, 0.7)


def draw_locker(svg, state):
    C.keyhole(svg, 0, 0, 3.2, plate=True)
    if state > 1:
        key_end_on(svg, 0, -8, P.IRON, {2: 0, 3: 45, 4: 90}[state])
def locker_symbol():
    arts = [centred("locker%d" % s, 240, 380, draw_locker, s) for s in (1, 2, 3, 4)]
    return symbol("Level3Locker", {"states": [{"art": a, "at": at} for a, at in arts]})
