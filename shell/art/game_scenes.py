"""The pictures of the maker's other games (level select tiles 6 to 22 and the more-games
list): each a small scene, 300 x 300 from (0, 0), lit from the top left, with a keyhole badge
in its corner (they are escape games too). The tile's frame shades their edges."""
import math

from kit import depth
from kit.svg import darken, lighten

from glyphs import star_points
from palette import CREAM, CREAM_DARK, CREAM_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT_LIGHT, NIGHT, SHADOW, WHITE
from pen import C, E, G, P, PL, R

GROUND = 234  # the horizon or the floor line

GAME_MOTIFS = ["attic", "garden", "lighthouse", "castle", "home", "train", "museum", "cabin", "ship",
               "clock", "bakery", "library", "observatory", "greenhouse", "mine", "theatre", "island"]

# sky (top, bottom), ground (top, bottom); None for the scenes indoors
OUTDOORS = {
    "garden": (("#8fd3f4", "#e2f6ff"), ("#78c96a", "#3f8a3a")),
    "lighthouse": (("#1c2b52", "#4f6fa8"), ("#3c78b0", "#1d4a78")),
    "castle": (("#b9a6f2", "#f4dcff"), ("#8cc27a", "#4f8a45")),
    "home": (("#ffc98a", "#ffe9c7"), ("#8fcb6a", "#4f8a3a")),
    "train": (("#8ccbea", "#eaf7ff"), ("#a9c77a", "#6a8a45")),
    "museum": (("#9fc7e8", "#eef6fc"), ("#d8cbb0", "#a89878")),
    "cabin": (("#22345e", "#5a78b0"), ("#f4f8ff", "#c4d2e8")),
    "ship": (("#7ec8e3", "#e3f5fc"), ("#2a82bf", "#134a78")),
    "observatory": (("#0b1232", "#2d3f7a"), ("#33425e", "#1a2238")),
    "greenhouse": (("#bfe9ff", "#f0fbff"), ("#86c96a", "#4f8a3a")),
    "island": (("#5fcdf8", "#d2f4ff"), ("#3fb4f0", "#1f7ab4")),
}
NIGHT_SKIES = {"lighthouse", "cabin", "observatory"}


def cloud(s, x, y, k=1.0):
    for dx, dy, r in ((0, 0, 16), (18, -8, 20), (38, 0, 15), (20, 6, 16)):
        C(s, x + dx * k + 2, y + dy * k + 4, r * k, SHADOW, opacity=0.08)
    for dx, dy, r in ((0, 0, 16), (18, -8, 20), (38, 0, 15), (20, 6, 16)):
        C(s, x + dx * k, y + dy * k, r * k, G(s, WHITE, "#e4eef7"))


def outdoors(s, motif):
    (sky_top, sky_bottom), (ground_top, ground_bottom) = OUTDOORS[motif]
    R(s, 0, 0, 300, 300, G(s, sky_top, sky_bottom))
    if motif in NIGHT_SKIES:
        for i in range(16):
            C(s, 12 + (i * 67) % 280, 10 + (i * 41) % 130, 1.2 + (i % 3) * 0.6, WHITE, opacity=0.9)
        depth.glow(s, 200, 52, 50, "#fff6d8", 0.45)
        C(s, 200, 52, 16, G(s, "#fffbe8", "#f0dca0"))
    else:
        depth.glow(s, 200, 62, 80, "#fff6c8", 0.6)
        C(s, 200, 62, 22, G(s, "#fffbe0", "#ffd866"))
        cloud(s, 34, 52, 1.0)
        cloud(s, 150, 86, 0.7)
    hill = darken(ground_top, 0.12)
    P(s, "M0,%s Q60,%s 120,%s T240,%s T300,%s V%s H0 Z" % (GROUND - 20, GROUND - 48, GROUND - 22, GROUND - 26, GROUND - 40,
                                                        GROUND + 2, ), G(s, lighten(hill, 0.1), hill), opacity=0.8)
    R(s, 0, GROUND, 300, 300 - GROUND, G(s, ground_top, ground_bottom))


def indoors(s, wall_top, wall_bottom, floor_top, floor_bottom):
    R(s, 0, 0, 300, GROUND, G(s, wall_top, wall_bottom))
    R(s, 0, GROUND, 300, 300 - GROUND, G(s, floor_top, floor_bottom))
    R(s, 0, GROUND - 6, 300, 8, darken(floor_top, 0.3))


def waves(s, y, colour):
    for i in range(3):
        yy = y + 14 + i * 18
        P(s, "M0,%s q12,-5 25,0 t25,0 t25,0 t25,0 t25,0 t25,0 t25,0 t25,0 t25,0 t25,0 t25,0 t25,0" % yy, None,
          stroke=colour, sw=2, opacity=0.5)


def window_glow(s, x, y, w, h):
    depth.glow(s, x + w / 2, y + h / 2, max(w, h) * 1.1, GOLD_LIGHT, 0.5)
    R(s, x, y, w, h, G(s, "#fff3c0", GOLD), stroke=INK, sw=1.5, rx=2)


def scene(s, motif):
    cx = 150
    g = GROUND
    if motif in OUTDOORS:
        outdoors(s, motif)
    if motif == "attic":
        indoors(s, "#c98d5c", "#8a5a36", "#7a5030", "#4a2e18")
        for bx in (20, 280):  # the roof's beams, slanting in
            P(s, "M%s,0 L%s,%s" % (bx, cx + (bx - cx) * 0.55, g), None, stroke="#5a3a1e", sw=12)
        depth.glow(s, cx, 92, 70, "#fff6d8", 0.55)
        C(s, cx, 92, 34, G(s, "#e8f6ff", "#9fd0ee"), stroke="#5a3a1e", sw=6)
        P(s, "M%s,58 V126 M116,92 H184" % cx, None, stroke="#5a3a1e", sw=4)
        depth.contact_shadow(s, 100, g + 26, 60, 8, 0.5)
        R(s, 54, g - 40, 96, 64, G(s, "#a86f3a", "#6e4522"), stroke=INK, sw=2, rx=5)  # a trunk
        R(s, 54, g - 40, 96, 14, G(s, "#c08448", "#8a5a2c"), stroke=INK, sw=2, rx=5)
        R(s, 94, g - 30, 16, 18, G(s, GOLD_LIGHT, GOLD_DARK), stroke=INK, sw=1.5, rx=2)
        depth.contact_shadow(s, 220, g + 20, 40, 6, 0.5)
        R(s, 190, g - 26, 60, 46, G(s, "#d9b27a", "#a8824a"), stroke=INK, sw=2)  # a box
        P(s, "M190,%s H250" % (g - 10), None, stroke="#8a6a3a", sw=2)
    elif motif == "garden":
        for i in range(9):  # a picket fence
            PL(s, [(8 + i * 34, g - 4), (8 + i * 34, g - 48), (20 + i * 34, g - 60), (32 + i * 34, g - 48), (32 + i * 34, g - 4)],
               G(s, WHITE, "#d8dde4"), stroke=INK, sw=1.2)
        R(s, 0, g - 40, 300, 8, G(s, WHITE, "#d8dde4"), stroke=INK, sw=1)
        for i in range(5):
            fx = 38 + i * 56
            depth.contact_shadow(s, fx + 2, g + 30, 20, 4, 0.4)
            P(s, "M%s,%s Q%s,%s %s,%s" % (fx, g + 28, fx - 6, g, fx, g - 36), None, stroke="#2e7d32", sw=4)
            E(s, fx - 10, g + 4, 9, 4, "#3f9f45")
            colour = ("#ff6f91", "#ffc75f", "#f9f871", "#ff9671", "#d65db1")[i]
            for a in range(6):
                t = math.radians(a * 60)
                C(s, fx + 10 * math.cos(t), g - 40 + 10 * math.sin(t), 8, G(s, lighten(colour, 0.3), colour), stroke=INK, sw=1)
            C(s, fx, g - 40, 6, G(s, "#fff2a0", GOLD), stroke=INK, sw=1)
    elif motif == "lighthouse":
        waves(s, g, WHITE)
        PL(s, [(90, g + 20), (110, g - 8), (200, g - 10), (220, g + 20)], G(s, "#6a7382", "#3a4150"), stroke=INK, sw=2)
        PL(s, [(cx + 22, 64), (300, 20), (300, 120)], G(s, "#fff6c0", "#fff6c0"), opacity=0.45)
        PL(s, [(cx - 34, g - 8), (cx - 20, 84), (cx + 20, 84), (cx + 34, g - 8)],
           s.grad(None, None, "right", stops=[(0, "#c9d3e0"), (0.35, WHITE), (1, "#9aa6b6")]), stroke=INK, sw=2)
        for yy in (110, 160):
            PL(s, [(cx - 28 + (yy - 84) * 0.05, yy), (cx + 28 - (yy - 84) * 0.05, yy), (cx + 30 - (yy - 84) * 0.05, yy + 22),
                   (cx - 30 + (yy - 84) * 0.05, yy + 22)], "#e4574b")
        R(s, cx - 26, 78, 52, 8, "#3a4150", stroke=INK, sw=1.5)
        depth.glow(s, cx, 62, 40, "#fff6c0", 0.7)
        R(s, cx - 18, 48, 36, 30, G(s, "#fffbe0", "#ffd866"), stroke=INK, sw=2)
        PL(s, [(cx - 24, 48), (cx, 30), (cx + 24, 48)], "#e4574b", stroke=INK, sw=2)
    elif motif == "castle":
        depth.contact_shadow(s, cx, g + 6, 130, 10, 0.45)
        R(s, 54, 110, 192, g - 110, G(s, "#b8accf", "#857aa3"), stroke=INK, sw=2)
        for i in range(8):
            R(s, 54 + i * 24, 98, 14, 14, "#b8accf", stroke=INK, sw=1.5)
        for tx in (30, 220):
            R(s, tx, 70, 50, g - 70, s.grad(None, None, "right", stops=[(0, "#d4c9ec"), (1, "#8e83ad")]), stroke=INK, sw=2)
            PL(s, [(tx - 6, 70), (tx + 25, 26), (tx + 56, 70)], G(s, "#ef6f62", "#a8342a"), stroke=INK, sw=2)
            P(s, "M%s,26 V10 L%s,15 L%s,20" % (tx + 25, tx + 38, tx + 25), GOLD, stroke=INK, sw=1.2)
            window_glow(s, tx + 18, 110, 14, 22)
        P(s, "M124,%s V%s Q%s,%s 176,%s V%s Z" % (g, g - 50, cx, g - 84, g - 50, g), G(s, "#5a3a1e", "#2e1c0c"), stroke=INK, sw=2)
    elif motif == "home":
        depth.contact_shadow(s, cx, g + 8, 110, 10, 0.45)
        R(s, 204, 74, 20, 40, G(s, "#c0583c", "#8a3a26"), stroke=INK, sw=1.5)  # chimney
        R(s, 60, 130, 180, g - 130, s.grad(None, None, "right", stops=[(0, CREAM_LIGHT), (1, CREAM_DARK)]), stroke=INK, sw=2)
        PL(s, [(40, 132), (cx, 60), (260, 132)], G(s, "#ef6f62", "#b83d32"), stroke=INK, sw=2)
        R(s, cx - 20, g - 70, 40, 70, G(s, "#7a5434", "#4a301c"), stroke=INK, sw=2, rx=3)
        C(s, cx + 12, g - 34, 3, GOLD_LIGHT)
        window_glow(s, 82, 150, 36, 34)
        window_glow(s, 182, 150, 36, 34)
        for bx in (40, 262):
            E(s, bx, g - 6, 26, 18, G(s, "#6cc56c", "#2e7d32"), stroke=INK, sw=1.5)
    elif motif == "train":
        R(s, 0, g + 20, 300, 6, "#6a5a4a")
        for i in range(12):
            R(s, i * 26, g + 26, 12, 5, "#4a3a2a")
        for i, (px, py, r) in enumerate(((226, 70, 12), (240, 52, 16), (258, 30, 20))):  # smoke
            C(s, px, py, r, WHITE, opacity=0.75 - i * 0.15)
        depth.contact_shadow(s, cx, g + 22, 120, 8, 0.5)
        R(s, 30, g - 60, 150, 62, G(s, "#3bb3a3", "#1f7a6f"), stroke=INK, sw=2, rx=8)
        for wx in (44, 84, 124):
            window_glow(s, wx, g - 48, 26, 22)
        R(s, 180, g - 92, 80, 94, G(s, "#ef6f62", "#b83d32"), stroke=INK, sw=2, rx=6)
        R(s, 214, g - 130, 22, 40, G(s, "#555", "#222"), stroke=INK, sw=2)
        window_glow(s, 194, g - 80, 30, 26)
        for wx in (62, 146, 222):
            C(s, wx, g + 6, 16, s.radial("#777", "#222", 0.35, 0.3, 0.8), stroke=INK, sw=2)
            C(s, wx, g + 6, 5, "#bbb")
    elif motif == "museum":
        depth.contact_shadow(s, cx, g + 4, 140, 8, 0.45)
        PL(s, [(26, 106), (cx, 46), (274, 106)], G(s, CREAM_LIGHT, CREAM_DARK), stroke=INK, sw=2)
        R(s, 30, 104, 240, 12, G(s, CREAM_LIGHT, CREAM_DARK), stroke=INK, sw=1.5)
        for i in range(5):
            R(s, 46 + i * 46, 116, 22, g - 132, s.grad(None, None, "right", stops=[(0, "#c9bda4"), (0.4, WHITE), (1, "#b0a488")]),
              stroke=INK, sw=1.5)
        for j in range(3):
            R(s, 24 - j * 8, g - 16 + j * 6, 252 + j * 16, 8, G(s, CREAM, CREAM_DARK), stroke=INK, sw=1.2)
    elif motif == "cabin":
        for tx in (30, 262):  # pines in the snow
            for k in range(3):
                PL(s, [(tx - 28 + k * 6, g - 10 - k * 26), (tx, g - 56 - k * 26), (tx + 28 - k * 6, g - 10 - k * 26)],
                   G(s, "#3f8a5a", "#1f5a36"), stroke=INK, sw=1.2)
        depth.contact_shadow(s, cx, g + 8, 90, 8, 0.4)
        R(s, 80, 130, 140, g - 128, s.grad(None, None, "down", stops=[(0, "#a8733d"), (1, "#6e4522")]), stroke=INK, sw=2)
        for yy in range(140, g, 14):
            P(s, "M80,%s H220" % yy, None, stroke="#5a3a1e", sw=1.5, opacity=0.6)
        PL(s, [(60, 134), (cx, 72), (240, 134)], G(s, WHITE, "#c4d2e8"), stroke=INK, sw=2)
        window_glow(s, 104, 160, 36, 32)
        R(s, 164, g - 62, 34, 60, G(s, "#5a3a1e", "#2e1c0c"), stroke=INK, sw=1.5)
        for i, (px, py, r) in enumerate(((214, 62, 8), (222, 46, 11), (234, 28, 14))):
            C(s, px, py, r, WHITE, opacity=0.6 - i * 0.12)
    elif motif == "ship":
        waves(s, g, WHITE)
        depth.contact_shadow(s, cx, g + 8, 110, 8, 0.45)
        P(s, "M40,%s H260 L232,%s H70 Z" % (g - 28, g + 12), G(s, "#8a5a34", "#4a2e18"), stroke=INK, sw=2)
        R(s, cx - 3, 40, 6, g - 70, "#3e2a1a")
        PL(s, [(cx + 6, 50), (cx + 100, g - 48), (cx + 6, g - 48)], s.grad(None, None, "right", stops=[(0, "#e4e8ee"), (1, WHITE)]),
           stroke=INK, sw=2)
        PL(s, [(cx - 6, 70), (cx - 80, g - 48), (cx - 6, g - 48)], s.grad(None, None, "right", stops=[(0, CREAM_DARK), (1, CREAM)]),
           stroke=INK, sw=2)
        P(s, "M%s,40 L%s,46 L%s,52 Z" % (cx, cx + 18, cx), "#e4574b", stroke=INK, sw=1)
    elif motif == "clock":
        indoors(s, "#f2c49a", "#d99a6a", "#9a6a45", "#5a3a22")
        depth.contact_shadow(s, cx, g + 10, 70, 8, 0.55)
        R(s, cx - 46, 84, 92, g - 78, s.grad(None, None, "right", stops=[(0, "#d4ab7d"), (0.4, "#b8895a"), (1, "#7a5432")]),
          stroke=INK, sw=2)
        PL(s, [(cx - 56, 86), (cx, 36), (cx + 56, 86)], G(s, "#9a6a45", "#5a3a22"), stroke=INK, sw=2)
        C(s, cx, 126, 32, G(s, WHITE, CREAM), stroke=GOLD_DARK, sw=4)
        for i in range(12):
            t = math.radians(i * 30)
            C(s, cx + 25 * math.cos(t), 126 + 25 * math.sin(t), 1.8, INK)
        P(s, "M%s,106 L%s,126 L%s,138" % (cx, cx, cx + 18), None, stroke=INK, sw=3)
        R(s, cx - 22, 170, 44, 50, G(s, "#5a3a22", "#3a2412"), stroke=INK, sw=1.5, rx=3)
        P(s, "M%s,172 V206" % cx, None, stroke=GOLD, sw=2)
        C(s, cx, 208, 9, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=INK, sw=1)
    elif motif == "bakery":
        indoors(s, "#ffe3c2", "#f2b98a", "#c98a5a", "#8a5a34")
        for i in range(10):  # striped awning
            R(s, i * 30, 0, 30, 40, "#e4574b" if i % 2 else WHITE)
        P(s, "M0,40 " + " ".join("q15,14 30,0" for _ in range(10)), G(s, "#e4574b", "#b83d32"), stroke=INK, sw=1.5)
        depth.contact_shadow(s, cx, g - 22, 130, 8, 0.45)
        R(s, 30, g - 30, 240, 30, G(s, "#a8733d", "#6e4522"), stroke=INK, sw=2)
        E(s, 90, g - 44, 46, 20, G(s, "#f0b868", "#b0742c"), stroke=INK, sw=2)
        P(s, "M64,%s l10,-8 M84,%s l10,-8 M104,%s l10,-8" % (g - 42, g - 44, g - 42), None, stroke="#8a5a2a", sw=2)
        E(s, 200, g - 44, 38, 20, G(s, "#dea055", "#9a6428"), stroke=INK, sw=2)
        C(s, cx, 96, 32, G(s, "#f8dcb4", "#e0a868"), stroke=INK, sw=2)
        C(s, cx, 96, 12, G(s, "#e4574b", "#a8342a"))
    elif motif == "library":
        indoors(s, "#6a4a8a", "#3e2a5c", "#5a3a22", "#2e1c0c")
        for i in range(3):
            depth.contact_shadow(s, 62 + i * 88, g + 4, 44, 6, 0.5)
            R(s, 22 + i * 88, 30, 80, g - 30, G(s, "#5a3a22", "#3a2412"), stroke=INK, sw=2)
            for r in range(4):
                R(s, 28 + i * 88, 38 + r * 48, 68, 40, "#1e120a")
                for b in range(4):
                    colour = ("#d4ac0d", "#2e86c1", "#cb4335", "#28b463")[(i + r + b) % 4]
                    R(s, 30 + i * 88 + b * 16, 42 + r * 48 + (b % 2) * 3, 13, 36 - (b % 2) * 3, G(s, lighten(colour, 0.2), colour),
                      stroke=INK, sw=0.8)
        depth.glow(s, 250, 40, 70, GOLD_LIGHT, 0.4)
    elif motif == "observatory":
        depth.contact_shadow(s, cx, g + 4, 110, 8, 0.55)
        R(s, 70, 160, 160, g - 158, s.grad(None, None, "right", stops=[(0, "#e8ecf2"), (1, "#8a93a0")]), stroke=INK, sw=2)
        P(s, "M70,162 A80,80 0 0 1 230,162 Z", s.grad(None, None, "diag", stops=[(0, WHITE), (1, "#8a93a0")]), stroke=INK, sw=2)
        P(s, "M138,92 L162,92 L162,162 L138,162 Z", "#1a2238", stroke=INK, sw=1.5)
        PL(s, [(cx, 132), (cx + 70, 62), (cx + 82, 74), (cx + 12, 144)], G(s, "#777", "#333"), stroke=INK, sw=2)
        window_glow(s, 100, 190, 22, 26)
        window_glow(s, 178, 190, 22, 26)
    elif motif == "greenhouse":
        depth.contact_shadow(s, cx, g + 6, 120, 8, 0.45)
        PL(s, [(40, g), (40, 120), (cx, 60), (260, 120), (260, g)], "#e9fbe5", stroke=INK, sw=2, opacity=0.85)
        for i in range(5):
            P(s, "M%s,%s V%s" % (40 + i * 55, g, 120 if i in (0, 4) else 120 - (i if i < 3 else 4 - i) * 22), None, stroke=INK, sw=1.5)
        P(s, "M40,120 L%s,60 L260,120 M40,170 H260" % cx, None, stroke=INK, sw=1.5)
        for i in range(3):
            depth.contact_shadow(s, 90 + i * 60, g, 20, 4, 0.4)
            C(s, 90 + i * 60, g - 24, 20, G(s, "#7cd67c", "#2e7d32"), stroke=INK, sw=1.5)
            R(s, 80 + i * 60, g - 8, 20, 14, G(s, "#d9704a", "#9a4a2a"), stroke=INK, sw=1.2)
        PL(s, [(60, 100), (110, 70), (118, 76), (68, 106)], WHITE, opacity=0.5)
    elif motif == "mine":
        indoors(s, "#6a5442", "#3a2e22", "#4a3a2a", "#241a10")
        P(s, "M50,%s L50,110 Q%s,36 250,110 L250,%s Z" % (g, cx, g), "#120c06", stroke="#8b5a2b", sw=12)
        depth.glow(s, cx, g - 60, 80, GOLD_LIGHT, 0.3)
        R(s, 50, g + 10, 200, 5, "#6a5a4a")
        depth.contact_shadow(s, cx, g + 8, 60, 6, 0.55)
        R(s, cx - 50, g - 40, 100, 40, G(s, "#9aa8b6", "#56616c"), stroke=INK, sw=2, rx=4)
        C(s, cx - 30, g + 2, 10, "#333")
        C(s, cx + 30, g + 2, 10, "#333")
        PL(s, [(cx - 40, g - 40), (cx - 20, g - 62), (cx + 10, g - 54), (cx + 36, g - 40)], G(s, GOLD_LIGHT, GOLD_DARK), stroke=INK, sw=1.5)
        depth.glow(s, 62, 120, 24, GOLD_LIGHT, 0.8)
        C(s, 62, 120, 7, "#fff3c0")
    elif motif == "theatre":
        indoors(s, "#3b0d16", "#1a0508", "#5a1a22", "#2a0a0e")
        R(s, 30, 40, 240, g - 40, "#12060a", stroke=INK, sw=2)
        depth.glow(s, cx, 150, 90, GOLD_LIGHT, 0.35)
        for side in (1, -1):
            x0 = 30 if side == 1 else 270
            P(s, "M%s,40 Q%s,140 %s,%s L%s,%s Z" % (x0, x0 + side * 30, x0 + side * 80, g, x0, g),
              s.grad(None, None, "right", stops=[(0, "#d4203e"), (0.5, "#8a0f24"), (1, "#d4203e")]), stroke=INK, sw=2)
        R(s, 20, 26, 260, 20, G(s, GOLD_LIGHT, GOLD_DARK), stroke=INK, sw=1.5)
        PL(s, star_points(cx, 150, 26, 11), G(s, "#fff1b8", GOLD), stroke=GOLD_DARK, sw=1.5)
    elif motif == "island":
        waves(s, g, WHITE)
        depth.contact_shadow(s, cx, g + 10, 120, 10, 0.35)
        E(s, cx, g + 6, 110, 26, G(s, "#fbe3a8", "#d8ac5a"), stroke=INK, sw=2)
        P(s, "M%s,%s Q%s,120 %s,90" % (cx - 10, g - 6, cx - 22, cx + 10), None, stroke=INK, sw=11)
        P(s, "M%s,%s Q%s,120 %s,90" % (cx - 10, g - 6, cx - 22, cx + 10), None, stroke="#9a6a3a", sw=7)
        for a in (-160, -120, -60, -20, 20):
            t = math.radians(a)
            P(s, "M%s,90 Q%s,%s %s,%s" % (cx + 10, cx + 10 + 40 * math.cos(t), 70 + 30 * math.sin(t),
                                          cx + 10 + 70 * math.cos(t), 100 + 40 * math.sin(t)), None, stroke="#2e7d32", sw=8)
        C(s, cx + 2, 96, 7, "#7a4a22")
        C(s, cx + 16, 98, 7, "#7a4a22")
    badge(s)


def badge(s):
    """The keyhole badge of an escape game, top right."""
    C(s, 267, 36, 18, SHADOW, opacity=0.4)
    C(s, 266, 34, 18, G(s, CREAM_LIGHT, CREAM_DARK), stroke=INK, sw=2)
    C(s, 266, 30, 5, INK)
    PL(s, [(262, 32), (270, 32), (272, 44), (260, 44)], INK)


def own_scene(s):
    """This game's own picture: its five doors under a star."""
    R(s, 0, 0, 300, 300, G(s, NIGHT_LIGHT, NIGHT))
    depth.light_pool(s, 150, 170, 150, 90, GOLD_LIGHT, 0.35)
    for i in range(5):
        dx = 24 + i * 52
        dy = 110 + (i % 2) * 16
        depth.contact_shadow(s, dx + 22, dy + 122, 28, 5, 0.6)
        R(s, dx, dy, 44, 120, G(s, "#7a5434", "#3e2a1a"), stroke=INK, sw=2, rx=4)
        R(s, dx + 6, dy + 8, 32, 104, G(s, GOLD_LIGHT, GOLD), opacity=0.9)
    PL(s, star_points(150, 60, 28, 12), G(s, "#fff1b8", GOLD), stroke=GOLD_DARK, sw=2)
