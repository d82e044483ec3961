"""The three painted cabinets by the door and what belongs to them:
- `cup`, the wall cupboard barred shut with a screwed steel bar (states 1 barred, 2 screws out,
  3 bar gone and door ajar, 4 open with item 2);
- `cup1`, the cabinet under the birdcage `bb` (with its singing bird `cc`): 1 closed, 2 the cage
  wound up and its button `bd` lit, 3 open with item 4, 4 open and empty; beside the button a row
  of three small lamps, `tally` (1 to 3 lit), counts the presses; `agbird` is the cage seen close
  (1 unwound, 2 with the winding key in its base; its bird `cc` and its key `turn` play when the
  key goes in);
- `cup2`, the cabinet with the socket board (its sockets `s1`..`s4` and the dice lock seen small):
  1 closed, 2 open with item 10, 3 open and empty; `black` is the board seen close, sockets
  `s1`..`s4`, state 2 holding the dice lock `puv2`.
Each is drawn at the size of its close-up; other views scale it."""
import math

import items
import puzzles
from common import (BRASS, BOARD, COPPER, CREAM, INK, SAGE, SHADOW, art_in_box, brass_rim, child, hit, metal, painted, part_symbol,
                    screw)
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.registry import symbol
from kit.svg import darken, lighten

# --- the socket board (zoom14 size) ------------------------------------------------------------
BOARD_W, BOARD_H = 1000, 600
SOCKET_X = [-300, -100, 100, 300]
SOCKET_Y = -130
PLATE_Y = 150


def draw_socket(svg, filled):
    ring = P.circle_d(0, 0, 62)
    svg.circle(3, 6, 62, "#000000", None, opacity=0.45)
    svg.path(ring, svg.radial("#fbf6e8", "#cfc4a6"), darken(CREAM, 0.6), 2.5)
    svg.circle(0, 0, 47, metal(svg, BRASS, 0.42), darken(BRASS, 0.62), 2.5)
    hole = P.circle_d(0, 0, 36)
    svg.path(hole, "#0d0b08", None)
    for r in (30, 22, 14):
        svg.path("M%s,0 A%s,%s 0 0 1 %s,0" % (-r, r, r * 0.8, r), None, darken(BRASS, 0.55), 2, opacity=0.8)
    F.inner_shadow(svg, hole, 9, 5, 0.9)
    if filled:
        svg.begin("translate(0,16) scale(1.25)")
        items.bulb(svg, lit=True)
        svg.end()


def socket_symbol():
    states = [art_in_box("socket_empty", (-80, -80, 160, 160), draw_socket, False),
              art_in_box("socket_filled", (-100, -250, 200, 330), draw_socket, True)]
    return symbol("Level4Socket", {"states": states})


def draw_black_board(svg):
    w, h = BOARD_W, BOARD_H
    brass_rim(svg, P.rect_d(-w / 2, -h / 2, w, h, 18))
    inner = P.rect_d(-w / 2 + 24, -h / 2 + 24, w - 48, h - 48, 10)
    svg.path(inner, svg.grad(lighten(BOARD, 0.12), darken(BOARD, 0.3)), INK, 2.5)
    F.grain(svg, inner, "metal", 0.45, 81)
    F.inner_shadow(svg, inner, 10, 6, 0.6)
    for sx in (-w / 2 + 12, w / 2 - 12):
        for sy in (-h / 2 + 12, h / 2 - 12):
            screw(svg, sx, sy, 6)
    # copper leads from each socket down to its dial
    for sx, dx in zip(SOCKET_X, puzzles.DIAL_X):
        y0, y1 = SOCKET_Y + 70, PLATE_Y - puzzles.PLATE[1] / 2 - 6
        svg.path("M%s,%s C%s,%s %s,%s %s,%s" % (sx, y0, sx, (y0 + y1) / 2, dx, (y0 + y1) / 2, dx, y1), None, darken(COPPER, 0.45), 9)
        svg.path("M%s,%s C%s,%s %s,%s %s,%s" % (sx, y0, sx, (y0 + y1) / 2, dx, (y0 + y1) / 2, dx, y1), None, lighten(COPPER, 0.15), 4.5)
    D.gloss(svg, inner, 0.12)


def black_symbol():
    art = art_in_box("socket_board", (-BOARD_W / 2 - 10, -BOARD_H / 2 - 10, BOARD_W + 36, BOARD_H + 40), draw_black_board)
    sock = socket_symbol()
    children = [child("look", puzzles.look_symbol("DiceIdle", "dice", [1, 1, 1, 1]), 0, PLATE_Y, **{"in": 1}),
                child("puv2", "puv2", 0, PLATE_Y, **{"in": 2})]
    children += [child("s%d" % (i + 1), sock, x, SOCKET_Y) for i, x in enumerate(SOCKET_X)]
    return symbol("Level4SocketBoardNear", {"states": [art, art], "children": children})


# --- painted cabinet parts -------------------------------------------------------------------
def carcass(svg, x0, y0, x1, y1, colour=SAGE, seed=1, top_overhang=12):
    """A painted cabinet body from (x0, y0) to (x1, y1) standing on a plinth, with its top board."""
    D.contact_shadow(svg, (x0 + x1) / 2, y1 + 2, (x1 - x0) * 0.62, 14, 0.75)
    body = P.rect_d(x0, y0, x1 - x0, y1 - y0 - 22, 3)
    svg.path(body, svg.grad(lighten(colour, 0.12), darken(colour, 0.25)), INK, 2.5)
    F.grain(svg, body, "wood_v", 0.35, seed)
    plinth = P.rect_d(x0 + 6, y1 - 22, x1 - x0 - 12, 22, 2)
    svg.path(plinth, painted(svg, darken(colour, 0.35)), INK, 2)
    top = P.rect_d(x0 - top_overhang, y0 - 14, x1 - x0 + 2 * top_overhang, 16, 3)
    svg.path(top, svg.grad(lighten(colour, 0.28), darken(colour, 0.1), "down"), INK, 2.5)
    F.grain(svg, top, "wood", 0.35, seed + 1)
    D.shine(svg, x0 - top_overhang + 4, y0 - 11, x1 + top_overhang - 4, y0 - 11, 2, 0.5)
    D.linear_fade(svg, x0, y0 + 2, x1 - x0, 16, SHADOW, 0.35)


def interior(svg, x, y, w, h, shelves=()):
    d = P.rect_d(x, y, w, h, 2)
    svg.path(d, svg.grad("#1a2419", "#2c3a28"), INK, 2)
    F.grain(svg, d, "wood_v", 0.3, 91)
    for sy in shelves:
        svg.rect(x, sy, w, 12, svg.grad(lighten(SAGE, 0.1), darken(SAGE, 0.3), "down"), INK, 1.5)
        D.linear_fade(svg, x, sy + 12, w, 18, "#000000", 0.45)
    F.inner_shadow(svg, d, 16, 9, 0.85)


def door_face(svg, x, y, w, h, colour=SAGE, seed=2):
    d = P.rect_d(x, y, w, h, 3)
    F.drop_shadow(svg, d, 3, 4, 3, 0.45)
    svg.path(d, svg.grad(lighten(colour, 0.16), darken(colour, 0.2)), INK, 2.5)
    F.grain(svg, d, "wood_v", 0.35, seed)
    m = min(w, h) * 0.12
    pd = P.rect_d(x + m, y + m, w - 2 * m, h - 2 * m, 3)
    svg.path(pd, painted(svg, darken(colour, 0.05), 0.12), darken(colour, 0.5), 2)
    F.inner_shadow(svg, pd, 5, 3, 0.5)
    svg.rect(x + m + 5, y + m + 5, w - 2 * m - 10, h - 2 * m - 10, None, lighten(colour, 0.3), 1.5, rx=2, opacity=0.5)


def door_swung(svg, hinge_x, y0, y1, depth, side, colour=SAGE, seed=3):
    """A door standing open on its hinge, seen edge-on in perspective: its inner face, `depth`
    wide, to the `side` (-1 left, 1 right) of the hinge."""
    far = hinge_x + side * depth
    pts = [(hinge_x, y0), (hinge_x, y1), (far, y1 + depth * 0.24), (far, y0 - depth * 0.24)]
    d = P.poly_d(pts)
    F.drop_shadow(svg, d, 6 * side, 6, 6, 0.5)
    svg.path(d, svg.grad(darken(colour, 0.15), lighten(colour, 0.05), "right" if side > 0 else "left"), INK, 2.5)
    F.grain(svg, d, "wood_v", 0.3, seed)
    inset = depth * 0.2
    ip = [(hinge_x + side * inset, y0 + 24), (hinge_x + side * inset, y1 - 24),
          (far - side * inset * 0.8, y1 + depth * 0.2 - 24), (far - side * inset * 0.8, y0 - depth * 0.2 + 24)]
    svg.path(P.poly_d(ip), None, darken(colour, 0.45), 2)
    svg.rect(far - (4 if side > 0 else 0), y0 - depth * 0.24, 4, y1 - y0 + depth * 0.48, darken(colour, 0.4), None, opacity=0.7)


def latch_plate(svg, x, y):
    svg.rect(x - 9, y - 22, 18, 44, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 2, rx=5)
    svg.rect(x - 3, y - 8, 6, 16, "#1a140a", None, rx=2)


def lamp_bulb(svg, x, y, lit):
    if lit:
        D.glow(svg, x, y, 44, "#ffcf60", 0.85)
    svg.circle(x, y + 2, 17, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2)
    svg.circle(x, y, 12, svg.radial("#fff2b8", "#f0a030") if lit else svg.radial("#7a6a3a", "#2e2612"), INK, 1.5)
    D.gloss(svg, P.circle_d(x, y, 12), 0.5)


# --- cup: the wall cupboard -------------------------------------------------------------------
CUP_BOX = (-260, -260, 530, 500)
CUP_DOOR = (-162, -188, 324, 354)


def draw_cup_carcass(svg):
    F.drop_shadow(svg, P.rect_d(-190, -232, 380, 436), 12, 14, 12, 0.55)
    body = P.rect_d(-182, -204, 364, 386, 3)
    svg.path(body, svg.grad(lighten(SAGE, 0.12), darken(SAGE, 0.25)), INK, 2.5)
    F.grain(svg, body, "wood_v", 0.35, 101)
    interior(svg, CUP_DOOR[0] + 2, CUP_DOOR[1] + 2, CUP_DOOR[2] - 4, CUP_DOOR[3] - 4, shelves=(-64, 58))
    crown = P.rect_d(-198, -234, 396, 32, 4)
    svg.path(crown, svg.grad(lighten(SAGE, 0.3), darken(SAGE, 0.15), "down"), INK, 2.5)
    F.grain(svg, crown, "wood", 0.35, 102)
    svg.rect(-190, -208, 380, 8, darken(SAGE, 0.25), INK, 1.5)
    lip = P.rect_d(-192, 180, 384, 22, 3)
    svg.path(lip, svg.grad(lighten(SAGE, 0.25), darken(SAGE, 0.3), "down"), INK, 2.5)
    D.shine(svg, -194, -230, 194, -230, 2, 0.5)


def draw_cup_door(svg):
    x, y, w, h = CUP_DOOR
    door_face(svg, x, y, w, h, seed=103)
    svg.circle(x + w - 30, y + 70, 10, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 2)
    D.gloss(svg, P.circle_d(x + w - 30, y + 70, 10), 0.6)


def draw_cup_bar(svg):
    d = P.rect_d(-200, -30, 400, 60, 6)
    F.drop_shadow(svg, d, 4, 7, 5, 0.55)
    svg.path(d, metal(svg, "#7d8784", 0.35), INK, 2.5)
    F.grain(svg, d, "metal", 0.5, 104)
    D.gloss(svg, d, 0.3, "down")


def draw_cup_screws(svg, out):
    for sx in (-174, 174):
        for sy in (-14, 14):
            if out:
                # backed out: the shank shows and the head stands off the bar
                svg.rect(sx - 3, sy - 3, 6 + 10, 6, metal(svg, "#b8bcb4", 0.3), INK, 1, rx=1)
                svg.circle(sx + 14, sy + 4, 9, "#000000", None, opacity=0.3)
                screw(svg, sx + 10, sy, 9, "#c8ccc4")
            else:
                screw(svg, sx, sy, 8, "#c8ccc4")


def draw_cup_door_ajar(svg):
    x, y, w, h = CUP_DOOR
    pts = [(x, y), (x + w - 26, y - 14), (x + w - 26, y + h + 14), (x, y + h)]
    d = P.poly_d(pts)
    F.drop_shadow(svg, d, 8, 6, 6, 0.55)
    svg.path(d, svg.grad(lighten(SAGE, 0.2), darken(SAGE, 0.18)), INK, 2.5)
    F.grain(svg, d, "wood_v", 0.35, 105)
    svg.path(P.poly_d([(x + 38, y + 42), (x + w - 62, y + 32), (x + w - 62, y + h - 32), (x + 38, y + h - 42)]), None,
             darken(SAGE, 0.45), 2)
    svg.circle(x + w - 54, y + 66, 10, metal(svg, BRASS, 0.45), darken(BRASS, 0.6), 2)


def draw_cup_door_open(svg):
    x, y, w, h = CUP_DOOR
    door_swung(svg, x, y, y + h, 92, -1, seed=106)


def cup_symbol():
    box = CUP_BOX
    art = art_in_box("cup_carcass", box, draw_cup_carcass)
    door = part_symbol("CupDoor", box, draw_cup_door)
    children = [
        child("door", door, **{"in": [1, 2]}),
        child("bar", part_symbol("CupBar", box, draw_cup_bar), **{"in": [1, 2]}),
        child("screws", part_symbol("CupScrews", box, draw_cup_screws, False), **{"in": 1}),
        child("screwsout", part_symbol("CupScrewsOut", box, draw_cup_screws, True), **{"in": 2}),
        child("ajar", part_symbol("CupDoorAjar", box, draw_cup_door_ajar), **{"in": 3}),
        child("open", part_symbol("CupDoorOpen", box, draw_cup_door_open), **{"in": 4}),
        items.pickup(2, 0, 124, 1.05, **{"in": 4}),
    ]
    return symbol("Level4Cup", {"states": [art] * 4, "children": children})


# --- cup1, its birdcage and bird --------------------------------------------------------------
CUP1_BOX = (-260, -400, 470, 420)
CUP1_DOOR = (-148, -282, 296, 250)
BD_AT = (0, -329)
CUP1_LAMP = (100, -329)
TALLY_X = [-120, -90, -60]          # the three press lamps left of the button
TALLY_Y = -329
CAGE_Y = -382                       # where the cage stands on cup1
CAGE_KEYHOLE = (62, -17)           # in the cage's own coordinates
THING4_AT = (0, -86)
BIRD_AT = (0, -84)                 # the bird on its perch, in the cage's coordinates
TEAL = "#2f8a86"


def draw_cup1_carcass(svg):
    carcass(svg, -160, -368, 160, 0, seed=111)
    interior(svg, *CUP1_DOOR, shelves=(-170,))
    rail = P.rect_d(-148, -360, 296, 64, 3)
    svg.path(rail, painted(svg, darken(SAGE, 0.05), 0.12), darken(SAGE, 0.5), 2)
    F.inner_shadow(svg, rail, 4, 3, 0.45)
    # the push button's bezel and its domed cap standing proud of it
    bx, by = BD_AT
    svg.circle(bx, by + 3, 27, "#000000", None, opacity=0.35)
    svg.circle(bx, by, 27, metal(svg, BRASS, 0.42), darken(BRASS, 0.62), 2.5)
    svg.circle(bx, by, 20, "#0e1a14", None)
    draw_button_cap(svg, False)
    lamp_bulb(svg, CUP1_LAMP[0], CUP1_LAMP[1], False)
    # the press counter: three small lamps in a brass strip, dark until the bird is wound
    strip = P.rect_d(TALLY_X[0] - 16, TALLY_Y - 13, TALLY_X[-1] - TALLY_X[0] + 32, 26, 13)
    svg.path(strip, metal(svg, BRASS, 0.38), darken(BRASS, 0.62), 2)
    for x in TALLY_X:
        draw_tally_lamp(svg, x, False)


def draw_button_cap(svg, live):
    """The teal cap of the button `bd`: dark until the wound bird lights it, then glowing with a
    bright rim and a highlight, so that it plainly asks to be pressed."""
    bx, by = BD_AT
    if live:
        D.glow(svg, bx, by - 2, 40, "#7ff0d8", 0.55)
        svg.circle(bx, by, 24, None, "#bff8ea", 3, opacity=0.9)
    svg.circle(bx + 1, by + 3, 18, "#000000", None, opacity=0.45)
    cap = P.circle_d(bx, by - 3, 18)
    svg.path(cap, svg.radial("#8fe0c4", "#2a6a55") if live else svg.radial("#4f9a7a", "#1f4a3a"), INK, 2)
    svg.ellipse(bx - 5, by - 10, 8, 4.5, "#ffffff", None, opacity=0.55 if live else 0.3)
    D.gloss(svg, cap, 0.5)


def draw_tally_lamp(svg, x, lit):
    if lit:
        D.glow(svg, x, TALLY_Y, 26, "#ffcf60", 1.0)
    svg.circle(x, TALLY_Y, 10, svg.radial("#fff2b8", "#f0a030") if lit else svg.radial("#5a4e2c", "#1e180a"), INK, 1.5)
    D.gloss(svg, P.circle_d(x, TALLY_Y, 10), 0.5)


def draw_tally(svg, lit):
    for k, x in enumerate(TALLY_X):
        if k < lit:
            draw_tally_lamp(svg, x, True)


def tally_symbol():
    """`tally`: states 1 to 3 light one, two, three of the press lamps."""
    box = (TALLY_X[0] - 30, TALLY_Y - 30, TALLY_X[-1] - TALLY_X[0] + 60, 60)
    return symbol("Level4Cup1Tally", {"states": [art_in_box("cup1_tally_%d" % n, box, draw_tally, n) for n in (1, 2, 3)]})


def draw_cup1_door(svg):
    door_face(svg, *CUP1_DOOR, seed=112)
    latch_plate(svg, CUP1_DOOR[0] + CUP1_DOOR[2] - 24, CUP1_DOOR[1] + CUP1_DOOR[3] / 2)


def draw_cup1_door_open(svg):
    x, y, w, h = CUP1_DOOR
    door_swung(svg, x, y, y + h, 84, -1, seed=113)


def draw_lamp_lit(svg):
    lamp_bulb(svg, CUP1_LAMP[0], CUP1_LAMP[1], True)


def draw_cage(svg, sw=2.0, bird=False, wound=False):
    """The brass birdcage on its round base, origin at the base's bottom centre; 200 x 200."""
    base = P.rect_d(-100, -34, 200, 34, 12)
    D.contact_shadow(svg, 0, 0, 110, 8, 0.6)
    svg.path(base, metal(svg, BRASS, 0.42), darken(BRASS, 0.62), sw * 1.2)
    D.gloss(svg, base, 0.35, "down")
    svg.rect(-90, -40, 180, 8, metal(svg, darken(BRASS, 0.1), 0.35), darken(BRASS, 0.62), sw)
    kx, ky = CAGE_KEYHOLE
    svg.circle(kx, ky, 10, metal(svg, lighten(BRASS, 0.1), 0.4), darken(BRASS, 0.62), sw)
    svg.rect(kx - 4, ky - 4, 8, 8, "#140e06", None)
    bars = darken(BRASS, 0.15)
    for k in range(9):
        x = -80 + k * 20
        top = -150 - math.sqrt(max(0, 80 * 80 - x * x)) * 0.45
        svg.line(x, -40, x, top, darken(BRASS, 0.5), sw * 1.6)
        svg.line(x, -40, x, top, bars, sw * 0.9)
    svg.path("M-80,-150 Q-80,-196 0,-196 Q80,-196 80,-150", None, darken(BRASS, 0.5), sw * 2)
    for y in (-150, -100):
        svg.rect(-84, y - 4, 168, 8, metal(svg, BRASS, 0.35), darken(BRASS, 0.62), sw * 0.8, rx=3)
    svg.circle(0, -204, 9, None, darken(BRASS, 0.5), sw * 2)
    svg.line(-56, BIRD_AT[1] + 2, 56, BIRD_AT[1] + 2, "#6a4a2a", sw * 3)
    if bird:
        svg.begin("translate(%s,%s)" % BIRD_AT)
        draw_bird(svg, sw)
        draw_wing(svg, False, sw)
        draw_beak(svg, False, sw)
        svg.end()
    if wound:
        draw_cage_key(svg, sw)


def draw_bird(svg, sw=2.0):
    """The tin bird on its perch (origin where its feet hold the perch), without its wing."""
    svg.line(-6, 0, -10, -12, "#3a2a1a", sw * 1.5)
    svg.line(6, 0, 8, -12, "#3a2a1a", sw * 1.5)
    svg.poly([(-30, -28), (-58, -20), (-54, -12), (-26, -20)], svg.grad(lighten(TEAL, 0.2), darken(TEAL, 0.35)), INK, sw)
    body = P.ellipse_d(0, -30, 32, 22)
    svg.path(body, svg.grad(lighten(TEAL, 0.3), darken(TEAL, 0.3)), INK, sw)
    svg.ellipse(6, -24, 18, 12, lighten("#e8c878", 0.1), None, opacity=0.9)
    svg.circle(26, -50, 16, svg.grad(lighten(TEAL, 0.3), darken(TEAL, 0.25)), INK, sw)
    svg.circle(31, -54, 4.5, "#fff8e8", None)
    svg.circle(32, -54, 2.5, "#101010", None)
    D.gloss(svg, body, 0.35)


def draw_beak(svg, opened, sw=2.0):
    if opened:
        svg.poly([(40, -52), (58, -60), (42, -48)], "#e0a030", INK, sw * 0.8)
        svg.poly([(40, -46), (56, -40), (41, -44)], "#c88820", INK, sw * 0.8)
    else:
        svg.poly([(40, -54), (58, -48), (40, -44)], "#e0a030", INK, sw * 0.8)


def draw_wing(svg, up, sw=2.0):
    if up:
        d = "M-12,-38 C-20,-80 -2,-92 14,-86 C8,-70 6,-52 4,-36 Z"
    else:
        d = "M-20,-36 C-4,-46 18,-44 26,-30 C10,-24 -8,-22 -24,-26 Z"
    svg.path(d, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), sw)


def draw_note(svg, sw=2.0):
    svg.ellipse(0, 0, 7, 5, "#f4e6b8", INK, sw * 0.6)
    svg.line(6, -1, 6, -24, "#f4e6b8", sw * 1.4)
    svg.path("M6,-24 q10,4 8,12", None, "#f4e6b8", sw * 1.4)


SING_STATES = 40
FLAP_UP = {s for s in range(3, 35) if (s - 3) % 6 < 3}      # the wing's up strokes while it sings


def bird_symbol(scale=1.0, sw=2.0, name="Level4Bird"):
    """`cc`: the bird that sings when it is wound or its cabinet's button is pressed: states 2 to
    40 beat its wing six times with its beak open and send three notes up; state 40 is the bird
    at rest again. Drawn `scale` times its size in the small cage, with strokes `sw` wide there."""
    def scaled(draw_fn, *args):
        def draw(svg):
            svg.begin("scale(%s)" % scale)
            draw_fn(svg, *args)
            svg.end()
        return draw
    box = tuple(v * scale for v in (-70, -110, 150, 130))
    body = art_in_box(name[6:].lower() + "_body", box, scaled(draw_bird, sw))
    wing_down = part_symbol(name[6:] + "WingDown", box, scaled(draw_wing, False, sw))
    wing_up = part_symbol(name[6:] + "WingUp", box, scaled(draw_wing, True, sw))
    beak = part_symbol(name[6:] + "Beak", box, scaled(draw_beak, False, sw))
    beak_open = part_symbol(name[6:] + "BeakOpen", box, scaled(draw_beak, True, sw))
    note_box = tuple(v * scale for v in (-12, -30, 30, 40))
    note = symbol(name + "Note", {"states": [art_in_box(name[6:].lower() + "_note", note_box, scaled(draw_note, sw))]})
    last = SING_STATES

    def flap(up):
        keys, was = [], None
        for st in range(1, last + 1):
            now = (st in FLAP_UP) == up
            if now != was:
                keys.append({"state": st, "visible": now})
                was = now
        return keys

    def rising(x0, first, x1=None):
        x1 = x0 + 14 if x1 is None else x1
        return [{"state": first, "alpha": 0, "y": -60 * scale, "x": x0 * scale},
                {"state": first + 3, "alpha": 1, "y": -80 * scale},
                {"state": first + 12, "alpha": 0, "y": -136 * scale, "x": x1 * scale}]
    children = [
        child("wing", wing_down, keys=flap(False)),
        child("wingup", wing_up, visible=False, keys=flap(True)),
        child("beak", beak, keys=[{"state": 1, "visible": True}, {"state": 2, "visible": False}, {"state": 36, "visible": True}]),
        child("beakopen", beak_open, visible=False,
              keys=[{"state": 1, "visible": False}, {"state": 2, "visible": True}, {"state": 36, "visible": False}]),
        child("note1", note, 62 * scale, -60 * scale, alpha=0, keys=rising(62, 2)),
        child("note2", note, 52 * scale, -60 * scale, alpha=0, scale=0.8, keys=rising(52, 12, 40)),
        child("note3", note, 62 * scale, -60 * scale, alpha=0, scale=0.9, keys=rising(62, 24, 80)),
    ]
    return symbol(name, {"states": [body] * last, "children": children})


KEY_TURN_STATES = 37


def draw_key_shank(svg, sw):
    kx, ky = CAGE_KEYHOLE
    svg.begin("translate(%s,%s)" % (-kx, -ky))
    fill = metal(svg, lighten(BRASS, 0.1), 0.45)
    svg.rect(kx - 4, ky - 14, 8, 14, fill, darken(BRASS, 0.62), sw * 0.8)
    svg.end()


def draw_key_wings(svg, sw):
    kx, ky = CAGE_KEYHOLE
    svg.begin("translate(%s,%s)" % (-kx, -ky))
    fill = metal(svg, lighten(BRASS, 0.1), 0.45)
    out = darken(BRASS, 0.62)
    for sx in (-1, 1):
        svg.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
                 % (kx, ky - 12, kx + sx * 6, ky - 30, kx + sx * 34, ky - 38, kx + sx * 32, ky - 22,
                    kx + sx * 30, ky - 12, kx + sx * 10, ky - 8, kx, ky - 12), fill, out, sw)
    svg.circle(kx, ky - 13, 5, fill, out, sw * 0.8)
    svg.end()


def key_turn_symbol(scale, sw):
    """`turn`: the winding key in the cage's base; states 2 to 37 turn it round three times (its
    wings narrow to their edge and widen again), state 1 and 37 show it at rest."""
    def scaled(draw_fn):
        def draw(svg):
            svg.begin("scale(%s)" % scale)
            draw_fn(svg, sw)
            svg.end()
        return draw
    box = tuple(v * scale for v in (-44, -48, 88, 52))
    wings = part_symbol("CageKeyWingsNear", box, scaled(draw_key_wings))
    keys = []
    for k in range(7):
        keys.append({"state": 1 + k * 6, "scaleX": 1 if k % 2 == 0 else 0.1})
    return symbol("Level4CageKeyTurn", {"states": [art_in_box("cage_key_shank_near", box, scaled(draw_key_shank))] * KEY_TURN_STATES,
                                        "children": [child("wings", wings, keys=keys)]})


def draw_cage_key(svg, sw=2.0):
    """The winding key standing in the cage base, its wings towards us."""
    kx, ky = CAGE_KEYHOLE
    fill = metal(svg, lighten(BRASS, 0.1), 0.45)
    out = darken(BRASS, 0.62)
    svg.rect(kx - 4, ky - 14, 8, 14, fill, out, sw * 0.8)
    for sx in (-1, 1):
        svg.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
                 % (kx, ky - 12, kx + sx * 6, ky - 30, kx + sx * 34, ky - 38, kx + sx * 32, ky - 22,
                    kx + sx * 30, ky - 12, kx + sx * 10, ky - 8, kx, ky - 12), fill, out, sw)
    svg.circle(kx, ky - 13, 5, fill, out, sw * 0.8)


def cage_symbol():
    box = (-120, -220, 240, 236)
    art = art_in_box("cage", box, draw_cage)
    return symbol("Level4Cage", {"states": [art], "children": [child("cc", bird_symbol(), *BIRD_AT)]})


AGBIRD_SCALE = 2.7


def agbird_symbol():
    s = AGBIRD_SCALE
    box = (-130 * s, -225 * s, 260 * s, 245 * s)

    def draw(svg):
        svg.begin("scale(%s)" % s)
        draw_cage(svg, sw=1.3)
        svg.end()
    art = art_in_box("cage_near", box, draw)
    kx, ky = CAGE_KEYHOLE
    children = [child("cc", bird_symbol(s, 1.3, "Level4BirdNear"), BIRD_AT[0] * s, BIRD_AT[1] * s),
                child("turn", key_turn_symbol(s, 1.3), kx * s, ky * s, **{"in": 2})]
    return symbol("Level4CageNear", {"states": [art, art], "children": children})


def cup1_symbol():
    box = CUP1_BOX
    art = art_in_box("cup1_carcass", box, draw_cup1_carcass)
    children = [
        child("door", part_symbol("Cup1Door", box, draw_cup1_door), **{"in": [1, 2]}),
        child("open", part_symbol("Cup1DoorOpen", box, draw_cup1_door_open), **{"in": [3, 4]}),
        child("lamp", part_symbol("Cup1LampLit", (40, -390, 120, 120), draw_lamp_lit), **{"in": [2, 4]}),
        child("cap", part_symbol("Cup1ButtonLive", (BD_AT[0] - 50, BD_AT[1] - 52, 100, 100), draw_button_cap, True), **{"in": 2}),
        child("tally", tally_symbol(), visible=False, **{"in": 2}),
        child("tallydone", part_symbol("Cup1TallyDone", (TALLY_X[0] - 30, TALLY_Y - 30, TALLY_X[-1] - TALLY_X[0] + 60, 60),
                                       draw_tally, 3), **{"in": [3, 4]}),
        child("bb", cage_symbol(), 0, CAGE_Y),
        child("key", part_symbol("CageKey", (0, -80, 120, 80), draw_cage_key), 0, CAGE_Y, **{"in": [2, 4]}),
        dict(hit("bd", 90, 90, *BD_AT), **{"in": 2}),
        items.pickup(4, THING4_AT[0], THING4_AT[1], 1.15, **{"in": 3}),
    ]
    return symbol("Level4Cup1", {"states": [art] * 4, "children": children})


# --- cup2: the cabinet with the socket board ---------------------------------------------------
CUP2_BOX = (-200, -490, 460, 510)
CUP2_DOOR = (-146, -240, 292, 206)
BOARD_AT = (0, -345)
BOARD_SCALE = 0.28
THING10_AT = (0, -110)


def draw_cup2_carcass(svg):
    carcass(svg, -160, -448, 160, 0, seed=121)
    interior(svg, *CUP2_DOOR)
    frame = P.rect_d(-152, -437, 304, 184, 4)
    svg.path(frame, painted(svg, darken(SAGE, 0.08), 0.12), darken(SAGE, 0.5), 2)
    svg.begin("translate(%s,%s) scale(%s)" % (BOARD_AT[0], BOARD_AT[1], BOARD_SCALE))
    draw_black_board(svg)
    svg.end()


def draw_cup2_door(svg):
    door_face(svg, *CUP2_DOOR, seed=122)
    latch_plate(svg, CUP2_DOOR[0] + 24, CUP2_DOOR[1] + CUP2_DOOR[3] / 2)


def draw_cup2_door_open(svg):
    x, y, w, h = CUP2_DOOR
    door_swung(svg, x + w, y, y + h, 84, 1, seed=123)


def cup2_symbol():
    box = CUP2_BOX
    art = art_in_box("cup2_carcass", box, draw_cup2_carcass)
    sock = socket_symbol()
    bx, by = BOARD_AT
    s = BOARD_SCALE
    children = [
        child("door", part_symbol("Cup2Door", box, draw_cup2_door), **{"in": 1}),
        child("open", part_symbol("Cup2DoorOpen", box, draw_cup2_door_open), **{"in": [2, 3]}),
        child("look", puzzles.look_symbol("DiceIdle", "dice", [1, 1, 1, 1]), bx, by + PLATE_Y * s, scale=s, **{"in": 1}),
        child("lookopen", puzzles.look_symbol("DiceCode", "dice", puzzles.CODES["puv2"]), bx, by + PLATE_Y * s, scale=s, **{"in": [2, 3]}),
    ]
    children += [child("s%d" % (i + 1), sock, bx + x * s, by + SOCKET_Y * s, scale=s) for i, x in enumerate(SOCKET_X)]
    children.append(items.pickup(10, THING10_AT[0], THING10_AT[1], 1.1, **{"in": 2}))
    return symbol("Level4Cup2", {"states": [art] * 3, "children": children})

