"""Room 4's views: the main view "bg1" (its furniture, the pick-ups seen from afar, the wall
automaton and the fourteen hotspots), the close-up views with their backgrounds and elements,
and the room symbol `level4` whose labelled states are the views, followed by the persistent
parts (back button, blockers, panels, bar)."""
import cabinets as cb
import fittings as ft
import items
import panels
import puzzles
import scenery as sc
from common import INK, LOCKER, OAK, SAGE, SHADOW, board, child, hit, metal, painted
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.registry import picture, symbol
from kit.room import persistent_parts
from kit.svg import darken, lighten
from scenery import Camera, H, W

VIEWS = ["bg1", "zoom1", "zoom2", "zoom4", "zoom7", "zoom8", "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom16",
         "zoom17", "zoom19", "zoom23", "zoom24", "zoom26", "zoom27", "zoom28", "zoom30"]

# Where each piece stands in the main view, and its scale there (its pictures are drawn at the
# size of its own close-up).
CUP = (430, 158, 1 / 3.2)
CUP1 = (262, 560, 0.5)
CUP2 = (430, 560, 0.5)
DRAW1 = (605, 434, 1 / 3.3)
DRAW2 = (759, 434, 1 / 3.3)
HEP = (725, 173, 1.0)
DRUM = (690, 635, 1 / 4.5)
BERO = (925, 560, 0.5)
BOX = (1059, 566, 0.2)
THINGS = {1: (765, 364, 0.8), 6: (585, 360, 0.4), 7: (1061, 330, 0.42), 8: (95, 640, 0.55), 9: (925, 222, 0.4),
          15: (1075, 105, 0.34)}
HOTSPOTS = {   # hitN: main-view rectangle (x1, y1, x2, y2)
    1: (684, 300, 842, 397), 2: (366, 80, 494, 236), 3: (176, 262, 516, 562), 4: (854, 238, 996, 562),
    5: (522, 399, 842, 490), 6: (852, 46, 985, 140), 7: (590, 582, 794, 700), 8: (998, 452, 1122, 572),
    9: (987, 46, 1122, 140), 10: (12, 100, 174, 562), 11: (522, 300, 682, 397), 12: (998, 306, 1122, 450),
    13: (24, 590, 180, 698), 14: (854, 146, 996, 236),
}
ZOOM2_SCALE = 1.25     # the wall cupboard in its close-up
GEAR_AXLE = (HEP[0] + ft.GEAR_C[0], HEP[1] + ft.GEAR_C[1])

# the cameras of the close-ups that look at the room as the main view shows it
CAM4 = Camera(65, 242, 2.0)
CAM7 = Camera(682 - 562 / 3.3, 396 - 80 / 3.3, 3.3)
CAM16 = Camera.centred(DRUM[0], DRUM[1], 4.5)
CAM17 = Camera(846, 0, 4.0)
CAM30 = Camera(-316, 70, 1.35)


def placed(name, sym, cam, where, scale_factor=None, **extra):
    x, y, s = where
    sx, sy = cam.pt(x, y)
    return child(name, sym, sx, sy, s * (scale_factor if scale_factor else cam.s), **extra)


# --- the main view --------------------------------------------------------------------------
def draw_main(svg):
    sc.room_shell(svg, sc.MAIN, ("lamp", "window", "door", "bench", "shelf", "crate"))
    # shadows of the furniture that stands as elements
    for x, w in ((CUP1[0], 170), (CUP2[0], 170), (BERO[0], 140), (BOX[0], 120)):
        sc.soft_floor_shadow(svg, sc.MAIN, x, w * 1.25)
    sc.wall_shadow(svg, sc.MAIN, 182, 280, 330, 280, 0.3)
    sc.wall_shadow(svg, sc.MAIN, 860, 236, 130, 324, 0.35)
    D.contact_shadow(svg, DRUM[0], 700, 120, 10, 0.6)
    sc.finish(svg, 0.55)


def main_children():
    kids = [
        placed("cup", cb.cup_symbol(), sc.MAIN, CUP),
        placed("cup1", cb.cup1_symbol(), sc.MAIN, CUP1),
        placed("cup2", cb.cup2_symbol(), sc.MAIN, CUP2),
        placed("draw1", ft.draw1_symbol(), sc.MAIN, DRAW1),
        placed("draw2", ft.draw2_symbol(), sc.MAIN, DRAW2),
        placed("hep", ft.hep_symbol(), sc.MAIN, HEP),
        placed("bero", ft.bero_symbol(), sc.MAIN, BERO),
        placed("box", ft.toolbox_symbol(), sc.MAIN, BOX),
    ]
    for n, (x, y, s) in THINGS.items():
        kids.append(items.pickup(n, x, y, s))
    kids.append(placed("dram", ft.drum_symbol(), sc.MAIN, DRUM))
    kids.append(hit("hitstobj13", 86, 90, *GEAR_AXLE))
    for n, (x1, y1, x2, y2) in HOTSPOTS.items():
        kids.append(hit("hit%d" % n, x2 - x1, y2 - y1, (x1 + x2) / 2, (y1 + y2) / 2))
    return kids


# --- close-up backgrounds ---------------------------------------------------------------------
def shell(cam, parts=("lamp",), vignette=0.6):
    def draw(svg):
        sc.room_shell(svg, cam, parts)
        sc.finish(svg, vignette)
    return draw


def bench_top(seed, item_x):
    """Looking down at the bench top: the wall behind, the long oak surface, its front edge."""
    def draw(svg):
        cam = Camera.centred(item_x, 250, 3.2)
        sc.plaster(svg, cam)
        sc.pipe(svg, cam)
        D.light_pool(svg, 420, 150, 700, 300, sc.LAMP, 0.25)
        top = P.poly_d([(-40, 170), (W + 40, 170), (W + 160, 640), (-160, 640)])
        svg.path(top, svg.grad(lighten(OAK, 0.25), darken(OAK, 0.1), "down"), INK, 2)
        F.grain(svg, top, "wood", 0.55, seed)
        for k in range(1, 5):
            y = 170 + k * 94
            svg.line(-100, y, W + 100, y, darken(OAK, 0.35), 1.5, opacity=0.5)
        # a few old knife marks
        svg.line(800, 300, 900, 330, darken(OAK, 0.4), 2, opacity=0.4)
        svg.line(180, 360, 260, 350, darken(OAK, 0.4), 2, opacity=0.4)
        D.linear_fade(svg, 0, 170, W, 40, SHADOW, 0.45)
        bench_clutter(svg, seed)
        svg.rect(-10, 640, W + 20, 70, painted(svg, OAK, 0.2), INK, 2)
        F.grain(svg, P.rect_d(-10, 640, W + 20, 70), "wood", 0.5, seed + 1)
        D.shine(svg, 0, 644, W, 644, 3, 0.4)
        sc.finish(svg, 0.6)
    return draw


def bench_clutter(svg, seed):
    """What lies about on the bench top, away from its middle where the pick-ups lie: a folding
    rule, a pencil, curls of shavings, a few nails, an oil can and a try square."""
    import math
    import random
    rnd = random.Random(seed)
    # a folding brass-jointed rule, half open, on the left
    ox, oy = 90, 560
    for k, a in enumerate((-18, 38)):
        svg.begin("translate(%s,%s) rotate(%s)" % (ox, oy, a))
        D.contact_shadow(svg, 110, 14, 110, 8, 0.35)
        svg.rect(0, -12, 220, 24, svg.grad("#f2e2b0", "#c9b070", "down"), INK, 2, rx=3)
        for t in range(1, 22):
            svg.line(t * 10, -12, t * 10, -12 + (10 if t % 5 == 0 else 5), darken("#c9b070", 0.5), 1.2)
        svg.end()
        if k == 0:
            ox, oy = ox + 220 * math.cos(math.radians(a)), oy + 220 * math.sin(math.radians(a))
    svg.circle(ox, oy, 9, metal(svg, "#c9a13b"), INK, 1.5)
    # a pencil
    svg.begin("translate(880,560) rotate(-12)")
    D.contact_shadow(svg, 80, 10, 90, 6, 0.4)
    svg.rect(0, -8, 150, 16, svg.grad("#e0b040", "#9a6a10", "down"), INK, 1.5)
    svg.poly([(150, -8), (178, 0), (150, 8)], "#e8c8a0", INK, 1.5)
    svg.poly([(170, -2.5), (178, 0), (170, 2.5)], "#2a2a2a", None)
    svg.rect(-14, -8, 14, 16, "#b84a3a", INK, 1.5, rx=2)
    svg.end()
    # curls of shavings
    for k in range(7):
        x, y = rnd.choice((rnd.uniform(150, 330), rnd.uniform(820, 1060))), rnd.uniform(230, 400)
        r = rnd.uniform(12, 22)
        svg.path("M%s,%s a%s,%s 0 1 1 %s,%s a%s,%s 0 1 0 %s,%s" % (x, y, r, r * 0.7, r * 1.4, 0, r * 0.7, r * 0.5, -r, r * 0.3),
                 None, "#e6c890", 5, opacity=0.9)
        svg.path("M%s,%s a%s,%s 0 1 1 %s,%s" % (x, y, r, r * 0.7, r * 1.4, 0), None, darken("#e6c890", 0.35), 1.2, opacity=0.8)
    # nails
    for k in range(5):
        x, y, a = rnd.uniform(900, 1060), rnd.uniform(430, 520), rnd.uniform(0, 180)
        svg.begin("translate(%s,%s) rotate(%s)" % (x, y, a))
        svg.rect(0, -2.5, 42, 5, metal(svg, "#9aa5a2"), INK, 1)
        svg.rect(-3, -6, 5, 12, metal(svg, "#9aa5a2"), INK, 1, rx=1)
        svg.end()
    # an oil can at the back on the right
    cx, cy = 990, 300
    D.contact_shadow(svg, cx, cy + 52, 52, 10, 0.55)
    can = P.poly_d([(cx - 44, cy + 50), (cx + 44, cy + 50), (cx + 36, cy - 10), (cx - 36, cy - 10)])
    svg.path(can, metal(svg, "#a84a2a", 0.35), INK, 2)
    svg.path("M%s,%s L%s,%s L%s,%s" % (cx - 10, cy - 10, cx - 4, cy - 40, cx + 60, cy - 88), None, INK, 9)
    svg.path("M%s,%s L%s,%s L%s,%s" % (cx - 10, cy - 10, cx - 4, cy - 40, cx + 60, cy - 88), None, metal(svg, "#c9a13b"), 5)
    svg.ellipse(cx, cy - 10, 36, 8, metal(svg, "#c9a13b"), INK, 1.5)
    D.gloss(svg, can, 0.35)
    # a try square at the back on the left
    svg.begin("translate(180,250) rotate(8)")
    D.contact_shadow(svg, 80, 12, 90, 6, 0.35)
    svg.rect(0, 0, 170, 12, metal(svg, "#b8bcb4"), INK, 1.5)
    svg.rect(0, -6, 22, 60, svg.grad(lighten(OAK, 0.1), darken(OAK, 0.45)), INK, 1.5, rx=2)
    for k in range(3):
        svg.circle(11, 6 + k * 16, 2.5, metal(svg, "#c9a13b"), None)
    svg.end()


def crate_top(svg):
    cam = Camera.centred(1059, 330, 4.6)
    sc.plaster(svg, cam)
    sc.window(svg, cam)
    # the crate's rim seen from above and the straw inside
    svg.rect(60, 180, W - 120, 560, painted(svg, "#9a7644", 0.2), INK, 3, rx=6)
    F.grain(svg, P.rect_d(60, 180, W - 120, 560, 6), "wood", 0.5, 211)
    inner = P.rect_d(110, 230, W - 220, 500, 4)
    svg.path(inner, svg.grad("#c8a050", "#7a5a28", "down"), INK, 2)
    F.grain(svg, inner, "cloth", 0.5, 212)
    F.clipped(svg, inner)
    sc.straw(svg, 100, 220, W - 200, 520, 420, seed=5)
    svg.end()
    F.inner_shadow(svg, inner, 26, 14, 0.85)
    sc.finish(svg, 0.65)


def floor_by_door(svg):
    cam = Camera(-40, 520, 5.0)
    sc.room_shell(svg, cam, ("door",))
    D.light_pool(svg, 600, 500, 700, 250, sc.LAMP, 0.15)
    sc.finish(svg, 0.65)


def locker_top(svg):
    cam = Camera.centred(925, 200, 4.2)
    sc.plaster(svg, cam)
    sc.pipe(svg, cam)
    sc.wall_shelf(svg, cam)
    D.light_pool(svg, 300, 100, 600, 300, sc.LAMP, 0.2)
    top = P.poly_d([(60, 330), (W - 60, 330), (W + 40, 660), (-40, 660)])
    svg.path(top, svg.grad(lighten(LOCKER, 0.22), darken(LOCKER, 0.05), "down"), INK, 3)
    F.grain(svg, top, "metal", 0.45, 221)
    F.grain(svg, top, "grime", 0.35, 222)
    svg.rect(-40, 660, W + 80, 50, svg.grad(lighten(LOCKER, 0.1), darken(LOCKER, 0.35), "down"), INK, 3)
    D.linear_fade(svg, 60, 330, W - 120, 30, SHADOW, 0.4)
    sc.finish(svg, 0.6)


def drawer_close(svg):
    board(svg, -20, -20, W + 40, H + 40, OAK, rx=0, sw=3, seed=231, grain_opacity=0.5)
    svg.rect(40, 40, W - 80, H - 80, None, darken(OAK, 0.35), 3, rx=12)
    svg.rect(46, 46, W - 92, H - 92, None, lighten(OAK, 0.25), 1.5, rx=10, opacity=0.6)
    D.light_pool(svg, 360, 200, 600, 380, sc.LAMP, 0.2)
    sc.finish(svg, 0.6)


def locker_close(svg):
    svg.rect(0, 0, W, H, svg.grad(lighten(LOCKER, 0.18), darken(LOCKER, 0.3)), None)
    F.grain(svg, P.rect_d(0, 0, W, H), "metal", 0.5, 241)
    for x in (40, W - 40):
        for y in range(60, H, 110):
            svg.circle(x, y, 7, metal(svg, lighten(LOCKER, 0.1), 0.35), INK, 1.5)
    svg.rect(90, 520, W - 180, 260, None, darken(LOCKER, 0.4), 3, rx=10)
    D.light_pool(svg, 360, 180, 600, 360, sc.LAMP, 0.18)
    sc.finish(svg, 0.6)


def cabinet_frame(svg):
    svg.rect(0, 0, W, H, svg.grad(lighten(SAGE, 0.12), darken(SAGE, 0.25)), None)
    F.grain(svg, P.rect_d(0, 0, W, H), "wood_v", 0.4, 251)
    svg.rect(26, 14, W - 52, H - 28, None, darken(SAGE, 0.5), 3, rx=6)
    D.light_pool(svg, 360, 160, 600, 360, sc.LAMP, 0.18)
    sc.finish(svg, 0.55)


def cage_context(svg):
    cam = Camera(262 - 562 / 1.35, 369 - 650 / 1.35, 1.35)
    sc.plaster(svg, cam)
    sc.pipe(svg, cam)
    sc.lamp(svg, cam)
    # cup1's top board the cage stands on, and the cabinet below it
    svg.rect(-20, 650, W + 40, 60, svg.grad(lighten(SAGE, 0.28), darken(SAGE, 0.1), "down"), INK, 3)
    F.grain(svg, P.rect_d(-20, 650, W + 40, 60), "wood", 0.4, 261)
    D.shine(svg, 0, 654, W, 654, 3, 0.45)
    sc.finish(svg, 0.6)


def door_wall(svg):
    """zoom30: the door and the cabinets, and the wall on the door's other side with its lamp."""
    sc.room_shell(svg, CAM30, ("lamp", "doorway"))
    sc.sconce(svg, 190, 235, 1.35)
    sc.finish(svg, 0.6)


def plain(draw_fn):
    def draw(svg):
        draw_fn(svg)
        sc.finish(svg, 0.55)
    return draw


BACKGROUNDS = {
    "bg1": draw_main,
    "zoom1": bench_top(271, THINGS[1][0]),
    "zoom2": shell(Camera.centred(CUP[0], CUP[1], ZOOM2_SCALE / CUP[2])),
    "zoom4": shell(CAM4, ("lamp", "door")),
    "zoom7": shell(CAM7, ("lamp", "bench")),
    "zoom8": drawer_close,
    "zoom10": bench_top(272, THINGS[6][0]),
    "zoom11": crate_top,
    "zoom12": floor_by_door,
    "zoom13": locker_top,
    "zoom14": cabinet_frame,
    "zoom16": shell(CAM16),
    "zoom17": shell(CAM17, ("lamp", "shelf", "window")),
    "zoom19": shell(Camera.centred(BOX[0], 500, 5.0)),
    "zoom23": shell(Camera.centred(BERO[0], 398, 2.0)),
    "zoom24": locker_close,
    "zoom26": plain(lambda svg: ft.draw_pep_backdrop(svg, HEP[:2])),
    "zoom27": plain(ft.draw_drr_backdrop),
    "zoom28": cage_context,
    "zoom30": door_wall,
}


# --- what each close-up holds (stage coordinates) ---------------------------------------------
def view_children():
    v = {"bg1": main_children()}
    v["zoom1"] = [items.pickup(1, 562, 400, 3.6)]
    v["zoom2"] = [child("cup", cb.cup_symbol(), 562, 350, ZOOM2_SCALE), hit("hitstobj1", 410 * ZOOM2_SCALE, 120, 562, 350)]
    cup1_at, cup2_at = CAM4.pt(CUP1[0], CUP1[1]), CAM4.pt(CUP2[0], CUP2[1])
    v["zoom4"] = [child("cup1", cb.cup1_symbol(), *cup1_at), child("cup2", cb.cup2_symbol(), *cup2_at),
                  hit("ccp", 230, 214, cup1_at[0], cup1_at[1] + cb.CAGE_Y - 100),
                  hit("ccc", 300, 190, cup2_at[0], cup2_at[1] + cb.BOARD_AT[1])]
    d1, d2 = CAM7.pt(DRAW1[0], DRAW1[1]), CAM7.pt(DRAW2[0], DRAW2[1])
    v["zoom7"] = [child("draw1", ft.draw1_symbol(), *d1), child("draw2", ft.draw2_symbol(), *d2),
                  hit("hitstobj7", 170, 100, d2[0] + ft.HANDLE_AT[0], d2[1] + ft.HANDLE_AT[1]),
                  hit("ccc1", 410, 130, d1[0], d1[1] - 6)]
    v["zoom8"] = [child("puv1", "puv1", 562, 350)]
    v["zoom10"] = [items.pickup(6, 562, 420, 2.3)]
    v["zoom11"] = [items.pickup(7, 562, 440, 2.6)]
    v["zoom12"] = [items.pickup(8, 640, 470, 2.6)]
    v["zoom13"] = [items.pickup(9, 562, 470, 2.4)]
    v["zoom14"] = [child("black", cb.black_symbol(), 562, 350)]
    v["zoom14"] += [hit("hitstobj%d" % (i + 3), 150, 170, 562 + x, 350 + cb.SOCKET_Y) for i, x in enumerate(cb.SOCKET_X)]
    dc = CAM16.pt(DRUM[0], DRUM[1])
    v["zoom16"] = [child("drum", ft.drum_symbol(), *dc), hit("hitstobj8", 120, 130, dc[0] + ft.HUB_AT[0], dc[1] + ft.HUB_AT[1])]
    t15 = CAM17.pt(THINGS[15][0], THINGS[15][1])
    v["zoom17"] = [items.pickup(15, t15[0], t15[1], THINGS[15][2] * CAM17.s)]
    v["zoom19"] = [child("box", ft.toolbox_symbol(), 562, 680), hit("hitstobj9", 130, 130, 562 + ft.NUT_AT[0], 680 + ft.NUT_AT[1])]
    v["zoom23"] = [child("bero", ft.bero_symbol(), 562, 674), hit("ccc2", 250, 100, 562 + ft.LOCKER_PLATE[0], 674 + ft.LOCKER_PLATE[1])]
    v["zoom24"] = [child("puv3", "puv3", 562, 350)]
    v["zoom26"] = [child("pep", ft.pep_symbol(), *ft.pep_at())]
    v["zoom27"] = [child("drr", ft.drr_symbol(), 562, 350), hit("hitstobj12", 120, 150, 562, 350)]
    kx, ky = cb.CAGE_KEYHOLE
    v["zoom28"] = [child("agbird", cb.agbird_symbol(), 562, 650),
                   hit("hitstobj2", 110, 110, 562 + kx * cb.AGBIRD_SCALE, 650 + ky * cb.AGBIRD_SCALE)]
    door_at = CAM30.pt(sc.DOOR_LEAF[0] + sc.DOOR_LEAF[2] / 2, sc.FLOOR_Y)
    lx, ly = ft.lock_box_centre()
    v["zoom30"] = [child("door", ft.door_symbol(), *door_at),
                   placed("cup", cb.cup_symbol(), CAM30, CUP), placed("cup1", cb.cup1_symbol(), CAM30, CUP1),
                   placed("cup2", cb.cup2_symbol(), CAM30, CUP2),
                   hit("dd", 110, 110, door_at[0] + lx, door_at[1] + ly)]
    return v


PANEL_PARKED = (-1789.4, 353.7)


def room_symbol():
    puzzles.dial_lock_symbols()
    puzzles.sequence_lock_symbol()
    states = [{"label": view, "art": picture("view_" + view, W, H, BACKGROUNDS[view])} for view in VIEWS]
    children = []
    for view, kids in view_children().items():
        for k in kids:
            children.append(dict(k, **{"in": view}))
    children += persistent_parts(panels.panel_symbols(), PANEL_PARKED, panels.storage_symbol())
    return symbol("level4", {"states": states, "children": children})

