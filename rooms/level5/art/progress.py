"""The main view's furniture as the chain changes it: display-only children of "bg1" whose states
the room's flags choose (the room file's main-view looks). Each state is the piece drawn whole at
its place, so the main view shows the globe open, the sideboard's drawers out, its glass cabinet
open and emptied, the lectern's drawer out and the chest's medallions in and its lid up."""
import chest
import drawers
import glyphs as gl
import items
import scenery as sc
import sideboard
import vitrine
from globe import CAP_RISE, CRANK_SCALE, EQ, GEMS, SOCKET
from globe import _crank, draw_cap, draw_hollow, draw_lit_gem, draw_ring, draw_rod, draw_stand
import parts
from kit.registry import symbol


def _element(name, where, region, drawings):
    """A child `name` at the main view's origin: one state per drawing (a function and its
    arguments, in the furniture's own units), each a picture of the main view's `region`
    (x, y, w, h) with the piece drawn small at `where` (x, y, scale)."""
    x, y, s = where

    def draw(svg, fn, *args):
        svg.begin("translate(%s,%s) scale(%s)" % (x, y, s))
        with sc.untextured():
            fn(svg, *args)
        svg.end()

    arts = [parts.region_art("main_%s_%d" % (name, k + 1), *region, draw, fn, *args) for k, (fn, *args) in enumerate(drawings)]
    return {"name": name, "symbol": symbol("Level5Main_%s" % name, {"states": parts.states_of(arts)}), "x": 0, "y": 0}


# --- the globe: shut, the crank in, open on the knob, open and empty ------------------------------------
def draw_globe(svg, crank, opened, knob):
    draw_stand(svg)
    if crank:
        svg.begin("translate(%s,%s)" % (SOCKET[0] + 34 * CRANK_SCALE, SOCKET[1]))
        _crank(svg)
        svg.end()
    if opened:
        draw_hollow(svg)
        svg.begin("translate(0,%s)" % (EQ + 4))
        draw_rod(svg)
        svg.end()
        if knob:
            svg.begin("translate(0,%s) scale(1.05)" % (EQ - 14))
            items.knob(svg)
            svg.end()
        svg.begin("translate(0,%s)" % -CAP_RISE)
    draw_cap(svg)
    if opened:
        svg.end()
    draw_ring(svg)
    if opened:
        for gx, gy in GEMS:
            svg.begin("translate(%s,%s)" % (gx, gy))
            draw_lit_gem(svg)
            svg.end()


# --- the sideboard: its drawers out, its glass cabinet open ---------------------------------------------
def draw_drawer_out(svg, cx, fitting):
    """A drawer of the sideboard pulled out: its opening, its inside, its front nearer and lower."""
    d = sideboard.DRAWER
    svg.begin("translate(%s,%s)" % (cx, sideboard.DRAWER_Y))
    sc.hole_rect(svg, -d.w / 2, -d.h / 2, d.w, d.h, "#140a0a", size=10)
    svg.begin("translate(0,%s)" % d.front_top(1.0))
    d.draw_inside(svg)
    svg.end()
    svg.begin("translate(0,%s) scale(%s)" % (d.pull, d.grow))
    d.draw_front(svg, fitting)
    svg.end()
    svg.end()


def draw_drawer_shut(svg, cx, fitting):
    svg.begin("translate(%s,%s)" % (cx, sideboard.DRAWER_Y))
    sideboard.DRAWER.draw_front(svg, fitting)
    svg.end()


def draw_knob_drawer(svg, out):
    if out:
        draw_drawer_out(svg, sideboard.CUP1_X, "plain")
        svg.begin("translate(%s,%s) scale(%s)" % (sideboard.CUP1_X, sideboard.DRAWER_Y + sideboard.PULL, sideboard.PULL_SCALE))
        drawers.draw_knob_front(svg)
        svg.end()
    else:
        draw_drawer_shut(svg, sideboard.CUP1_X, "spindle")


def draw_key_drawer(svg, out):
    """The right drawer: shut on its empty keyhole, or pulled out with the silver key turned
    in its lock, as its close-up shows it."""
    if not out:
        draw_drawer_shut(svg, sideboard.CUP2_X, "keyhole")
    else:
        draw_drawer_out(svg, sideboard.CUP2_X, "keyhole")
        y = sideboard.DRAWER_Y + sideboard.PULL + sideboard.KEYHOLE_Y * sideboard.PULL_SCALE
        svg.begin("translate(%s,%s) scale(%s)" % (sideboard.CUP2_X, y, sideboard.PULL_SCALE))
        sideboard.draw_key_front(svg, True)
        svg.end()


def draw_cabinet(svg, opened, tray):
    svg.begin("translate(0,%s)" % sideboard.CU_Y)
    sideboard.draw_cu(svg, opened, tray)
    svg.end()


# --- the lectern: its drawer out once the memory game is solved -------------------------------------------
def draw_lectern_top(svg, opened):
    vitrine.draw_lectern_top(svg, opened)
    for k in range(7, 13):
        x, y = vitrine.tile_xy(k)
        svg.begin("translate(%s,%s)" % (x * vitrine.COPY_SCALE, y * vitrine.COPY_SCALE))
        items.picture_tile(svg, k - 5, (vitrine.TILE - 6) * vitrine.COPY_SCALE)
        svg.end()


# --- the chest: shut, its medallions in, its lid up on the great key, and empty ------------------------------
def draw_chest(svg, medallions, opened, great_key):
    x, y, w, h = chest.BODY
    chest.draw_body(svg)
    if opened:
        chest.draw_inside(svg)
        svg.begin("translate(0,%s)" % y)
        chest.draw_lid_open(svg)
        svg.end()
    else:
        chest.draw_lid(svg)
    svg.begin("translate(%s,%s)" % (chest.PLATE[0], chest.PLATE[1]))
    chest.draw_plate(svg)
    for i, emblem in enumerate(chest.socket_emblems()):
        sx, sy = chest.socket_xy(i)
        svg.begin("translate(%s,%s)" % (sx, sy))
        chest.draw_socket(svg, emblem)
        if medallions:
            svg.begin("scale(%s)" % round(chest.SOCKET_R / 36.0 * 1.04, 3))
            items.medallion(svg, gl.SOCKETS[i])
            svg.end()
        svg.end()
    svg.end()
    hx, hy = chest.HASP
    if opened:
        svg.begin("translate(%s,%s)" % (hx, hy + 14))
        chest.draw_small_key(svg, True)
        svg.end()
    svg.begin("translate(%s,%s)" % (hx + (70 if opened else 0), hy + 8))
    chest.draw_cover(svg)
    svg.end()
    svg.begin("translate(%s,%s)" % (x + w + 11, chest.LEVER[1]))
    chest.draw_lever(svg, opened)
    svg.end()
    if opened and great_key:
        svg.begin("translate(%s,%s) scale(%s)" % (chest.GREAT_KEY_AT[0], chest.GREAT_KEY_AT[1], chest.GREAT_KEY_SCALE))
        items.draw_item(svg, 15)
        svg.end()


def children():
    import mainview as mv
    sb = mv.SIDEBOARD
    x, y, s = mv.LECTERN
    top_w = vitrine.BOARD_W * vitrine.COPY_SCALE + 60
    top_y = -vitrine.BOARD_H * vitrine.COPY_SCALE / 2 - 34
    lectern_region = tuple(round(v) for v in (x - (top_w / 2 + 6) * s, y + (top_y - 2) * s, (top_w + 12) * s,
                                              (vitrine.DRAWER_Y + 174 - top_y) * s))
    return [
        _element("globe", mv.GLOBE, (36, 476, 140, 200),
                 [(draw_globe, False, False, False), (draw_globe, True, False, False),
                  (draw_globe, True, True, True), (draw_globe, True, True, False)]),
        _element("drawer1", sb, (333, 373, 116, 80), [(draw_knob_drawer, False), (draw_knob_drawer, True)]),
        _element("drawer2", sb, (493, 373, 116, 80), [(draw_key_drawer, False), (draw_key_drawer, True)]),
        _element("cabinet", sb, (424, 360, 84, 96), [(draw_cabinet, False, True), (draw_cabinet, True, True), (draw_cabinet, True, False)]),
        _element("lectern", mv.LECTERN, lectern_region, [(draw_lectern_top, False), (draw_lectern_top, True)]),
        _element("chest", mv.CHEST, (796, 538, 188, 140),
                 [(draw_chest, False, False, False), (draw_chest, True, False, False),
                  (draw_chest, True, True, True), (draw_chest, True, True, False)]),
    ]
