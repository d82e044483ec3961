"""The level select's tiles: each a framed picture hung on the wall with a caption plaque under
it (the plaque holds the tile's label). Rooms 1 to 5 show their room in its own palette, open
or locked; tiles 6 to 22 show other games (game_scenes.py); the more-games list shows the same
scenes small. A tile is made of parts, so that no scene is drawn twice: the scene, the lock
over a locked room, and the frame with its plaque."""
from kit import depth
from kit.registry import picture
from kit.svg import darken, lighten, mix

import game_scenes
from game_scenes import GAME_MOTIFS
from palette import (CREAM, CREAM_DARK, CREAM_LIGHT, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT_DARK,
                     SHADOW, WHITE)
from pen import C, E, G, P, PL, R

TILE_W, TILE_H = 340, 420
TILE_MARGIN = 14
PIC_X, PIC_Y, PIC_W, PIC_H = 20, 20, 300, 300  # the picture inside the frame, from the tile's top left
FRAME_H = 340                                   # the frame; the plaque hangs below it
PLAQUE_CY, PLAQUE_H, PLAQUE_INSET = 370, 62, 12  # its centre is the caption's (y 160 from the tile's centre)

PEWTER = [(0, "#d7dbe2"), (0.35, "#9aa3b0"), (0.7, "#6b7382"), (1, "#444b57")]


def tile_size():
    return TILE_W + 2 * TILE_MARGIN, TILE_H + 2 * TILE_MARGIN


def tile_at():
    return [-TILE_W / 2 - TILE_MARGIN, -TILE_H / 2 - TILE_MARGIN]


def plaque_box():
    return PLAQUE_INSET, PLAQUE_CY - PLAQUE_H / 2, TILE_W - 2 * PLAQUE_INSET, PLAQUE_H


def frame_picture(s, metal):
    """A tile's frame and plaque, with the shadow they cast on the wall; the picture area is
    left open (the scene is a picture of its own, under the frame)."""
    W = TILE_W
    x, y, w, h = plaque_box()
    s.begin("translate(%s,%s)" % (TILE_MARGIN, TILE_MARGIN))
    # the shadow falls on the wall only, never into the open picture area
    big = 1000
    wall = ("M%s,%s H%s V%s H%s Z " % (-big, -big, big, big, -big) +
            "M%s,%s V%s H%s V%s Z" % (PIC_X, PIC_Y, PIC_Y + PIC_H, PIC_X + PIC_W, PIC_Y))
    s.begin(clip=depth.clip(s, lambda v: v.path(wall, "#000000", stroke=None)))
    depth.soft_shadow(s, lambda v, f, st, sw: (v.rect(0, 0, W, FRAME_H, f, stroke=st, sw=sw, rx=10),
                                               v.rect(x, y, w, h, f, stroke=st, sw=sw, rx=14)),
                      dx=4, dy=8, spread=8, opacity=0.6, steps=5)
    s.end()
    frame(s, metal)
    s.end()


def frame(s, metal):
    """The frame and plaque, around the picture area."""
    W = TILE_W
    x, y, w, h = plaque_box()
    outer = "M10,0 H%s Q%s,0 %s,10 V%s Q%s,%s %s,%s H10 Q0,%s 0,%s V10 Q0,0 10,0 Z" % (
        W - 10, W, W, FRAME_H - 10, W, FRAME_H, W - 10, FRAME_H, FRAME_H, FRAME_H - 10)
    hole = "M%s,%s h%s v%s h%s Z" % (PIC_X, PIC_Y, PIC_W, PIC_H, -PIC_W)
    s.path(outer + " " + hole, s.grad(None, None, "diag", stops=metal), stroke=INK, sw=2.5, evenodd=True)
    # the moulding: a lit inner bevel on the top and left, a shaded one on the bottom and right
    s.rect(7, 7, W - 14, FRAME_H - 14, None, stroke=s.grad(None, None, "diag", stops=[(0, WHITE, 0.7), (0.5, WHITE, 0),
                                                                                       (1, SHADOW, 0.5)]), sw=3, rx=6)
    s.rect(PIC_X - 5, PIC_Y - 5, PIC_W + 10, PIC_H + 10, None,
           stroke=s.grad(None, None, "diag", stops=[(0, SHADOW, 0.55), (0.5, SHADOW, 0.1), (1, WHITE, 0.55)]), sw=4)
    s.rect(PIC_X, PIC_Y, PIC_W, PIC_H, None, stroke=INK, sw=2)
    depth.inner_shadow(s, lambda v, f, st, sw: v.rect(PIC_X, PIC_Y, PIC_W, PIC_H, f, stroke=st, sw=sw),
                       dx=3, dy=5, width=17, opacity=0.45)
    # the plaque
    s.rect(x, y, w, h, s.grad(None, None, "diag", stops=metal), stroke=INK, sw=2.5, rx=14)
    s.rect(x + 5, y + 5, w - 10, h - 10, s.grad(CREAM_LIGHT, CREAM, "down"), stroke=darken(GOLD_DARK, 0.4), sw=1.5, rx=10)
    depth.inner_shadow(s, lambda v, f, st, sw: v.rect(x + 5, y + 5, w - 10, h - 10, f, stroke=st, sw=sw, rx=10),
                       dx=2, dy=3, width=9.5, opacity=0.35)
    for cx in (x + 14, x + w - 14):
        C(s, cx, y + h / 2, 4, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=darken(GOLD_DARK, 0.4), sw=1)


def lit(s, x, y, w, h, strength=0.3):
    """Light from the top left over a picture, and its far corner in the shade."""
    R(s, x, y, w, h, s.radial(None, None, 0.2, 0.15, 1.0, stops=[(0, WHITE, 0.14), (0.4, WHITE, 0), (0.7, SHADOW, 0),
                                                               (1, SHADOW, strength)]))


# --- the five rooms --------------------------------------------------------------------------
ROOM_PALETTES = {
    1: ("#fbdbe6", "#f0b3c6", "#b4e0d8", "#e9c48a"),  # playroom: pastels
    2: ("#a8754a", "#6e4628", "#d9b07a", "#4e331d"),  # study: wood browns
    3: ("#a9bccf", "#6f869f", "#dfe7ef", "#3d4f63"),  # living room: blue-grey
    4: ("#9cc788", "#5e8f4c", "#d5e6c0", "#36552b"),  # workshop: greens
    5: ("#6f53a3", "#3f2a66", "#c9b5ea", "#2a1b47"),  # library: dark violet
}
FLOOR_Y = 210  # where wall meets floor, in the picture


def room_door(s, x, y, dark, out):
    """The door every room has, on the right of its picture."""
    R(s, x - 6, y - 6, 92, 148, darken(dark, 0.25), stroke=out, sw=2, rx=3)
    R(s, x, y, 80, 142, G(s, lighten(dark, 0.25), darken(dark, 0.3), 0, 0, 1, 1), stroke=out, sw=2, rx=2)
    for py in (y + 12, y + 78):
        R(s, x + 12, py, 56, 52, None, stroke=lighten(dark, 0.35), sw=2, rx=3, opacity=0.8)
    C(s, x + 66, y + 76, 5, s.radial(GOLD_LIGHT, GOLD_DARK, 0.35, 0.3, 0.8), stroke=out, sw=1)


def room_scene(s, n):
    """Room n in the picture area (from 0, 0; 300 x 300), in that room's own palette."""
    wall_top, wall_bottom, light, dark = ROOM_PALETTES[n]
    out = darken(dark, 0.5)
    R(s, 0, 0, 300, FLOOR_Y, G(s, wall_top, wall_bottom))
    floor_top, floor_bottom = mix(dark, wall_bottom, 0.35), darken(dark, 0.35)
    R(s, 0, FLOOR_Y, 300, 300 - FLOOR_Y, G(s, floor_top, floor_bottom))
    for i in range(-3, 9):  # floorboards running towards the back wall
        P(s, "M%s,%s L%s,300" % (i * 40 + 20, FLOOR_Y, (i * 40 + 20 - 150) * 1.6 + 150), None, stroke=darken(dark, 0.45),
          sw=1.2, opacity=0.5)
    R(s, 0, FLOOR_Y - 8, 300, 10, G(s, lighten(dark, 0.2), darken(dark, 0.2)), stroke=out, sw=1.2)
    depth.contact_shadow(s, 240, FLOOR_Y + 4, 56, 8, 0.55)
    room_door(s, 200, FLOOR_Y - 142, dark, out)
    if n == 1:
        R(s, 26, 34, 100, 82, G(s, "#d8f1ff", "#9fd5f0"), stroke=out, sw=2, rx=4)  # window
        P(s, "M76,34 V116 M26,75 H126", None, stroke=out, sw=3)
        depth.glow(s, 76, 75, 90, WHITE, 0.35)
        for cx, colour in ((14, "#f7a6b9"), (138, "#f7a6b9")):  # curtains
            R(s, cx - 10, 26, 20, 100, G(s, lighten(colour, 0.2), colour), stroke=out, sw=1.5, rx=6)
        depth.contact_shadow(s, 82, FLOOR_Y + 22, 70, 9, 0.45)
        for i, c in enumerate(("#f28b82", "#8ab4f8", "#fdd663")):
            R(s, 28 + i * 36, FLOOR_Y - 12, 32, 32, G(s, lighten(c, 0.3), darken(c, 0.15), 0, 0, 1, 1), stroke=out, sw=2, rx=4)
        R(s, 46, FLOOR_Y - 42, 32, 32, G(s, "#c3f0c8", "#7ccf8a", 0, 0, 1, 1), stroke=out, sw=2, rx=4)
        depth.contact_shadow(s, 164, FLOOR_Y + 52, 26, 6, 0.5)
        C(s, 160, FLOOR_Y + 32, 22, s.radial("#ffd0c9", "#e0645a", 0.35, 0.3, 0.8), stroke=out, sw=2)
        P(s, "M140,%s Q160,%s 180,%s" % (FLOOR_Y + 28, FLOOR_Y + 40, FLOOR_Y + 28), None, stroke=WHITE, sw=3, opacity=0.8)
    elif n == 2:
        for px in (6, 150):  # the wall's wooden panels
            R(s, px, 24, 36, 160, None, stroke=lighten(wall_top, 0.2), sw=2, rx=2, opacity=0.6)
        depth.contact_shadow(s, 80, FLOOR_Y + 4, 74, 8, 0.5)
        R(s, 18, 24, 124, 182, G(s, lighten(dark, 0.25), darken(dark, 0.2)), stroke=out, sw=2, rx=3)  # bookshelf
        for r in range(3):
            R(s, 24, 32 + r * 58, 112, 50, darken(dark, 0.45))
            for b in range(5):
                colour = ("#8c2f1e", "#2f5d3a", "#c08a2e", "#3d3a6b", "#6b3d2a")[(b + r) % 5]
                R(s, 28 + b * 21, 38 + r * 58 + (b % 2) * 4, 16, 44 - (b % 2) * 4, G(s, lighten(colour, 0.25), colour),
                  stroke=out, sw=1)
        depth.glow(s, 160, 120, 70, GOLD_LIGHT, 0.45)
        R(s, 132, 150, 82, 12, G(s, lighten(dark, 0.3), dark), stroke=out, sw=1.5)  # desk with a lamp
        R(s, 140, 162, 8, 48, dark, stroke=out, sw=1)
        R(s, 198, 162, 8, 48, dark, stroke=out, sw=1)
        PL(s, [(150, 150), (158, 126), (178, 126), (186, 150)], G(s, GOLD_LIGHT, GOLD), stroke=out, sw=1.5)
        R(s, 166, 118, 4, 10, dark)
    elif n == 3:
        depth.contact_shadow(s, 86, FLOOR_Y + 44, 86, 9, 0.55)
        R(s, 16, FLOOR_Y - 24, 150, 62, G(s, lighten(light, 0.1), darken(wall_bottom, 0.1)), stroke=out, sw=2, rx=14)  # sofa
        R(s, 10, FLOOR_Y - 44, 162, 34, G(s, light, wall_bottom), stroke=out, sw=2, rx=14)
        for cx in (50, 96, 140):
            R(s, cx - 20, FLOOR_Y - 30, 40, 26, G(s, "#f1d29a", "#d6a85c"), stroke=out, sw=1.5, rx=8)
        R(s, 40, 40, 110, 80, G(s, "#3b4a5c", "#1e2834"), stroke=out, sw=2, rx=6)  # television
        R(s, 48, 48, 94, 64, G(s, "#8cc3e0", "#4d87a8", 0, 0, 1, 1), stroke=None)
        P(s, "M52,52 L92,52 L60,80 Z", WHITE, opacity=0.25)
        depth.glow(s, 178, 80, 40, GOLD_LIGHT, 0.5)
        PL(s, [(166, 64), (190, 64), (196, 92), (160, 92)], G(s, CREAM_LIGHT, CREAM_DARK), stroke=out, sw=1.5)  # lamp
        R(s, 176, 92, 4, 60, dark)
    elif n == 4:
        R(s, 16, 30, 170, 104, G(s, "#d9b57a", "#b58a4e"), stroke=out, sw=2, rx=4)  # pegboard
        for i in range(7):
            for j in range(4):
                C(s, 28 + i * 24, 42 + j * 26, 1.8, darken("#b58a4e", 0.4))
        for i, colour in enumerate(("#7a8a99", "#c0392b", "#7a8a99", "#e67e22")):
            R(s, 38 + i * 38, 46, 12, 64, G(s, lighten(colour, 0.3), colour, 0, 0, 1, 1), stroke=out, sw=1.5, rx=3)
        depth.contact_shadow(s, 104, FLOOR_Y + 50, 96, 8, 0.5)
        R(s, 14, FLOOR_Y - 26, 180, 22, G(s, "#a8733d", "#7a4f25"), stroke=out, sw=2)  # bench
        R(s, 24, FLOOR_Y - 4, 14, 54, "#5a3a1b", stroke=out, sw=1)
        R(s, 170, FLOOR_Y - 4, 14, 54, "#5a3a1b", stroke=out, sw=1)
        R(s, 60, FLOOR_Y - 52, 40, 26, G(s, "#d24b3e", "#8e2a22"), stroke=out, sw=1.5, rx=3)  # a toolbox
    else:
        for i in range(2):
            depth.contact_shadow(s, 60 + i * 92, FLOOR_Y + 4, 50, 7, 0.55)
            R(s, 16 + i * 92, 14, 86, 196, G(s, lighten(dark, 0.3), darken(dark, 0.1)), stroke=out, sw=2, rx=3)  # shelves
            for r in range(4):
                R(s, 22 + i * 92, 22 + r * 46, 74, 40, darken(dark, 0.5))
                for b in range(3):
                    colour = ("#9b59b6", "#2e86c1", "#d4ac0d")[(b + r + i) % 3]
                    R(s, 26 + i * 92 + b * 23, 26 + r * 46, 18, 36, G(s, lighten(colour, 0.25), darken(colour, 0.2)),
                      stroke=out, sw=1)
        depth.glow(s, 64, FLOOR_Y + 20, 60, GOLD_LIGHT, 0.55)
        R(s, 58, FLOOR_Y + 20, 10, 26, G(s, CREAM_LIGHT, CREAM_DARK), stroke=out, sw=1)  # candle
        E(s, 63, FLOOR_Y + 13, 4.5, 8, G(s, WHITE, GOLD))
    lit(s, 0, 0, 300, 300)


def padlock(s, cx, cy):
    depth.contact_shadow(s, cx + 4, cy + 78, 60, 10, 0.6)
    P(s, "M%s,%s V%s A34,34 0 0 1 %s,%s V%s" % (cx - 32, cy - 8, cy - 40, cx + 32, cy - 40, cy - 8), None,
      stroke=darken("#9aa3b0", 0.6), sw=16)
    P(s, "M%s,%s V%s A34,34 0 0 1 %s,%s V%s" % (cx - 32, cy - 8, cy - 40, cx + 32, cy - 40, cy - 8), None,
      stroke=s.grad("#eef1f5", "#8a93a0", "right"), sw=11)
    depth.soft_shadow(s, lambda v, f, st, sw: R(v, cx - 54, cy - 14, 108, 86, f, stroke=st, sw=sw, rx=14), dx=3, dy=5,
                      spread=5, opacity=0.6)
    R(s, cx - 54, cy - 14, 108, 86, s.grad(None, None, "diag", stops=GILT), stroke=INK, sw=3, rx=14)
    depth.highlight(s, cx - 48, cy - 10, 96, 30, rx=10, opacity=0.45)
    C(s, cx, cy + 18, 11, INK)
    R(s, cx - 4.5, cy + 22, 9, 26, INK, rx=3)


def lock(s):
    """Over a locked room's picture: the room in the dark, a padlock on it."""
    R(s, 0, 0, PIC_W, PIC_H, NIGHT_DARK, opacity=0.62)
    padlock(s, PIC_W / 2, PIC_H / 2 - 10)


def pictures():
    """The tiles' parts: the rooms' and the other games' scenes (300 x 300), the lock over a
    locked room, the gilt and the pewter frames, the thin edge of a thumbnail."""
    arts = {}
    for n in range(1, 6):
        arts["room%d" % n] = picture("tiles/room%d" % n, PIC_W, PIC_H, room_scene, n)
    for motif in GAME_MOTIFS:
        arts["game_" + motif] = picture("tiles/game_%s" % motif, PIC_W, PIC_H, game_scenes.scene, motif)
    arts["game_own"] = picture("tiles/game_own", PIC_W, PIC_H, game_scenes.own_scene)
    arts["lock"] = picture("tiles/lock", PIC_W, PIC_H, lock)
    arts["frame_gilt"] = picture("tiles/frame_gilt", *tile_size(), frame_picture, GILT)
    arts["frame_pewter"] = picture("tiles/frame_pewter", *tile_size(), frame_picture, PEWTER)
    arts["thumb_edge"] = picture("tiles/thumb_edge", 120, 120,
                                 lambda s: R(s, 1.5, 1.5, 117, 117, None, stroke=s.grad(None, None, "diag", stops=GILT), sw=3))
    return arts
