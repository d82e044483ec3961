"""The bench drawers, the drum, the toolbox, the locker, the wall automaton and the exit door:
- `draw1` (the drawer with the tool lock): 1 closed, 2 open with item 5, 3 open and empty;
- `draw2` (the drawer without a handle): 1 bare, 2 handle fitted, 3 and 4 sliding out, 5 open
  with item 12, 6 open and empty;
- `drum` (also `dram`): 1 still, 2 crank fitted, 3 to 7 turning its hatch round to the front,
  8 hatch open with items 13 and 14;
- `box` (the toolbox): 1 bolted, 2 spanner on the nut, 3 to 5 lid lifting on its posts, item 16
  in the open box at 5;
- `bero` (the locker): 1 locked, 2 open with item 19;
- `hep` (the wall automaton): 175 states; from 2 the fitted gear and its train turn and the lamp
  blinks while the roller shutter rolls steadily up, then the lamp stays lit; at 175 `ky` opens the compartment's close-up;
- `pep` (that compartment close): 1 shut, 2 half open, 3 open with item 20;
- `drr` (the door's lock close): 1 locked, 2 key in, 3 key turned, 4 bolt drawn back;
- `door` (the exit door): 1 to 4 closed, 5 standing open."""
import items
import puzzles
import scenery as sc
from common import (BRASS, COPPER, INK, LAMP, LOCKER, OAK, OAK_DARK, OLIVE, STEEL, art_in_box, brass_rim, child, hit, metal,
                    painted, part_symbol, screw)
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.registry import symbol
from kit.svg import darken, lighten

# --- the bench drawers (zoom7 size, origin at the front's centre) ---------------------------------
FRONT_W, FRONT_H = 482, 224
DRAWER_OUT = 110        # how far an open drawer's front comes forward (down the picture)
LOOK_SCALE = 0.5
HANDLE_AT = (0, 30)     # where draw2's handle is fitted
DRAWER_BOX = (-300, -140, 600, 400)


def draw_drawer_hole(svg):
    d = P.rect_d(-FRONT_W / 2, -FRONT_H / 2, FRONT_W, FRONT_H, 2)
    svg.path(d, "#120c06", None)
    F.inner_shadow(svg, d, 12, 8, 0.9)


def draw_drawer_inside(svg):
    """The open drawer seen from above, from the carcass (y 0) to its front's top (DRAWER_OUT)."""
    h = DRAWER_OUT
    w = FRONT_W
    back = P.rect_d(-w / 2 + 24, 0, w - 48, 12)
    svg.path(back, "#2a1a0c", None)
    floor = P.poly_d([(-w / 2 + 24, 12), (w / 2 - 24, 12), (w / 2 - 10, h + 2), (-w / 2 + 10, h + 2)])
    svg.path(floor, svg.grad(darken(OAK, 0.45), darken(OAK, 0.15), "down"), INK, 2)
    F.grain(svg, floor, "wood", 0.4, 131)
    for sx in (-1, 1):
        side = P.poly_d([(sx * (w / 2 - 24), 0), (sx * (w / 2 - 8), 0), (sx * (w / 2 + 4), h + 2), (sx * (w / 2 - 10), h + 2)])
        svg.path(side, painted(svg, OAK, 0.15), INK, 2)
    D.linear_fade(svg, -w / 2 + 20, 12, w - 40, 30, "#000000", 0.5)


def draw_drawer_front(svg, holes=False, handle=False):
    w, h = FRONT_W, FRONT_H
    d = P.rect_d(-w / 2, -h / 2, w, h, 8)
    F.drop_shadow(svg, d, 4, 6, 5, 0.5)
    svg.path(d, svg.grad(lighten(OAK, 0.18), darken(OAK, 0.22)), INK, 2.5)
    F.grain(svg, d, "wood", 0.45, 132)
    svg.rect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, None, darken(OAK, 0.35), 2, rx=5)
    svg.rect(-w / 2 + 19, -h / 2 + 19, w - 38, h - 38, None, lighten(OAK, 0.25), 1.2, rx=4, opacity=0.6)
    D.shine(svg, -w / 2 + 10, -h / 2 + 4, w / 2 - 10, -h / 2 + 4, 2, 0.45)
    hx, hy = HANDLE_AT
    if holes:
        # a paler patch and two empty screw holes where the handle was
        svg.rect(hx - 52, hy - 14, 104, 28, lighten(OAK, 0.18), None, rx=10, opacity=0.7)
        for sx in (-36, 36):
            hole = P.circle_d(hx + sx, hy, 7)
            svg.path(hole, "#1a0e06", None)
            F.inner_shadow(svg, hole, 2, 1.5, 0.9)
    if handle:
        svg.begin("translate(%s,%s) scale(1.3)" % (hx, hy - 14))
        items.drawer_handle(svg)
        svg.end()


def inside_symbol():
    return symbol("Level4DrawerInside", {"states": [art_in_box("drawer_inside", (-260, -4, 520, DRAWER_OUT + 10), draw_drawer_inside)]})


def draw1_symbol():
    box = DRAWER_BOX
    art = art_in_box("drawer_hole", box, draw_drawer_hole)
    front = part_symbol("DrawerFront", box, draw_drawer_front)
    children = [
        child("inside", inside_symbol(), 0, -FRONT_H / 2, **{"in": [2, 3]}),
        child("front", front, keys=[{"state": 1, "y": 0}, {"state": 2, "y": DRAWER_OUT}]),
        child("look", puzzles.look_symbol("ToolsIdle", "tools", [1, 1, 1, 1]), 0, -6, scale=LOOK_SCALE, **{"in": 1}),
        child("lookopen", puzzles.look_symbol("ToolsCode", "tools", puzzles.CODES["puv1"]), 0, DRAWER_OUT - 6, scale=LOOK_SCALE, **{"in": [2, 3]}),
        items.pickup(5, 0, -FRONT_H / 2 + 56, 1.0, **{"in": 2}),
    ]
    return symbol("Level4Drawer1", {"states": [art] * 3, "children": children})


def draw2_symbol():
    box = DRAWER_BOX
    art = art_in_box("drawer_hole", box, draw_drawer_hole)
    bare = part_symbol("DrawerFrontBare", box, draw_drawer_front, holes=True)
    fitted = part_symbol("DrawerFrontHandle", box, draw_drawer_front, handle=True)
    run = [{"state": 2, "y": 0}, {"state": 3, "y": 40}, {"state": 4, "y": 80}, {"state": 5, "y": DRAWER_OUT}]
    children = [
        child("inside", inside_symbol(), 0, -FRONT_H / 2, **{"in": [3, 6]},
              keys=[{"state": 3, "scaleY": 40 / DRAWER_OUT}, {"state": 4, "scaleY": 80 / DRAWER_OUT}, {"state": 5, "scaleY": 1}]),
        child("front", bare, **{"in": 1}),
        child("fronth", fitted, **{"in": [2, 6]}, keys=run),
        items.pickup(12, 0, -FRONT_H / 2 + 58, 1.05, **{"in": 5}),
    ]
    return symbol("Level4Drawer2", {"states": [art] * 6, "children": children})


# --- the drum (zoom16 size, origin at the drum's centre) ---------------------------------------
DRUM_RX, DRUM_RY = 405, 202
HUB_AT = (438, 0)
HATCH = (300, 220)
DRUM_GREEN = "#4f6b3a"
FELT_RED = "#7a2e2a"
DRUM_BOX = (-480, -300, 1010, 600)
THING13_AT = (-72, 8)
THING14_AT = (76, 14)


def draw_drum_body(svg):
    # the cradle it turns on
    D.contact_shadow(svg, 0, 284, 470, 24, 0.8)
    for sx in (-1, 1):
        x = sx * 300
        leg = P.poly_d([(x - 70, 282), (x - 44, 282), (x + 8, 120), (x - 8, 120)])
        svg.path(leg, painted(svg, OAK_DARK, 0.2), INK, 2.5)
        leg2 = P.poly_d([(x + 70, 282), (x + 44, 282), (x - 8, 120), (x + 8, 120)])
        svg.path(leg2, painted(svg, OAK, 0.2), INK, 2.5)
        svg.rect(x - 70, 250, 140, 16, painted(svg, OAK_DARK, 0.2), INK, 2)
    # the left end cap, then the curved body
    svg.ellipse(-DRUM_RX, 0, 34, DRUM_RY, svg.grad(darken(DRUM_GREEN, 0.2), darken(DRUM_GREEN, 0.5)), INK, 2.5)
    body = P.rect_d(-DRUM_RX, -DRUM_RY, 2 * DRUM_RX, 2 * DRUM_RY)
    shade = svg.grad(None, None, "down", stops=[(0, darken(DRUM_GREEN, 0.35)), (0.28, lighten(DRUM_GREEN, 0.3)),
                                                (0.7, DRUM_GREEN), (1, darken(DRUM_GREEN, 0.6))])
    svg.path(body, shade, INK, 2.5)
    F.grain(svg, body, "metal", 0.4, 141)
    # copper hoops round it, with rivets
    for x in (-330, -110, 110, 330):
        hoop = P.rect_d(x - 16, -DRUM_RY, 32, 2 * DRUM_RY)
        svg.path(hoop, shade, INK, 2)
        svg.path(hoop, COPPER, None, opacity=0.55)
        for k in range(-3, 4):
            svg.circle(x, k * 52, 4.5, lighten(COPPER, 0.3), darken(COPPER, 0.6), 1)
    # the right end cap and its hub, where a crank fits
    svg.ellipse(DRUM_RX, 0, 34, DRUM_RY, svg.grad(lighten(DRUM_GREEN, 0.12), darken(DRUM_GREEN, 0.35)), INK, 2.5)
    hx, hy = HUB_AT
    svg.rect(DRUM_RX, hy - 30, hx - DRUM_RX, 60, metal(svg, STEEL, 0.35), INK, 2)
    svg.ellipse(hx, hy, 16, 32, metal(svg, STEEL, 0.4), INK, 2)
    svg.rect(hx - 7, hy - 9, 12, 18, "#111512", None)
    D.shine(svg, -DRUM_RX + 10, -DRUM_RY * 0.55, DRUM_RX - 10, -DRUM_RY * 0.55, 5, 0.3)


def draw_slats(svg, phase):
    import math
    for k in range(9):
        a = math.radians(-80 + k * 20 + phase * 10)
        y = DRUM_RY * math.sin(a)
        for x0, x1 in ((-DRUM_RX + 6, -346), (-94, 94), (346, DRUM_RX - 6), (-314, -126), (126, 314)):
            svg.line(x0, y, x1, y, darken(DRUM_GREEN, 0.55), 2, opacity=0.55 * math.cos(a) + 0.15)


def draw_hatch(svg):
    w, h = HATCH
    d = P.rect_d(-w / 2, -h / 2, w, h, 10)
    svg.path(d, metal(svg, lighten(DRUM_GREEN, 0.1), 0.25), INK, 3)
    svg.rect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, None, metal(svg, BRASS, 0.35), 6, rx=6)
    for hx in (-90, 90):
        svg.rect(hx - 22, -h / 2 - 8, 44, 20, metal(svg, BRASS, 0.35), darken(BRASS, 0.6), 2, rx=4)
    svg.rect(-28, h / 2 - 34, 56, 22, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2, rx=6)
    D.gloss(svg, d, 0.25, "down")


def draw_hatch_open(svg):
    """The open hatch: the drum's hollow seen through it, its curved far wall with the inside of
    a hoop and its rivets, a felt lining on its floor, light falling in over the near edge."""
    w, h = HATCH
    hole = P.rect_d(-w / 2, -h / 2, w, h, 10)
    svg.path(hole, svg.grad("#0a0e0a", "#1c261c", "down"), INK, 2.5)
    F.clipped(svg, hole)
    # the far wall curving away up and down, darker towards the top
    svg.ellipse(0, 30, w * 0.62, h * 0.62, svg.grad("#131a13", darken(DRUM_GREEN, 0.45), "down"), None)
    for k in range(-3, 4):
        y = 22 + k * 20
        svg.line(-w / 2, y, w / 2, y, darken(DRUM_GREEN, 0.65), 1.5, opacity=0.5 - abs(k) * 0.1)
    # the inside of the middle hoop, with its rivet ends
    svg.rect(-16, -h / 2, 32, h, darken(COPPER, 0.55), None, opacity=0.7)
    for k in range(-2, 3):
        svg.circle(0, 14 + k * 34, 3, darken(COPPER, 0.2), None, opacity=0.8)
    # the felt the things lie on, curving with the floor
    svg.path("M%s,%s Q0,%s %s,%s L%s,%s L%s,%s Z" % (-w / 2, 30, 80, w / 2, 30, w / 2, h / 2, -w / 2, h / 2),
             svg.grad(darken(FELT_RED, 0.2), darken(FELT_RED, 0.55), "down"), None)
    F.grain(svg, P.rect_d(-w / 2, 30, w, h / 2 - 30), "cloth", 0.4, 145)
    svg.path("M%s,%s Q0,%s %s,%s" % (-w / 2, 30, 80, w / 2, 30), None, lighten(FELT_RED, 0.15), 2, opacity=0.6)
    # light from the open top, and the thickness of the drum's wall on the near edges
    D.linear_fade(svg, -w / 2, -h / 2, w, 60, "#fff0c0", 0.1, "up")
    svg.end()
    F.inner_shadow(svg, hole, 18, 10, 0.85)
    svg.rect(-w / 2 + 2, h / 2 - 12, w - 4, 10, svg.grad(lighten(DRUM_GREEN, 0.25), DRUM_GREEN, "down"), INK, 1.5, rx=3)
    lid = P.poly_d([(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2 - 14, -h / 2 - 96), (-w / 2 + 14, -h / 2 - 96)])
    F.drop_shadow(svg, lid, 0, -4, 5, 0.4)
    svg.path(lid, svg.grad(darken(DRUM_GREEN, 0.3), lighten(DRUM_GREEN, 0.15), "up"), INK, 2.5)
    svg.rect(-28, -h / 2 - 90, 56, 16, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2, rx=5)


def draw_crank_on_hub(svg, up):
    hx, hy = HUB_AT
    svg.begin("translate(%s,%s) rotate(%s)" % (hx + 12, hy, -90 if up else 90))
    svg.begin("scale(2.2) translate(38,0)")
    items.crank(svg)
    svg.end()
    svg.end()


def drum_symbol():
    box = DRUM_BOX
    art = art_in_box("drum_body", box, draw_drum_body)
    slats_a = part_symbol("DrumSlatsA", (-420, -215, 840, 430), draw_slats, 0)
    slats_b = part_symbol("DrumSlatsB", (-420, -215, 840, 430), draw_slats, 1)
    hatch = symbol("Level4DrumHatch", {"states": [art_in_box("drum_hatch", (-170, -130, 340, 260), draw_hatch)]})
    turning = range(2, 8)
    crank_box = (HUB_AT[0] - 40, -240, 160, 480)
    children = [
        child("slats", slats_a, keys=[{"state": s, "visible": s % 2 == 1 or s == 8} for s in range(1, 9)]),
        child("slats2", slats_b, visible=False, keys=[{"state": s, "visible": s % 2 == 0 and s in turning} for s in range(1, 9)]),
        child("hatch", hatch, 0, 178, scaleY=0.12, alpha=0, **{"in": [1, 7]},
              keys=[{"state": 2, "y": 178, "scaleY": 0.12, "alpha": 0}, {"state": 3, "y": 170, "scaleY": 0.28, "alpha": 1},
                    {"state": 4, "y": 128, "scaleY": 0.6}, {"state": 5, "y": 70, "scaleY": 0.86}, {"state": 6, "y": 22, "scaleY": 0.98},
                    {"state": 7, "y": 0, "scaleY": 1}]),
        child("hatchopen", part_symbol("DrumHatchOpen", (-170, -240, 340, 370), draw_hatch_open), **{"in": 8}),
        child("crank", part_symbol("DrumCrankUp", crank_box, draw_crank_on_hub, True), **{"in": [2, 8]},
              keys=[{"state": s, "visible": s % 2 == 0} for s in range(2, 9)]),
        child("crank2", part_symbol("DrumCrankDown", crank_box, draw_crank_on_hub, False), visible=False, **{"in": [2, 7]},
              keys=[{"state": s, "visible": s % 2 == 1} for s in range(2, 8)]),
        items.pickup(13, THING13_AT[0], THING13_AT[1], 1.05, **{"in": 8}),
        items.pickup(14, THING14_AT[0], THING14_AT[1], 1.05, **{"in": 8}),
    ]
    return symbol("Level4Drum", {"states": [art] * 8, "children": children})


# --- the toolbox (zoom19 size, origin at its bottom centre) ------------------------------------
TOOLBOX_RED = "#9a4430"
NUT_AT = (0, -236)
BOX_LIFT = {1: 0, 2: 0, 3: 14, 4: 90, 5: 170}
THING16_AT = (-120, -288)
TOOLBOX_BOX = (-300, -560, 600, 590)


def draw_toolbox_back(svg):
    """The open top of the box, seen a little from above: the dark compartment inside."""
    D.contact_shadow(svg, 0, 2, 300, 20, 0.8)
    top = P.poly_d([(-220, -312), (220, -312), (236, -250), (-236, -250)])
    svg.path(top, svg.grad("#1a0e08", "#3a2214", "down"), INK, 2.5)
    F.inner_shadow(svg, top, 10, 6, 0.9)


def draw_toolbox_front(svg):
    """The box's front and sides, drawn over what lies inside."""
    body = P.rect_d(-236, -250, 472, 250, 10)
    svg.path(body, svg.grad(lighten(TOOLBOX_RED, 0.15), darken(TOOLBOX_RED, 0.35)), INK, 3)
    F.grain(svg, body, "metal", 0.45, 151)
    for y in (-190, -70):
        svg.rect(-236, y, 472, 10, darken(TOOLBOX_RED, 0.35), None, opacity=0.8)
        D.shine(svg, -230, y + 12, 230, y + 12, 2, 0.3)
    for sx in (-1, 1):
        svg.rect(sx * 236 - (12 if sx > 0 else 0), -180, 12, 110, metal(svg, BRASS, 0.35), darken(BRASS, 0.6), 2, rx=4)
    # the bolt plate the nut holds
    svg.rect(-60, -268, 120, 70, metal(svg, STEEL, 0.35), INK, 2.5, rx=8)
    for sx in (-44, 44):
        screw(svg, sx, -212, 6, STEEL)
    svg.circle(NUT_AT[0], NUT_AT[1], 9, "#3a3a36", INK, 2)
    D.gloss(svg, body, 0.2)


def draw_toolbox_lid(svg):
    """The lid with its handle and the tray under it, at rest on the box."""
    tray = P.rect_d(-234, -300, 468, 60, 6)
    svg.path(tray, svg.grad(lighten(TOOLBOX_RED, 0.05), darken(TOOLBOX_RED, 0.4)), INK, 2.5)
    for x in (-110, 0, 110):
        svg.line(x, -300, x, -244, darken(TOOLBOX_RED, 0.5), 2.5)
    lid = P.poly_d([(-232, -340), (232, -340), (244, -290), (-244, -290)])
    svg.path(lid, svg.grad(lighten(TOOLBOX_RED, 0.3), darken(TOOLBOX_RED, 0.2), "down"), INK, 3)
    F.grain(svg, lid, "metal", 0.4, 152)
    D.shine(svg, -226, -336, 226, -336, 3, 0.5)
    svg.path("M-90,-340 L-90,-380 Q-90,-396 -74,-396 L74,-396 Q90,-396 90,-380 L90,-340", None, darken(STEEL, 0.5), 18)
    svg.path("M-90,-340 L-90,-380 Q-90,-396 -74,-396 L74,-396 Q90,-396 90,-380 L90,-340", None, lighten(STEEL, 0.15), 9)
    svg.rect(-34, -306, 68, 40, metal(svg, STEEL, 0.35), INK, 2.5, rx=6)
    svg.circle(0, -286, 12, "#1a1a18", None)


def draw_toolbox_nut(svg):
    import math
    x, y = NUT_AT
    pts = [(x + 30 * math.cos(math.pi / 6 + k * math.pi / 3), y + 30 * math.sin(math.pi / 6 + k * math.pi / 3)) for k in range(6)]
    F.drop_shadow(svg, P.poly_d(pts), 3, 5, 3, 0.5)
    svg.poly(pts, metal(svg, STEEL, 0.42), INK, 2.5)
    svg.circle(x, y, 16, None, darken(STEEL, 0.4), 2)
    svg.circle(x, y, 9, "#4a4a46", INK, 1.5)


def draw_toolbox_spanner(svg):
    x, y = NUT_AT
    svg.begin("translate(%s,%s) rotate(28) translate(0,58) scale(1.8)" % (x, y))
    import signs
    signs.tool(svg, "wrench", 0, 0, 60, 1.6)
    svg.end()


def draw_post(svg):
    """One of the brass posts the lid rises on, 100 long from its foot at 0 upwards."""
    svg.rect(-8, -100, 16, 100, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 2, rx=3)


def toolbox_symbol():
    box = TOOLBOX_BOX
    art = art_in_box("toolbox_back", box, draw_toolbox_back)
    lift = [{"state": s, "y": -BOX_LIFT[s]} for s in range(2, 6)]
    post = symbol("Level4ToolboxPost", {"states": [art_in_box("toolbox_post", (-12, -104, 24, 108), draw_post)]})
    children = [items.pickup(16, THING16_AT[0], THING16_AT[1], 1.2, **{"in": 5}),
                child("front", part_symbol("ToolboxFront", box, draw_toolbox_front))]
    for name, x in (("post1", -170), ("post2", 170)):
        children.append(child(name, post, x, -250, scaleY=0.01, **{"in": [3, 5]},
                              keys=[{"state": s, "scaleY": max(0.01, (BOX_LIFT[s] + 10) / 100.0)} for s in range(3, 6)]))
    children += [
        child("lid", part_symbol("ToolboxLid", box, draw_toolbox_lid), keys=[{"state": 1, "y": 0}] + lift),
        child("nut", part_symbol("ToolboxNut", (-50, -280, 100, 90), draw_toolbox_nut), **{"in": [1, 2]}),
        child("spanner", part_symbol("ToolboxSpanner", (-120, -300, 300, 320), draw_toolbox_spanner), **{"in": 2}),
    ]
    return symbol("Level4Toolbox", {"states": [art] * 5, "children": children})


# --- the locker (zoom23 size, origin at its bottom centre) ------------------------------------
LOCKER_W, LOCKER_H = 260, 648
LOCKER_DOOR = (-116, -528, 232, 504)
LOCKER_PLATE = (0, -588)
LOCKER_LOOK_SCALE = 0.29
THING19_AT = (0, -291)
LOCKER_BOX = (-170, -680, 430, 700)


def draw_locker_body(svg):
    w, h = LOCKER_W, LOCKER_H
    D.contact_shadow(svg, 0, 2, 170, 12, 0.8)
    body = P.rect_d(-w / 2, -h, w, h - 14, 6)
    svg.path(body, svg.grad(lighten(LOCKER, 0.15), darken(LOCKER, 0.3)), INK, 3)
    F.grain(svg, body, "metal", 0.45, 161)
    for sx in (-w / 2 + 14, w / 2 - 30):
        svg.rect(sx, -16, 16, 16, "#1a1e1a", INK, 1.5)
    panel = P.rect_d(-w / 2 + 10, -h + 12, w - 20, 104, 6)
    svg.path(panel, painted(svg, darken(LOCKER, 0.1), 0.1), darken(LOCKER, 0.5), 2)
    F.inner_shadow(svg, panel, 4, 3, 0.5)
    x, y, dw, dh = LOCKER_DOOR
    inside = P.rect_d(x, y, dw, dh, 3)
    svg.path(inside, svg.grad("#141c16", "#26342a"), INK, 2)
    for sy in (-400, -250):
        svg.rect(x, sy, dw, 10, metal(svg, darken(LOCKER, 0.1), 0.2), INK, 1.5)
        D.linear_fade(svg, x, sy + 10, dw, 18, "#000000", 0.45)
    F.inner_shadow(svg, inside, 14, 8, 0.85)
    D.gloss(svg, body, 0.15)


def draw_locker_door(svg):
    x, y, w, h = LOCKER_DOOR
    d = P.rect_d(x, y, w, h, 4)
    F.drop_shadow(svg, d, 3, 4, 3, 0.45)
    svg.path(d, svg.grad(lighten(LOCKER, 0.2), darken(LOCKER, 0.22)), INK, 2.5)
    F.grain(svg, d, "metal", 0.45, 162)
    for k in range(6):
        svg.rect(x + 40, y + 30 + k * 16, w - 80, 7, "#14201a", None, rx=3)
        D.shine(svg, x + 40, y + 38 + k * 16, x + w - 40, y + 38 + k * 16, 1.2, 0.3)
    svg.rect(x + 18, y + h - 150, w - 36, 120, None, darken(LOCKER, 0.4), 2, rx=6)
    for hy in (y + 60, y + h - 60):
        svg.rect(x + w - 6, hy - 24, 12, 48, metal(svg, STEEL, 0.35), INK, 1.5, rx=3)


def draw_locker_door_open(svg):
    from cabinets import door_swung
    x, y, w, h = LOCKER_DOOR
    door_swung(svg, x + w, y, y + h, 82, 1, colour=LOCKER, seed=163)


def bero_symbol():
    box = LOCKER_BOX
    art = art_in_box("locker_body", box, draw_locker_body)
    px, py = LOCKER_PLATE
    children = [
        child("door", part_symbol("LockerDoor", box, draw_locker_door), **{"in": 1}),
        child("open", part_symbol("LockerDoorOpen", box, draw_locker_door_open), **{"in": 2}),
        child("look", puzzles.look_symbol("SuitsIdle", "suits", [1, 1, 1, 1]), px, py, scale=LOCKER_LOOK_SCALE, **{"in": 1}),
        child("lookopen", puzzles.look_symbol("SuitsCode", "suits", puzzles.CODES["puv3"]), px, py, scale=LOCKER_LOOK_SCALE, **{"in": 2}),
        items.pickup(19, THING19_AT[0], THING19_AT[1], 1.1, **{"in": 2}),
    ]
    return symbol("Level4Locker", {"states": [art] * 2, "children": children})


# --- the wall automaton `hep` (main-view size, origin at its centre) -----------------------------
HEP_W, HEP_H = 230, 246
GEAR_A = (-58, -56, 38)      # x, y, radius
GEAR_B = (-4, -8, 24)
GEAR_C = (-32, 52, 34)       # the missing gear's place
COMPARTMENT = (20, -78, 82, 130)   # x, y, w, h
HEP_LAMP = (0, -100)
HEP_GREEN = "#264a36"
RUN_END = 175
TURN_FROM, TURN_TO = 2, 160     # the gears turn over the whole run, a quarter tooth every TURN_STEP states
TURN_STEP = 2
ROLL_FROM, ROLL_TO = 6, 160     # the shutter rises steadily meanwhile
BLINK = 10                      # the lamp blinks while the automaton works, then stays lit


def draw_hep_board(svg, sw=1.6, final=False):
    w, h = HEP_W, HEP_H
    brass_rim(svg, P.rect_d(-w / 2, -h / 2, w, h, 12), sw * 1.2, (7, 9, 7, 0.6), gloss=0)
    inner = P.rect_d(-w / 2 + 9, -h / 2 + 9, w - 18, h - 18, 8)
    svg.path(inner, svg.grad(lighten(HEP_GREEN, 0.12), darken(HEP_GREEN, 0.3)), INK, sw)
    F.grain(svg, inner, "wood_v", 0.35, 171)
    for sx in (-w / 2 + 5, w / 2 - 5):
        for sy in (-h / 2 + 5, h / 2 - 5):
            screw(svg, sx, sy, 3)
    # the compartment's frame and its dark inside
    x, y, cw, ch = COMPARTMENT
    frame = P.rect_d(x - 6, y - 6, cw + 12, ch + 12, 5)
    svg.path(frame, metal(svg, BRASS, 0.35), darken(BRASS, 0.62), sw)
    hole = P.rect_d(x, y, cw, ch, 3)
    svg.path(hole, svg.grad("#0a0e0b", "#1e2a22", "down"), INK, sw * 0.8)
    F.inner_shadow(svg, hole, 6, 4, 0.9)
    # the empty axle where the gear belongs: a pin in a worn ring
    gx, gy, gr = GEAR_C
    svg.circle(gx, gy, gr + 2, None, darken(HEP_GREEN, 0.45), sw * 1.5, opacity=0.8)
    svg.circle(gx, gy, gr - 6, None, lighten(HEP_GREEN, 0.15), sw * 0.6, opacity=0.5)
    axle = P.circle_d(gx, gy, 9)
    svg.path(axle, metal(svg, STEEL, 0.4), INK, sw * 0.8)
    svg.rect(gx - 3, gy - 3, 6, 6, "#2a2a26", None)
    for g in (GEAR_A, GEAR_B):
        svg.circle(g[0], g[1], 6, metal(svg, STEEL, 0.4), INK, sw * 0.6)
    # the lamp's socket
    lx, ly = HEP_LAMP
    svg.rect(lx - 12, ly - 2, 24, 12, metal(svg, BRASS, 0.35), darken(BRASS, 0.6), sw * 0.6, rx=3)
    svg.circle(lx, ly, 10, svg.radial("#7a6a3a", "#2e2612"), INK, sw * 0.8)
    if final:
        draw_hep_lamp(svg)


def draw_hep_lamp(svg):
    lx, ly = HEP_LAMP
    D.glow(svg, lx, ly, 34, LAMP, 0.9)
    svg.circle(lx, ly, 10, svg.radial("#fff6c8", "#f0a830"), INK, 1.2)


def draw_gear_at(svg, g, teeth, phase, colour=BRASS):
    x, y, r = g
    svg.begin("translate(%s,%s)" % (x, y))
    svg.circle(2, 3, r, "#000000", None, opacity=0.35)
    items.gear(svg, r, teeth, phase, colour, hole=False)
    svg.end()


def draw_shutter(svg):
    """The roller shutter over the compartment, drawn from its top edge (y 0) down."""
    x, y, cw, ch = COMPARTMENT
    d = P.rect_d(x, 0, cw, ch, 2)
    svg.path(d, svg.grad(lighten(OLIVE, 0.2), darken(OLIVE, 0.25), "right"), INK, 1.2)
    for k in range(1, 13):
        svg.line(x, k * ch / 13, x + cw, k * ch / 13, darken(OLIVE, 0.5), 1.2)
        svg.line(x, k * ch / 13 + 1.5, x + cw, k * ch / 13 + 1.5, lighten(OLIVE, 0.3), 0.8, opacity=0.6)
    svg.rect(x + cw / 2 - 10, ch - 10, 20, 7, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 1, rx=2)


def draw_roller(svg):
    x, y, cw, ch = COMPARTMENT
    svg.rect(x - 8, y - 16, cw + 16, 16, svg.grad(lighten(OLIVE, 0.35), darken(OLIVE, 0.35), "down"), INK, 1.2, rx=7)
    D.shine(svg, x - 4, y - 12, x + cw + 4, y - 12, 1.2, 0.5)


def _turning(frames, frame, direction):
    """Visibility keys of picture `frame` of a gear drawn in `frames` quarter-tooth steps (a
    quarter turn, after which its four holes look the same again): shown in turn with the
    others from TURN_FROM to TURN_TO, `direction` 1 or -1; at rest the first picture shows."""
    keys, was = [], frame == 0
    for st in range(TURN_FROM, TURN_TO + 2):
        now = (direction * ((st - TURN_FROM) // TURN_STEP)) % frames == frame if st <= TURN_TO else frame == 0
        if now != was:
            keys.append({"state": st, "visible": now})
            was = now
    return keys


def _blinking():
    keys, st, on = [], TURN_FROM, True
    while st < TURN_TO:
        keys.append({"state": st, "alpha": 1 if on else 0.1})
        keys.append({"state": min(st + BLINK - 2, TURN_TO), "alpha": 1 if on else 0.1})
        on = not on
        st += BLINK
    keys.append({"state": TURN_TO + 1, "alpha": 1})
    return keys


def draw_hanging_key(svg):
    svg.begin("scale(0.62)")
    items.draw_item(svg, 20)
    svg.end()


def hep_symbol():
    box = (-HEP_W / 2 - 12, -HEP_H / 2 - 12, HEP_W + 34, HEP_H + 36)
    art = art_in_box("hep_board", box, draw_hep_board)
    gear_box = lambda g: (g[0] - g[2] - 6, g[1] - g[2] - 6, 2 * g[2] + 14, 2 * g[2] + 16)  # noqa: E731
    children = []
    # the driving gear and the fitted one turn one way, the small one between them the other
    for name, g, teeth, direction, fitted in (("ga", GEAR_A, 14, 1, False), ("gb", GEAR_B, 9, -1, False),
                                             ("gc", GEAR_C, 12, 1, True)):
        for f in range(teeth):
            sym = part_symbol("HepGear%s%d" % (name.upper(), f), gear_box(g), draw_gear_at, g, teeth, f * 0.25)
            extra = {"in": [2, RUN_END]} if fitted else {}
            children.append(child("%s%d" % (name, f), sym, visible=(f == 0), keys=_turning(teeth, f, direction), **extra))
    x, y, cw, ch = COMPARTMENT
    # the exit key hanging in the compartment (hidden once it has been taken)
    key = symbol("Level4HepKey", {"states": [art_in_box("hep_key", (-40, -40, 80, 80), draw_hanging_key)]})
    children.append(child("thing20", key, x + cw / 2, y + ch - KEY_ABOVE_FLOOR))
    shutter = symbol("Level4HepShutter", {"states": [art_in_box("hep_shutter", (x - 2, -2, cw + 4, ch + 4), draw_shutter)]})
    children.append(child("shutter", shutter, 0, y, keys=[{"state": ROLL_FROM, "scaleY": 1}, {"state": ROLL_TO, "scaleY": 0.04}]))
    children.append(child("roller", part_symbol("HepRoller", (x - 10, y - 18, cw + 20, 20), draw_roller)))
    lamp = part_symbol("HepLamp", (-40, -140, 80, 80), draw_hep_lamp)
    children.append(child("lamp", lamp, alpha=0, **{"in": [2, RUN_END]}, keys=_blinking()))
    children.append(dict(hit("ky", cw + 10, ch + 10, x + cw / 2, y + ch / 2), **{"in": RUN_END}))
    return symbol("Level4Hep", {"states": [art] * RUN_END, "children": children})


# --- pep: the automaton's compartment close (zoom26 size, centred on the compartment) -------------
PEP_SCALE = 2.6         # the whole board fits the view, clear of the back button
KEY_ABOVE_FLOOR = 16


def pep_at():
    """Where zoom26 shows the compartment's centre: the board sits in the middle of the view."""
    x, y, cw, ch = COMPARTMENT
    return sc.W / 2 + (x + cw / 2) * PEP_SCALE, sc.H / 2 + (y + ch / 2) * PEP_SCALE


def draw_pep_backdrop(svg, hep_at):
    """zoom26's picture: the automaton's whole board seen close on the wall, its gears still and
    its lamp lit, the compartment's shutter drawn over it by `pep`."""
    cam = sc.Camera.centred(hep_at[0], hep_at[1], PEP_SCALE)
    sc.plaster(svg, cam)
    sc.pipe(svg, cam)
    D.light_pool(svg, sc.W / 2, 120, 700, 300, LAMP, 0.12)
    svg.begin("translate(%s,%s) scale(%s)" % (sc.W / 2, sc.H / 2, PEP_SCALE))
    draw_hep_board(svg, sw=1.0, final=True)
    for g, teeth in ((GEAR_A, 14), (GEAR_B, 9), (GEAR_C, 12)):
        draw_gear_at(svg, g, teeth, 0)
    draw_roller(svg)
    svg.end()


def draw_pep_shutter(svg, amount):
    x, y, cw, ch = COMPARTMENT
    s = PEP_SCALE
    svg.begin("scale(%s) translate(%s,%s)" % (s, -(x + cw / 2), -(y + ch / 2)))
    svg.begin("translate(0,%s) scale(1,%s)" % (y, amount))
    draw_shutter(svg)
    svg.end()
    draw_roller(svg)
    svg.end()


def pep_symbol():
    x, y, cw, ch = COMPARTMENT
    s = PEP_SCALE
    box = (-(cw / 2 + 24) * s, -(ch / 2 + 24) * s, (cw + 48) * s, (ch + 48) * s)
    empty = {"art": None}
    children = [
        child("shut", part_symbol("PepShutter", box, draw_pep_shutter, 1.0), **{"in": 1}),
        child("half", part_symbol("PepShutterHalf", box, draw_pep_shutter, 0.5), **{"in": 2}),
        child("rolled", part_symbol("PepShutterRolled", box, draw_pep_shutter, 0.04), **{"in": 3}),
        items.pickup(20, 0, (COMPARTMENT[3] / 2 - KEY_ABOVE_FLOOR) * PEP_SCALE, 0.62 * PEP_SCALE, **{"in": 3}),
    ]
    return symbol("Level4Pep", {"states": [empty] * 3, "children": children})


# --- the exit door (zoom30 size, origin at the leaf's bottom centre) ------------------------------
DOOR_SCALE = 1.35      # zoom30 against the main view
LEAF_W = sc.DOOR_LEAF[2] * DOOR_SCALE
LEAF_H = sc.DOOR_LEAF[3] * DOOR_SCALE


def draw_door_closed(svg):
    sc.draw_door_leaf(svg, -LEAF_W / 2, -LEAF_H, LEAF_W, LEAF_H, 2.0)


def draw_door_open(svg):
    w, h = LEAF_W, LEAF_H
    # daylight through the doorway, and the leaf swung in on its left hinges
    opening = P.rect_d(-w / 2, -h, w, h)
    svg.path(opening, svg.grad("#fff8dc", "#e8f0c0", "down"), None)
    D.glow(svg, 0, -h * 0.45, w * 0.9, "#ffffff", 0.8)
    for k in range(4):
        svg.poly([(-w / 2 + k * w * 0.3, -h), (-w / 2 + k * w * 0.3 + w * 0.12, -h), (-w / 2 + k * w * 0.22 + w * 0.5, 0),
                  (-w / 2 + k * w * 0.22 + w * 0.3, 0)], "#ffffff", None, opacity=0.25)
    svg.rect(-w / 2, -h * 0.12, w, h * 0.12, svg.grad("#c8d8a0", "#a8c080", "down"), None, opacity=0.8)
    leaf = P.poly_d([(-w / 2, -h), (-w / 2 + w * 0.34, -h * 0.95), (-w / 2 + w * 0.34, -h * 0.04), (-w / 2, 0)])
    svg.path(leaf, svg.grad(darken(sc.DOOR_GREEN, 0.35), darken(sc.DOOR_GREEN, 0.05), "right"), INK, 2.5)
    F.grain(svg, leaf, "wood_v", 0.35, 181)
    svg.line(-w / 2 + w * 0.34, -h * 0.95, -w / 2 + w * 0.34, -h * 0.04, lighten(sc.DOOR_GREEN, 0.3), 3)
    D.linear_fade(svg, -w / 2, -h, w, h * 0.1, "#000000", 0.25)


def door_symbol():
    box = (-LEAF_W / 2 - 12, -LEAF_H - 12, LEAF_W + 30, LEAF_H + 16)
    closed = art_in_box("exit_door", box, draw_door_closed)
    opened = art_in_box("exit_door_open", box, draw_door_open)
    return symbol("Level4ExitDoor", {"states": [closed] * 4 + [opened]})


def lock_box_centre():
    """The box lock's centre relative to the door element's origin (zoom30 units)."""
    lx, ly, lw, lh = sc.lock_box_rect(LEAF_W, LEAF_H)
    return -LEAF_W / 2 + lx + lw / 2, -LEAF_H + ly + lh / 2


# --- drr: the door's lock close (zoom27 size, centred on the keyhole) ------------------------------
DRR_SCALE = 7.0
KEYHOLE = (0, 0)
BOLT_BACK = -150


def draw_drr_backdrop(svg):
    """zoom27's picture: the door leaf round its box lock, the frame with the bolt's keeper."""
    lx, ly, lw, lh = sc.lock_box_rect(LEAF_W, LEAF_H)
    kx, ky = lx + lw * 0.5, ly + lh * 0.45
    s = DRR_SCALE
    svg.begin("translate(%s,%s) scale(%s) translate(%s,%s)" % (sc.W / 2, sc.H / 2, s, -kx, -ky))
    # the leaf without its lock (the lock is the element)
    d = P.rect_d(0, 0, LEAF_W, LEAF_H, 2)
    svg.path(d, painted(svg, sc.DOOR_GREEN, 0.12), INK, 0.4)
    F.grain(svg, d, "wood_v", 0.4, 31)
    m = LEAF_W * 0.12
    for py, ph in ((m, LEAF_H * 0.36), (LEAF_H * 0.47 + m * 0.6, LEAF_H * 0.5 - m * 1.2)):
        pd = P.rect_d(m, py, LEAF_W - 2 * m, ph, 3)
        svg.path(pd, painted(svg, darken(sc.DOOR_GREEN, 0.08), 0.1), darken(sc.DOOR_GREEN, 0.6), 0.35)
    # the frame beyond the leaf's edge and the keeper the bolt shoots into
    svg.rect(LEAF_W + 1, -20, 40, LEAF_H + 40, painted(svg, OAK_DARK, 0.2), INK, 0.4)
    F.grain(svg, P.rect_d(LEAF_W + 1, -20, 40, LEAF_H + 40), "wood_v", 0.4, 33)
    svg.rect(LEAF_W - 0.5, ly + lh * 0.2, 1.5, lh * 0.6, "#0a0806", None)
    svg.rect(LEAF_W + 3, ly + lh * 0.25, 9, lh * 0.5, metal(svg, BRASS, 0.35), darken(BRASS, 0.6), 0.35, rx=0.6)
    svg.rect(LEAF_W + 5, ly + lh * 0.38, 5, lh * 0.24, "#0a0806", None)
    svg.end()


def _drr_lock_rect():
    lx, ly, lw, lh = sc.lock_box_rect(LEAF_W, LEAF_H)
    kx, ky = lx + lw * 0.5, ly + lh * 0.45
    s = DRR_SCALE
    return (lx - kx) * s, (ly - ky) * s, lw * s, lh * s


def draw_drr_lock(svg):
    x, y, w, h = _drr_lock_rect()
    d = P.rect_d(x, y, w, h, 16)
    F.drop_shadow(svg, d, 10, 14, 12, 0.6)
    svg.path(d, metal(svg, BRASS, 0.42), darken(BRASS, 0.62), 4)
    F.grain(svg, d, "metal", 0.45, 191)
    D.gloss(svg, d, 0.3)
    svg.rect(x + 22, y + 22, w - 44, h - 44, None, darken(BRASS, 0.4), 3, rx=10)
    for sx in (x + w * 0.12, x + w * 0.88):
        for sy in (y + h * 0.15, y + h * 0.85):
            screw(svg, sx, sy, 14)
    hole = "M-20,-30 a20,20 0 1 1 40,0 a20,20 0 0 1 -6,14 L28,52 L-28,52 L-14,-16 a20,20 0 0 1 -6,-14 Z"
    svg.path(hole, "#0c0806", None)
    F.inner_shadow(svg, hole, 6, 4, 0.9)


def draw_drr_bolt(svg):
    x, y, w, h = _drr_lock_rect()
    svg.rect(x + w - 10, -30, 175, 60, metal(svg, lighten(BRASS, 0.05), 0.4), darken(BRASS, 0.62), 3, rx=6)
    D.shine(svg, x + w - 6, -22, x + w + 158, -22, 3, 0.5)


def draw_drr_key(svg, turned):
    svg.begin("rotate(%s)" % (90 if turned else 0))
    fill = metal(svg, "#d8b24a", 0.45)
    out = darken("#b8902a", 0.6)
    svg.circle(8, 14, 20, "#000000", None, opacity=0.35)
    svg.rect(-12, -100, 24, 100, fill, out, 3, rx=6)
    svg.circle(0, -150, 58, fill, out, 4)
    import math
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        svg.circle(55 * math.cos(a), -150 + 55 * math.sin(a), 20, fill, out, 3)
    svg.circle(0, -150, 26, "#1a2a1e", out, 3)
    D.gloss(svg, P.circle_d(0, -150, 58), 0.5)
    svg.end()


def drr_symbol():
    x, y, w, h = _drr_lock_rect()
    box = (x - 30, y - 30, w + 260, h + 80)
    bolt = part_symbol("DrrBolt", (x + w - 20, -50, 205, 100), draw_drr_bolt)
    key_box = (-240, -240, 480, 480)
    children = [
        child("bolt", bolt, keys=[{"state": 3, "x": 0}, {"state": 4, "x": BOLT_BACK}]),
        child("lock", part_symbol("DrrLock", box, draw_drr_lock)),
        child("key", part_symbol("DrrKey", key_box, draw_drr_key, False), **{"in": 2}),
        child("keyturned", part_symbol("DrrKeyTurned", key_box, draw_drr_key, True), **{"in": [3, 4]}),
    ]
    return symbol("Level4DoorLock", {"states": [{"art": None}] * 4, "children": children})

