"""The shell's backgrounds (1200 x 700): the hall of the title screen with its door, the same
hall without the door behind the other screens, the loading view (the hall with a double door
shut, light behind it), the playing screen, the
dimming blocker, and the velvet curtains at the sides of the level select."""
from kit import depth, texture
from kit.registry import picture
from kit.svg import darken, lighten

from palette import (BRASS, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, NIGHT_DARK, NIGHT_GLOW, NIGHT_LIGHT, SHADOW, WHITE,
                     WOOD, WOOD_DARK, WOOD_LIGHT, CORAL, CORAL_DARK)
from pen import E, P, PL, R

W, H = 1200, 700
RAIL_Y = 420      # the chair rail
SKIRT_Y = 556     # the skirting board
FLOOR_Y = 572     # where the floor starts
VANISH = (600, 200)  # the floor's boards run towards here


def wallpaper(s):
    """The wallpaper's print on a tile of 160: faint lozenges and pinstripes every 80."""
    for x in (0, 80):
        for y in (0, 80):
            PL(s, [(x + 40, y + 14), (x + 54, y + 40), (x + 40, y + 66), (x + 26, y + 40)], WHITE, opacity=0.05)
            PL(s, [(x + 40, y + 28), (x + 47, y + 40), (x + 40, y + 52), (x + 33, y + 40)], GOLD_LIGHT, opacity=0.06)
        R(s, x, 0, 1.5, 160, GOLD_LIGHT, opacity=0.07)


def wall(s, wainscot=True, top=NIGHT_LIGHT, bottom=NIGHT):
    """The hall's wall and floor; with the wainscot (panels under a chair rail), or papered
    down to the skirting board."""
    paper_to = RAIL_Y if wainscot else SKIRT_Y
    # lit from the top left: the paper is lightest there and darkens down and to the right
    R(s, 0, 0, W, paper_to, s.grad(None, None, "diag", stops=[(0, lighten(top, 0.14)), (0.35, top),
                                                              (1, bottom if wainscot else darken(bottom, 0.2))]))
    R(s, 0, 0, W, paper_to, texture.noise(s, opacity=0.16, frequency=0.75, seed=5, under=wallpaper))
    if wainscot:
        wainscot_panels(s, bottom)
    floor(s)


def wainscot_panels(s, bottom):
    """Raised panels under a chair rail."""
    R(s, 0, RAIL_Y, W, SKIRT_Y - RAIL_Y, s.grad(darken(bottom, 0.1), darken(bottom, 0.4), "down"))
    for x in range(-40, W, 200):
        R(s, x + 22, RAIL_Y + 26, 156, SKIRT_Y - RAIL_Y - 48, s.grad(lighten(bottom, 0.06), darken(bottom, 0.25), "down"),
          stroke=None, rx=4)
        P(s, "M%s,%s V%s H%s" % (x + 22, SKIRT_Y - 22, RAIL_Y + 26, x + 178), None, stroke=WHITE, sw=2, opacity=0.12)
        P(s, "M%s,%s H%s V%s" % (x + 22, SKIRT_Y - 22, x + 178, RAIL_Y + 26), None, stroke=SHADOW, sw=2.5, opacity=0.45)
    # the chair rail, lit on its top
    R(s, 0, RAIL_Y - 10, W, 16, s.grad(None, None, "down", stops=[(0, GOLD_LIGHT), (0.35, GOLD), (1, GOLD_DARK)]), stroke=INK, sw=1.5)
    R(s, 0, RAIL_Y + 6, W, 10, s.grad(None, None, "down", stops=[(0, SHADOW, 0.5), (1, SHADOW, 0)]))


def floor(s):
    """The skirting board and the wooden floor, its boards running towards the back."""
    R(s, 0, SKIRT_Y, W, FLOOR_Y - SKIRT_Y, s.grad(WOOD_LIGHT, WOOD_DARK, "down"), stroke=INK, sw=1.5)
    R(s, 0, FLOOR_Y, W, H - FLOOR_Y, s.grad(WOOD, WOOD_DARK, "down"))
    R(s, 0, FLOOR_Y, W, H - FLOOR_Y, texture.noise(s, opacity=0.35, frequency=(0.006, 0.22), seed=8))
    vx, vy = VANISH
    for i in range(-8, 9):
        x0 = vx + i * 74
        x1 = vx + (x0 - vx) * (H - vy) / (FLOOR_Y - vy)
        P(s, "M%s,%s L%s,%s" % (x0, FLOOR_Y, x1, H), None, stroke=WOOD_DARK, sw=2, opacity=0.8)
    for y in (612, 660):
        P(s, "M0,%s H%s" % (y, W), None, stroke=WOOD_DARK, sw=1.5, opacity=0.45)
    R(s, 0, FLOOR_Y, W, 30, s.grad(None, None, "down", stops=[(0, SHADOW, 0.55), (1, SHADOW, 0)]))


def sconce(s, x, y):
    """A brass wall lamp with its warm pool of light on the wall."""
    depth.glow(s, x, y - 16, 150, GOLD_LIGHT, 0.4)
    depth.contact_shadow(s, x + 6, y + 44, 26, 9, 0.45)
    R(s, x - 12, y + 18, 24, 30, s.grad(GOLD, GOLD_DARK, "right"), stroke=INK, sw=1.5, rx=5)
    P(s, "M%s,%s Q%s,%s %s,%s" % (x, y + 26, x, y + 6, x, y), None, stroke=GOLD_DARK, sw=5)
    PL(s, [(x - 34, y - 2), (x + 34, y - 2), (x + 22, y - 52), (x - 22, y - 52)],
       s.grad(None, None, "down", stops=[(0, "#fff6d8"), (1, GOLD_LIGHT)]), stroke=INK, sw=2)
    E(s, x, y - 2, 34, 6, "#fff8e0", stroke=INK, sw=1.5)


def rug(s, cx, cy, rx, ry):
    depth.contact_shadow(s, cx + 10, cy + 10, rx + 30, ry + 14, 0.6)
    E(s, cx, cy, rx, ry, s.grad(CORAL, CORAL_DARK, "down"), stroke=INK, sw=2)
    E(s, cx, cy, rx - 26, ry - 10, None, stroke=GOLD, sw=4, opacity=0.85)
    E(s, cx, cy, rx - 40, ry - 16, None, stroke=GOLD_LIGHT, sw=1.5, opacity=0.6)


def title_door(s):
    """The tall door in the middle of the hall, ajar, warm light at its edge."""
    x, y, w, h = 490, 190, 220, 382
    # light from the gap, on the floor
    PL(s, [(x + w - 10, FLOOR_Y), (x + w + 8, FLOOR_Y), (x + w + 190, H), (x + w + 40, H)],
       s.grad(None, None, "down", stops=[(0, GOLD_LIGHT, 0.55), (1, GOLD_LIGHT, 0)]))
    depth.light_pool(s, x + w, y + h * 0.55, 120, 240, GOLD_LIGHT, 0.35)
    # architrave
    depth.soft_shadow(s, lambda v, f, st, sw: R(v, x - 26, y - 30, w + 52, h + 30, f, stroke=st, sw=sw, rx=6), dx=6, dy=7,
                      spread=10, opacity=0.55, steps=6)
    R(s, x - 26, y - 30, w + 52, h + 30, s.grad(WOOD_LIGHT, WOOD_DARK, "diag"), stroke=INK, sw=3, rx=6)
    R(s, x - 14, y - 18, w + 28, h + 18, None, stroke=s.grad(None, None, "diag", stops=[(0, WHITE, 0.35), (1, SHADOW, 0.5)]), sw=3, rx=4)
    # the opening behind the door: warm light
    R(s, x, y, w, h, s.grad("#fff1c4", GOLD, "down"), stroke=INK, sw=2)
    # the door, swung in a little on its left hinge
    gap = 16
    door = [(x, y), (x + w - gap, y + 6), (x + w - gap, y + h - 4), (x, y + h)]
    PL(s, door, s.grad(None, None, "right", stops=[(0, "#7b5434"), (0.8, WOOD), (1, "#4a301c")]), stroke=INK, sw=2.5)
    for py, ph in ((y + 26, 150), (y + 200, 154)):
        R(s, x + 22, py, w - gap - 46, ph, s.grad(lighten(WOOD, 0.08), darken(WOOD, 0.2), "down"), stroke=None, rx=5)
        P(s, "M%s,%s V%s H%s" % (x + 22, py + ph, py, x + w - gap - 24), None, stroke=SHADOW, sw=3, opacity=0.5)
        P(s, "M%s,%s H%s V%s" % (x + 22, py + ph, x + w - gap - 24, py), None, stroke=WHITE, sw=2, opacity=0.18)
    P(s, "M%s,%s L%s,%s" % (x + w - gap, y + 6, x + w - gap, y + h - 4), None, stroke="#fff1c4", sw=3, opacity=0.8)
    kx, ky = x + w - gap - 26, y + h * 0.55
    E(s, kx + 2, ky + 3, 9, 9, SHADOW, opacity=0.4)
    E(s, kx, ky, 9, 9, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=INK, sw=1.5)


def background_title():
    def draw(s):
        wall(s)
        for x in (215, 985):  # the chains the title ribbon hangs from
            P(s, "M%s,0 V40" % x, None, stroke=GOLD_DARK, sw=5)
            P(s, "M%s,0 V40" % x, None, stroke=GOLD_LIGHT, sw=2, opacity=0.7)
        sconce(s, 200, 300)
        sconce(s, 1000, 300)
        title_door(s)
        rug(s, 600, 640, 330, 42)
        depth.vignette(s, W, H, 0.55)
    return picture("bg_title", W, H, draw)


def background_screens():
    def draw(s):
        wall(s, wainscot=False)
        depth.vignette(s, W, H, 0.6, light=NIGHT_GLOW, light_opacity=0.35)
    return picture("bg_screens", W, H, draw)


LOADING_DOORS = (430, 140, 340, 432)   # the double door of the loading view: x, y, w, h (it stands on the floor)


def loading_doors(s):
    """The loading view's double door at the end of the hall, shut: warm light shows through
    the gap between its leaves and under it (the keyhole where they meet is the preloader's)."""
    x, y, w, h = LOADING_DOORS
    cx = x + w / 2
    # the light that escapes under the door, on the floor
    PL(s, [(x + 20, FLOOR_Y), (x + w - 20, FLOOR_Y), (x + w + 70, H), (x - 70, H)],
       s.grad(None, None, "down", stops=[(0, GOLD_LIGHT, 0.5), (1, GOLD_LIGHT, 0)]))
    # the architrave with its pediment
    depth.soft_shadow(s, lambda v, f, st, sw: R(v, x - 34, y - 40, w + 68, h + 40, f, stroke=st, sw=sw, rx=6), dx=6, dy=8,
                      spread=10, opacity=0.55, steps=6)
    R(s, x - 34, y - 40, w + 68, h + 40, s.grad(WOOD_LIGHT, WOOD_DARK, "diag"), stroke=INK, sw=3, rx=6)
    R(s, x - 20, y - 26, w + 40, h + 26, None, stroke=s.grad(None, None, "diag", stops=[(0, WHITE, 0.35), (1, SHADOW, 0.5)]),
      sw=3, rx=4)
    # the cornice over it: a moulded block with a gilt rail, its shadow on the wall
    R(s, x - 54, y - 50, w + 108, 20, SHADOW, opacity=0.3, rx=3)
    R(s, x - 58, y - 64, w + 116, 24, s.grad(WOOD_LIGHT, WOOD_DARK, "down"), stroke=INK, sw=2.5, rx=3)
    R(s, x - 64, y - 74, w + 128, 12, s.grad(None, None, "down", stops=BRASS), stroke=INK, sw=2, rx=3)
    P(s, "M%s,%s H%s" % (x - 52, y - 46, x + w + 52), None, stroke=WHITE, sw=1.5, opacity=0.25)
    # the opening, and the two leaves that fill it
    R(s, x, y, w, h, s.grad("#fff1c4", GOLD, "down"), stroke=INK, sw=2)
    leaf_w = w / 2 - 3
    for lx, lit in ((x, True), (cx + 3, False)):
        R(s, lx, y, leaf_w, h, s.grad(None, None, "right", stops=[(0, "#7b5434" if lit else "#6a462a"), (1, WOOD if lit else "#4a301c")]),
          stroke=INK, sw=2.5)
        R(s, lx, y, leaf_w, h, texture.noise(s, opacity=0.22, frequency=(0.012, 0.3), seed=4))
        for py, ph in ((y + 26, 150), (y + 206, 196)):
            R(s, lx + 22, py, leaf_w - 44, ph, s.grad(lighten(WOOD, 0.08), darken(WOOD, 0.2), "down"), stroke=None, rx=5)
            P(s, "M%s,%s V%s H%s" % (lx + 22, py + ph, py, lx + leaf_w - 22), None, stroke=SHADOW, sw=3, opacity=0.5)
            P(s, "M%s,%s H%s V%s" % (lx + 22, py + ph, lx + leaf_w - 22, py), None, stroke=WHITE, sw=2, opacity=0.16)
    # light through the gap between the leaves
    R(s, cx - 3, y, 6, h, s.grad(None, None, "down", stops=[(0, "#fff6d8", 0.9), (1, GOLD_LIGHT, 0.7)]))
    depth.light_pool(s, cx, y + h * 0.45, 60, h * 0.55, GOLD_LIGHT, 0.22)
    # the door handles either side of the lock
    for side in (-1, 1):
        hx = cx + side * 62
        R(s, hx - 5 + 2, 392 + 3, 10, 54, SHADOW, rx=5, opacity=0.35)
        R(s, hx - 5, 392, 10, 54, s.grad(None, None, "right", stops=BRASS), stroke=INK, sw=1.5, rx=5)
        E(s, hx, 392, 9, 9, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=INK, sw=1.5)


def background_loading():
    """The hall at night, its double door shut with light behind it: the preloader's keyhole
    sits where the leaves meet."""
    def draw(s):
        wall(s)
        sconce(s, 200, 300)
        sconce(s, 1000, 300)
        loading_doors(s)
        rug(s, 600, 650, 300, 36)
        depth.vignette(s, W, H, 0.6, light=NIGHT_GLOW, light_opacity=0.2)
    return picture("bg_loading", W, H, draw)


def background_play():
    return picture("bg_play", W, H, lambda s: R(s, 0, 0, W, H, s.grad(NIGHT, NIGHT_DARK, "down")))


def stop_panel():
    def draw(s):
        R(s, 0, 0, W, H, INK, opacity=0.5)
        depth.vignette(s, W, H, 0.4, inner=0.35)
    return picture("stop_panel", W, H, draw)


VELVET = ("#b03a48", "#7a1f2c", "#4a0f19")


def curtain(s, left):
    """A velvet curtain 180 wide in a 200 wide picture; its soft shadow falls on the wall on
    its inner side. Drawn for the left side and mirrored for the right."""
    if not left:
        s.begin("translate(200,0) scale(-1,1)")
    R(s, 176, 0, 24, H, s.grad(None, None, "right", stops=[(0, SHADOW, 0.55), (1, SHADOW, 0)]))
    edge = "M0,0 H182 C176,160 170,330 166,470 C172,560 186,640 190,700 H0 Z"
    stops = []
    for i in range(9):
        stops.append((i / 8.0, VELVET[0] if i % 2 else VELVET[2]))
    stops[0] = (0, VELVET[1])
    s.path(edge, s.grad(None, None, "right", stops=stops), stroke=INK, sw=2.5)
    s.path(edge, texture.noise(s, opacity=0.25, frequency=(0.9, 0.08), seed=12), stroke=None)
    s.path(edge, s.grad(None, None, "down", stops=[(0, WHITE, 0.18), (0.4, WHITE, 0), (0.85, SHADOW, 0.2), (1, SHADOW, 0.5)]),
           stroke=None)
    # the rod, and the cord that ties the curtain back
    R(s, 0, 0, 200, 22, s.grad(None, None, "down", stops=BRASS), stroke=INK, sw=2)
    R(s, 0, 22, 200, 10, s.grad(None, None, "down", stops=[(0, SHADOW, 0.5), (1, SHADOW, 0)]))
    P(s, "M0,480 Q90,500 168,468", None, stroke=GOLD_DARK, sw=8)
    P(s, "M0,478 Q90,498 168,466", None, stroke=GOLD_LIGHT, sw=3, opacity=0.8)
    E(s, 168, 470, 11, 11, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=INK, sw=1.5)
    PL(s, [(160, 478), (176, 478), (184, 540), (152, 540)], s.grad(GOLD, GOLD_DARK, "right"), stroke=INK, sw=1.5)
    for i in range(5):
        P(s, "M%s,500 V536" % (158 + i * 5), None, stroke=GOLD_DARK, sw=1.2, opacity=0.8)
    if not left:
        s.end()


def curtains():
    return {side: picture("pillar_" + side, 200, H, curtain, side == "left") for side in ("left", "right")}
