"""The main view "bg1": the whole library, each piece of furniture drawn by the same code as its
close-up, made small. What changes in play is a child over the picture: the pieces on the shelves
(`thing22`..`thing37`), the crank on the niche's sill (`thing13`), the side table `cup` with the
cryptex's copy and the drawer's copy `cyy`, the globe, the sideboard's drawers and glass cabinet,
the lectern's top and the chest as the chain leaves them (progress.py), and the exit door's copy
`door`, shown open at the end."""
import bust
import clock
import exitdoor
import lantern
import parts
import progress
import scenery as sc
import shelves
import sideboard
import sidetable
import vitrine
from kit import depth
from kit.registry import picture

W, H = 1124, 700
FLOOR_Y = 472

# where each piece of furniture stands: its close-up drawing's origin in the main view, and its scale
NICHE = (277, 300, 0.3)
CLOCK = (470, 226, 0.42)
SIDEBOARD = (470, 420, 0.25)
DOOR = (714, 332, 0.4)
LECTERN = (864, 388, 0.21)
GLOBE = (105, 597, 0.3)
TABLE = (262, 526, 0.24)
ARMCHAIR = (450, 605, 0.3)
CHEST = (882, 610, 0.24)
LANTERN = (1050, 560, 0.3)     # the lantern's table top (its close-up's point 830, 500) lands here

HOTSPOTS = {   # hitN: main-view rectangle x1, y1, x2, y2
    1: (224, 145, 330, 318), 2: (40, 528, 170, 672), 3: (336, 360, 470, 482), 4: (806, 350, 918, 482),
    5: (470, 360, 604, 482), 6: (354, 488, 546, 662), 7: (980, 462, 1112, 628), 8: (190, 456, 334, 662),
    9: (399, 100, 541, 356), 15: (790, 572, 970, 688), 16: (616, 168, 812, 480),
}
for _n, _view in ((10, "zoom15"), (11, "zoom17"), (12, "zoom18"), (13, "zoom19"), (14, "zoom21")):
    HOTSPOTS[_n] = shelves.hotspot(_view)


def placed(svg, where, draw, *args):
    """A piece of furniture drawn small at its place (without surface textures: too fine to see)."""
    x, y, s = where
    svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
    with sc.untextured():
        draw(svg, *args)
    svg.end()




def draw_door(svg):
    exitdoor.draw_frame(svg)
    svg.begin("translate(%s,0)" % (-exitdoor.DW / 2))
    exitdoor.draw_leaf(svg)
    svg.end()


def draw_lantern(svg):
    x, y, s = LANTERN
    svg.begin("translate(%s,%s) scale(%s) translate(-830,-500)" % (x, y, s))
    with sc.untextured():
        lantern.draw_table(svg)
        lantern.draw_lantern(svg)
        lantern.draw_gate_lip(svg)
    svg.end()


def draw_main(svg):
    sc.wall(svg, 0, 0, W, FLOOR_Y, 1.0)
    sc.crown(svg, 0, 0, W, 24)
    sc.wainscot(svg, 0, 338, W, FLOOR_Y - 338, 90, 0.6)
    sc.floor(svg, 0, FLOOR_Y, W, H - FLOOR_Y, vanish=(562, 250))
    sc.rug(svg, [(560, 500), (880, 500), (940, 560), (520, 560)], 0.6)
    for x in (596, 826):
        sc.sconce(svg, x, 150, 0.55)
    shelves.draw_bookcase(svg, "L")
    shelves.draw_bookcase(svg, "R")
    placed(svg, NICHE, bust.draw_all)
    placed(svg, SIDEBOARD, sideboard.draw_carcase)   # its drawers and glass cabinet: children (progress.py)
    placed(svg, CLOCK, clock.draw_clock_view, None)
    placed(svg, DOOR, draw_door)
    placed(svg, LECTERN, vitrine.draw_lectern_stand)   # its top, the globe and the chest: children
    placed(svg, ARMCHAIR, sidetable.draw_armchair)
    x, y, s = TABLE
    depth.glow(svg, x + sidetable.LAMP_FLAME[0] * s, y + sidetable.LAMP_FLAME[1] * s, 70, sc.CANDLE, 0.45)
    draw_lantern(svg)
    sc.finish(svg, W, H, 0.5)


def children():
    kids = []
    x, y, s = NICHE
    kids.append(parts.copy(13, x + bust.CRANK_AT[0] * s, y + bust.CRANK_AT[1] * s, 1.3 * s))
    for n in range(22, 38):
        px, py, ps = shelves.piece_place(n)
        kids.append(parts.copy(n, px, py, ps))
    x, y, s = TABLE
    kids.append({"name": "cup", "symbol": sidetable.cup_symbol(), "x": x, "y": y, "scale": s})
    kids += progress.children()
    # the exit door standing open, shown once the player has walked out through it
    x, y, s = DOOR
    kids.append({"name": "door", "symbol": exitdoor.open_door_symbol(), "x": x, "y": y, "scale": s, "visible": False})
    for n, (x1, y1, x2, y2) in sorted(HOTSPOTS.items()):
        kids.append(parts.hit("hit%d" % n, x2 - x1, y2 - y1, (x1 + x2) / 2.0, (y1 + y2) / 2.0))
    return kids


def background():
    return picture("view_main", W, H, draw_main)
