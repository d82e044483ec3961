"""Room 1's views: the main view "bg1" with its hotspots, the small copies of the room's
elements and the car's drive; the close-ups with what each holds (layout.py maps them); the
exit view "Page14"; and the room symbol `level1` whose labelled states are the views."""
from kit import depth
from kit.registry import picture, symbol
from kit.svg import darken, lighten

import common as C
import elements as E
import furniture as F
import items
import layout as L
import palette as P
import panels

W, H = L.W, L.H
VIEWS = ["bg1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7", "Page11", "Page12", "Page13", "Page14", "Page15"]

HOTSPOTS = {   # hitN: main-view rectangle x1, y1, x2, y2 (hit9 lies over hit4: the cuckoo on the clock)
    1: (38, 126, 176, 490), 2: (214, 248, 410, 336), 3: (40, 528, 244, 672), 4: (898, 34, 1022, 252), 5: (440, 140, 660, 490),
    6: (212, 338, 412, 490), 7: (684, 288, 826, 490), 8: (990, 262, 1112, 392), 9: (912, 46, 992, 132),
}


def model_place(view, at, model_xy=(0, 0), model_scale=1.0):
    """Where a model point of furniture placed at `at` (x, y, s) lands in `view`, and its scale."""
    x, y, s = at
    mx, my = model_xy
    return view.place(x + mx * s, y + my * s, s * model_scale)


def put(name, sym, view, at, model_xy=(0, 0), model_scale=1.0, **extra):
    x, y, s = model_place(view, at, model_xy, model_scale)
    d = C.child(name, sym, x, y, **extra)
    if abs(s - 1.0) > 1e-4:
        d["scale"] = s
    return d


SYMS = {}


def build_symbols():
    SYMS["jug"] = E.jug_symbol()
    SYMS["drawer"] = E.drawer_symbol(False)
    SYMS["drawer_copy"] = E.drawer_symbol(True)
    SYMS["teddy"] = E.teddy_symbol()
    SYMS.update(E.clock_symbols())
    SYMS["cupboard"] = E.cupboard_symbol()
    SYMS["cupboard_copy"] = E.cupboard_copy_symbol()
    SYMS["mainclip"] = E.mainclip_symbol()
    SYMS["book"] = E.book_symbol()
    SYMS["tank"] = E.tank_symbol()
    SYMS["tank_copy"] = E.tank_copy_symbol()
    SYMS["lock"] = E.lock_symbol(False)
    SYMS["lock_copy"] = E.lock_symbol(True)
    SYMS["car"], SYMS["car_done"] = E.car_symbol(L.CAR_HOME, L.CAR_LEFT, L.CAR_UNDER_BED)
    SYMS["console_empty"], SYMS["console_docked"] = E.console_symbols()
    SYMS["stick"] = C.picture_symbol("Level1StickLying", E.lying(1, 110, E.stick_lying, "stick_lying"))
    SYMS["pendulum"] = C.picture_symbol("Level1PendulumLying", E.lying(5, 110, E.pendulum_lying, "pendulum_lying"))
    SYMS["remote"] = C.picture_symbol("Level1RemoteLying", E.lying(4, 110, E.remote_lying, "remote_lying"))


# --- the main view ------------------------------------------------------------------------------------
def cupboard_copy(view):
    return put("fcubboard_mc", SYMS["cupboard_copy"], view, L.CUPBOARD)


def drawer_copy(view):
    return put("firstdraw_mc", SYMS["drawer_copy"], view, L.DRESSER)


def tank_copy(view):
    return put("firsttank_mc", SYMS["tank_copy"], view, L.TANK)


def drawer_link(view):
    """The drawer's front seen from the dresser's top: a tap on it shows the drawer's close-up,
    where it opens (the knob does something wherever it shows)."""
    x, y, w, h = F.DR_DRAWER
    x1, y1, s = model_place(view, L.DRESSER, (x, y))
    x2, y2, _ = model_place(view, L.DRESSER, (x + w, y + h))
    y2 = min(y2, H)
    return C.hit("drawerLink", int(x2 - x1), int(y2 - y1), (x1 + x2) / 2.0, (y1 + y2) / 2.0)


def bg1_children():
    v = L.MAIN
    jx, jy = L.JUG
    kids = [
        drawer_copy(v),
        C.child("jug_mc", SYMS["jug"], jx, jy, scale=L.DRESSER[2]),
        C.child("firststick_mc", SYMS["stick"], L.STICK[0], L.STICK[1], scale=L.STICK[2]),
        cupboard_copy(v),
        tank_copy(v),
        C.child("fremote_mc", SYMS["remote"], L.REMOTE_BEHIND_TEDDY[0], L.REMOTE_BEHIND_TEDDY[1], scale=L.REMOTE_BEHIND_TEDDY[2]),
        C.child("firsttoy_mc", SYMS["teddy"], L.TEDDY[0], L.TEDDY[1], scale=L.BED[2]),
        C.child("firstskip_mc", SYMS["pendulum"], L.PENDULUM[0], L.PENDULUM[1], scale=L.PENDULUM[2]),
        put("clock1", SYMS["clock1"], v, L.CLOCK),
        put("clock2", SYMS["clock2"], v, L.CLOCK),
        put("clockhit1", SYMS["clockhit1"], v, L.CLOCK, SYMS["bird_at"]),
        put("clockbatt", SYMS["clockbatt"], v, L.CLOCK, SYMS["battery_at"]),
        C.child("firstkey_mc", SYMS["lock_copy"], L.LOCK[0], L.LOCK[1]),
        C.hit("carPla", 170, 90, L.PAD[0], L.PAD[1] - 8),
        C.child("remote", SYMS["console_empty"], L.CONSOLE[0], L.CONSOLE[1]),
        C.child("firstremote_mc", SYMS["console_docked"], L.CONSOLE[0], L.CONSOLE[1]),
        dict(SYMS["car_done"], x=L.CAR_HOME[0], y=L.CAR_HOME[1]),
        C.child("tak9", SYMS["car"], L.CAR_HOME[0], L.CAR_HOME[1]),
    ]
    for n, rect in HOTSPOTS.items():
        kids.append(C.hit_rect("hit%d" % n, *rect))
    return kids


# --- the close-ups ------------------------------------------------------------------------------------
def view_children():
    V = L.CLOSE_UPS
    v = {"bg1": bg1_children()}

    p2 = V["Page2"]
    jx, jy = L.JUG
    x, y, s = p2.place(jx, jy, L.DRESSER[2])
    v["Page2"] = [
        # the battery's end peeps out beside the jug's foot, under its handle
        E.pickup(7, x + 80, y - 30, 150, draw=E.battery_lying, name="battery_lying", hit=[-60, -50, 120, 100]),
        C.child("jug_mc", SYMS["jug"], x, y, scale=s),
        put("tak1", E.pickup_symbol(1, 110, draw=E.stick_lying, name="stick_lying", hit=[-55, -16, 110, 32]), p2, (L.STICK[0], L.STICK[1], 1),
            model_scale=L.STICK[2]),
        cupboard_copy(p2),
        drawer_copy(p2),
        drawer_link(p2),
    ]

    p3 = V["Page3"]
    v["Page3"] = [put("draw_mc", SYMS["drawer"], p3, L.DRESSER), cupboard_copy(p3)]

    p4 = V["Page4"]
    rx, ry, rs = L.REMOTE_BEHIND_TEDDY
    v["Page4"] = [
        put("tak4", E.pickup_symbol(4, 110, draw=E.remote_lying, name="remote_lying"), p4, (rx, ry, 1), model_scale=rs),
        put("toy_mc", SYMS["teddy"], p4, (L.TEDDY[0], L.TEDDY[1], L.BED[2])),
    ]

    p5 = V["Page5"]
    px, py, ps = L.PENDULUM
    v["Page5"] = [put("tak5", E.pickup_symbol(5, 110, draw=E.pendulum_lying, name="pendulum_lying", hit=[-55, -30, 110, 60]), p5, (px, py, 1),
                      model_scale=ps)]

    p6 = V["Page6"]
    v["Page6"] = [put("clock2", SYMS["clock2"], p6, L.CLOCK, visible=False),
                  put("clock_mc", SYMS["clock_mc"], p6, L.CLOCK),
                  put("clockhit1", SYMS["clockhit1"], p6, L.CLOCK, SYMS["bird_at"]),
                  # the battery in the cuckoo's beak: taken here as soon as the cuckoo is out
                  put("tak8", E.pickup_symbol(8, E.BEAK_BATTERY, draw=E.beak_battery, name="beak_battery_far", hit=[-70, -60, 130, 120]), p6,
                      L.CLOCK, SYMS["battery_at"])]

    p7 = V["Page7"]
    bx, by = SYMS["battery_at"]
    v["Page7"] = [put("tak8", E.pickup_symbol(8, E.BEAK_BATTERY, draw=E.beak_battery, name="beak_battery", hit=[-60, -45, 120, 90]), p7, L.CLOCK,
                      (bx, by))]

    p11 = V["Page11"]
    v["Page11"] = [
        drawer_copy(p11),
        tank_copy(p11),
        put("cubboard_mc", SYMS["cupboard"], p11, L.CUPBOARD),
        put("mainclip", SYMS["mainclip"], p11, L.CUPBOARD, (0, F.CUP_BAR_Y)),
    ]

    p12 = V["Page12"]
    kx, ky = L.LOCK
    x, y, s = p12.place(kx, ky)
    v["Page12"] = [C.child("key_mc", SYMS["lock"], x, y, scale=s),
                   C.hit("keyHit", 110, 120, x, y + 13 * s)]

    p13 = V["Page13"]
    x, y, s = model_place(p13, L.TANK)
    v["Page13"] = [cupboard_copy(p13),
                   C.child("tank_mc", SYMS["tank"], x, y, scale=round(s, 4)) if abs(s - 1) > 1e-4 else C.child("tank_mc", SYMS["tank"], x, y),
                   C.hit("tank_hit", int(F.TANK_W * s * 0.9), int((F.TANK_H - 60) * s * 0.9), x, y + (F.TANK_H + 60) / 2.0 * s)]

    p15 = V["Page15"]
    nx, ny, nsize = E.NET_AT
    tx, ty, tsize = E.TAPE_AT
    v["Page15"] = [
        put("tak12", E.pickup_symbol(12, nsize, draw=E.net_lying, name="net_lying"), p15, L.CUPBOARD, (nx, ny)),
        put("tak13", E.pickup_symbol(13, tsize, draw=E.tape_lying, name="tape_lying"), p15, L.CUPBOARD, (tx, ty)),
        put("book_mc", SYMS["book"], p15, L.CUPBOARD, E.BOOK_AT),
    ]
    return v


# --- backgrounds ----------------------------------------------------------------------------------------
def room_background(label, extra=None):
    view = L.MAIN if label == "bg1" else L.CLOSE_UPS[label]

    def draw(svg):
        L.draw_room(svg, view)
        if extra:
            svg.begin(view.transform())
            extra(svg)
            svg.end()
    return draw


def _model(at, draw, *args):
    def wrapped(svg):
        x, y, s = at
        C.group(svg, x, y, s, draw, *args)
    return wrapped


def _clock_and_bird(svg):
    _model(L.CLOCK, F.clock, True)(svg)
    x, y, s = L.CLOCK
    bx, by = SYMS["bird_at"]
    C.group(svg, x + bx * s, y + by * s, s, lambda sv: (sv.begin("translate(0,10)"), F.cuckoo(sv), sv.end()))


def _cupboard_inside(svg):
    def draw(sv):
        F.cupboard_carcass(sv)
        F.cupboard_inside(sv)
    _model(L.CUPBOARD, draw)(svg)


def draw_exit(svg):
    """Page14: the door wide open on its hinges, the sunny garden outside, light on the floor."""
    view = L.View(107, 320, 1.6)
    L.draw_room(svg, view, skip=("door",))
    svg.begin(view.transform())
    x, y, w, h = L.DOOR
    from scenery import door_frame
    door_frame(svg, x, y, w, h)
    # the garden seen through the doorway
    svg.begin(clip=svg.clip_rect(x, y, w, h))
    svg.rect(x, y, w, h, svg.grad("#bfe6ff", "#e9f7ff", "down"), None)
    svg.circle(x + w * 0.7, y + 70, 26, svg.radial("#fffbe0", "#ffd65a"), None)
    for k in range(10):
        a = k * 0.628
        import math
        svg.line(x + w * 0.7 + 34 * math.cos(a), y + 70 + 34 * math.sin(a), x + w * 0.7 + 46 * math.cos(a), y + 70 + 46 * math.sin(a), "#ffd65a", 4)
    svg.ellipse(x + w * 0.5, y + h + 40, w * 1.1, h * 0.45, svg.grad(lighten(P.LEAF, 0.25), darken(P.LEAF, 0.1), "down"), None)
    for k, rc in enumerate((P.CORAL, P.BUTTER_DARK, P.LEAF, P.SKY_DARK, P.PLUM)):
        r = w * 0.75 - k * 9
        svg.path("M%s,%s A%s,%s 0 0 1 %s,%s" % (x + w / 2 - r, y + h * 0.62, r, r, x + w / 2 + r, y + h * 0.62), None, rc, 9, opacity=0.85)
    for fx in (x + 20, x + 52, x + 96, x + 120):
        svg.line(fx, y + h - 10, fx, y + h - 40, darken(P.LEAF, 0.3), 3)
        svg.circle(fx, y + h - 44, 8, (P.CORAL, P.BUTTER, "#ffffff", P.LILAC)[int(fx) % 4], darken(P.CORAL, 0.4), 1.5)
    svg.end()
    depth.inner_shadow_rect(svg, x, y, w, h, 10, 0.4)
    # the leaf, swung wide open towards the room on its right-hand hinges
    hx = x + w
    leaf = [(hx, y - 4), (hx + 70, y - 40), (hx + 70, y + h + 40), (hx, y + h)]
    svg.poly(leaf, svg.grad(darken(P.SKY, 0.1), darken(P.SKY, 0.35), "right"), darken(P.SKY, 0.55), 2)
    svg.poly([(hx + 10, y + 30), (hx + 60, y + 6), (hx + 60, y + h * 0.45), (hx + 10, y + h * 0.48)], C.paint(svg, P.SKY, 0.05, 0.15), darken(P.SKY, 0.45), 1.5)
    svg.poly([(hx + 10, y + h * 0.55), (hx + 60, y + h * 0.55), (hx + 60, y + h + 10), (hx + 10, y + h - 20)], C.paint(svg, P.SKY, 0.05, 0.15),
             darken(P.SKY, 0.45), 1.5)
    # sunlight falling in across the floor
    svg.poly([(x, y + h), (x + w, y + h), (x + w + 260, 700), (x - 40, 700)], "#fff3c4", None, opacity=0.45)
    svg.end()


BACKGROUNDS = {label: room_background(label) for label in VIEWS if label not in ("Page7", "Page15", "Page14")}
BACKGROUNDS["Page7"] = room_background("Page7", _clock_and_bird)
BACKGROUNDS["Page15"] = room_background("Page15", _cupboard_inside)
BACKGROUNDS["Page14"] = draw_exit


def draw_vignette(svg):
    depth.vignette(svg, W, H, 0.36)


def room_symbol():
    build_symbols()
    states = [{"label": v, "art": picture("view_" + v, W, H, BACKGROUNDS[v])} for v in VIEWS]
    children = []
    for view, kids in view_children().items():
        for k in kids:
            children.append(dict(k, **{"in": view}))
    vignette = symbol("Level1Vignette", {"art": picture("vignette", W, H, draw_vignette), "at": [0, 0]})
    children.append({"name": "vignette", "symbol": vignette, "x": 0, "y": 0})
    children.append({"name": "back_btn", "symbol": "EngineBackButton", "x": 70, "y": 640})
    children.append({"name": "stop_panel", "symbol": "EnginePanelBlocker", "x": 0, "y": 0, "visible": False})
    for n, (element, sym) in panels.panel_symbols().items():
        children.append({"name": element, "symbol": sym, "x": -52.85, "y": 1748.05, "visible": False})
    children.append({"name": "inventory", "symbol": panels.inventory_symbol(), "x": 0, "y": 0})
    children += [
        {"name": "prevInv", "symbol": "EnginePrevArrow", "x": 1162, "y": 118},
        {"name": "nextInv", "symbol": "EngineNextArrow", "x": 1162, "y": 655},
        {"name": "phit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 118},
        {"name": "nhit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 655},
    ]
    return symbol("level1", {"states": states, "children": children})
