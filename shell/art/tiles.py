"""The level select's tiles: each a framed picture hung on the wall with a caption plaque under
it (the plaque holds the tile's label). Rooms 1 to 5 show a miniature of the room (room_tiles.py),
open or locked; tiles 6 to 22 show other games (game_scenes.py); the more-games list shows the same
scenes small. A tile is made of parts, so that no scene is drawn twice: the scene, the lock
over a locked room, and the frame with its plaque."""
from kit import depth
from kit.registry import picture
from kit.svg import darken

import game_scenes
import room_tiles
from game_scenes import GAME_MOTIFS
from palette import CREAM, CREAM_LIGHT, GILT, GOLD_DARK, GOLD_LIGHT, INK, NIGHT_DARK, SHADOW, WHITE
from pen import C, P, R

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


def room_scene(s, n):
    """Room n in the picture area (from 0, 0; 300 x 300): a miniature of its main view."""
    room_tiles.draw(s, n)
    lit(s, 0, 0, PIC_W, PIC_H)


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
