"""The ball maze boy3: its geometry in one place, a check that it can be played, and the
description the game's tests read (maze.json beside this file).

All rectangles are [x, y, w, h] in the coordinates of the arrow panel `puvp`, which sits at
the origin of boy3 unscaled, so they are also boy3's coordinates. The ball's registration is
its centre; its two sensing areas are its left and right halves. The maze is a 4 x 3 grid of
cells 130 units wide with 20-unit walls: one winding corridor from the start (top left) to
the goal (bottom right), with wall teeth and four pits along it that leave at least 100
units free everywhere (more than three ball widths)."""
import json
import os
from collections import deque

STEP = 10                                   # units per display tick while an arrow is held
START = (-309.2, -210.85)                   # the ball's authored place and its reset point
BALL_R = 15
SENSORS = {"hit1": [-14, -12, 13, 24], "hit2": [1, -12, 13, 24]}   # relative to the ball

L, T, PITCH, CELL, WALL = -375, -276, 150, 130, 20
COLS, ROWS = 4, 3


def v_wall(c, r1, r2):
    """The wall on the line between columns c and c+1 from row r1 to row r2 (ends joined)."""
    return [L + PITCH * c + CELL, T + PITCH * r1 - WALL, WALL, PITCH * (r2 - r1) + CELL + 2 * WALL]


def h_wall(r, c1, c2):
    """The wall on the line between rows r and r+1 from column c1 to column c2 (ends joined)."""
    return [L + PITCH * c1 - WALL, T + PITCH * r + CELL, PITCH * (c2 - c1) + CELL + 2 * WALL, WALL]


RIGHT = L + PITCH * COLS - WALL     # inner right edge (205)
BOTTOM = T + PITCH * ROWS - WALL    # inner bottom edge (154)

WALLS = {
    "w1": [L - WALL, T - WALL, RIGHT - L + 2 * WALL, WALL],          # top border
    "w2": [L - WALL, BOTTOM, RIGHT - L + 2 * WALL, WALL],            # bottom border
    "z1": [L - WALL, T, WALL, BOTTOM - T],                           # left border
    "z2": [RIGHT, T, WALL, BOTTOM - T],                              # right border
    "w3": v_wall(0, 0, 1),
    "w4": v_wall(1, 1, 2),
    "w5": h_wall(0, 2, 2),
    "w6": h_wall(1, 3, 3),
    # teeth standing 30 units into the corridor
    "w7": [-125, 50, 30, 20],        # from w4 into column 1
    "w8": [-80, T, 20, 30],          # from the top border into row 0
    "w9": [40, -176, 20, 30],        # from w5 up into row 0
    "w10": [100, -26, 20, 30],       # from w6 up into row 1
    "w11": [-245, BOTTOM - 30, 20, 30],   # from the bottom border into row 2
    "w12": [L, -150, 30, 20],        # from the left border into column 0
}
# pits: which sensing area each one catches (the one on the side the pit lies)
PITS = {
    "m1": ([-225, -76, 30, 30], "hit1"),    # column 1, left side
    "m2": ([-275, -26, 30, 30], "hit2"),    # column 0, right side
    "m3": ([-75, 0, 30, 30], "hit1"),       # column 2, left side
    "m4": ([175, -146, 30, 30], "hit2"),    # column 3, right side
}
GOAL = [90, 39, 100, 100]            # ed: the bottom right cell's centre
ORDER = ["w%d" % k for k in range(1, 13)] + ["z1", "z2"]

# the arrow panel's buttons (centres in puvp units) and their directions
PAD = (420, -61)
PAD_STEP = 116
ARROW = 104
ARROWS = {"s1": ((PAD[0], PAD[1] - PAD_STEP), (0, -1)), "s2": ((PAD[0] + PAD_STEP, PAD[1]), (1, 0)),
          "s3": ((PAD[0], PAD[1] + PAD_STEP), (0, 1)), "s4": ((PAD[0] - PAD_STEP, PAD[1]), (-1, 0))}


def overlaps(a, b, margin=0):
    return (a[0] - margin < b[0] + b[2] and b[0] < a[0] + a[2] + margin and
            a[1] - margin < b[1] + b[3] and b[1] < a[1] + a[3] + margin)


def sensor(name, x, y):
    r = SENSORS[name]
    return [x + r[0], y + r[1], r[2], r[3]]


def resets(x, y, margin=0):
    """True when the ball at x, y would be sent back (pits first, then walls, as the game tests)."""
    for name, (rect, s) in PITS.items():
        if overlaps(sensor(s, x, y), rect, margin):
            return True
    for w in ORDER:
        if overlaps(sensor("hit1", x, y), WALLS[w], margin) or overlaps(sensor("hit2", x, y), WALLS[w], margin):
            return True
    return False


def at_goal(x, y):
    return overlaps(sensor("hit1", x, y), GOAL) and overlaps(sensor("hit2", x, y), GOAL)


def solve(margin):
    """Shortest run of held arrows from the start to the goal on the ball's 10-unit lattice,
    never coming within `margin` of a wall or pit; [(arrow, ticks), ...] or None."""
    start = (0, 0)
    prev = {start: None}
    queue = deque([start])
    dirs = {name: d for name, (_, d) in ARROWS.items()}
    while queue:
        cell = queue.popleft()
        x, y = START[0] + cell[0] * STEP, START[1] + cell[1] * STEP
        if at_goal(x, y):
            moves = []
            while prev[cell] is not None:
                cell, arrow = prev[cell]
                moves.append(arrow)
            runs = []
            for arrow in reversed(moves):
                if runs and runs[-1][0] == arrow:
                    runs[-1][1] += 1
                else:
                    runs.append([arrow, 1])
            return [tuple(r) for r in runs]
        for arrow, (dx, dy) in dirs.items():
            n = (cell[0] + dx, cell[1] + dy)
            if n in prev:
                continue
            nx, ny = START[0] + n[0] * STEP, START[1] + n[1] * STEP
            if not (L - 50 < nx < RIGHT + 50 and T - 50 < ny < BOTTOM + 50) or resets(nx, ny, margin):
                continue
            prev[n] = (cell, arrow)
            queue.append(n)
    return None


def check():
    """Raises unless the start is clear and the goal can be reached with room to spare."""
    if resets(*START):
        raise ValueError("the maze's start touches a wall or pit")
    if solve(0) is None:
        raise ValueError("the maze's goal cannot be reached")
    route = solve(30)
    if route is None:
        raise ValueError("the maze has a passage narrower than three ball widths")
    return route


def description():
    route = check()
    return {
        "about": "Ball maze boy3. Rectangles are [x, y, w, h] in the coordinates of puvp (the origin of boy3). "
                 "Each held tick moves the ball by step in the arrow's direction; a sensing area overlapping a wall, "
                 "or its pit, sends the ball back to start; both sensing areas overlapping ed solve the maze. "
                 "route: arrows held and for how many ticks, staying 30 units clear of every wall and pit.",
        "step": STEP,
        "ball": {"start": list(START), "radius": BALL_R, "sensors": SENSORS},
        "walls": {w: WALLS[w] for w in ORDER},
        "pits": {m: {"rect": rect, "sensor": s} for m, (rect, s) in PITS.items()},
        "goal": {"ed": GOAL},
        "arrows": {a: {"centre": list(c), "direction": list(d), "hit": [c[0] - ARROW / 2, c[1] - ARROW / 2, ARROW, ARROW]}
                   for a, (c, d) in ARROWS.items()},
        "route": [list(r) for r in route],
    }


def write_description(path=os.path.join(os.path.dirname(os.path.abspath(__file__)), "maze.json")):
    with open(path, "w") as f:
        json.dump(description(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    print(check())
