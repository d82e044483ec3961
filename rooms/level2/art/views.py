"""Room 2's views: the tall main view "bg1" (its picture `bgg` with the small copies, the
hotspots and the half-switch arrows), the close-up backgrounds and what each close-up holds,
and the room symbol `level2` whose labelled states are the views."""
import furniture as fu
import panels
import puzzles
import scenery as sc
from furniture import hit, pickup
from kit.registry import centred, picture, symbol
from kit.svg import OUTLINE, darken, lighten

W, H = 1124, 700
BGG_X = 562.05
LOWER_Y, UPPER_Y = -15.05, 640.95   # bgg's y showing its first (lower) and its second (upper) half
ALL_VIEWS = ["bg1"] + ["zoom%d" % n for n in range(1, 26)]


def lower(x, y):
    """Stage point of the first half -> bgg's local coordinates."""
    return x - BGG_X, y - LOWER_Y


def upper(x, y):
    return x - BGG_X, y - UPPER_Y


# --- the main view's picture ----------------------------------------------------------------
HOTSPOTS = {   # hitN: stage rectangle (x1, y1, x2, y2) on its half
    1: (110, 90, 370, 262), 2: (818, 248, 962, 360), 3: (805, 362, 975, 560), 4: (448, 418, 562, 560),
    5: (566, 268, 796, 560), 6: (45, 385, 440, 560), 7: (980, 108, 1118, 560),
    8: (515, 398, 680, 500), 9: (215, 395, 440, 500), 10: (70, 140, 270, 360), 11: (300, 160, 480, 340),
    12: (512, 108, 728, 390), 13: (722, 404, 880, 500), 14: (762, 94, 1038, 386),
}


def draw_bgg(svg):
    # picture rows 0..656 are the high wall (second half), 656..1312 the floor level (first half)
    def up(y):   # stage y on the second half -> picture row
        return y - UPPER_Y + 656

    def low(y):  # stage y on the first half -> picture row
        return y - LOWER_Y + 656
    sc.wall(svg, 0, 0, W, 1312, panel_w=187, top_gap=70, bottom_gap=40)
    sc.ceiling(svg, W, up(40))
    sc.rail(svg, 0, low(-15) - 10, W, 22)
    # high wall: the long shelf with its books and plant
    sc.shelf(svg, 36, up(500), W - 72, 20, bracket_every=260)
    sc.books(svg, 232, up(500), 5, seed=2)
    sc.plant(svg, 575, up(500), 0.55)
    # floor level: dado rail, skirting, floor
    sc.rail(svg, 0, low(300), W, 16)
    sc.skirting(svg, 0, low(536), W)
    sc.floor(svg, 0, low(560), W, 1312 - low(560))
    sc.shape_painting(svg, 110, low(90), 260, 170)
    sc.stool(svg, 505, low(480), 100, 80)
    sc.tv_stand(svg, 680, low(470), 230, 90)
    sc.chest_carcase(svg, 890, low(360), 170, 200)
    sc.door_frame(svg, 990, low(120), 120, 440, 12)
    sc.door_leaf(svg, 990, low(120), 120, 440)
    sc.round_knob(svg, 1090, low(350), 7)


def item_picture_symbol(n, scale):
    art, at = fu.item_picture(n)
    return symbol("Level2ItemPicture%d" % n, {"art": art, "at": at})


def bgg_symbol():
    art = picture("bgg", W, 1312, draw_bgg)

    def at(fn, x, y):
        lx, ly = fn(x, y)
        return {"x": round(lx, 2), "y": round(ly, 2)}
    children = [
        dict(name="table1", symbol=fu.table_symbol(False), scale=0.475, **at(lower, 240, 474.5)),
        dict(name="thing7", symbol=item_picture_symbol(7, 1), scale=0.42, **at(lower, 505, 458)),
        dict(name="tv", symbol=fu.tv_symbol(), scale=0.48, **at(lower, 680, 374)),
        dict(name="des1", symbol=fu.chest_drawer_symbol(1, False), scale=0.283, **at(lower, 890, 418)),
        dict(name="des2", symbol=fu.chest_drawer_symbol(2, False), scale=0.283, **at(lower, 890, 500)),
        dict(name="sww", symbol=fu.box_far_symbol(False), scale=0.357, **at(lower, 890, 308)),
        dict(name="mirror1", symbol=fu.mirror_symbol(False), scale=0.45, **at(upper, 170, 250)),
        dict(name="lock2", symbol=fu.safe_symbol(False), scale=0.4, **at(upper, 390, 250)),
        dict(name="cab2", symbol=fu.tallcab_symbol(False), scale=0.42, **at(upper, 620, 250)),
        dict(name="cab1", symbol=fu.recess_cabinet_symbol(False), scale=0.5, **at(upper, 900, 240)),
        dict(name="lock1", symbol=fu.casket_symbol(False), scale=0.32, **at(upper, 800, 461.6)),
        dict(name="thing5", symbol=item_picture_symbol(5, 1), scale=0.36, **at(upper, 384, 484)),
        dict(name="thing6", symbol=item_picture_symbol(6, 1), scale=0.32, **at(upper, 634, 486)),
    ]
    return symbol("Level2Bgg", {"art": art, "at": [-W / 2, -656], "children": children})


def arrow_symbol(name, up):
    def draw(svg):
        svg.rect(-62, -24, 124, 48, svg.grad(lighten(sc.BRASS, 0.35), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 2.5, rx=22)
        d = -1 if up else 1
        for dy in (-7, 9):
            yy = dy * d
            svg.poly([(-24, yy + 9 * -d), (0, yy - 9 * -d), (24, yy + 9 * -d)], None, "#3a2212", 6, closed=False)
    art, at = centred("arrow_%s" % ("up" if up else "down"), 130, 54, draw)
    return symbol(name, {"art": art, "at": at, "hit": [-70, -35, 140, 70]})


def draw_strip(svg):
    sc.floor(svg, 0, 600, W, 100, darken(sc.FLOOR, 0.25))
    svg.rect(0, 641, W, 4, "#120804", None, opacity=0.5)


# --- close-up backgrounds -----------------------------------------------------------------
def bg_wall(svg):
    sc.room_backdrop(svg, W, H, H + 30)


def bg_painting(svg):
    sc.wall(svg, 0, 0, W, H, panel_w=280, top_gap=40, bottom_gap=40)
    sc.shape_painting(svg, 162, 110, 800, 470)


def bg_drawer_front(svg, base):
    svg.rect(0, 0, W, H, "#1a0d05", None)
    svg.rect(0, 0, W, 70, svg.grad(lighten(sc.WOOD_LIGHT, 0.2), sc.WOOD, "down"), OUTLINE, 2)
    sc.wood_board(svg, 40, 96, W - 80, 580, base, rx=10, sw=3)
    svg.rect(70, 126, W - 140, 520, None, darken(base, 0.35), 2, rx=8)


def bg_shelf(svg, extra=None):
    sc.high_wall_backdrop(svg, W, H)
    sc.shelf(svg, 0, 520, W, 34, bracket_every=None)
    svg.rect(0, 554, W, H - 554, svg.grad(darken(sc.WALL, 0.05), darken(sc.WALL, 0.3), "down"), None)
    if extra:
        extra(svg)


def bg_books(svg):
    def tall_books(s):
        s.begin("translate(170,520) scale(1.7) translate(-170,-520)")
        sc.books(s, 170, 520, 8, seed=2)
        s.end()
    bg_shelf(svg, tall_books)


def bg_plant(svg):
    bg_shelf(svg, lambda s: sc.plant(s, 380, 520, 1.6))


def bg_stool(svg):
    sc.room_backdrop(svg, W, H, 560, panel_w=280)
    sc.stool(svg, 562, 440, 300, 300)


def bg_box_far(svg):
    sc.room_backdrop(svg, W, H, H + 30, panel_w=280)
    sc.box_on_chest_top(svg, 150, 530, W - 300)
    svg.rect(170, 566, W - 340, H - 566, svg.shade(sc.WOOD, 0.15), OUTLINE, 2)
    svg.rect(200, 596, W - 400, 120, "#24130a", OUTLINE, 1.5)


def bg_box_near(svg):
    sc.room_backdrop(svg, W, H, H + 30, panel_w=280)
    svg.rect(0, 625, W, 80, svg.grad(lighten(sc.WOOD_LIGHT, 0.25), darken(sc.WOOD, 0.05), "down"), OUTLINE, 2)


def bg_floor(svg, floor_y):
    sc.room_backdrop(svg, W, H, floor_y, panel_w=280)


def bg_high(svg):
    sc.high_wall_backdrop(svg, W, H, panel_w=280)


def bg_tv(svg):
    sc.room_backdrop(svg, W, H, 660, panel_w=280)
    sc.tv_stand(svg, 562, 500, 560, 180)


def bg_chest(svg):
    sc.room_backdrop(svg, W, H, 660, panel_w=280)
    sc.chest_carcase(svg, 562, CHEST_TOP, 600, 600)


CHEST_TOP = 60   # zoom19: the chest's top; its drawers' centres follow from it
DES1_Y = CHEST_TOP + 600 * 0.29
DES2_Y = CHEST_TOP + 600 * 0.70


def bg_door(svg):
    sc.room_backdrop(svg, W, H, H + 30, panel_w=280)
    sc.door_frame(svg, 352, 40, 420, 700, 30)


def bg_corner(svg):
    sc.room_backdrop(svg, W, H, 600, panel_w=220)
    sc.tv_stand(svg, 230, 410, 290, 100)
    sc.chest_carcase(svg, 570, 320, 260, 280)
    sc.door_frame(svg, 790, 155, 220, 450, 20)


def bg_recess_board(svg):
    sc.wood_board(svg, 0, 0, W, H, sc.WOOD_LIGHT, rx=0)
    svg.rect(40, 190, W - 80, 320, svg.grad(lighten(sc.WOOD_LIGHT, 0.1), darken(sc.WOOD_LIGHT, 0.1)), OUTLINE, 3, rx=16)
    for name, x in zip(fu.RECESSES, RECESS_BIG_X):
        fu.draw_recess(svg, name, x, RECESS_BIG_Y, 150)


RECESS_BIG_X = [162, 362, 562, 762, 962]
RECESS_BIG_Y = 350

BACKGROUNDS = {
    "bg1": ("strip", draw_strip),
    "zoom1": ("zoom1", bg_painting),
    "zoom2": ("wall", bg_wall), "zoom4": ("wall", bg_wall), "zoom10": ("wall", bg_wall),
    "zoom3": ("zoom3", lambda s: bg_drawer_front(s, sc.WOOD_LIGHT)),
    "zoom11": ("zoom3", lambda s: bg_drawer_front(s, sc.WOOD_LIGHT)),
    "zoom5": ("zoom5", lambda s: bg_drawer_front(s, sc.WOOD)),
    "zoom20": ("zoom5", lambda s: bg_drawer_front(s, sc.WOOD)),
    "zoom6": ("zoom6", bg_shelf),
    "zoom7": ("zoom7", bg_books),
    "zoom8": ("zoom8", bg_plant),
    "zoom9": ("zoom9", bg_stool),
    "zoom12": ("zoom12", bg_box_far),
    "zoom13": ("zoom13", bg_box_near),
    "zoom14": ("zoom14", lambda s: bg_floor(s, 640)),
    "zoom15": ("zoom15", bg_high),
    "zoom16": ("zoom16", bg_high),
    "zoom17": ("zoom17", bg_high),
    "zoom18": ("zoom18", bg_tv),
    "zoom19": ("zoom19", bg_chest),
    "zoom21": ("zoom21", bg_high),
    "zoom22": ("zoom22", bg_door),
    "zoom23": ("zoom23", bg_corner),
    "zoom24": ("zoom24", lambda s: bg_floor(s, 520)),
    "zoom25": ("zoom25", bg_recess_board),
}


# --- what each view holds (stage coordinates) -----------------------------------------------
def view_children():
    v = {}
    tv = fu.tv_symbol()
    v["bg1"] = [{"name": "bgg", "symbol": bgg_symbol(), "x": BGG_X, "y": LOWER_Y}]
    for n, (x1, y1, x2, y2) in HOTSPOTS.items():
        v["bg1"].append(hit("hit%d" % n, x2 - x1, y2 - y1, (x1 + x2) / 2, (y1 + y2) / 2))
    v["bg1"] += [{"name": "room1", "symbol": arrow_symbol("Level2ArrowUp", True), "x": 562, "y": 671},
                 {"name": "room2", "symbol": arrow_symbol("Level2ArrowDown", False), "x": 562, "y": 671, "visible": False}]
    for view, lock in (("zoom3", "shw1"), ("zoom5", "shw2"), ("zoom11", "shw3"), ("zoom20", "shw5")):
        v[view] = [{"name": "puz", "symbol": lock, "x": 562, "y": 350}]
    v["zoom6"] = [{"name": "lock1", "symbol": fu.casket_symbol(True), "x": 562, "y": 400},
                  hit("hitstobj1", 100, 110, 562, 374)]
    v["zoom7"] = [pickup(5, 720, 470, 1.1)]
    v["zoom8"] = [pickup(6, 660, 476, 1.1)]
    v["zoom9"] = [pickup(7, 562, 396, 1.35)]
    v["zoom12"] = [{"name": "sww", "symbol": fu.box_far_symbol(True), "x": 562, "y": 383},
                   hit("ccc6", 420, 300, 562, 400)]
    v["zoom13"] = [{"name": "sww", "symbol": fu.box_near_symbol(puzzles.tile_puzzle_symbol()), "x": 562, "y": 360},
                   hit("hitstobj2", 130, 130, 562, 390)]
    v["zoom14"] = [{"name": "tat", "symbol": fu.table_near_symbol(), "x": 562, "y": 330},
                   hit("hitstobj3", 130, 110, 562, 350)]
    v["zoom15"] = [{"name": "man1", "symbol": fu.recess_cabinet_symbol(True), "x": 562, "y": 350},
                   hit("ccc10", 440, 110, 562, 260)]
    v["zoom16"] = [{"name": "mirror", "symbol": fu.mirror_symbol(True), "x": 562, "y": 330},
                   hit("hitstobj9", 100, 100, 562, 508)]
    v["zoom17"] = [{"name": "lock2k", "symbol": fu.safe_symbol(True), "x": 562, "y": 340},
                   hit("hitstobj10", 120, 120, 562, 340)]
    v["zoom18"] = [{"name": "tv", "symbol": tv, "x": 562, "y": 300},
                   hit("hitstobj11", 240, 80, 502, 422)]
    v["zoom19"] = [{"name": "des1", "symbol": fu.chest_drawer_symbol(1, True), "x": 562, "y": DES1_Y, "scale": 0.92},
                   {"name": "des2", "symbol": fu.chest_drawer_symbol(2, True), "x": 562, "y": DES2_Y, "scale": 0.92},
                   hit("ccc7", 480, 190, 562, DES1_Y), hit("ccc8", 480, 190, 562, DES2_Y)]
    v["zoom21"] = [{"name": "dep", "symbol": fu.tallcab_symbol(True), "x": 562, "y": 360},
                   hit("hitstobj12", 100, 130, 562 + fu.LOK_X, 360)]
    v["zoom22"] = [{"name": "door", "symbol": fu.door_near_symbol(), "x": 562, "y": 370},
                   hit("hitstobj13", 110, 130, 562 + 135, 400)]
    v["zoom23"] = [{"name": "tv", "symbol": tv, "x": 230, "y": 302, "scale": 0.54},
                   {"name": "sww", "symbol": fu.box_far_symbol(False), "x": 570, "y": 250.3, "scale": 0.476},
                   {"name": "des1", "symbol": fu.chest_drawer_symbol(1, False), "x": 570, "y": 401.2, "scale": 0.433},
                   {"name": "des2", "symbol": fu.chest_drawer_symbol(2, False), "x": 570, "y": 516, "scale": 0.433},
                   {"name": "dr", "symbol": fu.exit_door_symbol(), "x": 900, "y": 380},
                   hit("ccc9", 220, 450, 900, 380)]
    v["zoom24"] = [{"name": "table", "symbol": fu.table_symbol(True), "x": 562, "y": 340},
                   hit("ccc", 232, 140, 312, 285), hit("ccc1", 232, 140, 562, 285), hit("ccc2", 232, 140, 812, 285)]
    v["zoom25"] = []
    for i, x in enumerate(RECESS_BIG_X):
        v["zoom25"].append({"name": "s%d" % (i + 1), "symbol": fu.mark_symbol(fu.RECESSES[i]), "x": x, "y": RECESS_BIG_Y,
                            "scale": 150 / float(fu.TOKEN_ART), "alpha": 0.0})
    for i, x in enumerate(RECESS_BIG_X):
        v["zoom25"].append(hit("hitstobj%d" % (i + 4), 170, 170, x, RECESS_BIG_Y))
    return v


PANEL_PARKED = (-1789.4, 353.7)


def room_symbol():
    puzzles.dial_lock_symbols()
    states = []
    for view in ALL_VIEWS:
        name, draw = BACKGROUNDS[view]
        states.append({"label": view, "art": picture("view_" + name, W, H, draw)})
    children = []
    for view, kids in view_children().items():
        for k in kids:
            children.append(dict(k, **{"in": view}))
    children.append({"name": "back_btn", "symbol": "EngineBackButton", "x": 70, "y": 640, "in": ["zoom1", "zoom25"]})
    children.append({"name": "panel_stop_mc", "symbol": "EnginePanelBlocker", "x": 0, "y": 0, "visible": False})
    for n, sym in panels.panel_symbols().items():
        children.append({"name": "panel%d" % n, "symbol": sym, "x": PANEL_PARKED[0], "y": PANEL_PARKED[1], "visible": False})
    children.append({"name": "storagedevice", "symbol": panels.storage_symbol(), "x": 0, "y": 0})
    children += [
        {"name": "prev_inv", "symbol": "EnginePrevArrow", "x": 1162, "y": 118},
        {"name": "next_inv", "symbol": "EngineNextArrow", "x": 1162, "y": 655},
        {"name": "phit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 118},
        {"name": "nhit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 655},
    ]
    # Room 2's stop_mc lies over everything of the room, the bar included: nothing of the
    # room takes a tap while an element animates or after the exit.
    children.append({"name": "stop_mc", "symbol": "EngineStopBlocker", "x": 0, "y": 0, "scaleX": 1200 / 1124.0, "visible": False})
    return symbol("level2", {"states": states, "children": children})
