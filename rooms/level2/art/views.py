"""Room 2's views: the tall main view "bg1" (its picture `bgg` with the small copies, the
hotspots and the half-switch arrows), the close-ups (each a camera on the room, its
picture and what it holds) and the room symbol `level2` whose labelled states are the views."""
import camera as cam
import floor_furniture as ff
import layout as lay
import panels
import parts
import puzzles
import scenery as sc
import wall_furniture as wf
from camera import Camera
from kit import depth as D
from kit import look as L
from kit.registry import centred, picture, symbol
from kit.svg import darken, lighten
from parts import hit, pickup

W, H = cam.VIEW_W, cam.VIEW_H
BGG_X = 562.05
ALL_VIEWS = ["bg1"] + ["zoom%d" % n for n in range(1, 26)]


def copy_at(name):
    return lay.COPIES[name]


def room_point(name, dx=0, dy=0):
    """A point given in an element's own units, from its copy's place in the room."""
    x, y, s = lay.COPIES[name]
    return x + dx * s, y + dy * s


# --- the cameras of the close-ups ------------------------------------------------------------
def _drawer_plate(name, which_copy, dx, dy, front_h, plate_w):
    """A camera on a locked drawer's dial plate, so that the lock's big plate covers it."""
    x, y, s = lay.COPIES[which_copy]
    px, py = x + dx * s, y + (dy + front_h * parts.PLATE_Y) * s
    return Camera(puzzles.PLATE_W / (plate_w * s), (px, py), (562, 350))


TD_W, TD_H = lay.TABLE_DRAWER
CD_W, CD_H = lay.CHEST_DRAWER
CAMERAS = {
    "zoom1": Camera(3.0, (lay.PAINTING[0] + lay.PAINTING[2] / 2, lay.PAINTING[1] + lay.PAINTING[3] / 2), (562, 345)),
    "zoom3": _drawer_plate("zoom3", "table1", lay.TABLE_DRAWERS["tab1"], lay.TABLE_DRAWER_Y, TD_H, TD_W * 0.62),
    "zoom11": _drawer_plate("zoom11", "table1", lay.TABLE_DRAWERS["tab3"], lay.TABLE_DRAWER_Y, TD_H, TD_W * 0.62),
    "zoom5": _drawer_plate("zoom5", "des1", 0, 0, CD_H, CD_W * 0.62),
    "zoom20": _drawer_plate("zoom20", "des2", 0, 0, CD_H, CD_W * 0.62),
    "zoom6": Camera(3.7, copy_at("lock1")[:2], (562, 440)),
    "zoom7": Camera(3.6, copy_at("thing5")[:2], (800, 470)),
    "zoom8": Camera(4.2, copy_at("thing6")[:2], (720, 470)),
    "zoom9": Camera(4.2, copy_at("thing7")[:2], (562, 240)),
    "zoom12": Camera(3.57, copy_at("sww")[:2], (562, 450)),
    "zoom13": Camera(1 / copy_at("sww")[2], copy_at("sww")[:2], (562, 360)),
    "zoom14": Camera(ff.NEAR_SCALE / lay.TABLE[2], room_point("table1", 0, lay.TABLE_DRAWER_Y), (562, 300)),
    "zoom15": Camera(1 / copy_at("cab1")[2], copy_at("cab1")[:2], (562, 350)),
    "zoom16": Camera(3.3, copy_at("mirror1")[:2], (562, 330)),
    "zoom17": Camera(3.2, copy_at("lock2")[:2], (562, 340)),
    "zoom18": Camera(2.6, copy_at("tv")[:2], (562, 300)),
    "zoom19": Camera(3.43, (lay.CHEST[0], lay.CHEST[1]), (562, 12)),
    "zoom21": Camera(1 / copy_at("cab2")[2], copy_at("cab2")[:2], (562, 360)),
    "zoom22": Camera(ff.DOOR_NEAR_SCALE, (lay.DOOR[0] + lay.DOOR[2] - 20, lay.low(350)), (430, 330)),
    "zoom23": Camera(1.5, (lay.DOOR[0] + lay.DOOR[2] / 2, lay.low(340)), (800, 360)),
    "zoom24": Camera(2.3, copy_at("table1")[:2], (562, 340)),
    "zoom25": Camera(1044 / (450 * copy_at("cab1")[2]), room_point("cab1", 0, wf.RECESS_Y), (562, 350)),
}
SCENES = {   # the fixed pieces each close-up shows
    "zoom1": ["painting"], "zoom6": ["shelf"], "zoom7": ["shelf", "books"], "zoom8": ["shelf", "plant"],
    "zoom9": ["stool"], "zoom12": ["chest"], "zoom13": ["chest"], "zoom15": [], "zoom16": [], "zoom17": [],
    "zoom18": ["tv_stand"], "zoom19": ["chest"], "zoom21": [], "zoom22": ["chest", "door"],
    "zoom23": ["tv_stand", "chest", "door", "stool"], "zoom24": ["table", "stool"],
}


def place(view, name, dx=0, dy=0, scale=None):
    """Where the element the main view shows as copy `name` (or a point dx, dy in its own
    units) goes in a close-up; scale: the element's own scale there, if not its copy's."""
    x, y, s = lay.COPIES[name]
    p = CAMERAS[view].place(x + dx * s, y + dy * s, s)
    if scale is not None:
        p["scale"] = scale
    return p


def at_view(view, name, dx=0, dy=0):
    p = place(view, name, dx, dy)
    return p["x"], p["y"]


# --- the main view's picture ------------------------------------------------------------------
MAIN_VIEW_PIECES = [p for name, p in lay.PIECES.items() if name != "painting"]   # it shows the painting from afar


def draw_bgg(svg):
    cam.draw(svg, Camera(1, (0, 0), (0, 0), (W, 1312)), MAIN_VIEW_PIECES)


def bgg_symbol():
    art = picture("bgg", W, 1312, draw_bgg)
    kinds = {"table1": ff.table_symbol(False), "thing7": parts.art_symbol("Level2ItemPicture7", item_lying(7)),
             "tv": ff.tv_symbol(), "des1": ff.chest_drawer_symbol(1, False), "des2": ff.chest_drawer_symbol(2, False),
             "sww": ff.box_symbol(False), "mirror1": wf.mirror_symbol(False), "lock2": wf.safe_symbol(False),
             "cab2": wf.tallcab_symbol(False), "cab1": wf.recess_cabinet_symbol(False), "lock1": wf.casket_symbol(False),
             "thing5": parts.art_symbol("Level2ItemPicture5", item_lying(5)),
             "thing6": parts.art_symbol("Level2ItemPicture6", item_lying(6))}
    order = ["table1", "thing7", "tv", "des1", "des2", "sww", "mirror1", "lock2", "cab2", "cab1", "lock1", "thing5", "thing6"]
    children = []
    for name in order:
        x, y, s = lay.COPIES[name]
        children.append({"name": name, "symbol": kinds[name], "x": round(x - W / 2, 2), "y": round(y - 656, 2),
                         "scale": s})
    return symbol("Level2Bgg", {"art": art, "at": [-W / 2, -656], "children": children})


def item_lying(n):
    """An item as it lies in the main view (the pick-up's picture, with its shadow)."""
    parts.pickup_symbol(n)
    return "level2/thing%d" % n, [-65, -62]


def arrow_symbol(name, up):
    def draw(svg):
        L.drop_shadow(svg, L.rect_d(-62, -24, 124, 48, 22), 2, 4, 3, 0.5)
        svg.rect(-62, -24, 124, 48, svg.grad(lighten(sc.BRASS, 0.4), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.65), 2.5, rx=22)
        L.sheen(svg, L.rect_d(-56, -21, 112, 18, 12), 0.45, "down")
        d = -1 if up else 1
        for dy in (-7, 9):
            yy = dy * d
            svg.poly([(-24, yy + 9 * -d), (0, yy - 9 * -d), (24, yy + 9 * -d)], None, "#3a2212", 6, closed=False)
    art, at = centred("arrow_%s" % ("up" if up else "down"), 134, 60, draw)
    return symbol(name, {"art": art, "at": at, "hit": [-70, -45, 140, 90]})


# --- the close-ups' pictures ------------------------------------------------------------------
def scene_background(view):
    def draw(svg):
        cam.draw(svg, CAMERAS[view], [lay.PIECES[p] for p in SCENES[view]])
    return draw


def bg_strip(svg):
    """The floor below the main view's picture (only its bottom strip is ever seen)."""
    cam.draw(svg, Camera(1, (0, lay.low(641)), (0, 641)), [], rows=(636, 700))


def bg_wall(svg):
    cam.draw(svg, Camera(2.5, (562, lay.up(300)), (562, 350)), [])


def bg_drawer_lock(view, front_of, dx, dy, w, h, plate_w):
    """A locked drawer close up: the table's or the chest's body around it, its front (the
    lock's plate over its own small one)."""
    c = CAMERAS[view]
    x, y, s = lay.COPIES[front_of]
    piece = "table" if front_of == "table1" else "chest"

    def draw(svg):
        cam.draw(svg, c, [lay.PIECES[piece]])
        fx, fy = c.to_view(x + dx * s, y + dy * s)
        k = s * c.zoom
        svg.begin("translate(%.2f,%.2f) scale(%.4f)" % (fx, fy, k))
        with L.detail(k ** 0.5):
            parts.drawer_front(svg, w, h, None, sw=2.4 / k)
        svg.end()
    return draw


def bg_table_near(svg):
    c = CAMERAS["zoom14"]
    cam.draw(svg, c, [lay.PIECES["table"]])


def bg_recess_board(svg):
    c = CAMERAS["zoom25"]
    k = copy_at("cab1")[2] * c.zoom
    cx, cy = at_view("zoom25", "cab1")
    svg.begin("translate(%.2f,%.2f) scale(%.4f)" % (cx, cy, k))
    dw, dh = wf.REC_DOOR
    dtop = -wf.REC_H / 2 + 20
    face = L.rect_d(-dw / 2, dtop, dw, dh)
    with L.detail(k ** 0.5):
        sc.wood_face(svg, face, sc.WOOD_LIGHT, "diag", vertical=True, sw=2.5 / k)
    svg.end()
    bx, by = at_view("zoom25", "cab1", 0, wf.RECESS_Y)
    bw, bh = 450 * k, 104 * k
    wf.draw_recess_board(svg, bx - bw / 2, by - bh / 2, bw, bh, RECESS_BIG_X, by, wf.RECESS_SIZE * k)


RECESS_BIG_X = [round(at_view("zoom25", "cab1", x, wf.RECESS_Y)[0], 2) for x in wf.RECESS_X]
RECESS_BIG_Y = round(at_view("zoom25", "cab1", 0, wf.RECESS_Y)[1], 2)
RECESS_BIG = wf.RECESS_SIZE * copy_at("cab1")[2] * CAMERAS["zoom25"].zoom

BACKGROUNDS = {
    "bg1": ("strip", bg_strip),
    "zoom2": ("wall", bg_wall), "zoom4": ("wall", bg_wall), "zoom10": ("wall", bg_wall),
    "zoom3": ("zoom3", bg_drawer_lock("zoom3", "table1", lay.TABLE_DRAWERS["tab1"], lay.TABLE_DRAWER_Y, TD_W, TD_H, 0)),
    "zoom11": ("zoom11", bg_drawer_lock("zoom11", "table1", lay.TABLE_DRAWERS["tab3"], lay.TABLE_DRAWER_Y, TD_W, TD_H, 0)),
    "zoom5": ("zoom5", bg_drawer_lock("zoom5", "des1", 0, 0, CD_W, CD_H, 0)),
    "zoom20": ("zoom20", bg_drawer_lock("zoom20", "des2", 0, 0, CD_W, CD_H, 0)),
    "zoom14": ("zoom14", bg_table_near),
    "zoom25": ("zoom25", bg_recess_board),
}
for _view in SCENES:
    BACKGROUNDS[_view] = (_view, scene_background(_view))


def vignette_symbol():
    def draw(svg):
        D.vignette(svg, W, H, 0.5)
    return symbol("Level2Vignette", {"art": picture("vignette", W, H, draw)})


# --- what each view holds (stage coordinates) -------------------------------------------------
def view_children():
    v = {}
    tv = ff.tv_symbol()
    v["bg1"] = [{"name": "bgg", "symbol": bgg_symbol(), "x": BGG_X, "y": lay.LOWER_Y}]
    for n, (x1, y1, x2, y2) in lay.HOTSPOTS.items():
        v["bg1"].append(hit("hit%d" % n, x2 - x1, y2 - y1, (x1 + x2) / 2, (y1 + y2) / 2))
    v["bg1"] += [{"name": "room1", "symbol": arrow_symbol("Level2ArrowUp", True), "x": 562, "y": 671},
                 {"name": "room2", "symbol": arrow_symbol("Level2ArrowDown", False), "x": 562, "y": 671, "visible": False}]
    for view, lock in (("zoom3", "shw1"), ("zoom5", "shw2"), ("zoom11", "shw3"), ("zoom20", "shw5")):
        v[view] = [{"name": "puz", "symbol": lock, "x": 562, "y": 350}]
    v["zoom6"] = [dict({"name": "lock1", "symbol": wf.casket_symbol(True)}, **place("zoom6", "lock1")),
                  hit("hitstobj1", 110, 120, *at_view("zoom6", "lock1", *wf.CASKET_KEYHOLE))]
    v["zoom7"] = [pickup(5, **place("zoom7", "thing5"))]
    v["zoom8"] = [pickup(6, **place("zoom8", "thing6"))]
    v["zoom9"] = [pickup(7, **place("zoom9", "thing7"))]
    box = place("zoom12", "sww")
    v["zoom12"] = [dict({"name": "sww", "symbol": ff.box_symbol(True)}, **box),
                   hit("ccc6", 540, 420, box["x"], box["y"] - 40)]
    v["zoom13"] = [dict({"name": "sww", "symbol": ff.box_near_symbol()}, **place("zoom13", "sww")),
                   hit("hitstobj2", 130, 130, *at_view("zoom13", "sww", *ff.BOX_SOCKET))]
    near, knob_y = ff.table_near_symbol()
    v["zoom14"] = [{"name": "tat", "symbol": near, "x": 562, "y": 300},
                   hit("hitstobj3", 150, 130, 562, 300 + knob_y)]
    v["zoom15"] = [dict({"name": "man1", "symbol": wf.recess_cabinet_symbol(True)}, **place("zoom15", "cab1")),
                   hit("ccc10", 480, 130, *at_view("zoom15", "cab1", 0, wf.RECESS_Y))]
    v["zoom16"] = [dict({"name": "mirror", "symbol": wf.mirror_symbol(True)}, **place("zoom16", "mirror1")),
                   hit("hitstobj9", 110, 110, *at_view("zoom16", "mirror1", *wf.MIRROR_BOLT))]
    v["zoom17"] = [dict({"name": "lock2k", "symbol": wf.safe_symbol(True)}, **place("zoom17", "lock2")),
                   hit("hitstobj10", 130, 130, *at_view("zoom17", "lock2"))]
    v["zoom18"] = [dict({"name": "tv", "symbol": tv}, **place("zoom18", "tv")),
                   hit("hitstobj11", 280, 100, *at_view("zoom18", "tv", *ff.TV_SLOT))]
    d1, d2 = place("zoom19", "des1"), place("zoom19", "des2")
    v["zoom19"] = [dict({"name": "des1", "symbol": ff.chest_drawer_symbol(1, True)}, **d1),
                   dict({"name": "des2", "symbol": ff.chest_drawer_symbol(2, True)}, **d2),
                   hit("ccc7", int(CD_W * d1["scale"]), int(CD_H * d1["scale"]), d1["x"], d1["y"]),
                   hit("ccc8", int(CD_W * d2["scale"]), int(CD_H * d2["scale"]), d2["x"], d2["y"])]
    v["zoom21"] = [dict({"name": "dep", "symbol": wf.tallcab_symbol(True)}, **place("zoom21", "cab2")),
                   hit("hitstobj12", 110, 140, *at_view("zoom21", "cab2", *wf.LOK))]
    door_centre = (lay.DOOR[0] + lay.DOOR[2] / 2, lay.DOOR[1] + lay.DOOR[3] / 2)
    dx, dy = CAMERAS["zoom22"].to_view(*door_centre)
    kx, ky = dx + ff.DOOR_KEYHOLE[0] * ff.DOOR_NEAR_SCALE, dy + ff.DOOR_KEYHOLE[1] * ff.DOOR_NEAR_SCALE
    v["zoom22"] = [{"name": "door", "symbol": ff.door_near_symbol(), "x": round(dx, 2), "y": round(dy, 2)},
                   hit("hitstobj13", 110, 130, kx, ky)]
    c23 = CAMERAS["zoom23"]
    ex, ey = c23.to_view(*door_centre)
    v["zoom23"] = [dict({"name": "tv", "symbol": tv}, **place("zoom23", "tv")),
                   dict({"name": "sww", "symbol": ff.box_symbol(False)}, **place("zoom23", "sww")),
                   dict({"name": "des1", "symbol": ff.chest_drawer_symbol(1, False)}, **place("zoom23", "des1")),
                   dict({"name": "des2", "symbol": ff.chest_drawer_symbol(2, False)}, **place("zoom23", "des2")),
                   {"name": "dr", "symbol": ff.exit_door_symbol(), "x": round(ex, 2), "y": round(ey, 2), "scale": c23.zoom},
                   hit("ccc9", int(lay.DOOR[2] * c23.zoom + 20), int(lay.DOOR[3] * c23.zoom), ex, ey)]
    table = place("zoom24", "table1")
    links = []
    for link, drawer in (("ccc", "tab1"), ("ccc1", "tab2"), ("ccc2", "tab3")):
        x, y = at_view("zoom24", "table1", lay.TABLE_DRAWERS[drawer], lay.TABLE_DRAWER_Y)
        links.append(hit(link, int(TD_W * table["scale"]), int(TD_H * table["scale"]), x, y))
    v["zoom24"] = [dict({"name": "table", "symbol": ff.table_symbol(True)}, **table)] + links
    v["zoom25"] = []
    for i, x in enumerate(RECESS_BIG_X):
        v["zoom25"].append({"name": "s%d" % (i + 1), "symbol": wf.mark_symbol(wf.RECESSES[i]), "x": x, "y": RECESS_BIG_Y,
                            "scale": round(RECESS_BIG / float(wf.TOKEN_ART), 4), "alpha": 0.0})
    for i, x in enumerate(RECESS_BIG_X):
        v["zoom25"].append(hit("hitstobj%d" % (i + 4), 180, 180, x, RECESS_BIG_Y))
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
    # a gentle darkening of the room area's edges, over every view
    children.append({"name": "vignette", "symbol": vignette_symbol(), "x": 0, "y": 0})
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
