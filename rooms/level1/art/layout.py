"""Where everything stands in the playroom, in main-view ("bg1") units, and how each close-up
looks at it. A close-up is the same room seen nearer: a mapping that takes a main-view point
(cx, cy) to the middle of the view (562, 350) and enlarges by f. Every close-up's background is
the room's fixed furniture drawn through its mapping, and every element is placed through it,
so the main view and the close-ups agree by construction.

Main view, left to right: the door (lock on its left, hinges right), the toy chest in front of
it, the dresser with the jug and stick on top and the framed drawing above, the cupboard with
its block lock, the window over the fish tank on its table, the cuckoo clock over the bed
with the teddy on its pillow. On the floor: the rug, the car's start pad, the drive console."""
import furniture as F
import scenery as S
from kit import depth

W, H = 1124, 700
RAIL_Y, SKIRT_Y, FLOOR_Y = 330, 466, 490

# furniture: (x, y, scale) of each model's origin in the main view
DOOR = (38, 126, 138, 364)          # the leaf: x, y, w, h
LOCK = (62, 318)                    # the lock plate's middle on the leaf's left
DRAWING = (262, 118, 100, 84)
DRESSER = (312, 336, 0.25)
CUPBOARD = (550, 140, 0.29)
WINDOW = (694, 64, 122, 164)
TANK = (754, 300, 0.18)
CLOCK = (960, 38, 0.24)
BED = (981, 372, 0.225)
CHEST = (140, 560, 0.26)
RUG = (560, 612, 290, 74)
PAD = (540, 618)
CONSOLE = (950, 640)

# things lying about (main-view place and scale of the item picture)
JUG = (256, 332)                    # the jug's base on the dresser
STICK = (330, 327, 0.8)
PENDULUM = (168, 552, 0.55)
REMOTE_BEHIND_TEDDY = (1052, 352, 0.5)
TEDDY = (1044, 372)
CAR_HOME = (540, 597, 0.85)          # the car on its pad, facing left
CAR_LEFT = (360, 560, 0.78)          # end of the first drive, by the toy chest
CAR_UNDER_BED = (985, 470, 0.62)     # end of the second, under the bed


class View:
    """A close-up's mapping: main-view (cx, cy) lands on the middle of the view, enlarged f times."""

    def __init__(self, cx, cy, f):
        self.cx, self.cy, self.f = cx, cy, f

    def pt(self, x, y):
        return 562 + (x - self.cx) * self.f, 350 + (y - self.cy) * self.f

    def place(self, x, y, s=1.0):
        """(x, y, scale) of something placed at main-view (x, y) with main-view scale s."""
        px, py = self.pt(x, y)
        return round(px, 2), round(py, 2), round(s * self.f, 4)

    def bounds(self):
        """The main-view rectangle the view shows: x1, y1, x2, y2."""
        return (self.cx - 562 / self.f, self.cy - 350 / self.f, self.cx + 562 / self.f, self.cy + 350 / self.f)

    def transform(self):
        return "translate(%s,%s) scale(%s)" % (round(562 - self.cx * self.f, 3), round(350 - self.cy * self.f, 3), round(self.f, 4))


MAIN = View(562, 350, 1.0)
CLOSE_UPS = {
    "Page2": View(312, 290, 4.0),            # the dresser's top: the jug and the stick
    "Page3": View(312, 419.5, 4.0),          # the dresser's drawer
    "Page4": View(1053.5, 356, 1 / 0.225),   # the teddy on the bed
    "Page5": View(140, 557, 1 / 0.26),       # the toy chest
    "Page6": View(960, 140, 1 / 0.3),        # the cuckoo clock
    "Page7": View(960, 87.6, 10.0),          # the cuckoo's door
    "Page11": View(550, 282, 1 / 0.29),      # the cupboard's doors and block lock
    "Page12": View(62, 329.1, 4.5),          # the door's lock
    "Page13": View(754, 352.2, 1 / 0.18),    # the fish tank
    "Page15": View(550, 314, 1.5 / 0.29),    # inside the cupboard
}

# what the fixed background holds: name, main-view bounds, drawing (given the main-view
# rectangle the view shows, x1, y1, x2, y2, so that walls and floor are drawn as wide as seen)
PIECES = []


def piece(name, bounds):
    def register(draw):
        PIECES.append((name, bounds, draw))
        return draw
    return register


def _model(draw, at):
    x, y, s = at

    def wrapped(svg, seen=None):
        svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
        draw(svg)
        svg.end()
    return wrapped


def _span(seen, margin=40):
    """The main-view x range a view sees, with a margin, on whole board widths (so the floor's
    boards and the wallpaper's stripes fall alike in every view)."""
    x1, _, x2, _ = seen
    left = int((x1 - margin) // 140) * 140
    return left, int((x2 + margin) // 140 + 1) * 140 - left


@piece("walls", (-2000, -2000, 4000, FLOOR_Y))
def _walls(svg, seen):
    x, w = _span(seen)
    S.wall(svg, x, 0, w, SKIRT_Y, RAIL_Y)
    S.skirting(svg, x, SKIRT_Y, w)


@piece("floor", (-2000, FLOOR_Y, 4000, 3000))
def _floor(svg, seen):
    x, w = _span(seen, 400)
    S.floor(svg, x, FLOOR_Y, w, 900, vanish_x=562)


@piece("ceiling", (-2000, -2000, 4000, 40))
def _ceiling(svg, seen):
    x, w = _span(seen)
    S.cornice(svg, w, 0, x=x)


@piece("door", (0, 100, 220, 500))
def _door(svg, seen=None):
    x, y, w, h = DOOR
    S.door_frame(svg, x, y, w, h)
    S.door_leaf(svg, x, y, w, h)
    for hy in (y + 40, y + h - 60):
        svg.rect(x + w - 4, hy, 8, 26, F.C.brass(svg), F.darken(F.P.BRASS, 0.5), 1)


@piece("drawing", (250, 106, 376, 214))
def _drawing(svg, seen=None):
    F.drawing_frame(svg, *DRAWING)


@piece("window", (650, 30, 860, 260))
def _window(svg, seen=None):
    x, y, w, h = WINDOW
    S.window(svg, x, y, w, h)
    svg.rect(x - 36, y - 26, w + 72, 6, F.C.brass(svg), F.darken(F.P.BRASS, 0.5), 1, rx=3)
    S.curtain(svg, x - 34, y - 24, 34, h + 50, -1)
    S.curtain(svg, x + w, y - 24, 34, h + 50, 1)


@piece("rug", (260, 530, 860, 700))
def _rug(svg, seen=None):
    S.rug(svg, *RUG)


@piece("pad", (450, 580, 630, 650))
def _pad(svg, seen=None):
    pad(svg)


piece("dresser", (200, 330, 425, 495))(_model(F.dresser, DRESSER))
piece("tank table", (678, 390, 830, 495))(_model(F.tank_table, TANK))
piece("bed", (840, 270, 1120, 495))(_model(F.bed, BED))
piece("chest", (36, 545, 246, 675))(_model(F.toy_chest, CHEST))


def pad(svg):
    """The car's start pad: a round platform with a chequered ring and a parking mark."""
    from kit import pattern, texture
    from kit.svg import darken, lighten
    import palette as P
    x, y = PAD
    depth.contact_shadow(svg, x + 4, y + 8, 90, 22, 0.35)
    svg.ellipse(x, y + 6, 82, 22, darken(P.SKY_DARK, 0.2), darken(P.SKY_DARK, 0.6), 1.5)
    svg.ellipse(x, y, 82, 22, svg.grad(lighten(P.SKY, 0.2), P.SKY_DARK, "down"), darken(P.SKY_DARK, 0.55), 1.5)
    d = "M%s,%s a82,22 0 1 0 164,0 a82,22 0 1 0 -164,0 Z M%s,%s a62,15 0 1 1 124,0 a62,15 0 1 1 -124,0 Z" % (x - 82, y, x - 62, y)
    svg.path(d, "#ffffff", None, opacity=0.9, evenodd=True)
    svg.begin("")
    texture.lay_path(svg, d, pattern.checks(svg, "#222833", 6, 0.85))
    svg.end()
    svg.ellipse(x, y, 62, 15, svg.grad(lighten(P.SKY, 0.3), P.SKY, "down"), None)
    svg.ellipse(x, y, 44, 9, None, "#ffffff", 1.6, opacity=0.8)


def draw_room(svg, view, skip=()):
    """The fixed background of the room as `view` shows it (pieces outside it are left out)."""
    x1, y1, x2, y2 = view.bounds()
    svg.begin(view.transform())
    for name, (bx1, by1, bx2, by2), draw in PIECES:
        if name in skip or bx2 < x1 or bx1 > x2 or by2 < y1 or by1 > y2:
            continue
        draw(svg, (x1, y1, x2, y2))
    svg.end()
