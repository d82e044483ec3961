"""The shell's pictures that are neither controls nor panels: the loading view's lock and the
motes of light under it, the open door of the level-complete screen, the trophy of the game-complete screen, the
five doors of the final screen, the more-games heading and the stars of its entries."""
import math

from kit import depth, texture
from kit.registry import centred, picture

from glyphs import star_points
from palette import (CORAL_DARK, CORAL_LIGHT, CREAM, CREAM_DARK, CREAM_LIGHT, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, INK,
                     SHADOW, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT)
from pen import C, E, P, PL, R



def rays(s, cx, cy, r, n=14, colour=GOLD_LIGHT, opacity=0.45, turn=0):
    """A burst of light: n wedges fading out from (cx, cy)."""
    fill = s.radial(None, None, 0.5, 0.5, 0.5, stops=[(0, colour, opacity), (0.5, colour, opacity * 0.4), (1, colour, 0)])
    d = ""
    for i in range(n):
        a0 = math.radians(turn + i * 360.0 / n)
        a1 = a0 + math.radians(360.0 / n / 2)
        d += "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z " % (cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0),
                                                    cx + r * math.cos(a1), cy + r * math.sin(a1))
    s.path(d, fill, stroke=None)  # the wedges surround the centre, so their box is the burst's square


def sparkle(s, x, y, r):
    PL(s, star_points(x, y, r, r * 0.3, n=4, rot=-90), WHITE, opacity=0.9)
    C(s, x, y, r * 0.25, WHITE)


def preloader_parts():
    def keyhole(s):
        """The lock where the loading view's two door leaves meet: a gilt escutcheon with a
        scrolled top and foot, warm light shining through its keyhole from the room behind."""
        depth.glow(s, 0, 6, 92, GOLD_LIGHT, 0.3)
        plate = ("M0,-78 C16,-78 20,-64 14,-56 C34,-50 40,-24 38,0 C40,24 34,50 14,56 C20,64 16,78 0,78 "
                 "C-16,78 -20,64 -14,56 C-34,50 -40,24 -38,0 C-40,-24 -34,-50 -14,-56 C-20,-64 -16,-78 0,-78 Z")
        depth.soft_shadow(s, lambda v, f, st, sw: v.path(plate, f, stroke=st, sw=sw), dx=4, dy=6, spread=6, opacity=0.55)
        P(s, plate, s.grad(None, None, "diag", stops=GILT), stroke=INK, sw=3)
        inner = ("M0,-48 C22,-48 30,-22 30,0 C30,22 22,48 0,48 C-22,48 -30,22 -30,0 C-30,-22 -22,-48 0,-48 Z")
        P(s, inner, None, stroke=s.grad(None, None, "diag", stops=[(0, SHADOW, 0.45), (1, WHITE, 0.6)]), sw=2.5)
        for y in (-66, 66):
            C(s, 0, y, 4, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=INK, sw=1)
            P(s, "M-2.2,%s L2.2,%s" % (y - 2.2, y + 2.2), None, stroke=INK, sw=1)
        depth.highlight(s, -26, -70, 32, 60, rx=16, opacity=0.35)
        hole = "M-8,-10 A13,13 0 1 1 8,-10 L12,26 L-12,26 Z"
        depth.glow(s, 0, 2, 40, "#fff1c4", 0.55)
        P(s, hole, s.grad(None, None, "down", stops=[(0, "#fffbea"), (0.6, GOLD_LIGHT), (1, GOLD)]), stroke=INK, sw=1.5)
        depth.inner_shadow(s, lambda v, f, st, sw: v.path(hole, f, stroke=st, sw=sw), dx=2, dy=3, width=6,
                           opacity=0.6, colour="#6e4a10")
    arts = {"keyhole": centred("preloader_keyhole", 200, 200, keyhole)}

    def dot(s):
        """A mote of the light from the keyhole: it rises and glows in turn with the others."""
        depth.glow(s, 0, 0, 14, GOLD_LIGHT, 0.85)
        C(s, 0, 0, 7.5, s.radial("#fffbea", GOLD, 0.4, 0.35, 0.8), stroke=GOLD_DARK, sw=1.2)
        E(s, -2, -2.5, 2.8, 2, WHITE, opacity=0.85)
    arts["dot"] = centred("preloader_dot", 28, 28, dot)
    return arts


def door_open(s):
    """A doorway with its door swung wide, light pouring out; centred, 320 x 320."""
    rays(s, 0, -10, 170, 16, GOLD_LIGHT, 0.5, turn=6)
    depth.glow(s, 0, 0, 150, GOLD_LIGHT, 0.45)
    depth.contact_shadow(s, 4, 122, 110, 14, 0.65)
    x, y, w, h = -62, -112, 124, 226
    R(s, x - 16, y - 16, w + 32, h + 16, s.grad(WOOD_LIGHT, WOOD_DARK, "diag"), stroke=INK, sw=3, rx=6)
    R(s, x, y, w, h, s.grad(None, None, "down", stops=[(0, WHITE), (0.5, "#fff1c4"), (1, GOLD)]), stroke=INK, sw=2)
    PL(s, [(x + w, y + h), (x + w + 80, y + h + 14), (x - 40, y + h + 14), (x, y + h)],
       s.grad(None, None, "down", stops=[(0, GOLD_LIGHT, 0.8), (1, GOLD_LIGHT, 0)]))
    door = [(x, y), (x - 48, y - 14), (x - 48, y + h + 14), (x, y + h)]
    PL(s, door, s.grad(None, None, "right", stops=[(0, "#4a301c"), (1, WOOD)]), stroke=INK, sw=2.5)
    PL(s, door, texture.noise(s, opacity=0.3, frequency=(0.35, 0.01), seed=3))
    for py in (y + 20, y + 124):
        PL(s, [(x - 10, py + 4), (x - 38, py - 4), (x - 38, py + 84), (x - 10, py + 86)], None, stroke=WOOD_LIGHT, sw=2,
           opacity=0.7)
    E(s, x - 40, y + h * 0.52, 5, 6, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=INK, sw=1)
    for sx, sy, r in ((96, -96, 16), (-112, -70, 11), (110, 40, 10), (-100, 70, 8)):
        sparkle(s, sx, sy, r)


def trophy(s):
    """A golden cup with a star; centred, 260 x 260."""
    rays(s, 0, -20, 135, 14, GOLD_LIGHT, 0.45)
    depth.glow(s, 0, -10, 110, GOLD_LIGHT, 0.4)
    depth.contact_shadow(s, 4, 112, 80, 12, 0.65)
    cup = "M-52,-88 L52,-88 L48,-20 Q42,22 0,28 Q-42,22 -48,-20 Z"
    for side in (-1, 1):
        P(s, "M%s,-72 Q%s,-72 %s,-44 Q%s,-12 %s,-6" % (side * 50, side * 92, side * 88, side * 82, side * 44), None,
          stroke=INK, sw=13)
        P(s, "M%s,-72 Q%s,-72 %s,-44 Q%s,-12 %s,-6" % (side * 50, side * 92, side * 88, side * 82, side * 44), None,
          stroke=s.grad(GOLD_LIGHT, GOLD_DARK, "diag"), sw=8)
    P(s, cup, s.grad(None, None, "right", stops=[(0, GOLD_DARK), (0.25, "#fff1b8"), (0.5, GOLD), (1, "#6e4a10")]), stroke=INK, sw=3)
    E(s, 0, -88, 52, 8, s.grad("#6e4a10", GOLD_DARK, "down"), stroke=INK, sw=2)
    P(s, "M-30,-76 Q-36,-30 -16,6", None, stroke=WHITE, sw=6, opacity=0.45)
    PL(s, star_points(0, -42, 22, 9), s.grad(WHITE, GOLD_LIGHT, "down"), stroke=GOLD_DARK, sw=1.5)
    R(s, -12, 26, 24, 36, s.grad(None, None, "right", stops=GILT), stroke=INK, sw=2)
    R(s, -44, 60, 88, 18, s.grad(None, None, "right", stops=GILT), stroke=INK, sw=2.5, rx=4)
    R(s, -58, 76, 116, 30, s.grad("#7a5434", WOOD_DARK, "down"), stroke=INK, sw=2.5, rx=5)
    R(s, -30, 84, 60, 14, s.grad(GOLD_LIGHT, GOLD_DARK, "down"), stroke=INK, sw=1.2, rx=2)
    for sx, sy, r in ((100, -96, 14), (-104, -80, 10), (96, 30, 9), (-92, 40, 12)):
        sparkle(s, sx, sy, r)


def five_doors(s):
    """The five rooms' doors, all open, under a star; centred, 500 x 270."""
    depth.light_pool(s, 0, 10, 240, 130, GOLD_LIGHT, 0.35)
    for i in range(5):
        x = -220 + i * 88
        h = 150 + (i % 2) * 40
        top = 110 - h
        depth.contact_shadow(s, x + 38, 112, 50, 8, 0.6)
        R(s, x, top, 76, h, s.grad(WOOD_LIGHT, WOOD_DARK, "diag"), stroke=INK, sw=2.5, rx=5)
        R(s, x + 9, top + 10, 58, h - 10, s.grad(None, None, "down", stops=[(0, WHITE), (0.6, GOLD_LIGHT), (1, GOLD)]), stroke=INK, sw=1.5)
        door = [(x + 9, top + 10), (x + 30, top + 2), (x + 30, top + h + 6), (x + 9, top + h)]
        PL(s, door, s.grad("#4a301c", WOOD, "right"), stroke=INK, sw=1.8)
        C(s, x + 25, top + h * 0.55, 2.8, GOLD_LIGHT, stroke=INK, sw=0.8)
    PL(s, star_points(0, -110, 26, 11), s.grad(None, None, "diag", stops=GILT), stroke=INK, sw=2)
    for sx, sy, r in ((-200, -90, 10), (210, -70, 12), (150, -120, 8)):
        sparkle(s, sx, sy, r)


def completion_pictures():
    return {"door": centred("door_open", 320, 320, door_open),
            "trophy": centred("trophy", 260, 260, trophy),
            "doors": centred("five_doors", 500, 270, five_doors)}


def more_games_icon(s):
    """The more-games panel's heading: a fan of three game cards."""
    depth.contact_shadow(s, 4, 34, 60, 8, 0.5)
    for angle, dx, top, bottom in ((-18, -26, "#5cc8b9", "#17625a"), (18, 26, GOLD_LIGHT, GOLD_DARK), (0, 0, CORAL_LIGHT, CORAL_DARK)):
        s.begin("translate(%s,4) rotate(%s)" % (dx, angle))
        R(s, -22, -34, 44, 64, SHADOW, rx=6, opacity=0.35)
        R(s, -24, -38, 44, 64, s.grad(top, bottom, "down"), stroke=INK, sw=2, rx=6)
        R(s, -18, -32, 32, 30, CREAM_LIGHT, stroke=INK, sw=1.2, rx=3, opacity=0.9)
        PL(s, star_points(-2, -17, 9, 3.8), s.grad(GOLD_LIGHT, GOLD, "down"), stroke=GOLD_DARK, sw=1)
        depth.highlight(s, -22, -36, 40, 24, rx=5, opacity=0.35)
        s.end()


def entry_stars(s):
    for i in range(5):
        x = 12 + i * 24
        pts = star_points(x, 14, 11, 4.8)
        PL(s, [(px + 0.8, py + 1.5) for px, py in pts], SHADOW, opacity=0.35)
        PL(s, pts, s.grad("#fff1b8", GOLD, "down") if i < 4 else s.grad(CREAM, CREAM_DARK, "down"), stroke=INK, sw=1.2)


def small_pictures():
    return {"more_games_icon": centred("more_games_icon", 130, 100, more_games_icon),
            "entry_stars": picture("entry_stars", 124, 30, entry_stars)}
