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
CLOCK_AT = (562, 296, 1.0)   # low enough a view to show the rod under the bracket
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
    clock.draw_clock_view(svg, 300)   # behind the bracket; below it the rod is the child `rod`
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
CUE_Y = 95     # the lit arrow on the wall of the shaded half, over its drawer


def shade_symbol(side):
    """A shadow over one half of the sideboard: each of its two close-ups is lit on its own side,
    so that the player works the drawer in the light (the knob's in "zoom5", the key's in "zoom8")."""
    def draw(svg):
        stops = [(0, 0.3), (0.18, 0.55), (1, 0.7)]
        svg.rect(0, 0, SHADE_W, H, depth.alpha_linear(svg, "#000000", 0, 0, "right" if side > 0 else "left", stops), None)
    return parts.region_symbol("Level5Shade%s" % ("Right" if side > 0 else "Left"), "shade_%s" % ("right" if side > 0 else "left"),
                               0, 0, SHADE_W, H, draw)


def draw_cue(svg, side):
    """A lit gold arrow on a dark plaque pointing into the shaded half: the other drawer is worked
    in its own close-up, which a tap anywhere on the shaded half shows."""
    depth.glow(svg, 0, 0, 120, sc.CANDLE, 0.5)
    svg.rect(-78, -40, 156, 80, sc.wood_fill(svg, sc.WOOD_DARK), sc.GOLD_DARK, 3, rx=40)
    svg.begin("scale(%d,1)" % side)
    arrow = [(-52, -12), (10, -12), (10, -30), (54, 0), (10, 30), (10, 12), (-52, 12)]
    svg.poly(arrow, sc.gold_fill(svg), sc.GOLD_DARK, 2.5)
    svg.line(-46, -6, 8, -6, "#ffffff", 2.5, opacity=0.55)
    svg.end()


def cue_symbol(side):
    return parts.region_symbol("Level5SideboardCue%s" % ("Right" if side > 0 else "Left"),
                               "sideboard_cue_%s" % ("right" if side > 0 else "left"), -130, -130, 260, 260, draw_cue, side,
                               hit=[-84, -50, 168, 100])


def sideboard_view(place, side):
    """One of the sideboard's two close-ups, lit on the drawer of `side` (-1 left, 1 right): over the
    shade a lit arrow `other` pointing into the other half, a link to the other close-up, and under
    the sideboard a second link `away` over that whole half (the sideboard's own touch areas, the
    other drawer's fitting and whatever an open drawer holds, stay on top of it)."""
    other = -side
    shade_x = W - SHADE_W if other > 0 else 0
    link_x = (W + SHADE_W) / 2.0 if other > 0 else SHADE_W / 2.0
    cue_x = W / 2.0 + other * 281
    return [parts.hit("away", SHADE_W, H, link_x, H / 2.0),
            {"name": place, "symbol": sideboard.sideboard_symbol(), "x": SIDEBOARD_AT[0], "y": SIDEBOARD_AT[1]},
            {"name": "shade", "symbol": shade_symbol(other), "x": shade_x, "y": 0},
            {"name": "other", "symbol": cue_symbol(other), "x": cue_x, "y": CUE_Y}]


def view_children():
    v = {"bg1": mainview.children()}
    x, y, s = BUST_AT
    v["zoom2"] = [parts.pickup(13, x + bust.CRANK_AT[0] * s, y + bust.CRANK_AT[1] * s, 1.3 * s)]
    v["zoom3"] = [{"name": "place18", "symbol": globe.place18_symbol(), "x": 562, "y": 400}]
    v["zoom5"] = sideboard_view("place19", -1)
    v["zoom8"] = sideboard_view("place20", 1)
    x, y, s = LECTERN_AT
    board_w = vitrine.BOARD_W * vitrine.COPY_SCALE
    v["zoom6"] = [{"name": "cabinet", "symbol": vitrine.lectern_symbol(), "x": x, "y": y, "scale": s},
                  parts.hit("zss1", board_w * s, vitrine.BOARD_H * vitrine.COPY_SCALE * s, x, y)]
    v["zoom7"] = [{"name": "place28", "symbol": vitrine.place28_symbol(), "x": 562, "y": 350}]
    v["zoom9"] = sidetable.zoom9_children()
    v["zoom10"] = [{"name": "place21", "symbol": lantern.place21_symbol(), "x": 0, "y": 0}]
    v["zoom11"] = sidetable.zoom11_children()
    x, y, s = CLOCK_AT
    v["zoom12"] = [{"name": "rod", "symbol": clock.rod_symbol(), "x": x, "y": y, "scale": s},
                   parts.hit("zss1", 2 * clock.FACE_R * s, 2 * clock.FACE_R * s, x, y)]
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
