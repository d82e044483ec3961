"""The elements of the high wall: the mirror, the wall safe, the tall cabinet, the cabinet
with the five recesses and the casket on the shelf. Doors and lids open on their hinges:
each opening step is its own picture of the part at that angle, drawn in perspective."""
import math

import items
import scenery as sc
from kit import depth as D
from kit import look as L
from kit.registry import centred, picture, symbol
from kit.svg import OUTLINE, darken, lighten
from parts import art_symbol, framed, pickup

STEEL = "#9aa2a8"
STEEL_DARK = "#4a5056"


def steel(svg, light=0.35, dark=0.35, direction="diag"):
    return svg.grad(lighten(STEEL, light), darken(STEEL, dark), direction)


# --- the mirror (zoom16; copy in the main view) --------------------------------------------
MIRROR_R = 176            # the frame's radius; the glass is MIRROR_R - 26
MIRROR_BOLT = (0, 178)    # the hex bolt under the frame, from the mirror's centre
NICHE_R = 150            # the round recess behind the mirror, hidden while the mirror hangs over it


def draw_niche(svg):
    """The round recess in the wall behind the mirror, with its small shelf."""
    r = NICHE_R
    svg.circle(0, 0, r + 12, svg.grad(lighten(sc.FRAME, 0.25), darken(sc.FRAME, 0.3)), OUTLINE, 2)
    L.hole(svg, L.circle_d(0, 0, r), "#1e1008", depth=22, outline=OUTLINE, sw=2)
    L.clip(svg, L.circle_d(0, 0, r))
    sc.wood_face(svg, L.rect_d(-r, 40, 2 * r, 14), sc.WOOD_LIGHT, "down", sw=1.5)
    svg.rect(-r, 54, 2 * r, 12, D.alpha_linear(svg, "#000000", 0.5, 0.0), None)
    svg.end()


def draw_mirror(svg, angle=0, bolt=True):
    """The round mirror hinged at its right edge (x 0 here; its centre at -MIRROR_R), swung
    out towards the viewer by angle degrees."""
    r = MIRROR_R
    a = math.radians(angle)
    c = math.cos(a)
    grow = 1 + 0.08 * math.sin(a)          # the far (free) edge comes nearer
    cx = -r * c
    if angle < 90:
        if angle == 0:
            L.drop_shadow(svg, L.circle_d(cx, 0, r), 10, 14, 10, 0.5)
        # the frame's thickness shows on its free side as it turns
        if angle > 0:
            svg.ellipse(cx - 10 * math.sin(a), 0, r * c + 2, r * grow, darken(sc.GOLD_FRAME, 0.45), OUTLINE, 2)
        svg.ellipse(cx, 0, r * c, r * grow, svg.grad(lighten(sc.GOLD_FRAME, 0.4), darken(sc.GOLD_FRAME, 0.35)),
                    darken(sc.GOLD_FRAME, 0.65), 3)
        svg.ellipse(cx, 0, (r - 12) * c, (r - 12) * grow, None, lighten(sc.GOLD_FRAME, 0.55), 2, opacity=0.7)
        glass = L.ellipse_d(cx, 0, (r - 26) * c, (r - 26) * grow)
        svg.path(glass, svg.grad("#e6f0f4", "#7d96a2"), "#44565e", 2)
        # what the glass shows: the room's warm light, a pale window of reflection
        svg.path(glass, D.alpha_radial(svg, "#f2d8a8", 0.35, 0.0, 0.35, 0.3, 0.6), None)
        L.inner_shade(svg, glass, depth=8, opacity=0.35)
        hw = (r - 26) * c
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - hw * 0.62, -60, cx - hw * 0.42, -118, cx - hw * 0.02, -128),
                 None, "#ffffff", 10 * c + 2, opacity=0.5)
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (cx - hw * 0.72, 0, cx - hw * 0.66, -30, cx - hw * 0.54, -52),
                 None, "#ffffff", 6 * c + 1, opacity=0.4)
        if bolt:
            bx, by = cx, MIRROR_BOLT[1]
            svg.rect(bx - 18, by - 28, 36, 24, svg.grad(lighten(sc.GOLD_FRAME, 0.3), darken(sc.GOLD_FRAME, 0.4)),
                     darken(sc.GOLD_FRAME, 0.65), 2, rx=4)
            svg.circle(bx, by, 20, svg.radial("#e0e6ea", "#5d656a"), "#2a3034", 2)
            svg.poly(L.regular_points(bx, by, 11, 6, 0), "#3a4044", None)
            D.glint(svg, bx - 7, by - 7, 5)
    else:
        # past square: the mirror's wooden back, seen narrow beyond the hinge
        back = L.ellipse_d(cx, 0, -r * c, r * grow)
        sc.wood_face(svg, back, sc.WOOD_DARK, "right", sw=2.5)
        svg.ellipse(cx, 0, -(r - 26) * c, (r - 26) * grow, None, darken(sc.WOOD_DARK, 0.4), 2)
        svg.ellipse(cx + 4, 0, -r * c * 0.2 + 3, r * grow, darken(sc.GOLD_FRAME, 0.3), OUTLINE, 1.5, opacity=0.9)
    hinge(svg)


def hinge(svg):
    """The mirror's hinge at its right edge (x 0): a leaf screwed to the wall, a leaf screwed
    to the frame, the knuckles on their pin between them. Flat and dull, it reads as what
    holds the mirror, not as something to pull."""
    dull = darken(sc.BRASS, 0.2)
    for x0, w in ((3, 15), (-18, 15)):
        svg.rect(x0, -26, w, 52, svg.grad(lighten(dull, 0.25), darken(dull, 0.3)), darken(dull, 0.6), 1.5, rx=2)
        for y in (-15, 15):
            svg.circle(x0 + w / 2, y, 3, darken(dull, 0.35), None)
            svg.line(x0 + w / 2 - 2, y - 1, x0 + w / 2 + 2, y + 1, darken(dull, 0.6), 1)
    svg.rect(-5, -34, 10, 68, svg.grad(lighten(dull, 0.35), darken(dull, 0.4), "right"), darken(dull, 0.65), 1.5, rx=2)
    for y in (-11, 11):
        svg.line(-5, y, 5, y, darken(dull, 0.6), 1.4)
    for y in (-36, 36):
        svg.ellipse(0, y, 4, 2.5, darken(dull, 0.3), darken(dull, 0.6), 1)


MIRROR_STEPS = {2: 0, 3: 0, 4: 40, 5: 75, 6: 112}   # state -> the mirror's angle


def mirror_symbol(interactive):
    base = centred("mirror_niche", 320, 320, draw_niche)
    pics = {}
    for state, angle in MIRROR_STEPS.items():
        if angle not in pics:
            def draw(svg, angle=angle, state=state):
                svg.begin("translate(%d,230)" % (2 * MIRROR_R + 40))
                draw_mirror(svg, angle, bolt=state < 3)
                svg.end()
            name = "mirror" if angle == 0 else "mirror_%d" % angle
            pics[angle] = (picture(name, 2 * MIRROR_R + 120, 470, draw), [-(2 * MIRROR_R + 40), -230])
    # state 3: the bolt is out, the wrench lies with it below
    def unbolted(svg):
        svg.begin("translate(%d,230)" % (2 * MIRROR_R + 40))
        draw_mirror(svg, 0, bolt=False)
        svg.end()
    loose = (picture("mirror_unbolted", 2 * MIRROR_R + 120, 470, unbolted), [-(2 * MIRROR_R + 40), -230])
    children = []
    if interactive:
        children.append(pickup(13, 0, 8, 1.1, **{"in": 6}))
    hinge_x = MIRROR_R
    for state in (1, 2, 3, 4, 5, 6):
        art, at = loose if state == 3 else pics[MIRROR_STEPS.get(state, 0)]
        children.append({"name": "glass", "symbol": symbol("Level2MirrorGlass%d" % state, {"art": art, "at": at}),
                         "x": hinge_x, "y": 0, "in": state})
    if interactive:
        w_art, wat = centred("mirror_wrench", 130, 130, lambda s: (s.begin("rotate(-30)"), items.wrench(s), s.end()))
        children.append({"name": "wrench", "symbol": symbol("Level2MirrorWrench", {"art": w_art, "at": wat}),
                         "x": 30, "y": MIRROR_BOLT[1] + 6, "in": 2})
    return symbol("Level2Mirror" + ("" if interactive else "Copy"),
                  {"art": base[0], "at": base[1], "states": 6, "children": children})


# --- the wall safe (zoom17; copy in the main view) -----------------------------------------
SAFE = 200         # half the safe's outer size
DOOR_HALF = 170    # half the door's size; its hinge is on the left


def draw_safe_body(svg):
    """The safe set into the wall: its steel frame and its dark inside with a shelf."""
    L.drop_shadow(svg, L.rect_d(-SAFE, -SAFE, 2 * SAFE, 2 * SAFE, 12), 8, 10, 8, 0.5)
    svg.rect(-SAFE, -SAFE, 2 * SAFE, 2 * SAFE, steel(svg), "#22262a", 3, rx=12)
    L.soft_light(svg, -SAFE * 0.35, -SAFE * 0.8, SAFE * 0.6, 30, 0.35)
    inside = L.rect_d(-DOOR_HALF - 4, -DOOR_HALF - 4, 2 * DOOR_HALF + 8, 2 * DOOR_HALF + 8, 4)
    L.hole(svg, inside, "#1c1f22", depth=24, outline="#0c0e10", sw=2)
    svg.rect(-DOOR_HALF, 56, 2 * DOOR_HALF, 16, svg.grad("#7a8086", "#3a3e42", "down"), "#0c0e10", 1.5)
    svg.rect(-DOOR_HALF, 72, 2 * DOOR_HALF, 14, D.alpha_linear(svg, "#000000", 0.6, 0.0), None)
    for sx, sy in ((-SAFE + 14, -SAFE + 14), (SAFE - 14, -SAFE + 14), (-SAFE + 14, SAFE - 14), (SAFE - 14, SAFE - 14)):
        svg.circle(sx, sy, 5, svg.radial("#d8dde0", "#5a6066"), "#22262a", 1)


def door_face_details(svg, face, thick_side=None):
    """The steel door's front seen on `face`: its panel, its hinges, the keyhole in its rosette."""
    svg.path(face.d(), steel(svg), "#22262a", 3)
    svg.path(face.rect(0.07, 0.07, 0.93, 0.93).d(), None, "#3a3e42", 2)
    svg.path(face.rect(0.09, 0.09, 0.91, 0.91).d(), None, lighten(STEEL, 0.5), 1.5)
    for v in (0.2, 0.8):
        svg.path(face.rect(-0.03, v - 0.07, 0.03, v + 0.07).d(), steel(svg, 0.1, 0.5, "right"), "#22262a", 1.5)
    svg.path(face.ellipse_d(0.5, 0.5, 0.14, 0.14), D.alpha_radial(svg, "#e6eaec", 1.0, 0.0, 0.4, 0.4, 0.9), "#22262a", 2.5)
    svg.path(face.ellipse_d(0.5, 0.5, 0.14, 0.14), svg.radial("#e4e8ea", "#6a7076"), "#22262a", 2.5)
    hole_d = L.poly_d(face.points([(0.485, 0.47), (0.515, 0.47), (0.525, 0.56), (0.475, 0.56)]))
    svg.path(face.ellipse_d(0.5, 0.47, 0.026, 0.026), "#0c0e10", None)
    svg.path(hole_d, "#0c0e10", None)


def safe_door_art(name, angle):
    """The door at angle degrees, its hinge on the safe's left edge (x -DOOR_HALF)."""
    def draw(svg):
        svg.begin("translate(%d,230)" % (2 * DOOR_HALF + 40))
        hinge = -DOOR_HALF
        face = L.swung(hinge, -DOOR_HALF, DOOR_HALF, 2 * DOOR_HALF, angle, 0.2, side=1)
        if angle < 90:
            if angle > 0:
                # the door's thickness along its free edge
                (x1, y1), (x2, y2) = face.corners[1], face.corners[2]
                t = 26 * math.sin(math.radians(angle))
                svg.poly([(x1, y1), (x1 + t, y1 + 6), (x2 + t, y2 - 6), (x2, y2)], steel(svg, 0.0, 0.55, "right"), "#22262a", 2)
            door_face_details(svg, face)
        else:
            # open wide: its inside, with the bolts that held it
            svg.path(face.d(), steel(svg, 0.1, 0.45, "right"), "#22262a", 3)
            inner = face.rect(0.1, 0.08, 0.9, 0.92)
            svg.path(inner.d(), svg.grad("#5a6066", "#3a3e42", "right"), "#22262a", 1.5)
            for v in (0.25, 0.5, 0.75):
                svg.path(L.poly_d(face.points([(0.82, v - 0.03), (1.06, v - 0.03), (1.06, v + 0.03), (0.82, v + 0.03)])),
                         steel(svg, 0.3, 0.2, "down"), "#22262a", 1.5)
        svg.end()
    width = 4 * DOOR_HALF + 80
    return picture(name, width, 460, draw), [-(2 * DOOR_HALF + 40), -230]


SAFE_STEPS = {1: 0, 2: 0, 3: 0, 4: 38, 5: 112}


def safe_symbol(interactive):
    body = centred("safe_body", 2 * SAFE + 30, 2 * SAFE + 30, draw_safe_body)
    doors = {a: safe_door_art("safe_door" + ("" if a == 0 else "_%d" % a), a) for a in set(SAFE_STEPS.values())}
    children = []
    if interactive:
        children += [pickup(14, -80, 20, 0.95, **{"in": 5}), pickup(15, 80, 20, 0.95, **{"in": 5})]
    for state, angle in SAFE_STEPS.items():
        art, at = doors[angle]
        children.append({"name": "door", "symbol": symbol("Level2SafeDoor%d" % state, {"art": art, "at": at}),
                         "x": 0, "y": 0, "in": state})
    if interactive:
        def key_bow(s, turned):
            rx, ry = (28, 13) if turned else (13, 28)
            s.ellipse(0, 0, rx, ry, s.grad(lighten(items.IRON, 0.45), darken(items.IRON, 0.3)), "#1a1c1e", 2.5)
            s.ellipse(0, 0, rx * 0.38, ry * 0.45, "#1a1c1e", None)
            D.glint(s, -rx * 0.35, -ry * 0.4, 4)
        k_art = centred("safe_key_in", 70, 70, key_bow, False)
        kt_art = centred("safe_key_turned", 70, 70, key_bow, True)
        children.append({"name": "key", "symbol": symbol("Level2SafeKeyIn", {"art": k_art[0], "at": k_art[1]}),
                         "x": 0, "y": -2, "in": 2})
        children.append({"name": "keyturned", "symbol": symbol("Level2SafeKeyTurned", {"art": kt_art[0], "at": kt_art[1]}),
                         "x": 0, "y": -2, "in": 3})
    return symbol("Level2Safe" + ("" if interactive else "Copy"),
                  {"art": body[0], "at": body[1], "states": 5, "children": children})


# --- the tall cabinet dep (zoom21; copy cab2 in the main view) -----------------------------
CAB_W, CAB_H = 480, 620
CAB_DOOR = (210, 560)     # each door's width and height
LOK = (62, 0)             # the T-handle's socket on the right door, from the cabinet's centre
SOCKET_R = 44             # its rosette's radius


def draw_tallcab_body(svg):
    w, h = CAB_W, CAB_H
    L.drop_shadow(svg, L.rect_d(-w / 2, -h / 2, w, h, 6), 10, 14, 10, 0.5)
    sc.wood_face(svg, L.rect_d(-w / 2, -h / 2, w, h, 6), sc.WOOD, "diag", sw=3)
    cornice = L.rect_d(-w / 2 - 14, -h / 2 - 28, w + 28, 32, 4)
    sc.wood_face(svg, cornice, sc.WOOD_LIGHT, "down", sw=2.5)
    svg.line(-w / 2 - 10, -h / 2 - 22, w / 2 + 10, -h / 2 - 22, lighten(sc.WOOD_LIGHT, 0.5), 2, opacity=0.7)
    sc.wood_face(svg, L.rect_d(-w / 2 - 6, h / 2 - 6, w + 12, 24, 4), sc.WOOD_LIGHT, "down", sw=2.5)
    dw, dh = CAB_DOOR
    inside = L.rect_d(-dw, -dh / 2, 2 * dw, dh, 3)
    L.hole(svg, inside, "#1e0f07", depth=26, outline=OUTLINE, sw=2)
    for y in (-90, 90):
        sc.wood_face(svg, L.rect_d(-dw, y, 2 * dw, 14), sc.WOOD_LIGHT, "down", sw=1.5)
        svg.rect(-dw, y + 14, 2 * dw, 12, D.alpha_linear(svg, "#000000", 0.5, 0.0), None)


def tallcab_door_art(side, angle):
    """One door (side -1 left, +1 right) at angle degrees on its hinge at the cabinet's side."""
    dw, dh = CAB_DOOR
    name = "tallcab_door_%s%s" % ("left" if side < 0 else "right", "" if angle == 0 else "_%d" % angle)

    def draw(svg):
        svg.begin("translate(%d,%d)" % (dw + 120, dh / 2 + 50))
        hinge = -dw if side < 0 else dw
        face = L.swung(hinge, -dh / 2, dh / 2, dw, angle, 0.14, side=-side)
        if angle < 90:
            sc.wood_face(svg, face.d(), sc.WOOD_LIGHT, "diag", vertical=True, sw=2.5)
            for v0, v1 in ((0.07, 0.44), (0.52, 0.93)):
                panel = face.rect(0.14, v0, 0.86, v1)
                svg.path(panel.d(), svg.grad(lighten(sc.WOOD_LIGHT, 0.12), darken(sc.WOOD_LIGHT, 0.15)),
                         darken(sc.WOOD_LIGHT, 0.45), 1.5)
                svg.path(panel.rect(0.08, 0.05, 0.92, 0.95).d(), None, lighten(sc.WOOD_LIGHT, 0.3), 1.2, opacity=0.6)
            if side > 0:
                # the socket near the right door's free edge; once the doors move, the handle is in it, turned
                px, py = face.at(LOK[0] / float(dw), 0.5 + LOK[1] / float(dh))
                svg.begin("translate(%.1f,%.1f) scale(%.3f,1)" % (px, py, math.cos(math.radians(angle))))
                sc.cross_socket(svg, 0, 0, SOCKET_R)
                if angle > 0:
                    tee_in_socket(svg, 90)
                svg.end()
        else:
            sc.wood_face(svg, face.d(), darken(sc.WOOD_LIGHT, 0.15), "right", vertical=True, sw=2.5)
            svg.path(face.rect(0.1, 0.06, 0.9, 0.94).d(), None, darken(sc.WOOD_LIGHT, 0.45), 1.5)
        svg.end()
    return picture(name, 2 * dw + 240, dh + 100, draw), [-(dw + 120), -(dh / 2 + 50)]


TALLCAB_STEPS = [(1, 9, 0), (10, 17, 45), (18, 26, 115)]   # states from, to: the doors' angle
HANDLE_TURN = [(0, 2, 2), (0, 3, 4), (45, 5, 6), (90, 7, 9)]  # the T-handle's turn in states from, to


def tee_in_socket(svg, turn):
    """The T-handle pushed into its socket, seen end on: its grip bar across the rosette
    (upright before it is turned, level after a quarter turn), knurled at both ends for the
    fingers, the boss of its shank in the middle."""
    bar = L.rect_d(-12, -58, 24, 116, 12)
    svg.begin("translate(5,8) rotate(%d)" % turn)
    svg.path(bar, "#000000", None, opacity=0.3)
    svg.end()
    svg.begin("rotate(%d)" % turn)
    svg.path(bar, svg.grad(lighten(sc.BRASS, 0.5), darken(sc.BRASS, 0.35), "right"), darken(sc.BRASS, 0.7), 2.2)
    for y0 in (-52, 30):
        for k in range(7):
            y = y0 + k * 3.3
            svg.line(-10, y, 10, y, darken(sc.BRASS, 0.55), 1.3, opacity=0.8)
    svg.line(-5, -50, -5, 50, lighten(sc.BRASS, 0.7), 2, opacity=0.6)
    svg.end()
    svg.circle(0, 0, 16, svg.radial(lighten(sc.BRASS, 0.6), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.7), 2.2)
    D.glint(svg, -5, -5, 5, 0.9)


TALLCAB_HANDLE_ART = 150


def tallcab_symbol(interactive):
    body = centred("tallcab_body", CAB_W + 60, CAB_H + 80, draw_tallcab_body)
    children = []
    if interactive:
        children.append(pickup(17, 0, 40, 1.0, **{"in": 26}))
    for first, last, angle in TALLCAB_STEPS:
        for side in (-1, 1):
            art, at = tallcab_door_art(side, angle)
            children.append({"name": "leftdoor" if side < 0 else "rightdoor",
                             "symbol": symbol("Level2TallCabinetDoor%s%d" % ("Left" if side < 0 else "Right", angle),
                                              {"art": art, "at": at}), "x": 0, "y": 0, "in": [first, last]})
    handles = {turn: centred("tallcab_handle_%d" % turn, TALLCAB_HANDLE_ART, TALLCAB_HANDLE_ART, tee_in_socket, turn)
               for turn in (0, 45, 90)}
    for turn, first, last in HANDLE_TURN:
        if first == 2 and interactive:
            continue     # in state 2 the handle is the button lok
        art, at = handles[turn]
        children.append({"name": "handle", "symbol": symbol("Level2TallCabinetHandle%d" % turn, {"art": art, "at": at}),
                         "x": LOK[0], "y": LOK[1], "in": [first, last]})
    if interactive:
        art, at = handles[0]
        lok = symbol("Level2TallCabinetLok", {"art": art, "at": at, "hit": [-60, -65, 120, 130]})
        children.append({"name": "lok", "symbol": lok, "x": LOK[0], "y": LOK[1], "in": 2})
    return symbol("Level2TallCabinet" + ("" if interactive else "Copy"),
                  {"art": body[0], "at": body[1], "states": 26, "children": children})


# --- the cabinet with five recesses man1 (zoom15; copy cab1 in the main view) -------------------
RECESSES = ["triangle", "coin", "square", "coin", "hexagon"]   # marks s1..s5
RECESS_X = [-168, -84, 0, 84, 168]
RECESS_Y = -110
RECESS_SIZE = 66
TOKEN_ART = 140
REC_W, REC_H = 520, 560
REC_DOOR = (REC_W - 40, REC_H - 120)      # the door over the upper part, hinged on the right (the wall is free there)


def recess_shape_d(name, cx, cy, size):
    """The outline of a token's recess (the same outlines as the tokens)."""
    r = size / 2
    if name == "coin":
        return L.circle_d(cx, cy, r * 0.92)
    if name == "triangle":
        return L.poly_d([(cx, cy - r * 0.92), (cx + r * 0.92, cy + r * 0.7), (cx - r * 0.92, cy + r * 0.7)])
    if name == "square":
        s = r * 0.76
        return L.rect_d(cx - s, cy - s, 2 * s, 2 * s, r * 0.06)
    if name == "hexagon":
        return L.poly_d(L.regular_points(cx, cy, r * 0.88, 6, math.pi / 6))
    raise ValueError(name)


def draw_recess(svg, name, cx, cy, size):
    """A carved recess, empty: dark inside, shadowed along its top and left."""
    L.hole(svg, recess_shape_d(name, cx, cy, size), "#2a1509", depth=size * 0.1, lip=lighten(sc.WOOD_LIGHT, 0.6),
           lip_opacity=0.5, outline=darken(sc.WOOD_LIGHT, 0.6), sw=max(1.2, size * 0.02))


def draw_recess_board(svg, x, y, w, h, xs, cy, size):
    board = L.rect_d(x, y, w, h, h * 0.1)
    L.drop_shadow(svg, board, 3, 4, 3, 0.4)
    sc.wood_face(svg, board, lighten(sc.WOOD_LIGHT, 0.08), "diag", grain_freq=(0.01, 0.2), sw=2)
    svg.rect(x + h * 0.08, y + h * 0.08, w - h * 0.16, h - h * 0.16, None, darken(sc.WOOD_LIGHT, 0.35), 1.5, rx=h * 0.06)
    for name, rx in zip(RECESSES, xs):
        draw_recess(svg, name, rx, cy, size)


def mark_symbol(name):
    """A token sitting in its recess (shown when the token is put in)."""
    def draw(s):
        s.begin("scale(1.4)")
        items.token(s, name, 44)
        s.end()
    art, at = centred("token_%s" % name, TOKEN_ART, TOKEN_ART, draw)
    return symbol("Level2Token%s" % name.capitalize(), {"art": art, "at": at})


def draw_recess_cabinet_body(svg):
    w, h = REC_W, REC_H
    L.drop_shadow(svg, L.rect_d(-w / 2, -h / 2, w, h, 6), 10, 14, 10, 0.5)
    sc.wood_face(svg, L.rect_d(-w / 2, -h / 2, w, h, 6), sc.WOOD, "diag", sw=3)
    sc.wood_face(svg, L.rect_d(-w / 2 - 14, -h / 2 - 26, w + 28, 30, 4), sc.WOOD_LIGHT, "down", sw=2.5)
    sc.wood_face(svg, L.rect_d(-w / 2 - 8, h / 2 - 8, w + 16, 26, 4), sc.WOOD_LIGHT, "down", sw=2.5)
    dw, dh = REC_DOOR
    dtop = -h / 2 + 20
    L.hole(svg, L.rect_d(-dw / 2, dtop, dw, dh, 3), "#1e0f07", depth=24, outline=OUTLINE, sw=2)
    sc.wood_face(svg, L.rect_d(-dw / 2, dtop + dh * 0.62, dw, 14), sc.WOOD_LIGHT, "down", sw=1.5)
    svg.rect(-dw / 2, dtop + dh * 0.62 + 14, dw, 12, D.alpha_linear(svg, "#000000", 0.5, 0.0), None)
    # the plinth below the door: a raised panel, fluted
    py, ph = dtop + dh + 14, h / 2 - (dtop + dh + 14) - 16
    sc.bevel_panel(svg, -dw / 2, py, dw, ph, sc.WOOD, bevel=8, sw=1.5)
    for k in range(23):
        x = -dw / 2 + 30 + k * (dw - 60) / 22.0
        svg.rect(x - 3, py + 16, 6, ph - 32, darken(sc.WOOD, 0.3), None, rx=3, opacity=0.7)
        svg.line(x + 2, py + 18, x + 2, py + ph - 18, lighten(sc.WOOD, 0.3), 1, opacity=0.6)
    # a row of dentils under the cornice, and fluted stiles either side of the door
    for k in range(26):
        x = -w / 2 + 4 + k * (w - 8) / 26.0
        svg.rect(x, -h / 2 + 4, (w - 8) / 26.0 - 6, 12, darken(sc.WOOD, 0.2), darken(sc.WOOD, 0.5), 1)
    for side in (-1, 1):
        for k in range(2):
            x = side * (dw / 2 + 6 + k * 7)
            svg.line(x, dtop + 20, x, dtop + dh - 20, darken(sc.WOOD, 0.45), 2.5, opacity=0.7)
            svg.line(x + 1.5, dtop + 20, x + 1.5, dtop + dh - 20, lighten(sc.WOOD, 0.3), 1, opacity=0.5)


def carved_shell(svg, cx, base, r):
    """A scallop shell carved in the door above the recess board: ribs fanning up from its hinge."""
    ribs = 9
    svg.path("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f Z" % (cx - r, base, r, r * 0.9, cx + r, base),
             svg.grad(lighten(sc.WOOD_LIGHT, 0.2), darken(sc.WOOD_LIGHT, 0.2)), darken(sc.WOOD_LIGHT, 0.5), 1.8)
    for k in range(1, ribs):
        a = math.pi + k * math.pi / ribs
        x, y = cx + r * 0.96 * math.cos(a), base + r * 0.86 * math.sin(a)
        svg.line(cx, base - 6, x, y, darken(sc.WOOD_LIGHT, 0.45), 2)
        svg.line(cx + 2, base - 6, x + 2, y + 1, lighten(sc.WOOD_LIGHT, 0.35), 1, opacity=0.6)
    svg.ellipse(cx, base - 4, r * 0.22, r * 0.12, darken(sc.WOOD_LIGHT, 0.1), darken(sc.WOOD_LIGHT, 0.5), 1.5)
    for side in (-1, 1):           # a carved leaf curling away either side
        svg.path("M%.1f,%.1f q%.1f,-%.1f %.1f,-%.1f q-%.1f,%.1f -%.1f,%.1f" % (
            cx + side * r, base - 4, side * r * 0.4, r * 0.1, side * r * 0.7, r * 0.32, side * r * 0.2, r * 0.3,
            side * r * 0.7, r * 0.28), darken(sc.WOOD_LIGHT, 0.08), darken(sc.WOOD_LIGHT, 0.5), 1.5)


def linenfold(svg, x, y, w, h):
    """Linenfold carving on the door's lower panel: upright folds of 'cloth' in the wood, each
    with its rolled top and bottom."""
    folds = 6
    fw = w / folds
    for k in range(folds):
        fx = x + k * fw
        svg.rect(fx + 4, y + 14, fw - 8, h - 28, svg.grad(lighten(sc.WOOD_LIGHT, 0.18), darken(sc.WOOD_LIGHT, 0.25), "right"),
                 darken(sc.WOOD_LIGHT, 0.5), 1.2, rx=fw * 0.3)
        svg.line(fx + fw * 0.5, y + 26, fx + fw * 0.5, y + h - 26, darken(sc.WOOD_LIGHT, 0.4), 1.6, opacity=0.8)
        for yy, d in ((y + 14, 1), (y + h - 14, -1)):
            svg.path("M%.1f,%.1f q%.1f,%.1f %.1f,0" % (fx + 4, yy + d * 8, (fw - 8) / 2, -d * 14, fw - 8), None,
                     darken(sc.WOOD_LIGHT, 0.45), 1.4)


def recess_door_art(angle):
    dw, dh = REC_DOOR
    dtop = -REC_H / 2 + 20
    name = "recess_door" + ("" if angle == 0 else "_%d" % angle)

    def draw(svg):
        svg.begin("translate(%d,%d)" % (dw + 40, -dtop + 60))
        face = L.swung(dw / 2, dtop, dtop + dh, dw, angle, 0.14, side=-1)
        if angle < 90:
            sc.wood_face(svg, face.d(), sc.WOOD_LIGHT, "diag", vertical=True, sw=2.5)
            svg.path(face.rect(0.05, 0.04, 0.95, 0.96).d(), None, darken(sc.WOOD_LIGHT, 0.4), 1.5)
            sc.bevel_panel(svg, -dw / 2 + 40, dtop + 190, dw - 80, dh - 220, sc.WOOD_LIGHT, bevel=10, sw=1.5)
            linenfold(svg, -dw / 2 + 40 + 10, dtop + 200, dw - 100, dh - 240)
            carved_shell(svg, 0, RECESS_Y - 58, 84)
            draw_recess_board(svg, -225, RECESS_Y - 52, 450, 104, RECESS_X, RECESS_Y, RECESS_SIZE)
        else:
            sc.wood_face(svg, face.d(), darken(sc.WOOD_LIGHT, 0.15), "right", vertical=True, sw=2.5)
            svg.path(face.rect(0.1, 0.05, 0.9, 0.95).d(), None, darken(sc.WOOD_LIGHT, 0.45), 1.5)
            # the back of the recess board, screwed on
            back = face.rect(0.05, (RECESS_Y - 52 - dtop) / dh, 0.95, (RECESS_Y + 52 - dtop) / dh)
            svg.path(back.d(), darken(sc.WOOD, 0.2), OUTLINE, 1.5)
        svg.end()
    return picture(name, 2 * dw + 80, dh + 120, draw), [-(dw + 40), dtop - 60]


def recess_cabinet_symbol(interactive):
    body = centred("recess_body", REC_W + 60, REC_H + 80, draw_recess_cabinet_body)
    closed = recess_door_art(0)
    opened = recess_door_art(112)
    scale = RECESS_SIZE / float(TOKEN_ART) * 1.0
    children = []
    if interactive:
        children.append(pickup(12, 0, RECESS_Y + 120, 1.1, **{"in": 2}))
    children += [{"name": "door", "symbol": symbol("Level2RecessDoor", {"art": closed[0], "at": closed[1]}), "in": 1},
                 {"name": "door", "symbol": symbol("Level2RecessDoorOpen", {"art": opened[0], "at": opened[1]}), "in": 2}]
    children += [{"name": "s%d" % (i + 1), "symbol": mark_symbol(name), "x": RECESS_X[i], "y": RECESS_Y, "scale": scale,
                  "alpha": 0.0, "in": 1} for i, name in enumerate(RECESSES)]
    return symbol("Level2RecessCabinet" + ("" if interactive else "Copy"), {
        "art": body[0], "at": body[1], "states": 2, "children": children})


# --- the casket on the shelf lock1 (zoom6; copy in the main view) ---------------------------
LEATHER = "#7a3f22"
CASKET_W = 440
CASKET_BODY = (-60, 120)      # the body's top and bottom; it stands on y 120
HASP = (0, -30)               # where the padlock's body hangs (its top), in the casket's units


def draw_casket_body(svg, opened):
    w = CASKET_W
    top, bottom = CASKET_BODY
    D.contact_shadow(svg, 24, bottom + 2, w * 0.58, 14, 0.6)
    if opened:
        # the open top, seen a little from above: the velvet lining inside the rims
        rim = L.poly_d([(-w / 2 + 10, top - 80), (w / 2 - 10, top - 80), (w / 2, top), (-w / 2, top)])
        sc.wood_face(svg, rim, LEATHER, "down", sw=3)
        lining = L.poly_d([(-w / 2 + 28, top - 70), (w / 2 - 28, top - 70), (w / 2 - 16, top - 6), (-w / 2 + 16, top - 6)])
        L.hole(svg, lining, "#4a1a32", depth=16, lip=None, outline=OUTLINE, sw=2)
        L.weave(svg, lining, "#000000", 0.2, step=4)
    body = L.rect_d(-w / 2, top, w, bottom - top, 6)
    svg.path(body, svg.grad(lighten(LEATHER, 0.2), darken(LEATHER, 0.25)), OUTLINE, 3)
    L.speckle(svg, body, "#000000", 0.22, freq=0.45)
    for x in (-w / 2, w / 2 - 30):
        band = L.rect_d(x, top, 30, bottom - top)
        svg.path(band, svg.grad(lighten(sc.BRASS, 0.35), darken(sc.BRASS, 0.35), "right"), darken(sc.BRASS, 0.6), 2)
        for y in (top + 18, bottom - 18):
            svg.circle(x + 15, y, 4, svg.radial(lighten(sc.BRASS, 0.5), darken(sc.BRASS, 0.4)), None)
    svg.rect(-w / 2 + 70, top + 36, w - 140, bottom - top - 56, None, darken(LEATHER, 0.35), 2, rx=6)
    svg.rect(-w / 2 + 73, top + 39, w - 140, bottom - top - 56, None, lighten(LEATHER, 0.25), 1.2, rx=6, opacity=0.6)
    # the staple the hasp closes over
    svg.rect(HASP[0] - 16, top + 2, 32, 22, svg.grad(lighten(sc.BRASS, 0.3), darken(sc.BRASS, 0.4)), darken(sc.BRASS, 0.6),
             2, rx=4)


def draw_casket_lid(svg, angle):
    """The domed lid on its hinges at the back, opened by angle degrees (0 closed)."""
    w = CASKET_W
    top = CASKET_BODY[0]
    if angle == 0:
        lid = "M%d,%d L%d,%d L%d,%d Q0,%d %d,%d Z" % (-w / 2 - 8, top, w / 2 + 8, top, w / 2 + 8, top - 56, top - 110,
                                                      -w / 2 - 8, top - 56)
        svg.path(lid, svg.grad(lighten(LEATHER, 0.3), darken(LEATHER, 0.2), "down"), OUTLINE, 3)
        L.speckle(svg, lid, "#000000", 0.2, freq=0.45)
        L.sheen(svg, "M%d,%d Q0,%d %d,%d L%d,%d Q0,%d %d,%d Z" % (-w / 2 + 10, top - 52, top - 100, w / 2 - 10, top - 52,
                                                                  w / 2 - 30, top - 40, top - 80, -w / 2 + 30, top - 40), 0.3, "down")
        for x in (-w / 2 - 8, w / 2 - 22):
            svg.rect(x, top - 56, 30, 56, svg.grad(lighten(sc.BRASS, 0.35), darken(sc.BRASS, 0.35), "right"), darken(sc.BRASS, 0.6), 2)
        # the hasp hanging down over the staple
        svg.rect(HASP[0] - 22, top - 30, 44, 58, svg.grad(lighten(sc.BRASS, 0.4), darken(sc.BRASS, 0.35)), darken(sc.BRASS, 0.6),
                 2.5, rx=6)
        L.hole(svg, L.rect_d(HASP[0] - 8, top + 8, 16, 12, 3), "#1a0d05", depth=3, lip=None)
        return
    # opened: the lid's lined inside faces us, leaning back from its hinge at the back edge
    lift = 210 * math.sin(math.radians(angle))
    back = top - 80
    lid = L.poly_d([(-w / 2 + 4, back - lift), (w / 2 - 4, back - lift), (w / 2 + 4, back), (-w / 2 - 4, back)])
    svg.path(lid, svg.grad(darken(LEATHER, 0.1), darken(LEATHER, 0.4), "down"), OUTLINE, 3)
    lining = L.poly_d([(-w / 2 + 34, back - lift + 22), (w / 2 - 34, back - lift + 22), (w / 2 - 22, back - 10),
                       (-w / 2 + 22, back - 10)])
    svg.path(lining, svg.grad("#7a3a5e", "#3a1428", "down"), darken("#3a1428", 0.3), 2)
    L.weave(svg, lining, "#000000", 0.2, step=4)
    L.inner_shade(svg, lining, depth=8, opacity=0.5)
    # the hasp, lifted with the lid
    svg.rect(HASP[0] - 22, back - lift - 8, 44, 30, svg.grad(lighten(sc.BRASS, 0.4), darken(sc.BRASS, 0.35)),
             darken(sc.BRASS, 0.6), 2.5, rx=6)


def draw_padlock(svg, opened):
    """A brass padlock, its body's top at y 0."""
    if opened:
        svg.path("M-20,10 L-20,-34 A20,20 0 0 1 20,-34 L20,-20", None, "#5d656a", 9)
        svg.path("M-20,10 L-20,-34 A20,20 0 0 1 20,-34 L20,-20", None, "#c8d0d4", 3, opacity=0.6)
    else:
        svg.path("M-20,10 L-20,-14 A20,20 0 0 1 20,-14 L20,10", None, "#5d656a", 9)
        svg.path("M-20,10 L-20,-14 A20,20 0 0 1 20,-14 L20,10", None, "#c8d0d4", 3, opacity=0.6)
    body = L.rect_d(-34, 0, 68, 60, 9)
    svg.path(body, svg.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.3)), darken(sc.BRASS, 0.6), 2.5)
    L.sheen(svg, L.rect_d(-30, 3, 24, 52, 8), 0.45, "right")
    sc.keyhole(svg, 0, 24, 0.6, plate=False)


CASKET_LID_STEPS = {1: 0, 2: 0, 3: 0, 4: 40, 5: 80}


def casket_symbol(interactive):
    w = CASKET_W
    closed_body = framed("casket_body", (-w / 2 - 30, -80, w / 2 + 40, 150), draw_casket_body, False)
    open_body = framed("casket_body_open", (-w / 2 - 30, -140, w / 2 + 40, 150), draw_casket_body, True)
    lids = {a: framed("casket_lid" + ("" if a == 0 else "_%d" % a), (-w / 2 - 30, -440, w / 2 + 30, -30), draw_casket_lid, a)
            for a in set(CASKET_LID_STEPS.values())}
    pad = framed("padlock", (-45, -70, 45, 66), draw_padlock, False)
    pad_open = framed("padlock_open", (-45, -70, 45, 66), draw_padlock, True)

    def lying_padlock(s):
        D.contact_shadow(s, 8, 0, 56, 8, 0.6)
        s.begin("translate(0,-60)")
        draw_padlock(s, True)
        s.end()
    pad_down = framed("padlock_lying", (-65, -135, 70, 14), lying_padlock)
    children = [{"name": "body", "symbol": art_symbol("Level2CasketBody", closed_body), "in": [1, 3]},
                {"name": "body", "symbol": art_symbol("Level2CasketBodyOpen", open_body), "in": [4, 5]}]
    for state, angle in CASKET_LID_STEPS.items():
        children.append({"name": "lid", "symbol": art_symbol("Level2CasketLid%d" % state, lids[angle]), "in": state})
    if interactive:
        children.append(pickup(4, 0, CASKET_BODY[0] - 40, 0.9, **{"in": 5}))
    children += [
        {"name": "padlock", "symbol": art_symbol("Level2Padlock", pad), "x": HASP[0], "y": HASP[1], "in": [1, 2]},
        {"name": "padlock", "symbol": art_symbol("Level2PadlockOpen", pad_open), "x": HASP[0], "y": HASP[1], "in": 3},
        {"name": "padlockoff", "symbol": art_symbol("Level2PadlockLying", pad_down), "x": w / 2 + 80, "y": CASKET_BODY[1],
         "in": [4, 5]},
    ]
    if interactive:
        def key_bow(s):
            s.ellipse(0, 0, 12, 24, s.grad(lighten(sc.BRASS, 0.45), darken(sc.BRASS, 0.25)), darken(sc.BRASS, 0.65), 2.5)
            s.ellipse(0, 0, 4, 11, darken(sc.BRASS, 0.45), None)
        key_art = centred("padlock_key", 60, 70, key_bow)
        children.append({"name": "key", "symbol": art_symbol("Level2PadlockKey", key_art), "x": HASP[0], "y": HASP[1] + 24,
                         "in": [2, 3]})
    return symbol("Level2Casket" + ("" if interactive else "Copy"), {"states": 5, "children": children})


CASKET_KEYHOLE = (HASP[0], HASP[1] + 24)
