"""Room 3's views: the main view "bg1" with its hotspots and the small copies of the room's
elements, the close-ups with what each holds, and the room symbol `level3` whose labelled
states are the views. Positions are stage units; the room area is 1124 x 700.

Main view, left to right: the exit door at the back of a little alcove, the walnut cabinet
(lock1) with the suitcase on it, the sofa under the window, the sideboard (table1..table4)
and the mustard wing chair; item 6 lies on the floor in front of the sideboard."""
from kit import depth
from kit.registry import centred, picture, symbol
from kit.svg import darken, lighten

import chair as CH
import common as C
import furniture as F
import palette as P
import panels
import puzzles
import scenery as S
import sideboard as SB

W, H = 1124, 700
VIEWS = ["bg1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom6", "zoom7", "zoom8", "zoom12", "zoom13", "zoom14",
         "zoom17", "zoom18", "zoom19", "zoom20"]

# --- the main view's layout -------------------------------------------------------------------
RAIL_Y, FLOOR_Y = 332, 530
ALCOVE = (15, 95, 170, 435)                 # the alcove's opening in the wall
LEAF = (52, 202, 120, 320)                  # the exit door's leaf at its back
CABINET = (290, 428.7, 0.31)
SUITCASE = (290, 326.4 - 150 * 0.205, 0.205)
SOFA = (557, 452.5, 0.31)
WINDOW = (447, 78, 220, 222)
PRINT = (246, 120, 90, 96)
SIDEBOARD = (848, 408, 0.235)
CHAIR = (1045, 494, 0.28)
THING6 = (850, 612, 0.5)
HOTSPOTS = {   # hitN: stage rectangle x1, y1, x2, y2
    1: (203, 232, 377, 322), 2: (203, 322, 377, 536), 3: (396, 360, 718, 560), 4: (972, 400, 1120, 600),
    5: (733, 392, 962, 540), 6: (770, 560, 950, 668), 7: (20, 100, 190, 535),
}


def draw_alcove(svg, x, y, w, h, leaf, lit=False):
    """The exit door at the back of a shallow alcove in the wall."""
    lx, ly, lw, lh = leaf
    bx1, bx2 = lx - lw * 0.12, lx + lw * 1.12
    by1, by2 = y + h * 0.08, y + h - 8
    svg.rect(x, y, w, h, "#48596b", None)
    S.plaster(svg, bx1, by1, bx2 - bx1, by2 - by1, P.WALL_DARK)
    svg.poly([(x, y), (bx1, by1), (bx1, by2), (x, y + h)], svg.grad(darken(P.WALL, 0.35), darken(P.WALL, 0.15), "right"), None)
    svg.poly([(x + w, y), (bx2, by1), (bx2, by2), (x + w, y + h)], svg.grad(darken(P.WALL, 0.05), darken(P.WALL, 0.3), "right"), None)
    svg.poly([(x, y), (x + w, y), (bx2, by1), (bx1, by1)], darken(P.CEILING, 0.3), None)
    svg.poly([(bx1, by2), (bx2, by2), (x + w, y + h), (x, y + h)], svg.grad(darken(P.FLOOR, 0.2), P.FLOOR, "down"), None)
    CH.draw_door_in_frame(svg, lx, ly, lw, lh, opened=lit)
    depth.inner_shadow_rect(svg, x, y, w, h, 22, 0.45)
    t = 12
    svg.rect(x - t, y - t, w + 2 * t, t, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.2), "down"), darken(P.TRIM, 0.5), 1.5)
    for sx in (x - t, x + w):
        svg.rect(sx, y - t, t, h + t, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.25), "right"), darken(P.TRIM, 0.5), 1.5)


def group(svg, x, y, s, draw, *args):
    svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
    draw(svg, *args)
    svg.end()


def draw_bg1(svg):
    S.wall(svg, 0, 0, W, FLOOR_Y, RAIL_Y, panel_w=140)
    S.cornice(svg, W)
    S.skirting(svg, 0, FLOOR_Y - 24, W)
    S.floor(svg, 0, FLOOR_Y, W, H - FLOOR_Y, vanish_x=560)
    S.rug(svg, 560, 566, 420, 560, 118)
    draw_alcove(svg, *ALCOVE, LEAF)
    S.wall_print(svg, *PRINT)
    wx, wy, ww, wh = WINDOW
    S.window(svg, wx, wy, ww, wh)
    S.curtain_rod(svg, wx - 60, wx + ww + 60, wy - 20)
    S.curtain(svg, wx - 52, wy - 20, 58, wh + 74, -1)
    S.curtain(svg, wx + ww - 6, wy - 20, 58, wh + 74, 1)
    x, y, s = SIDEBOARD
    group(svg, x, y, s, SB.draw_carcass)
    S.table_lamp(svg, x - 62, y, 0.5)
    S.plant(svg, x + 92, y, 0.34)


def bg1_children():
    kids = []
    x, y, s = CABINET
    kids.append({"name": "lock1", "symbol": F.cabinet_symbol(False), "x": x, "y": y, "scale": s})
    x, y, s = SUITCASE
    kids.append({"name": "suitcase", "symbol": F.suitcase_symbol(False), "x": x, "y": round(y, 2), "scale": s})
    x, y, s = SOFA
    kids.append({"name": "sofa1", "symbol": F.sofa_symbol(False), "x": x, "y": y, "scale": s})
    x, y, s = SIDEBOARD
    kids += SB.table_children(False, x, y, s)
    x, y, s = THING6
    kids.append(C.pickup(6, x, y, s))
    x, y, s = CHAIR
    kids.append({"name": "chair", "symbol": CH.chair_symbol(False), "x": x, "y": y, "scale": s})
    for n, (x1, y1, x2, y2) in HOTSPOTS.items():
        kids.append(C.hit("hit%d" % n, x2 - x1, y2 - y1, (x1 + x2) / 2.0, (y1 + y2) / 2.0))
    return kids


# --- close-up backgrounds ------------------------------------------------------------------------
def draw_zoom1(svg):
    """The suitcase on the cabinet's top board, the alcove's trim at the left."""
    S.wall(svg, 0, 0, W, H, 760)
    f = ZOOM1_SUITCASE[2] / SUITCASE[2]
    ax = 562 + (ALCOVE[0] + ALCOVE[2] - SUITCASE[0]) * f
    svg.rect(0, 0, ax, H, svg.grad(darken(P.WALL, 0.35), darken(P.WALL, 0.15), "right"), None)
    svg.rect(ax, 0, 40, H, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.25), "right"), darken(P.TRIM, 0.5), 2)
    # the print above the cabinet: only its lower edge reaches down into the view
    lid_bg1 = SUITCASE[1] - 185 * SUITCASE[2]
    lid_here = ZOOM1_SUITCASE[1] - 185 * ZOOM1_SUITCASE[2]
    group(svg, 562 - SUITCASE[0] * f, lid_here - lid_bg1 * f, f, S.wall_print, *PRINT)
    top = 650
    half = F.CAB_W / 2.0 * CABINET[2] * f
    depth.contact_shadow(svg, 562, top + 8, half * 1.05, 30, 0.4)
    svg.rect(562 - half, top, 2 * half, 36, C.wood(svg, P.WOOD_LIGHT, 0.25, 0.1, "down"), darken(P.WOOD_LIGHT, 0.6), 3, rx=6)
    svg.line(562 - half + 4, top + 5, 562 + half - 4, top + 5, "#ffffff", 2, opacity=0.5)
    svg.rect(562 - half * 0.93, top + 36, 2 * half * 0.93, H - top - 36, C.wood(svg, P.WOOD), darken(P.WOOD, 0.6), 2.5)
    svg.rect(562 - half * 0.93, top + 36, 2 * half * 0.93, 14, depth.alpha_linear(svg, depth.SHADE, 0.45, 0), None)


ZOOM1_SUITCASE = (562, 650 - 150 * 1.12, 1.12)


def draw_zoom2(svg):
    S.wall(svg, 0, 0, W, 668, 56, panel_w=280)
    S.skirting(svg, 0, 644, W)
    S.floor(svg, 0, 668, W, H - 668)
    svg.rect(180, -20, 764, 26, svg.grad(lighten(P.TRIM, 0.25), darken(P.TRIM, 0.25), "down"), darken(P.TRIM, 0.5), 2)   # the window sill


ZOOM2_SOFA = (562, 418, 1.0)


def draw_zoom3(svg):
    f = 1.0 / CABINET[2]

    def to3(x):
        return 562 + (x - CABINET[0]) * f
    S.wall(svg, 0, 0, W, 690, 62, panel_w=300)
    S.skirting(svg, 0, 664, W)
    S.floor(svg, 0, 690, W, H - 690)
    # the alcove's right trim and the door's handle side at the left
    ax = to3(ALCOVE[0] + ALCOVE[2])
    svg.rect(0, 0, ax, H, svg.grad(darken(P.WALL, 0.35), darken(P.WALL, 0.15), "right"), None)
    svg.rect(ax, 0, 38, H, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.25), "right"), darken(P.TRIM, 0.5), 2)
    # the sofa's left arm at the right
    group(svg, to3(SOFA[0]), 30 + (SOFA[1] - (CABINET[1] - 330 * CABINET[2])) * f, SOFA[2] * f, F.draw_sofa, 1)


ZOOM3_CABINET = (562, 360, 1.0)
LOCK_SCALE = 3.2
ZOOM4_LOCKER = (562 + F.CAB_LOCK[0] * LOCK_SCALE, 350)


def draw_zoom4(svg):
    """The cabinet's doors around its lock, at LOCK_SCALE times their size in "zoom3"."""
    def pt(x, y):
        return ZOOM4_LOCKER[0] + (x - F.CAB_LOCK[0]) * LOCK_SCALE, ZOOM4_LOCKER[1] + (y - F.CAB_LOCK[1]) * LOCK_SCALE
    c = P.WOOD
    svg.rect(0, 0, W, H, C.wood(svg, c, 0.12, 0.15), None)
    from kit import texture
    texture.lay(svg, 0, 0, W, H, texture.grain(svg, darken(c, 0.6), 0.25, w=400, h=60, vertical=True, seed=41))
    for x0, x1 in ((-248, 0), (2, 248)):
        for y0, y1 in ((-268, -38), (-14, 252)):
            px, py = pt(x0 + 26, y0)
            qx, qy = pt(x0 + 220, y1)
            C.raised_panel(svg, px, py, qx - px, qy - py, c, bevel=30, sw=2.5)
    mx, _ = pt(0, 0)
    svg.rect(mx - 5, 0, 10, H, darken(c, 0.75), None)
    svg.rect(mx + 5, 0, 3, H, lighten(c, 0.25), None, opacity=0.5)
    for kx in (-30, 30):
        x, y = pt(kx, 60)
        C.knob(svg, x, y, 12 * LOCK_SCALE)


def draw_zoom6(svg):
    S.wainscot(svg, 0, 0, W, ZOOM6_Y + 500, panel_w=300)
    S.skirting(svg, 0, ZOOM6_Y + 476, W)
    S.floor(svg, 0, ZOOM6_Y + 500, W, H - ZOOM6_Y - 500)
    group(svg, 562, ZOOM6_Y, 1.0, SB.draw_carcass)
    S.table_lamp(svg, 562 - 62 / SIDEBOARD[2], ZOOM6_Y, 0.5 / SIDEBOARD[2])
    S.plant(svg, 562 + 92 / SIDEBOARD[2], ZOOM6_Y, 0.34 / SIDEBOARD[2])


ZOOM6_Y = 150       # the sideboard's top in "zoom6"


def draw_drawer_closeup(svg, kind):
    """A locked drawer's front filling the view (its lock plate is the puzzle on it)."""
    f = dials.PLATE_W / 230.0
    svg.rect(0, 0, W, H, "#120a06", None)
    top = 350 - SB.DRAWER_H / 2 * f
    C.wood_panel(svg, 562 - 1.05 * W / 2, top - (SB.TABLES["table1"][1] - SB.DRAWER_H / 2) * f, 1.05 * W,
                 (SB.TABLES["table1"][1] - SB.DRAWER_H / 2 - 6) * f, SB.BODY, 4, rx=0, seed=42)
    svg.rect(-10, top - (SB.TABLES["table1"][1] - SB.DRAWER_H / 2) * f, W + 20, 26 * f, C.wood(svg, P.WOOD_LIGHT, 0.25, 0.1, "down"),
             darken(P.WOOD_LIGHT, 0.6), 4)
    C.wood_panel(svg, 562 - SB.DRAWER_W / 2 * f, top, SB.DRAWER_W * f, SB.DRAWER_H * f, SB.FRONT, 4, rx=6, seed=43)
    svg.rect(562 - SB.DRAWER_W / 2 * f + 30, top + 30, SB.DRAWER_W * f - 60, SB.DRAWER_H * f - 60, None, darken(SB.FRONT, 0.35), 3, rx=4)
    depth.highlight(svg, 562 - SB.DRAWER_W / 2 * f, top + 4, SB.DRAWER_W * f, 50, 0.2)
    below = top + SB.DRAWER_H * f + 14
    C.wood_panel(svg, -10, below, W + 20, H - below + 10, SB.BODY, 4, rx=0, seed=44)
    svg.rect(-10, below, W + 20, 20, depth.alpha_linear(svg, depth.SHADE, 0.5, 0), None)


def draw_zoom8(svg):
    """The floor in front of the sideboard: its plinth and feet above, the rug's corner."""
    S.floor(svg, 0, 36, W, H - 36, vanish_x=700)
    S.skirting(svg, 0, 4, W, 32)
    svg.rect(0, 0, W, 4, P.WAINSCOT, None)
    S.rug(svg, 60, 300, 500, 640, 520)
    svg.rect(0, 36, W, 60, depth.alpha_linear(svg, depth.SHADE, 0.5, 0), None)
    group(svg, 560, -460, 1.0, SB.draw_carcass)


def draw_zoom12(svg):
    f = SB.DOOR_SCALE ** -1
    ox = 562 - SB.TABLES["table2"][0] * f
    oy = 350 - SB.TABLES["table2"][1] * f
    svg.rect(0, 0, W, H, "#120a06", None)
    group(svg, ox, oy, f, SB.draw_carcass)
    svg.rect(562 - SB.BLACK_W / 2 - 10, 350 - SB.BLACK_H / 2 - 10, SB.BLACK_W + 20, SB.BLACK_H + 20, "#0b0705", None, rx=10)


def draw_zoom13(svg):
    svg.rect(0, 0, W, H, "#120a06", None)
    group(svg, ZOOM13[0], ZOOM13[1], ZOOM13[2], F.draw_cabinet_carcass, True)


ZOOM13 = (562, 40 + 2.2 * 4, 2.2)    # the cabinet's origin and scale in "zoom13"


def draw_zoom17(svg):
    S.wall(svg, 0, 0, W, 540, 150, panel_w=220)
    S.cornice(svg, W, -10)
    S.skirting(svg, 0, 516, W)
    S.floor(svg, 0, 540, W, H - 540, vanish_x=400)
    S.rug(svg, 150, 600, 500, 620, 130)
    group(svg, ZOOM17_SIDEBOARD[0], ZOOM17_SIDEBOARD[1], ZOOM17_SIDEBOARD[2], SB.draw_carcass)
    S.table_lamp(svg, ZOOM17_SIDEBOARD[0] - 62 / SIDEBOARD[2] * ZOOM17_SIDEBOARD[2], ZOOM17_SIDEBOARD[1], 0.5 / SIDEBOARD[2] * ZOOM17_SIDEBOARD[2])


ZOOM17_SIDEBOARD = (250, 290, 0.5)
ZOOM17_CHAIR = (800, 372, 0.92)
ZOOM17_THING6 = (330, 628, 1.1)


def draw_zoom18(svg):
    """Inside the chair's lifted seat: mustard sides, the raised cushion behind, the dark well."""
    svg.rect(0, 0, W, H, CH.fabric(svg, CH.CHAIR, 0.1, 0.3, "down"), None)
    from kit import texture
    texture.lay(svg, 0, 0, W, H, texture.weave(svg, "#000000", 0.12, 6))
    svg.begin("translate(562,140) scale(2.6,2.0)")
    CH.draw_cushion(svg)
    svg.end()
    svg.rect(80, 330, 964, 370, "#1a1208", darken(CH.CHAIR, 0.6), 4, rx=20)
    depth.inner_shadow_rect(svg, 80, 330, 964, 370, 70, 0.75)
    for x in (0, 1044):
        svg.rect(x, 260, 80, 440, CH.fabric(svg, CH.CHAIR, 0.15, 0.3, "right"), darken(CH.CHAIR, 0.6), 3, rx=30)
    svg.rect(80, 640, 964, 60, CH.fabric(svg, darken(CH.CHAIR, 0.05), 0.1, 0.3, "down"), darken(CH.CHAIR, 0.6), 4)


ZOOM18_ROBOT = (562, 690, 2.3)


def draw_zoom19(svg):
    """Standing in the alcove before the exit door: its side walls, ceiling and floor run towards it."""
    lx, ly, lw, lh = 562 + CH.EXIT[0], 350 + CH.EXIT[1], CH.EXIT[2], CH.EXIT[3]
    bx1, bx2, by1, by2 = lx - 64, lx + lw + 64, 0, 672
    S.plaster(svg, bx1, by1, bx2 - bx1, by2 - by1, P.WALL_DARK)
    svg.rect(bx1, by1, bx2 - bx1, 60, depth.alpha_linear(svg, depth.SHADE, 0.35, 0), None)
    left = [(0, -260), (bx1, by1), (bx1, by2), (0, H + 260)]
    right = [(W, -260), (bx2, by1), (bx2, by2), (W, H + 260)]
    svg.poly(left, svg.grad(darken(P.WALL, 0.45), darken(P.WALL, 0.12), "right"), None)
    svg.poly(right, svg.grad(darken(P.WALL, 0.02), darken(P.WALL, 0.32), "right"), None)
    from kit import texture
    speck = texture.speckle(svg, "#1c2733", "#ffffff", 0.08, seed=45)
    texture.lay_poly(svg, left, speck)
    texture.lay_poly(svg, right, speck)
    # the rail and skirting along both side walls, running to the back wall's corners
    for side, pts in ((-1, left), (1, right)):
        x0, xb = (0, bx1) if side < 0 else (W, bx2)
        rail_y0, rail_yb = 250, 300
        svg.poly([(x0, rail_y0 - 14), (xb, rail_yb - 6), (xb, rail_yb), (x0, rail_y0 + 10)],
                 svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.3), "down"), darken(P.TRIM, 0.5), 1.5)
        svg.poly([(x0, H + 120), (xb, by2 - 18), (xb, by2), (x0, H + 230)],
                 svg.grad(lighten(P.TRIM, 0.05), darken(P.TRIM, 0.35), "down"), darken(P.TRIM, 0.5), 1.5)
    S.rail(svg, bx1, 294, bx2 - bx1, 10)
    svg.poly([(0, -260), (W, -260), (bx2, by1), (bx1, by1)], darken(P.CEILING, 0.25), None)
    floor = [(bx1, by2), (bx2, by2), (W, H + 260), (0, H + 260)]
    svg.poly(floor, svg.grad(darken(P.FLOOR, 0.3), P.FLOOR, "down"), None)
    for k in range(1, 8):
        x = bx1 + (bx2 - bx1) * k / 8.0
        svg.line(x, by2, x + (x - 562) * 2.2, H + 260, darken(P.FLOOR, 0.4), 1.5, opacity=0.6)
    texture.lay_poly(svg, floor, texture.grain(svg, darken(P.FLOOR, 0.5), 0.18, w=260, h=30, seed=47))
    # a wall light on each side wall
    for x, y, flip in ((150, 230, 1), (W - 150, 230, -1)):
        svg.ellipse(x, y + 40, 120, 150, depth.alpha_radial(svg, "#fff0c8", 0.35, 0), None)
        svg.rect(x - 10 * flip - 6, y + 30, 12, 40, C.brass(svg), darken(P.BRASS, 0.6), 1.5, rx=3)
        svg.poly([(x - 34, y), (x + 34, y), (x + 24, y + 44), (x - 24, y + 44)], svg.grad("#fbf1d6", "#d6c094", "down"),
                 darken("#d6c094", 0.45), 1.5)
    svg.rect(bx1, by2 - 6, bx2 - bx1, 6, depth.alpha_linear(svg, depth.SHADE, 0, 0.5), None)


def draw_zoom20(svg):
    """The door's lock close by: the leaf's wood and lower panel around the handle plate, the
    door's trim and the alcove's wall at the right, all at the lock's scale of "zoom19"."""
    c = CH.DOOR
    lw, lh = CH.EXIT[2], CH.EXIT[3]
    f = CH.LOCK_NEAR / (lw / 300.0)

    def pt(x, y):     # leaf units (top left at 0, 0) -> stage
        return ZOOM20_LOCK[0] + (x - 0.84 * lw) * f, ZOOM20_LOCK[1] + (y - 0.52 * lh) * f
    from kit import texture
    edge_x, _ = pt(lw, 0)
    trim_x, _ = pt(lw * 1.09, 0)
    S.plaster(svg, trim_x, 0, W - trim_x, H, darken(P.WALL, 0.1))
    svg.rect(edge_x, 0, trim_x - edge_x, H, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.25), "right"), darken(P.TRIM, 0.5), 2)
    svg.rect(-10, -10, edge_x + 10, H + 20, C.wood(svg, c, 0.12, 0.15), darken(c, 0.6), 3)
    texture.lay(svg, 0, 0, edge_x, H, texture.grain(svg, darken(c, 0.6), 0.28, w=400, h=60, vertical=True, seed=46))
    px, py = pt(lw * 0.13, lh * 0.5)
    qx, _ = pt(lw * 0.87, 0)
    C.raised_panel(svg, px, py, qx - px, H + 200 - py, c, bevel=36, sw=2.5)
    svg.rect(edge_x - 14, 0, 14, H, depth.alpha_linear(svg, depth.SHADE, 0, 0.45, "right"), None)


ZOOM20_LOCK = (700, 290)

import dials  # noqa: E402  (used by the drawer close-ups)

BACKGROUNDS = {
    "bg1": draw_bg1, "zoom1": draw_zoom1, "zoom2": draw_zoom2, "zoom3": draw_zoom3, "zoom4": draw_zoom4,
    "zoom6": draw_zoom6, "zoom7": lambda s: draw_drawer_closeup(s, "digits"), "zoom8": draw_zoom8,
    "zoom12": draw_zoom12, "zoom13": draw_zoom13, "zoom14": lambda s: draw_drawer_closeup(s, "suits"),
    "zoom17": draw_zoom17, "zoom18": draw_zoom18, "zoom19": draw_zoom19, "zoom20": draw_zoom20,
}


# --- what each view holds -------------------------------------------------------------------------
def view_children():
    v = {"bg1": bg1_children()}
    x, y, s = ZOOM1_SUITCASE
    v["zoom1"] = [{"name": "suitcase", "symbol": F.suitcase_symbol(True), "x": x, "y": y, "scale": s}]
    x, y, s = ZOOM2_SOFA
    v["zoom2"] = [{"name": "sofa", "symbol": F.sofa_symbol(True), "x": x, "y": y},
                  C.hit("hitstobj1", 130, 120, x + F.SOFA_ZIP[0] + 4, y + F.SOFA_ZIP[1] + 40)]
    x, y, s = ZOOM3_CABINET
    v["zoom3"] = [{"name": "lock1", "symbol": F.cabinet_symbol(True), "x": x, "y": y},
                  C.hit("ccc", 150, 170, x + F.CAB_LOCK[0], y + F.CAB_LOCK[1])]
    x, y = ZOOM4_LOCKER
    v["zoom4"] = [{"name": "locker", "symbol": F.locker_symbol(), "x": x, "y": y},
                  C.hit("hitstobj2", 150, 200, x, y + 20)]
    v["zoom6"] = SB.table_children(True, 562, ZOOM6_Y, 1.0)
    t1, t2, t3 = SB.TABLES["table1"], SB.TABLES["table2"], SB.TABLES["table3"]
    v["zoom6"] += [C.hit("ccc1", 270, 110, 562 + t1[0], ZOOM6_Y + t1[1]),
                   C.hit("ccc2", 400, 240, 562 + t2[0], ZOOM6_Y + t2[1]),
                   C.hit("ccc3", 270, 110, 562 + t3[0], ZOOM6_Y + t3[1])]
    v["zoom7"] = [{"name": "puz", "symbol": "boy1", "x": 562, "y": 350}]
    v["zoom8"] = [C.pickup(6, 540, 470, 2.2)]
    v["zoom12"] = [{"name": "black", "symbol": SB.console_symbol(puzzles.boy3_symbol()), "x": 562, "y": 350}]
    for i, (sx, sy) in enumerate(SB.SOCKETS):
        v["zoom12"].append(C.hit("hitstobj%d" % (5 + i), SB.SOCKET_HIT[0], SB.SOCKET_HIT[1], 562 + sx, 350 + sy))
    ox, oy, f = ZOOM13
    holes = F.hole_symbols()
    v["zoom13"] = [{"name": "h%d" % (i + 1), "symbol": holes[i], "x": round(ox + F.HOLE_X[i] * f, 2), "y": round(oy + F.HOLE_Y * f, 2)}
                   for i in range(4)]
    v["zoom13"] += [C.hit("hitstobj%d" % (9 + i), 176, 176, round(ox + F.HOLE_X[i] * f, 2), round(oy + F.HOLE_Y * f, 2))
                    for i in range(4)]
    v["zoom13"].append(C.pickup(4, ox + F.THING4_AT[0] * f, oy + F.THING4_AT[1] * f, 1.05 * f))
    v["zoom14"] = [{"name": "puz", "symbol": "boy4", "x": 562, "y": 350}]
    x, y, s = ZOOM17_SIDEBOARD
    v["zoom17"] = SB.table_children(False, x, y, s)
    x, y, s = ZOOM17_THING6
    v["zoom17"].append(C.pickup(6, x, y, s))
    x, y, s = ZOOM17_CHAIR
    v["zoom17"].append({"name": "chair", "symbol": CH.chair_symbol(True), "x": x, "y": y, "scale": s})
    v["zoom17"].append(C.hit("hitstobj15", 120, 120, x + CH.SOCKET[0] * s, y + CH.SOCKET[1] * s))
    x, y, s = ZOOM18_ROBOT
    v["zoom18"] = [{"name": "robot", "symbol": "Level3Robot", "x": x, "y": y, "scale": s},
                   C.pickup(17, x + 76 * s + 54, y - 196 * s - 4, 1.7)]
    v["zoom19"] = [{"name": "ddr", "symbol": CH.exit_door_symbol(), "x": 562, "y": 350},
                   C.hit("ccc4", 150, 240, 562 + CH.EXIT_LOCK[0], 350 + CH.EXIT_LOCK[1])]
    x, y = ZOOM20_LOCK
    v["zoom20"] = [{"name": "door", "symbol": CH.door_lock_symbol(), "x": x, "y": y},
                   C.hit("hitstobj16", 150, 200, x + CH.DOOR_KEYHOLE[0], y + CH.DOOR_KEYHOLE[1])]
    return v


PANEL_PARKED = {3: (-1789.4, 353.7), 4: (-1789.4, 353.7), 5: (-1589.4, 353.5), 8: (-1789.8, 353.7), 9: (-1989.4, 393.9)}


def draw_vignette(svg):
    depth.vignette(svg, W, H, 0.38)


def room_symbol():
    puzzles.dial_locks()
    states = [{"label": v, "art": picture("view_" + v, W, H, BACKGROUNDS[v])} for v in VIEWS]
    children = []
    for view, kids in view_children().items():
        for k in kids:
            children.append(dict(k, **{"in": view}))
    vignette = symbol("Level3Vignette", {"art": picture("vignette", W, H, draw_vignette), "at": [0, 0]})
    children.append({"name": "vignette", "symbol": vignette, "x": 0, "y": 0})
    children.append({"name": "back_btn", "symbol": "EngineBackButton", "x": 70, "y": 640})
    children.append({"name": "panel_stop_mc", "symbol": "EnginePanelBlocker", "x": 0, "y": 0, "visible": False})
    for n, sym in panels.panel_symbols().items():
        x, y = PANEL_PARKED[n]
        children.append({"name": "panel%d" % n, "symbol": sym, "x": x, "y": y, "visible": False})
    children.append({"name": "stop_mc", "symbol": "EngineStopBlocker", "x": 0, "y": 0, "visible": False})
    children.append({"name": "storagedevice", "symbol": panels.storage_symbol(), "x": 0, "y": 0})
    children += [
        {"name": "prev_inv", "symbol": "EnginePrevArrow", "x": 1162, "y": 118},
        {"name": "next_inv", "symbol": "EngineNextArrow", "x": 1162, "y": 655},
        {"name": "phit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 118},
        {"name": "nhit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 655},
    ]
    return symbol("level3", {"states": states, "children": children})
