"""Room 3's mini-puzzles as symbols named as the room's code knows them: the dial locks boy1
(four number drums s1..s4), boy4 (four suit knobs s1..s4) and boy2 (buttons s1..s3 turning
the shape windows z1..z3), and the ball maze boy3 (see maze.py for its geometry)."""
from kit import depth
from kit.registry import centred, picture, symbol
from kit.svg import darken, lighten

import dials
import maze
import palette as P

DRUM_W, DRUM_H = 96, 150


def digit_dial_symbol():
    states = []
    for k in range(1, 11):
        art, at = centred("dial_digit%d" % k, DRUM_W + 24, DRUM_H + 24, dials.drum, k, DRUM_W, DRUM_H)
        states.append({"art": art, "at": at})
    return symbol("Level3DialDigit", {"states": states, "hit": [-60, -86, 120, 172]})


def suit_dial_symbol():
    states = []
    for k in range(1, 5):
        art, at = centred("dial_suit%d" % k, 170, 190, lambda s, k=k: (s.begin("translate(0,10)"), dials.suit_knob(s, k), s.end()))
        states.append({"art": art, "at": [at[0], at[1] - 10]})
    return symbol("Level3DialSuit", {"states": states, "hit": [-70, -86, 140, 172]})


def dial_locks():
    plate, pat = centred("lock_plate", dials.PLATE_W + 30, dials.PLATE_H + 30, dials.draw_lock_plate)
    for name, dial in (("boy1", digit_dial_symbol()), ("boy4", suit_dial_symbol())):
        symbol(name, {"art": plate, "at": pat,
                      "children": [{"name": "s%d" % (i + 1), "symbol": dial, "x": x, "y": 0} for i, x in enumerate(dials.DIAL_X)]})


# --- boy2: the case's lock (panel units, centred in the case's recess) -------------------------
BOY2_X = [-100, 0, 100]
BOY2_DIAL_Y, BOY2_BUTTON_Y = -42, 56
WINDOW = 72


def draw_button(svg, down):
    depth.contact_shadow(svg, 3, 6, 44, 40, 0.5)
    svg.circle(0, 0, 34, "#0a0d12", None)
    dy = 5 if down else 0
    svg.circle(0, dy, 29, svg.radial(lighten(P.CORAL, 0.35 if not down else 0.1), darken(P.CORAL, 0.35)), darken(P.CORAL, 0.6), 2.5)
    if not down:
        depth.glint(svg, -10, -11, 10, 0.7)


def boy2_symbol():
    windows = []
    for k in range(1, 5):
        art, at = centred("window_shape%d" % k, WINDOW + 20, WINDOW + 20, dials.shape_window, k, WINDOW)
        windows.append({"art": art, "at": at})
    window = symbol("Level3DialShape", {"states": windows})
    up = centred("button_up", 100, 100, draw_button, False)
    down = centred("button_down", 100, 100, draw_button, True)
    # a press plays states 2..5: down, down, down, up again
    button = symbol("Level3Button", {"states": [{"art": up[0], "at": up[1]}, {"art": down[0], "at": down[1], "count": 3},
                                                {"art": up[0], "at": up[1]}], "hit": [-48, -45, 96, 90]})
    children = [{"name": "z%d" % (i + 1), "symbol": window, "x": x, "y": BOY2_DIAL_Y} for i, x in enumerate(BOY2_X)]
    children += [{"name": "s%d" % (i + 1), "symbol": button, "x": x, "y": BOY2_BUTTON_Y} for i, x in enumerate(BOY2_X)]
    return symbol("boy2", {"children": children})


# --- boy3: the ball maze --------------------------------------------------------------------
NEON = "#5fd3e8"


def draw_board(svg):
    """The lit screen behind the maze and the lit ring of the arrow pad (boy3's own picture)."""
    x0, y0 = maze.L - maze.WALL, maze.T - maze.WALL
    w, h = maze.RIGHT - maze.L + 2 * maze.WALL, maze.BOTTOM - maze.T + 2 * maze.WALL
    svg.begin("translate(%s,%s)" % (-x0, -y0))
    svg.rect(x0, y0, w, h, svg.grad("#12363f", "#0a1e24"), None, rx=8)
    for gx in range(int(x0) + 25, int(x0 + w), 25):
        svg.line(gx, y0, gx, y0 + h, NEON, 0.8, opacity=0.08)
    for gy in range(int(y0) + 25, int(y0 + h), 25):
        svg.line(x0, gy, x0 + w, gy, NEON, 0.8, opacity=0.08)
    svg.rect(x0, y0, w, h, depth.alpha_radial(svg, "#7ef0ff", 0.12, 0), None, rx=8)
    svg.end()


def draw_pad_ring(svg):
    svg.circle(0, 0, 188, depth.alpha_radial(svg, NEON, 0.22, 0), None)
    svg.circle(0, 0, 176, None, NEON, 2, opacity=0.4)


def draw_bar(svg, w, h):
    svg.rect(0, 0, w, h, svg.grad(lighten(NEON, 0.45), darken(NEON, 0.25)), darken(NEON, 0.55), 1.5, rx=min(w, h) * 0.4)
    svg.rect(2, 2, w - 4, min(h, w) * 0.3, "#ffffff", None, rx=min(w, h) * 0.15, opacity=0.35)


def draw_pit(svg, w, h):
    r = min(w, h) / 2.0
    svg.circle(w / 2.0, h / 2.0, r, svg.radial("#000000", "#3a0c0c", cx=0.5, cy=0.5, r=0.5), "#ff6a4a", 2)
    depth.inner_shadow_circle(svg, w / 2.0, h / 2.0, r - 1, 0.9)


def draw_goal(svg, w, h):
    cx, cy = w / 2.0, h / 2.0
    svg.circle(cx, cy, w / 2.0 - 2, depth.alpha_radial(svg, P.LED, 0.55, 0.05), P.LED, 3)
    svg.circle(cx, cy, w / 2.0 - 18, None, P.LED, 2.5, opacity=0.8)
    svg.circle(cx, cy, 10, svg.radial("#e8fff2", P.LED), None)


def draw_ball(svg):
    r = maze.BALL_R
    svg.circle(3, 4, r, "#000000", None, opacity=0.45)
    svg.circle(0, 0, r, svg.radial("#fff6da", P.MUSTARD, cx=0.35, cy=0.32, r=0.8), darken(P.MUSTARD, 0.5), 1.5)
    depth.glint(svg, -5, -6, 5, 0.9)


def hold_ring(svg, r, width, faint=0.22):
    """A ring three quarters filled, clockwise from the top: the sign of a press held down."""
    import math
    svg.circle(0, 0, r, None, NEON, width, opacity=faint)
    a1 = math.pi
    svg.path("M0,%.1f A%s,%s 0 1 1 %.1f,%.1f" % (-r, r, r, r * math.cos(a1), r * math.sin(a1)), None, NEON, width, opacity=0.95)


def draw_arrow(svg, direction):
    """A round press-and-hold pad with its arrow, in a hold ring like the sign between the pads."""
    a = maze.ARROW / 2.0
    hold_ring(svg, a + 2, 4, 0.3)
    svg.circle(3, 5, a - 6, "#000000", None, opacity=0.45)
    svg.circle(0, 0, a - 6, svg.radial("#f6e7b8", darken(P.MUSTARD, 0.1), cx=0.4, cy=0.35, r=0.7), darken(P.MUSTARD, 0.55), 2.5)
    svg.circle(0, 0, a - 14, None, darken(P.MUSTARD, 0.25), 1.5, opacity=0.6)
    depth.glint(svg, -a * 0.35, -a * 0.4, a * 0.3, 0.5)
    dx, dy = direction
    pts = [(0, -24), (24, 10), (-24, 10)]            # pointing up
    rot = {(0, -1): 0, (1, 0): 90, (0, 1): 180, (-1, 0): 270}[(dx, dy)]
    svg.begin("rotate(%s)" % rot)
    svg.poly(pts, P.INK, None)
    svg.rect(-8, 8, 16, 16, P.INK, None, rx=2)
    svg.end()


def draw_hold_sign(svg):
    """The pictogram in the middle of the arrow pad: a finger held down on a pad, a ring
    filling round it, the sign for press and hold."""
    hold_ring(svg, 44, 6)
    svg.circle(0, 0, 20, svg.grad(darken(P.MUSTARD, 0.05), darken(P.MUSTARD, 0.35)), darken(P.MUSTARD, 0.6), 2)
    depth.inner_shadow_circle(svg, 0, 0, 19, 0.6)
    skin, out = "#f4ecd8", P.INK
    hand = ("M-7,2 Q-7,-6 0,-6 Q7,-6 7,2 L7,26 Q12,21 17,24 Q22,22 25,27 Q30,26 32,32 L32,50 Q32,64 18,66 L2,66 "
            "Q-10,64 -14,52 L-22,36 Q-25,29 -19,27 Q-14,26 -10,32 L-7,36 Z")
    svg.path(hand, skin, out, 2.4)
    for x in (17, 25):
        svg.line(x - 1, 26, x - 1, 38, darken(skin, 0.35), 1.6)
    svg.ellipse(0, -2, 4.5, 2.6, lighten(skin, 0.3), None, opacity=0.8)
    for k in (1, 2):
        svg.path("M%s,%s Q0,%s %s,%s" % (-10 - 5 * k, 6 + 4 * k, 12 + 6 * k, 10 + 5 * k, 6 + 4 * k), None, "#ffffff", 2, opacity=0.5 / k)


def rect_symbol(prefix, draw, rect):
    x, y, w, h = rect
    name = "%s_%gx%g" % (prefix, w, h)
    art = picture("%s_%gx%g" % (prefix.lower(), w, h), w, h, draw, w, h)
    return symbol(name, {"art": art, "at": [0, 0], "hit": [0, 0, w, h]})


def boy3_symbol():
    board = picture("maze_board", maze.RIGHT - maze.L + 2 * maze.WALL, maze.BOTTOM - maze.T + 2 * maze.WALL, draw_board)
    ring = centred("maze_pad_ring", 390, 390, draw_pad_ring)
    sensors = {name: symbol("Level3MazeSensor%s" % name.capitalize(), {"hit": rect}) for name, rect in maze.SENSORS.items()}
    ball = symbol("Level3MazeBall", {"art": centred("maze_ball", 40, 40, draw_ball)[0], "at": [-20, -20],
                                     "children": [{"name": n, "symbol": s, "x": 0, "y": 0} for n, s in sensors.items()]})
    puvp_kids = []
    for name, (centre, direction) in maze.ARROWS.items():
        art, at = centred("maze_arrow_%s" % name, maze.ARROW + 10, maze.ARROW + 12, draw_arrow, direction)
        a = maze.ARROW / 2.0
        sym = symbol("Level3MazeArrow%s" % name.upper(), {"art": art, "at": at, "hit": [-a, -a, maze.ARROW, maze.ARROW]})
        puvp_kids.append({"name": name, "symbol": sym, "x": centre[0], "y": centre[1]})
    puvp_kids.append({"name": "ball", "symbol": ball, "x": maze.START[0], "y": maze.START[1]})
    puvp = symbol("Level3MazePanel", {"children": puvp_kids})
    hold = centred("maze_hold_sign", 100, 116, lambda s: (s.begin("translate(0,-12) scale(0.92)"), draw_hold_sign(s), s.end()))
    children = [{"name": "ring", "symbol": symbol("Level3MazePadRing", {"art": ring[0], "at": ring[1]}),
                 "x": maze.PAD[0], "y": maze.PAD[1]},
                {"name": "holdsign", "symbol": symbol("Level3MazeHoldSign", {"art": hold[0], "at": hold[1]}),
                 "x": maze.PAD[0], "y": maze.PAD[1]}]
    for name, (rect, _) in maze.PITS.items():
        children.append({"name": name, "symbol": rect_symbol("Level3MazePit", draw_pit, rect), "x": rect[0], "y": rect[1]})
    children.append({"name": "ed", "symbol": rect_symbol("Level3MazeGoal", draw_goal, maze.GOAL), "x": maze.GOAL[0], "y": maze.GOAL[1]})
    for name in maze.ORDER:
        rect = maze.WALLS[name]
        children.append({"name": name, "symbol": rect_symbol("Level3MazeWall", draw_bar, rect), "x": rect[0], "y": rect[1]})
    children.append({"name": "puvp", "symbol": puvp, "x": 0, "y": 0})
    return symbol("boy3", {"art": board, "at": [maze.L - maze.WALL, maze.T - maze.WALL], "children": children})
