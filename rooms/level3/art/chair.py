"""The mustard wing chair ("zoom17"; small in the main view) whose seat lifts when its lever
(item 16) is fitted and pulled, raising a tin robot that holds the door key (item 17); the
robot close by ("zoom18"); and the exit door ("zoom19") with its lock ("zoom20").

Chair units: centred, x -260..260, y -300..300 (feet on the floor at y 300). The seat
cushion covers the seat well (y 40..110); the apron below it is drawn over the robot so the
robot seems to rise out of the chair."""
from kit import depth, texture
from kit.registry import centred, picture, symbol
from kit.svg import darken, lighten

import common as C
import furniture as F
import items
import palette as P

CHAIR = P.MUSTARD
SOCKET = (216, 150)          # the lever's slotted fitting on the right arm's front
ROBOT_KEYS = [(10, 250), (11, 215), (12, 180), (13, 145), (14, 110)]   # state, robot's foot line
KEY_IN_HAND = (108, -88)      # item 17 held up by the robot at state 14 (chair units)


def fabric(svg, c=CHAIR, a=0.2, b=0.25, direction="diag"):
    return svg.grad(lighten(c, a), darken(c, b), direction)


def tuft(svg, x, y):
    svg.circle(x, y, 4, darken(CHAIR, 0.35), None)
    svg.circle(x - 1, y - 1, 1.6, lighten(CHAIR, 0.4), None)


def draw_chair_base(svg):
    out = darken(CHAIR, 0.6)
    depth.contact_shadow(svg, 0, 298, 290, 22, 0.5)
    for x in (-214, 186):
        svg.poly([(x, 246), (x + 30, 246), (x + 24, 300), (x + 8, 300)], C.wood(svg, P.WOOD_DARK), darken(P.WOOD_DARK, 0.5), 2)
    # the wing back
    d = ("M-200,60 L-214,-150 Q-226,-262 -120,-282 Q0,-300 120,-282 Q226,-262 214,-150 L200,60 Z")
    svg.path(d, fabric(svg), out, 2.5)
    texture.lay_path(svg, d, texture.weave(svg, "#000000", 0.12, 4))
    svg.path("M-170,40 L-176,-160 Q-180,-240 -100,-252 Q0,-266 100,-252 Q180,-240 176,-160 L170,40 Z",
             fabric(svg, lighten(CHAIR, 0.05), 0.15, 0.2, "down"), darken(CHAIR, 0.45), 1.5)
    for row, y in enumerate((-200, -130, -60)):
        for k in range(4 if row % 2 == 0 else 3):
            tuft(svg, (-120 + k * 80) if row % 2 == 0 else (-80 + k * 80), y)
    depth.highlight(svg, -160, -250, 200, 80, 0.18, rx=40)
    # the seat well (dark until the cushion lifts)
    svg.rect(-168, 36, 336, 80, "#1a1208", out, 2, rx=6)
    depth.inner_shadow_rect(svg, -168, 36, 336, 80, 26, 0.7)
    # the arms
    for side in (-1, 1):
        x = -262 if side < 0 else 170
        svg.rect(x, -40, 92, 290, fabric(svg, CHAIR, 0.15, 0.3, "right"), out, 2.5, rx=30)
        texture.lay(svg, x, -40, 92, 290, texture.weave(svg, "#000000", 0.12, 4), rx=30)
        svg.ellipse(x + 46, -34, 50, 22, fabric(svg, lighten(CHAIR, 0.1), 0.2, 0.15, "down"), out, 2)
        depth.highlight(svg, x + 8, -50, 60, 14, 0.3, rx=7)
    # the lever's fitting on the right arm: a chrome plate with a long flat slot for the
    # lever's blade (the crank's sockets elsewhere are small square holes in round brass)
    sx, sy = SOCKET
    depth.cast_shadow(svg, sx - 32, sy - 22, 64, 44, 0.35, rx=10)
    svg.rect(sx - 32, sy - 22, 64, 44, svg.grad(lighten(P.STEEL, 0.45), darken(P.STEEL, 0.3)), darken(P.STEEL, 0.65), 2, rx=10)
    depth.highlight(svg, sx - 30, sy - 20, 60, 14, 0.5, rx=8)
    svg.rect(sx - 22, sy - 4.5, 44, 9, "#0a0c0f", None, rx=3)
    depth.inner_shadow_rect(svg, sx - 22, sy - 4.5, 44, 9, 4, 0.8)
    for x in (sx - 26, sx + 26):
        svg.circle(x, sy - 13, 2.6, darken(P.STEEL, 0.35), darken(P.STEEL, 0.65), 1)


def draw_cushion(svg):
    out = darken(CHAIR, 0.6)
    svg.rect(-176, -30, 352, 40, fabric(svg, lighten(CHAIR, 0.1), 0.25, 0.05, "down"), out, 2, rx=16)
    svg.rect(-176, 0, 352, 76, fabric(svg, CHAIR, 0.12, 0.25, "down"), out, 2, rx=14)
    texture.lay(svg, -176, -30, 352, 106, texture.weave(svg, "#000000", 0.12, 4), rx=14)
    svg.line(-166, 8, 166, 8, lighten(CHAIR, 0.3), 2, opacity=0.6)
    depth.highlight(svg, -160, -28, 320, 14, 0.3, rx=7)


def draw_apron(svg):
    out = darken(CHAIR, 0.6)
    svg.rect(-172, 0, 344, 140, fabric(svg, darken(CHAIR, 0.05), 0.1, 0.3, "down"), out, 2.5, rx=8)
    texture.lay(svg, -172, 0, 344, 140, texture.weave(svg, "#000000", 0.12, 4), rx=8)
    for k in range(12):
        svg.line(-160 + k * 29, 122, -154 + k * 29, 140, darken(CHAIR, 0.35), 2)      # a short fringe
    svg.rect(-172, 0, 344, 14, depth.alpha_linear(svg, depth.SHADE, 0.35, 0), None)


def draw_lever(svg, pulled):
    """Item 16 standing in the socket: upright, or pulled forward and down."""
    fill = svg.grad(lighten(P.STEEL, 0.5), darken(P.STEEL, 0.3))
    out = darken(P.STEEL, 0.6)
    svg.circle(0, 0, 14, fill, out, 2)          # the collar, its blade in the slot behind
    svg.circle(0, 0, 4.5, darken(P.STEEL, 0.5), None)
    if pulled:
        svg.path("M-6,0 L70,58 L62,70 L-12,10 Z", fill, out, 2)
        svg.circle(72, 68, 20, svg.radial("#5a6470", "#0e1218"), "#05070a", 2)
        depth.glint(svg, 66, 61, 6, 0.7)
    else:
        svg.path("M-6,2 L-10,-96 L6,-96 L8,2 Z", fill, out, 2)
        svg.circle(-2, -104, 20, svg.radial("#5a6470", "#0e1218"), "#05070a", 2)
        depth.glint(svg, -8, -110, 6, 0.7)


def draw_robot(svg, s=1.0):
    """A tin toy robot, feet at (0, 0), about 230 high, arms raised to hold something up right."""
    tin, dark = "#9fb2c2", "#5a6a7a"
    fill = svg.grad(lighten(tin, 0.4), darken(tin, 0.3))
    out = "#2a3440"
    svg.begin("scale(%s)" % s)
    for x in (-34, 14):
        svg.rect(x, -40, 20, 40, fill, out, 2, rx=4)
    svg.rect(-56, -150, 112, 112, fill, out, 2.5, rx=14)
    # the chest's round tin speaker (plain pressed rings)
    svg.circle(0, -105, 26, svg.radial(lighten(tin, 0.2), darken(tin, 0.35)), out, 2)
    for r in (19, 12):
        svg.circle(0, -105, r, None, darken(tin, 0.45), 2)
    svg.circle(0, -105, 5, darken(tin, 0.5), None)
    depth.glint(svg, -9, -115, 7, 0.6)
    svg.rect(-30, -68, 60, 14, darken(tin, 0.2), out, 1.5, rx=4)
    for k in range(5):
        svg.line(-24 + k * 12, -66, -24 + k * 12, -56, out, 1.5)
    # arms: the left hanging, the right raised holding up
    svg.path("M-56,-130 L-84,-74 L-72,-66 L-50,-108 Z", fill, out, 2)
    svg.circle(-80, -66, 11, svg.grad(lighten(dark, 0.3), darken(dark, 0.2)), out, 2)
    svg.path("M56,-136 L70,-190 L84,-186 L70,-128 Z", fill, out, 2)
    svg.circle(76, -196, 11, svg.grad(lighten(dark, 0.3), darken(dark, 0.2)), out, 2)
    # head
    svg.rect(-8, -168, 16, 20, fill, out, 2)
    svg.rect(-46, -226, 92, 62, fill, out, 2.5, rx=12)
    for x in (-20, 20):
        svg.circle(x, -198, 12, "#0c1218", out, 2)
        svg.circle(x, -198, 6, svg.radial("#e8fff2", P.LED), None)
    svg.line(0, -226, 0, -250, out, 3)
    svg.circle(0, -254, 7, svg.radial(lighten(P.CORAL, 0.5), P.CORAL), out, 1.5)
    depth.highlight(svg, -52, -148, 40, 100, 0.35, rx=10, direction="right")
    depth.highlight(svg, -42, -224, 34, 50, 0.35, rx=10, direction="right")
    svg.end()


def chair_symbol(interactive=True):
    base, bat = centred("chair", 560, 620, draw_chair_base)
    cushion = C.picture_symbol("Level3ChairCushion", centred("chair_cushion", 370, 120, draw_cushion))
    apron = C.picture_symbol("Level3ChairApron", (picture("chair_apron", 350, 146, lambda s: (
        s.begin("translate(175,2)"), draw_apron(s), s.end())), [-175, -2]))
    robot = C.picture_symbol("Level3Robot", (picture("robot", 200, 280, lambda s: (s.begin("translate(100,270)"), draw_robot(s), s.end())),
                                             [-100, -270]))
    lever_up = C.picture_symbol("Level3ChairLeverUp", centred("chair_lever_up", 60, 260, lambda s: (
        s.begin("translate(0,50)"), draw_lever(s, False), s.end())))
    lever_down = C.picture_symbol("Level3ChairLeverDown", centred("chair_lever_down", 200, 200, lambda s: (
        s.begin("translate(-50,-50)"), draw_lever(s, True), s.end())))
    cushion_keys = [{"state": 4, "y": 66, "scaleY": 1.0}, {"state": 5, "y": 40, "scaleY": 0.92},
                    {"state": 7, "y": -20, "scaleY": 0.75}, {"state": 9, "y": -70, "scaleY": 0.6}]
    children = [
        {"name": "cushion", "symbol": cushion, "x": 0, "y": 66, "keys": cushion_keys},
        {"name": "robot", "symbol": robot, "x": 0, "y": 250, "in": [10, 14],
         "keys": [{"state": s, "y": y} for s, y in ROBOT_KEYS]},
        {"name": "apron", "symbol": apron, "x": 0, "y": 110},
        {"name": "lever", "symbol": lever_up, "x": SOCKET[0], "y": SOCKET[1] - 50, "in": [2, 3]},
        {"name": "lever", "symbol": lever_down, "x": SOCKET[0] + 50, "y": SOCKET[1] + 50, "in": [4, 14]},
    ]
    if interactive:
        children.append(C.hit("robo", 170, 200, 0, -20, **{"in": 14}))
    children.append(C.pickup(17, KEY_IN_HAND[0], KEY_IN_HAND[1], 1.0, **{"in": 14}))
    return symbol("Level3Chair" + ("" if interactive else "Copy"), {"art": base, "at": bat, "states": 14, "children": children})


# --- the exit door and its lock ---------------------------------------------------------------
DOOR = "#7a4a2c"


def draw_door_leaf(svg, x, y, w, h):
    C.wood_panel(svg, x, y, w, h, DOOR, 2.5, rx=2, seed=30, vertical=True)
    m = w * 0.13
    C.raised_panel(svg, x + m, y + h * 0.06, w - 2 * m, h * 0.38, DOOR, bevel=max(4, w * 0.035))
    C.raised_panel(svg, x + m, y + h * 0.5, w - 2 * m, h * 0.44, DOOR, bevel=max(4, w * 0.035))


def door_handle_and_lock(svg, cx, cy, s):
    """The handle above the keyhole plate, on the leaf's free side."""
    svg.rect(cx - 14 * s, cy - 40 * s, 28 * s, 110 * s, C.brass(svg), darken(P.BRASS, 0.6), 2 * s, rx=12 * s)
    svg.path("M%s,%s L%s,%s" % (cx, cy - 12 * s, cx - 54 * s, cy - 12 * s), None, darken(P.BRASS, 0.6), 16 * s)
    svg.path("M%s,%s L%s,%s" % (cx, cy - 12 * s, cx - 54 * s, cy - 12 * s), None, lighten(P.BRASS, 0.35), 9 * s)
    svg.circle(cx, cy - 12 * s, 11 * s, C.brass(svg), darken(P.BRASS, 0.6), 1.5 * s)
    C.keyhole(svg, cx, cy + 38 * s, 0.7 * s, plate=False)


def draw_door_in_frame(svg, x, y, w, h, opened=False, leaf=True):
    """The exit door in its trim: x, y, w, h is the leaf's opening; opened: ajar into the light
    beyond (leaf False: the doorway and the light only, the leaf drawn apart)."""
    t = w * 0.09
    depth.cast_shadow(svg, x - t, y - t, w + 2 * t, h + t, 0.35)
    svg.rect(x - t, y - t, w + 2 * t, h + t, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.25)), darken(P.TRIM, 0.55), 2)
    svg.rect(x - t * 0.45, y - t * 0.45, w + t * 0.9, h + t * 0.45, None, darken(P.TRIM, 0.25), 1.5)
    if not opened:
        draw_door_leaf(svg, x, y, w, h)
        door_handle_and_lock(svg, x + w * 0.84, y + h * 0.52, w / 300.0)
        return
    svg.rect(x, y, w, h, svg.grad("#fffbe8", "#ffe7a8", "down"), None)
    for k in range(4):
        svg.poly([(x + w * (0.15 + 0.22 * k), y), (x + w * (0.24 + 0.22 * k), y), (x + w * (0.5 + 0.2 * k), y + h),
                  (x + w * (0.38 + 0.2 * k), y + h)], "#ffffff", None, opacity=0.35)
    if not leaf:
        return
    # the leaf swung in on its left hinge, seen edge on
    svg.poly([(x, y), (x + w * 0.22, y + h * 0.04), (x + w * 0.22, y + h * 0.97), (x, y + h)],
             svg.grad(lighten(DOOR, 0.1), darken(DOOR, 0.35), "right"), darken(DOOR, 0.6), 2)
    svg.poly([(x + w * 0.22, y + h * 0.04), (x + w * 0.26, y + h * 0.05), (x + w * 0.26, y + h * 0.96), (x + w * 0.22, y + h * 0.97)],
             darken(DOOR, 0.4), None)
    svg.rect(x, y + h - 8, w, 8, depth.alpha_linear(svg, "#ffffff", 0, 0.6, "down"), None)


EXIT = (-125, -320, 250, 640)        # ddr's leaf in its own units (registration at the leaf's centre)
EXIT_LOCK = (EXIT[0] + EXIT[2] * 0.84, EXIT[1] + EXIT[3] * 0.52)

# The leaf swinging open at the escape: it turns away from us on its left hinge, seen in
# perspective from the middle of the alcove (a viewer DOOR_EYE units in front of it).
DOOR_EYE = 700
DOOR_VANISH = (0, -40)
SWING_STATES = 18              # the leaf's pictures, played at the display rate from state 1
SWING_MAX = 84                 # degrees, where it comes to rest


def swing_angle(state):
    import math
    t = (state - 1) / float(SWING_STATES - 1)
    return SWING_MAX * (1 - math.cos(math.pi * t)) / 2


def leaf_point(u, v, angle, thick=0.0):
    """Where the point u across (0 at the hinge, 1 at the free edge) and v down the leaf shows
    with the leaf turned `angle` degrees away; thick: that far behind its front face."""
    import math
    lx, ly, lw, lh = EXIT
    a = math.radians(angle)
    x = lx + u * lw * math.cos(a) - thick * math.sin(a)
    z = u * lw * math.sin(a) + thick * math.cos(a)
    y = ly + v * lh
    p = DOOR_EYE / (DOOR_EYE + z)
    vx, vy = DOOR_VANISH
    return (round(vx + (x - vx) * p, 2), round(vy + (y - vy) * p, 2))


def leaf_quad(u0, v0, u1, v1, angle):
    return [leaf_point(u0, v0, angle), leaf_point(u1, v0, angle), leaf_point(u1, v1, angle), leaf_point(u0, v1, angle)]


def draw_leaf_turned(svg, angle):
    """The exit door's leaf turned `angle` degrees away on its hinge: its face with the two
    raised panels and the handle, darker as it turns from the room's light, and its free
    edge's thickness once that comes into view."""
    from kit import texture
    shade = 0.45 * angle / 90.0
    c = darken(DOOR, shade)
    face = leaf_quad(0, 0, 1, 1, angle)
    svg.poly(face, svg.grad(lighten(c, 0.12), darken(c, 0.15), "right"), darken(DOOR, 0.6), 2.5)
    texture.lay_poly(svg, face, texture.grain(svg, darken(c, 0.6), 0.28, w=60, h=300, seed=30, vertical=True))
    for v0, v1 in ((0.06, 0.44), (0.5, 0.94)):
        m, bu, bv = 0.13, 0.035, 0.035 * EXIT[2] / EXIT[3]
        outer = leaf_quad(m, v0, 1 - m, v1, angle)
        inner = leaf_quad(m + bu, v0 + bv, 1 - m - bu, v1 - bv, angle)
        svg.poly(outer, darken(c, 0.1), darken(DOOR, 0.55), 1.5)
        for k, tone in enumerate((lighten(c, 0.2), darken(c, 0.22), darken(c, 0.3), lighten(c, 0.12))):
            svg.poly([outer[k], outer[(k + 1) % 4], inner[(k + 1) % 4], inner[k]], tone, None)
        svg.poly(inner, svg.grad(lighten(c, 0.08), darken(c, 0.08), "right"), darken(DOOR, 0.4), 1)
    # the handle plate and its lever on the free side
    s = EXIT[2] / 300.0
    pw, ph = 28 * s / EXIT[2], 110 * s / EXIT[3]
    pu, pv = 0.84, 0.52 - 40 * s / EXIT[3]
    svg.poly(leaf_quad(pu - pw / 2, pv, pu + pw / 2, pv + ph, angle), C.brass(svg), darken(P.BRASS, 0.6), 1.5)
    hv = 0.52 - 12 * s / EXIT[3]
    a, b = leaf_point(pu, hv, angle), leaf_point(pu - 54 * s / EXIT[2], hv, angle)
    svg.line(a[0], a[1], b[0], b[1], darken(P.BRASS, 0.6), 16 * s)
    svg.line(a[0], a[1], b[0], b[1], lighten(P.BRASS, 0.35), 9 * s)
    # the free edge's thickness, seen once the leaf has turned past our line of sight
    t = 14
    edge = [leaf_point(1, 0, angle), leaf_point(1, 0, angle, t), leaf_point(1, 1, angle, t), leaf_point(1, 1, angle)]
    if edge[1][0] < edge[0][0] - 0.5:
        svg.poly(edge, svg.grad(lighten(DOOR, 0.05), darken(DOOR, 0.3), "down"), darken(DOOR, 0.6), 1.5)


def draw_exit_opening(svg):
    """The doorway with the leaf gone from it: its trim and the bright light beyond."""
    x, y, w, h = EXIT
    draw_door_in_frame(svg, x, y, w, h, opened=True, leaf=False)


def exit_door_symbol():
    """ddr: the door shut (states 1 to 4); at 5, the escape, its leaf `leaf` swings open into
    the light (the room plays it from its first state)."""
    closed = centred("exit_door", 380, 680, lambda s: draw_door_in_frame(s, *EXIT))
    opening = centred("exit_door_opening", 380, 680, draw_exit_opening)
    leaf_states = []
    for k in range(1, SWING_STATES + 1):
        if k == 1:
            art = centred("exit_leaf1", 380, 680, lambda s: (draw_door_leaf(s, *EXIT),
                                                            door_handle_and_lock(s, EXIT_LOCK[0], EXIT_LOCK[1], EXIT[2] / 300.0)))
        else:
            art = centred("exit_leaf%d" % k, 380, 680, draw_leaf_turned, swing_angle(k))
        leaf_states.append({"art": art[0], "at": art[1]})
    spill = centred("exit_light_spill", 400, 140, lambda s: s.poly(
        [(-125, -70), (125, -70), (190, 70), (-150, 70)], depth.alpha_linear(s, "#fff3c8", 0.75, 0, "down"), None))
    spill_sym = C.picture_symbol("Level3ExitLightSpill", spill)
    leaf = symbol("Level3ExitLeaf", {"states": leaf_states, "children": [
        {"name": "spill", "symbol": spill_sym, "x": 0, "y": EXIT[1] + EXIT[3] + 70, "alpha": 0,
         "keys": [{"state": 1, "alpha": 0}, {"state": SWING_STATES, "alpha": 1}]}]})
    return symbol("Level3ExitDoor", {"states": [{"art": closed[0], "at": closed[1], "count": 4},
                                                {"art": opening[0], "at": opening[1]}],
                                     "children": [{"name": "leaf", "symbol": leaf, "x": 0, "y": 0, "in": 5}]})


LOCK_NEAR = 3.6      # the handle plate's scale in "zoom20" (in "zoom19" it is EXIT's width / 300)


def draw_door_lock(svg, state):
    """The handle and keyhole plate close by; from state 2 the door key stands in the keyhole, turning."""
    s = LOCK_NEAR
    depth.cast_shadow(svg, -14 * s, -40 * s, 28 * s, 110 * s, 0.4, rx=12 * s)
    door_handle_and_lock(svg, 0, 0, s)
    if state > 1:
        F.key_end_on(svg, 0, 38 * s - 8, "#e0b540", {2: 0, 3: 45, 4: 90}[state], 150, 34)


def door_lock_symbol():
    arts = [centred("door_lock%d" % s, 480, 460, lambda svg, s=s: (svg.begin("translate(80,-50)"), draw_door_lock(svg, s), svg.end()))
            for s in (1, 2, 3, 4)]
    return symbol("Level3DoorLock", {"states": [{"art": a, "at": [at[0] - 80, at[1] + 50]} for a, at in arts]})


DOOR_KEYHOLE = (0, 38 * LOCK_NEAR)     # in the lock's units
