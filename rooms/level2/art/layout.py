"""Where everything of the study is, in room coordinates (scenery.py): the fixed pieces
(the scene), the small copies of the elements the main view shows, and the main view's
hotspots. Close-up cameras are anchored on these numbers."""
import scenery as sc
from camera import Piece

LOWER_Y, UPPER_Y = -15.05, 640.95   # the main view's picture y showing its first (lower) and its second (upper) half


def up(y):
    """Stage y on the second half (the high wall) -> room row."""
    return y - UPPER_Y + 656


def low(y):
    """Stage y on the first half (the floor level) -> room row."""
    return y - LOWER_Y + 656


# --- the fixed pieces ---------------------------------------------------------------------
PAINTING = (110, low(90), 260, 172)        # x, y, w, h
SHELF = (30, up(500), 1064, 20)            # x, top, w, thickness
SHELF_BRACKETS = (170, 430, 690, 950)
BOOKS_X = 236
PLANT_X, PLANT_S = 575, 0.55
STOOL = (505, low(480), 100, 80)           # centre x, seat top, w, h
TABLE = (240, low(474.5), 0.475)           # centre, scale of the table (its own units: 820 x 400)
TABLE_W, TABLE_H = 820, 400
TABLE_DRAWERS = {"tab1": -250, "tab2": 0, "tab3": 250}   # drawer centres, table units
TABLE_DRAWER_Y = -75
TABLE_DRAWER = (232, 140)
TV_STAND = (680, low(470), 0.48)           # centre x, top, scale (its own units: 480 x 190)
CHEST = (890, low(360), 0.283)             # centre x, top, scale (its own units below)
CHEST_W, CHEST_H = 600, 700
CHEST_DRAWER = (500, 190)                  # a drawer front, chest units
CHEST_OPENING = (512, 202)
CHEST_DRAWER_Y = (170, 470)                # the drawers' centres below the chest's top, chest units
DOOR = (990, low(120), 120, 440)           # the exit door's opening


def _table(svg, sw):
    openings = [(x, TABLE_DRAWER_Y) for x in TABLE_DRAWERS.values()]
    sc.table_body(svg, TABLE_W, TABLE_H, sw * 1.2, openings, TABLE_DRAWER)


def _chest(svg, sw):
    sc.chest_body(svg, CHEST_W, CHEST_H, [(0, y) for y in CHEST_DRAWER_Y], CHEST_OPENING, sw * 1.2)


def _door(svg, sw):
    x, y, w, h = DOOR
    sc.door_frame(svg, x, y, w, h, 14, sw)
    sc.door_leaf(svg, x, y, w, h, sw=sw)
    sc.round_knob(svg, x + w - 20, low(350), 7)
    sc.keyhole(svg, x + w - 20, low(372), 0.3)


PAINTING_BOX = (PAINTING[0] - 30, PAINTING[1] - 40, PAINTING[0] + PAINTING[2] + 30, PAINTING[1] + PAINTING[3] + 30)
PIECES = {
    # the painting close up, and as the main view shows it from across the room (its glass in the light)
    "painting": Piece(lambda s, sw: sc.shape_painting(s, *PAINTING), 0, 0, 1, PAINTING_BOX),
    "painting_far": Piece(lambda s, sw: sc.shape_painting(s, *PAINTING, far=True), 0, 0, 1, PAINTING_BOX),
    "shelf": Piece(lambda s, sw: sc.shelf(s, SHELF[0], SHELF[1], SHELF[2], SHELF[3], SHELF_BRACKETS), 0, 0, 1,
                   (SHELF[0], SHELF[1], SHELF[0] + SHELF[2], SHELF[1] + 70)),
    "books": Piece(lambda s, sw: sc.books(s, BOOKS_X, SHELF[1]), 0, 0, 1,
                   (BOOKS_X - 20, SHELF[1] - 140, BOOKS_X + 140, SHELF[1] + 10)),
    "plant": Piece(lambda s, sw: sc.plant(s, PLANT_X, SHELF[1], PLANT_S), 0, 0, 1,
                   (PLANT_X - 60, SHELF[1] - 100, PLANT_X + 60, SHELF[1] + 10)),
    "stool": Piece(lambda s, sw: sc.stool(s, STOOL[2], STOOL[3], sw * 1.3), STOOL[0], STOOL[1], 1,
                   (-60, -10, 70, 90)),
    "table": Piece(_table, TABLE[0], TABLE[1], TABLE[2], (-TABLE_W / 2 - 10, -TABLE_H / 2, TABLE_W / 2 + 60, TABLE_H / 2 + 20)),
    "tv_stand": Piece(lambda s, sw: sc.tv_stand(s, 480, 190, sw * 1.2), TV_STAND[0], TV_STAND[1], TV_STAND[2],
                      (-250, 0, 290, 200)),
    "chest": Piece(_chest, CHEST[0], CHEST[1], CHEST[2], (-CHEST_W / 2 - 30, 0, CHEST_W / 2 + 60, CHEST_H + 20)),
    "door": Piece(_door, 0, 0, 1, (DOOR[0] - 20, DOOR[1] - 20, DOOR[0] + DOOR[2] + 24, DOOR[1] + DOOR[3] + 4)),
}

# --- the small copies of the elements, and the pick-ups on the high wall's shelf ---------------
COPIES = {   # name: (x, y, scale) in room coordinates
    "table1": (TABLE[0], TABLE[1], TABLE[2]),
    "thing7": (505, low(458), 0.42),
    "tv": (680, low(374), 0.48),
    "des1": (CHEST[0], CHEST[1] + CHEST_DRAWER_Y[0] * CHEST[2], CHEST[2]),
    "des2": (CHEST[0], CHEST[1] + CHEST_DRAWER_Y[1] * CHEST[2], CHEST[2]),
    "sww": (890, low(308), 0.2066),
    "mirror1": (150, up(250), 0.45),
    "lock2": (400, up(250), 0.4),
    "cab2": (660, up(252), 0.4),
    "cab1": (925, up(238), 0.46),
    "lock1": (870, up(461.6), 0.32),
    "thing5": (BOOKS_X + 150, up(486), 0.36),
    "thing6": (640, up(487), 0.32),
}

# the main view's hotspots: stage rectangles (x1, y1, x2, y2) on their half
HOTSPOTS = {
    1: (100, 80, 380, 270), 2: (812, 226, 968, 360), 3: (805, 362, 975, 560), 4: (448, 418, 562, 560),
    5: (566, 268, 796, 560), 6: (40, 385, 440, 560), 7: (980, 108, 1118, 560),
    8: (520, 398, 690, 505), 9: (225, 380, 440, 505), 10: (56, 150, 244, 350), 11: (310, 158, 490, 342),
    12: (550, 108, 770, 392), 13: (785, 400, 955, 505), 14: (790, 94, 1060, 386),
}
