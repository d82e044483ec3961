"""Room 5's views: each view's background picture and what it holds, and the room symbol `level5`
whose labelled states are the views, with the bar, the panels and the blockers every room has."""
import bust
import chest
import clock
import exitdoor
import globe
import lantern
import mainview
import panels
import parts
import scenery as sc
import shelves
import sideboard
import sidetable
import vitrine
from kit import depth
from kit.registry import picture, symbol
from kit.room import persistent_parts

W, H = 1124, 700
VIEWS = ["bg1", "zoom2", "zoom3", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom10", "zoom11", "zoom12", "zoom14",
         "zoom15", "zoom17", "zoom18", "zoom19", "zoom21", "zoom22", "zoom23", "zoom24"]

BUST_AT = (562, 560, 1.0)
CLOCK_AT = (562, 318, 1.08)
LECTERN_AT = (562, 226, 1.3)
SIDEBOARD_AT = (562, 385)
CHEST_AT = (562, 420)
DOOR_AT = (562, 326, 0.9)
PLATE_SCALE = 2.9


def backdrop_room(svg):
    """The wall, wainscot and floor most close-ups stand in front of (their decor is drawn over it)."""
    sc.backdrop(svg, W, H, FLOOR, DADO)


def backdrop_wall(svg):
    """The wall alone, for close-ups high on the wall."""
    sc.backdrop(svg, W, H, H + 10, None, 2.5)


def bg_niche(svg):
    x, y, s = BUST_AT
    svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
    bust.draw_all(svg)
    svg.end()
    sc.finish(svg, W, H)


def bg_globe(svg):
    sc.sconce(svg, 190, 190, 1.6)
    sc.finish(svg, W, H)


def bg_sideboard(svg):
    sc.finish(svg, W, H)


def bg_lectern(svg):
    sc.sconce(svg, 160, 170, 1.5)
    sc.sconce(svg, 964, 170, 1.5)
    sc.finish(svg, W, H)


def bg_board(svg):
    """zoom7: looking down on the lectern's top; its wood round the board."""
    svg.rect(0, 0, W, H, sc.wood_fill(svg, sc.WOOD_LIGHT, "diag", 0.16), None)
    sc.texture_rect(svg, 0, 0, W, H, "grain", 0.35)
    svg.rect(40, 40, W - 80, H - 80, None, sc.gold_fill(svg), 5, rx=18)
    depth.glow(svg, 200, 100, 500, sc.CANDLE, 0.18)
    sc.finish(svg, W, H, 0.6)


def bg_clock(svg):
    sc.sconce(svg, 180, 200, 1.5)
    sc.sconce(svg, 944, 200, 1.5)
    x, y, s = CLOCK_AT
    svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
    clock.draw_clock_view(svg, 400)
    svg.end()
    sc.finish(svg, W, H)


def bg_face(svg):
    clock.draw_face_close(svg, W, H)


FLOOR, DADO = 600, 430
PANEL_PARKED = (-1789.4, 353.7)
# view -> (backdrop: "room", "wall" or None for a picture of its own, name, drawing of what is
# particular to the view: over the backdrop as its first child, or the whole picture)
BACKGROUNDS = {
    "bg1": (None, "main", None),
    "zoom2": ("wall", "niche", bg_niche),
    "zoom3": ("room", "globe", bg_globe),
    "zoom5": ("room", "sideboard", bg_sideboard), "zoom8": ("room", "sideboard", bg_sideboard),
    "zoom6": ("room", "lectern", bg_lectern),
    "zoom7": (None, "board", bg_board),
    "zoom9": ("room", "corner", lambda s: sidetable.draw_corner(s, W, H)),
    "zoom10": ("room", "lantern", lambda s: lantern.draw_background(s, W, H)),
    "zoom11": ("room", "table", lambda s: sidetable.draw_close_background(s, W, H)),
    "zoom12": ("wall", "clock", bg_clock),
    "zoom14": (None, "face", bg_face),
    "zoom22": ("room", "chest", lambda s: chest.draw_background(s, W, H)),
    "zoom23": (None, "plate", lambda s: chest.draw_plate_background(s, W, H)),
    "zoom24": ("room", "door", lambda s: exitdoor.draw_background(s, W, H)),
}
for _v in shelves.CLOSEUPS:
    BACKGROUNDS[_v] = ("wall", _v[4:], lambda s, v=_v: shelves.draw_closeup(s, v, W, H))
BACKDROPS = {"room": backdrop_room, "wall": backdrop_wall}


SHADE_W = 560  # the shaded half: from the glass door's edge to the view's side


def shade_symbol(side):
    """A shadow over one half of the sideboard: each of its two close-ups is lit on its own side,
    so that the player works the drawer in the light (the knob's in "zoom5", the key's in "zoom8")."""
    def draw(svg):
        stops = [(0, 0.0), (0.22, 0.38), (1, 0.58)]
        svg.rect(0, 0, SHADE_W, H, depth.alpha_linear(svg, "#000000", 0, 0, "right" if side > 0 else "left", stops), None)
    return parts.region_symbol("Level5Shade%s" % ("Right" if side > 0 else "Left"), "shade_%s" % ("right" if side > 0 else "left"),
                               0, 0, SHADE_W, H, draw)


def view_children():
    v = {"bg1": mainview.children()}
    x, y, s = BUST_AT
    v["zoom2"] = [parts.pickup(13, x + bust.CRANK_AT[0] * s, y + bust.CRANK_AT[1] * s, 1.3 * s)]
    v["zoom3"] = [{"name": "place18", "symbol": globe.place18_symbol(), "x": 562, "y": 400}]
    sb = sideboard.sideboard_symbol()
    v["zoom5"] = [{"name": "place19", "symbol": sb, "x": SIDEBOARD_AT[0], "y": SIDEBOARD_AT[1]},
                  {"name": "shade", "symbol": shade_symbol(1), "x": W - SHADE_W, "y": 0}]
    v["zoom8"] = [{"name": "place20", "symbol": sb, "x": SIDEBOARD_AT[0], "y": SIDEBOARD_AT[1]},
                  {"name": "shade", "symbol": shade_symbol(-1), "x": 0, "y": 0}]
    x, y, s = LECTERN_AT
    board_w = vitrine.BOARD_W * vitrine.COPY_SCALE
    v["zoom6"] = [{"name": "cabinet", "symbol": vitrine.lectern_symbol(), "x": x, "y": y, "scale": s},
                  parts.hit("zss1", board_w * s, vitrine.BOARD_H * vitrine.COPY_SCALE * s, x, y)]
    v["zoom7"] = [{"name": "place28", "symbol": vitrine.place28_symbol(), "x": 562, "y": 350}]
    v["zoom9"] = sidetable.zoom9_children()
    v["zoom10"] = [{"name": "place21", "symbol": lantern.place21_symbol(), "x": 0, "y": 0}]
    v["zoom11"] = sidetable.zoom11_children()
    x, y, s = CLOCK_AT
    v["zoom12"] = [parts.hit("zss1", 2 * clock.FACE_R * s, 2 * clock.FACE_R * s, x, y)]
    v["zoom14"] = [{"name": "shr3", "symbol": clock.shr3_symbol(), "x": clock.SHR3_AT[0], "y": clock.SHR3_AT[1]}]
    for view in shelves.CLOSEUPS:
        s = shelves.camera(view)[0]
        kids = []
        for n in shelves.pieces_in(view):
            px, py, ps = shelves.piece_place(n)
            vx, vy = shelves.to_view(view, px, py)
            kids.append(parts.pickup(n, vx, vy, ps * s))
        v[view] = kids
    x, y = CHEST_AT
    v["zoom22"] = [{"name": "place27", "symbol": chest.place27_symbol(), "x": x, "y": y},
                   parts.hit("zss1", chest.PLATE[2] + 20, chest.PLATE[3] + 20, x + chest.PLATE[0], y + chest.PLATE[1])]
    v["zoom23"] = [{"name": "place23", "symbol": chest.place23_symbol(PLATE_SCALE), "x": 562, "y": 350}]
    v["zoom24"] = [{"name": "place22", "symbol": exitdoor.place22_symbol(), "x": DOOR_AT[0], "y": DOOR_AT[1], "scale": DOOR_AT[2]}]
    return v


def room_symbol():
    states, children = [], []
    for view in VIEWS:
        backdrop, name, draw = BACKGROUNDS[view]
        if view == "bg1":
            states.append({"label": view, "art": mainview.background()})
        elif backdrop is None:
            states.append({"label": view, "art": picture("view_" + name, W, H, draw)})
        else:
            states.append({"label": view, "art": picture("backdrop_" + backdrop, W, H, BACKDROPS[backdrop])})
            decor = symbol("Level5Decor_%s" % name, {"art": picture("decor_" + name, W, H, draw)})
            children.append({"name": "decor", "symbol": decor, "x": 0, "y": 0, "in": view})
    for view, kids in view_children().items():
        for k in kids:
            children.append(dict(k, **{"in": view}))
    children += persistent_parts(panels.panel_symbols(), PANEL_PARKED, panels.storage_symbol())
    return symbol("level5", {"states": states, "children": children})
