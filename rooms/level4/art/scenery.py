"""The workshop's fixed surroundings: plaster wall, olive wainscot, floorboards, the copper pipe,
the pendant lamp, the exit door's frame and leaf, the workbench's body, the wall shelf, the
window and the crate. Everything is laid out in main-view ("bg1") units; a close-up draws the
same surroundings through a Camera, so levels, colours and places agree between views."""
import math

from common import BRASS, COPPER, FLOOR, INK, LAMP, OAK, OAK_DARK, RAIL, SAGE, SHADOW, WAINSCOT, WALL, board, metal, painted, screw
from kit import depth as D
from kit import filters as F
from kit import paths as P
from kit.svg import darken, lighten, mix

W, H = 1124, 700
CEILING = 16          # the beam's lower edge
RAIL_Y = 398          # the wainscot's top rail
SKIRT_Y = 548
FLOOR_Y = 560
PIPE_Y = 44
LAMP_X, LAMP_Y = 549, 30
VANISH = (562, -700)  # where the floorboards meet


class Camera:
    """Maps main-view units to a view: stage = (b - origin) * scale."""

    def __init__(self, x0=0.0, y0=0.0, s=1.0):
        self.x0, self.y0, self.s = x0, y0, s

    @staticmethod
    def centred(bx, by, s, sx=W / 2, sy=H / 2):
        """The camera that shows main-view point (bx, by) at stage (sx, sy) at scale s."""
        return Camera(bx - sx / s, by - sy / s, s)

    def x(self, bx):
        return (bx - self.x0) * self.s

    def y(self, by):
        return (by - self.y0) * self.s

    def pt(self, bx, by):
        return self.x(bx), self.y(by)

    def l(self, length):
        return length * self.s

    def sw(self, width):
        """Line widths grow more slowly than the picture."""
        return width * math.sqrt(self.s)

    def left(self):
        return self.x0

    def right(self):
        return self.x0 + W / self.s

    def top(self):
        return self.y0

    def bottom(self):
        return self.y0 + H / self.s


MAIN = Camera()


def _span(cam, y0, y1):
    return max(0.0, cam.y(y0)), min(float(H), cam.y(y1))


# --- the room's shell -------------------------------------------------------------------------
def plaster(svg, cam):
    top, bottom = _span(cam, -2000, RAIL_Y)
    if bottom <= top:
        return
    svg.rect(0, top, W, bottom - top, svg.grad(lighten(WALL, 0.06), darken(WALL, 0.18), "down"), None)
    F.grain(svg, P.rect_d(0, top, W, bottom - top), "plaster", 0.55, seed=3)
    F.grain(svg, P.rect_d(0, top, W, bottom - top), "grime", 0.3, seed=8)


def beam(svg, cam):
    if cam.y(CEILING) <= 0:
        return
    y1 = cam.y(CEILING)
    board(svg, -5, -5, W + 10, y1 + 5, OAK_DARK, rx=0, sw=cam.sw(1.5), seed=4)
    D.linear_fade(svg, 0, y1, W, cam.l(14), SHADOW, 0.45)


def pipe(svg, cam):
    """The copper pipe along the top of the wall and its drop between the bench and the locker."""
    r = cam.l(5)
    y = cam.y(PIPE_Y)
    if -r < y < H + r:
        D.linear_fade(svg, 0, y + r, W, cam.l(10), SHADOW, 0.35)
        svg.rect(-5, y - r, W + 10, 2 * r, svg.grad(lighten(COPPER, 0.3), darken(COPPER, 0.4), "down"), darken(COPPER, 0.6), cam.sw(1))
        D.shine(svg, 0, y - r * 0.45, W, y - r * 0.45, cam.sw(1.2), 0.45)
        for bx in range(120, 1124, 190):
            x = cam.x(bx)
            if -40 < x < W + 40:
                svg.rect(x - cam.l(5), y - r * 1.3, cam.l(10), r * 2.6, metal(svg, BRASS), darken(BRASS, 0.6), cam.sw(1), rx=cam.l(2))
    dx = cam.x(848)
    if -r < dx < W + r:
        top = max(y, -5)
        bottom = min(cam.y(SKIRT_Y), H + 5)
        if bottom > top:
            D.linear_fade(svg, dx + r, top, cam.l(9), bottom - top, SHADOW, 0.35, "right")
            svg.rect(dx - r, top, 2 * r, bottom - top, svg.grad(lighten(COPPER, 0.3), darken(COPPER, 0.4), "right"),
                     darken(COPPER, 0.6), cam.sw(1))
            if -r < y < H + r:
                svg.circle(dx, y, r * 1.5, metal(svg, COPPER, 0.4), darken(COPPER, 0.6), cam.sw(1))
            for by in (200, 420):
                yy = cam.y(by)
                svg.rect(dx - r * 1.3, yy - cam.l(4), r * 2.6, cam.l(8), metal(svg, BRASS), darken(BRASS, 0.6), cam.sw(1), rx=cam.l(2))


def wainscot(svg, cam):
    top, bottom = _span(cam, RAIL_Y, SKIRT_Y)
    if bottom > top:
        svg.rect(0, top, W, bottom - top, painted(svg, WAINSCOT, 0.08), None)
        plank = 46
        first = int(math.floor(cam.left() / plank)) - 1
        for k in range(first, first + int(W / cam.l(plank)) + 3):
            x = cam.x(k * plank)
            F.grain(svg, P.rect_d(x, top, cam.l(plank), bottom - top), "wood_v", 0.45, seed=10 + k % 5)
            svg.line(x, top, x, bottom, darken(WAINSCOT, 0.45), cam.sw(1.4))
            svg.line(x + cam.sw(1.4), top, x + cam.sw(1.4), bottom, lighten(WAINSCOT, 0.25), cam.sw(0.8), opacity=0.6)
        D.linear_fade(svg, 0, top, W, cam.l(22), SHADOW, 0.45)
    ry = cam.y(RAIL_Y)
    if -cam.l(12) < ry < H:
        svg.rect(-5, ry - cam.l(6), W + 10, cam.l(12), svg.grad(lighten(RAIL, 0.3), darken(RAIL, 0.3), "down"), darken(RAIL, 0.6), cam.sw(1))
        D.shine(svg, 0, ry - cam.l(4), W, ry - cam.l(4), cam.sw(1), 0.35)
    st, sb = _span(cam, SKIRT_Y, FLOOR_Y)
    if sb > st:
        svg.rect(-5, st, W + 10, sb - st, svg.grad(lighten(OAK_DARK, 0.15), darken(OAK_DARK, 0.3), "down"), INK, cam.sw(1))


def floor(svg, cam):
    top, bottom = _span(cam, FLOOR_Y, 5000)
    if bottom <= top:
        return
    svg.rect(0, top, W, bottom - top, svg.grad(lighten(FLOOR, 0.08), darken(FLOOR, 0.3), "down"), None)
    F.grain(svg, P.rect_d(0, top, W, bottom - top), "wood_v", 0.35, seed=21)
    vx, vy = VANISH
    far = FLOOR_Y
    near = cam.y0 + H / cam.s + 20
    for k in range(-40, 60):
        bx = k * 58
        # where the seam reaches the near edge of the view
        nx = vx + (bx - vx) * (near - vy) / (far - vy)
        x1, y1 = cam.pt(bx, far)
        x2, y2 = cam.pt(nx, near)
        if max(x1, x2) < -50 or min(x1, x2) > W + 50:
            continue
        svg.line(x1, max(y1, top), x2, y2, darken(FLOOR, 0.5), cam.sw(1.3), opacity=0.8)
    # board ends, staggered
    for row in range(14):
        by = far + 10 * (1.32 ** row) - 8
        if by > near:
            break
        for k in range(-40, 60, 4):
            bx = k * 58 + (row % 3) * 58
            t = (by - vy) / (far - vy)
            x0 = vx + (bx - vx) * t
            x1 = vx + (bx + 58 - vx) * t
            xa, ya = cam.pt(x0 + (x1 - x0) * 0.1, by)
            xb, _ = cam.pt(x0 + (x1 - x0) * 0.9, by)
            if xb < -20 or xa > W + 20:
                continue
            svg.line(xa, ya, xb, ya, darken(FLOOR, 0.45), cam.sw(1), opacity=0.6)
    D.linear_fade(svg, 0, top, W, cam.l(18), SHADOW, 0.5)


def lamp(svg, cam):
    """The green enamel pendant lamp over the middle of the room and its warm light."""
    cx = cam.x(LAMP_X)
    if cx < -cam.l(300) or cx > W + cam.l(300):
        return
    sy = cam.y(LAMP_Y)
    D.light_pool(svg, cx, cam.y(210), cam.l(360), cam.l(260), LAMP, 0.28)
    svg.line(cx, -5, cx, sy, "#1a1a16", cam.sw(2))
    r = cam.l(34)
    D.glow(svg, cx, sy + cam.l(38), cam.l(70), LAMP, 0.55)
    svg.rect(cx - cam.l(5), sy - cam.l(4), cam.l(10), cam.l(10), metal(svg, BRASS), darken(BRASS, 0.6), cam.sw(1))
    d = "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (
        cx - cam.l(8), sy + cam.l(6), cx - cam.l(14), sy + cam.l(20), cx - r, sy + cam.l(36),
        cx + r, sy + cam.l(36), cx + cam.l(14), sy + cam.l(20), cx + cam.l(14), sy + cam.l(20), cx + cam.l(8), sy + cam.l(6))
    svg.path(d, svg.grad(lighten("#2f6a4a", 0.3), darken("#2f6a4a", 0.35)), INK, cam.sw(1.2))
    D.gloss(svg, d, 0.4)
    svg.ellipse(cx, sy + cam.l(36), r, cam.l(6), "#fff6d8", darken(BRASS, 0.4), cam.sw(1))
    svg.ellipse(cx, sy + cam.l(38), cam.l(10), cam.l(6), "#fffbe8", None)


def room_shell(svg, cam, parts=("lamp",)):
    """Wall, wainscot, floor, beam and pipe through the camera, plus the named fixed parts."""
    plaster(svg, cam)
    if "lamp" in parts:
        D.light_pool(svg, cam.x(LAMP_X), cam.y(260), cam.l(460), cam.l(330), LAMP, 0.22)
    if "window" in parts:
        window(svg, cam)
    wainscot(svg, cam)
    floor(svg, cam)
    if "lamp" in parts:
        D.light_pool(svg, cam.x(LAMP_X), cam.y(630), cam.l(430), cam.l(90), LAMP, 0.16)
    pipe(svg, cam)
    beam(svg, cam)
    if "door" in parts or "doorway" in parts:
        door_frame(svg, cam, leaf="door" in parts)
    if "bench" in parts:
        bench(svg, cam)
    if "shelf" in parts:
        wall_shelf(svg, cam)
    if "crate" in parts:
        crate(svg, cam)
    if "lamp" in parts:
        lamp(svg, cam)


def finish(svg, strength=0.6):
    """The vignette every view ends with."""
    D.vignette(svg, W, H, strength)


# --- the exit door ----------------------------------------------------------------------------
DOOR_LEAF = (30, 118, 126, 442)   # x, y, w, h in main-view units
DOOR_GREEN = "#2c5a43"


def lock_box_rect(w, h):
    """The box lock on the leaf, relative to the leaf's top left: x, y, w, h."""
    return w * 0.58, h * 0.47, w * 0.34, h * 0.11


def draw_door_leaf(svg, x, y, w, h, sw=2.0):
    """The exit door's leaf, closed, filling x, y, w, h: green planked panels, brass box lock."""
    d = P.rect_d(x, y, w, h, 2)
    svg.path(d, painted(svg, DOOR_GREEN, 0.12), INK, sw)
    F.grain(svg, d, "wood_v", 0.4, seed=31)
    m = w * 0.12
    for py, ph in ((y + m, h * 0.36), (y + h * 0.47 + m * 0.6, h * 0.5 - m * 1.2)):
        pd = P.rect_d(x + m, py, w - 2 * m, ph, 3)
        svg.path(pd, painted(svg, darken(DOOR_GREEN, 0.08), 0.1), darken(DOOR_GREEN, 0.6), sw * 0.8)
        F.inner_shadow(svg, pd, w * 0.04, w * 0.02, 0.6)
        svg.rect(x + m + w * 0.05, py + w * 0.05, w - 2 * m - w * 0.1, ph - w * 0.1, None, lighten(DOOR_GREEN, 0.25), sw * 0.5, rx=2,
                 opacity=0.6)
    lx, ly, lw, lh = lock_box_rect(w, h)
    F.drop_shadow(svg, P.rect_d(x + lx, y + ly, lw, lh, w * 0.02), w * 0.03, w * 0.04, w * 0.02, 0.5)
    svg.rect(x + lx, y + ly, lw, lh, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), sw * 0.8, rx=w * 0.02)
    kx, ky = x + lx + lw * 0.5, y + ly + lh * 0.45
    svg.circle(kx, ky - lh * 0.08, lh * 0.13, "#120c06", None)
    svg.poly([(kx - lh * 0.07, ky), (kx + lh * 0.07, ky), (kx + lh * 0.11, ky + lh * 0.3), (kx - lh * 0.11, ky + lh * 0.3)], "#120c06", None)
    for sx in (x + lx + lw * 0.12, x + lx + lw * 0.88):
        screw(svg, sx, y + ly + lh * 0.2, lh * 0.06)
        screw(svg, sx, y + ly + lh * 0.8, lh * 0.06)
    svg.circle(x + w * 0.78, y + h * 0.66, w * 0.055, metal(svg, BRASS, 0.5), darken(BRASS, 0.6), sw * 0.8)
    D.gloss(svg, P.circle_d(x + w * 0.78, y + h * 0.66, w * 0.055), 0.6)


def door_frame(svg, cam, leaf=True):
    x, y, w, h = DOOR_LEAF
    t = 14
    fx, fy = cam.pt(x - t, y - t)
    fw, fh = cam.l(w + 2 * t), cam.l(h + t)
    F.drop_shadow(svg, P.rect_d(fx, fy, fw, fh), cam.l(4), cam.l(3), cam.l(4), 0.5)
    svg.rect(fx, fy, fw, fh, painted(svg, OAK_DARK, 0.2), INK, cam.sw(1.5))
    F.grain(svg, P.rect_d(fx, fy, fw, fh), "wood_v", 0.4, seed=33)
    ox, oy = cam.pt(x, y)
    svg.rect(ox, oy, cam.l(w), cam.l(h), "#0e0a06", INK, cam.sw(1))
    if leaf:
        draw_door_leaf(svg, ox, oy, cam.l(w), cam.l(h), cam.sw(1.5))


# --- the workbench's body (its drawers are elements) ------------------------------------------
BENCH = (522, 842)
BENCH_TOP = 360      # back edge of the top surface
BENCH_EDGE = 378     # front edge of the top
BENCH_APRON = 396    # under side of the top slab


def bench(svg, cam):
    x0, x1 = BENCH
    # shadow on the wall and floor under the bench
    D.contact_shadow(svg, cam.x((x0 + x1) / 2), cam.y(FLOOR_Y + 2), cam.l(190), cam.l(14), 0.7)
    kx, ky = cam.pt(x0 + 14, BENCH_APRON)
    svg.rect(kx, ky, cam.l(x1 - x0 - 28), cam.y(FLOOR_Y) - ky, "#000000", None, opacity=0.55)
    D.linear_fade(svg, kx, ky, cam.l(x1 - x0 - 28), cam.l(60), "#000000", 0.5)
    # back rail between the legs, low down
    rx, ry = cam.pt(x0 + 20, 520)
    board(svg, rx, ry, cam.l(x1 - x0 - 40), cam.l(12), OAK_DARK, rx=cam.l(1), sw=cam.sw(1), seed=41)
    for lx in (x0 + 4, x1 - 24):
        px, py = cam.pt(lx, BENCH_APRON)
        board(svg, px, py, cam.l(20), cam.y(FLOOR_Y + 4) - py, OAK, rx=cam.l(1), sw=cam.sw(1.2), kind="wood_v", seed=42)
        D.linear_fade(svg, px, py, cam.l(20), cam.l(30), SHADOW, 0.45)
    # apron strip between and around the drawers
    ax, ay = cam.pt(x0, BENCH_APRON)
    board(svg, ax, ay, cam.l(x1 - x0), cam.l(78), OAK_DARK, rx=0, sw=cam.sw(1.2), seed=43)
    D.linear_fade(svg, ax, ay, cam.l(x1 - x0), cam.l(10), SHADOW, 0.5)
    # the top slab: surface strip then the front edge
    tx, ty = cam.pt(x0 - 8, BENCH_TOP)
    svg.poly([(cam.x(x0), ty), (cam.x(x1), ty), (cam.x(x1 + 8), cam.y(BENCH_EDGE)), (cam.x(x0 - 8), cam.y(BENCH_EDGE))],
             svg.grad(lighten(OAK, 0.3), OAK, "down"), INK, cam.sw(1.2))
    F.grain(svg, P.poly_d([(cam.x(x0), ty), (cam.x(x1), ty), (cam.x(x1 + 8), cam.y(BENCH_EDGE)), (cam.x(x0 - 8), cam.y(BENCH_EDGE))]),
            "wood", 0.45, seed=44)
    ex, ey = cam.pt(x0 - 8, BENCH_EDGE)
    board(svg, ex, ey, cam.l(x1 - x0 + 16), cam.l(BENCH_APRON - BENCH_EDGE), OAK, rx=cam.l(2), sw=cam.sw(1.2), seed=45)
    D.shine(svg, ex + cam.l(4), ey + cam.l(2), ex + cam.l(x1 - x0 + 12), ey + cam.l(2), cam.sw(1), 0.4)


# --- the wall shelf with its tins (the battery on it is an element) ---------------------------
SHELF = (856, 1118, 120)


def wall_shelf(svg, cam):
    x0, x1, y = SHELF
    F.drop_shadow(svg, P.rect_d(cam.x(x0), cam.y(y), cam.l(x1 - x0), cam.l(16)), cam.l(3), cam.l(6), cam.l(4), 0.55)
    for bx in (x0 + 30, x1 - 40):
        px, py = cam.pt(bx, y + 14)
        svg.poly([(px, py), (px + cam.l(10), py), (px + cam.l(10), py + cam.l(34)), (px, py + cam.l(10))],
                 metal(svg, IRON_BRACKET), darken(IRON_BRACKET, 0.6), cam.sw(1))
    # tins and jars standing on the shelf: sealed and plain, they are part of the wall
    for bx, w, h, c in ((872, 34, 40, "#7a3a2a"), (910, 26, 30, "#5a6a3a"), (944, 30, 46, "#6b6f70")):
        sx, sy = cam.pt(bx, y - h)
        D.contact_shadow(svg, sx + cam.l(w / 2), cam.y(y), cam.l(w * 0.6), cam.l(3), 0.5)
        svg.rect(sx, sy, cam.l(w), cam.l(h), svg.grad(lighten(c, 0.3), darken(c, 0.35), "right"), INK, cam.sw(0.9), rx=cam.l(2))
        svg.rect(sx - cam.l(1), sy, cam.l(w + 2), cam.l(5), metal(svg, "#9aa2a0"), INK, cam.sw(0.7), rx=cam.l(1))
        svg.rect(sx + cam.l(4), sy + cam.l(h * 0.35), cam.l(w - 8), cam.l(h * 0.3), mix(c, "#e8dcc0", 0.6), None, opacity=0.7)
    jx, jy = cam.pt(990, y - 36)
    svg.rect(jx, jy, cam.l(28), cam.l(36), "#b8d0c0", darken("#b8d0c0", 0.5), cam.sw(0.9), rx=cam.l(5), opacity=0.6)
    svg.rect(jx + cam.l(2), jy + cam.l(16), cam.l(24), cam.l(18), "#6a5a3a", None, rx=cam.l(3), opacity=0.8)
    svg.rect(jx - cam.l(1), jy - cam.l(4), cam.l(30), cam.l(6), metal(svg, BRASS), INK, cam.sw(0.7), rx=cam.l(1))
    D.shine(svg, jx + cam.l(5), jy + cam.l(4), jx + cam.l(5), jy + cam.l(30), cam.sw(1.2), 0.6)
    sx, sy = cam.pt(x0, y)
    board(svg, sx, sy, cam.l(x1 - x0), cam.l(14), OAK, rx=cam.l(1), sw=cam.sw(1.2), seed=51)
    D.shine(svg, sx, sy + cam.l(2), sx + cam.l(x1 - x0), sy + cam.l(2), cam.sw(1), 0.5)


IRON_BRACKET = "#3b403c"


# --- the window, at night ---------------------------------------------------------------------
WINDOW = (1006, 160, 106, 140)


def window(svg, cam):
    x, y, w, h = WINDOW
    X, Y, Wd, Hd = cam.x(x), cam.y(y), cam.l(w), cam.l(h)
    if X > W or X + Wd < 0 or Y > H or Y + Hd < 0:
        return
    D.light_pool(svg, X + Wd / 2, Y + Hd * 0.9, Wd * 1.1, Hd * 0.9, "#a8d8d0", 0.16)
    t = cam.l(9)
    F.drop_shadow(svg, P.rect_d(X - t, Y - t, Wd + 2 * t, Hd + 2 * t), cam.l(3), cam.l(4), cam.l(4), 0.5)
    svg.rect(X - t, Y - t, Wd + 2 * t, Hd + 2 * t, painted(svg, SAGE, 0.2), INK, cam.sw(1.2), rx=cam.l(2))
    svg.rect(X, Y, Wd, Hd, svg.grad("#18323a", "#0c1a1e", "down"), INK, cam.sw(1))
    # moon and garden leaves beyond the glass
    D.glow(svg, X + Wd * 0.7, Y + Hd * 0.25, Wd * 0.35, "#dff4ec", 0.5)
    svg.circle(X + Wd * 0.7, Y + Hd * 0.25, Wd * 0.09, "#eef8f0", None)
    for k, (lx, ly, rr) in enumerate(((0.15, 0.85, 0.3), (0.45, 0.95, 0.35), (0.85, 0.9, 0.28), (0.3, 0.7, 0.2))):
        svg.ellipse(X + Wd * lx, Y + Hd * ly, Wd * rr, Hd * rr * 0.6, ("#1d3b2a", "#24472f", "#1a3325", "#2a5036")[k], None)
    svg.rect(X + Wd / 2 - cam.l(3), Y, cam.l(6), Hd, painted(svg, SAGE, 0.2), INK, cam.sw(0.8))
    svg.rect(X, Y + Hd / 2 - cam.l(3), Wd, cam.l(6), painted(svg, SAGE, 0.2), INK, cam.sw(0.8))
    D.gloss(svg, P.rect_d(X, Y, Wd, Hd), 0.18)
    svg.rect(X - t * 1.3, Y + Hd + t * 0.6, Wd + 2.6 * t, cam.l(8), painted(svg, SAGE, 0.25), INK, cam.sw(1))


# --- the crate under the window (the bulb on its straw is an element) -------------------------
CRATE = (1002, 340, 114, 100)


def crate(svg, cam, inside=False):
    x, y, w, h = CRATE
    X, Y, Wd, Hd = cam.x(x), cam.y(y), cam.l(w), cam.l(h)
    D.contact_shadow(svg, X + Wd / 2, cam.y(FLOOR_Y), Wd * 0.6, cam.l(6), 0.6)
    # legs of the stand it sits on
    for lx in (x + 8, x + w - 18):
        board(svg, cam.x(lx), Y + Hd, cam.l(10), cam.y(FLOOR_Y) - Y - Hd, OAK_DARK, rx=0, sw=cam.sw(1), kind="wood_v", seed=61)
    # straw heaped over the rim
    svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (X, Y + cam.l(2), X + Wd * 0.3, Y - cam.l(14), X + Wd * 0.55,
                                                                  Y - cam.l(8), X + Wd * 0.85, Y - cam.l(16), X + Wd, Y + cam.l(2)),
             svg.grad("#e0c070", "#a07a38", "down"), None)
    straw(svg, X, Y - cam.l(12), Wd, cam.l(14), 40, seed=3, width=cam.sw(0.9))
    for k in range(3):
        sy = Y + k * Hd / 3
        board(svg, X, sy + cam.l(2), Wd, Hd / 3 - cam.l(4), "#b08a52", rx=cam.l(1), sw=cam.sw(1), seed=62 + k)
    for sx in (X + cam.l(4), X + Wd - cam.l(12)):
        board(svg, sx, Y, cam.l(8), Hd, "#9a7644", rx=0, sw=cam.sw(1), kind="wood_v", seed=66)
    D.linear_fade(svg, X, Y, Wd, cam.l(8), SHADOW, 0.4)


def straw(svg, x, y, w, h, count, seed=1, width=3.0):
    """Loose strands of straw over the rectangle x, y, w, h."""
    colours = ("#f0d890", "#e0c070", "#c8a050", "#a88038", "#f6e4a8")
    state = seed * 7919 + 17

    def rnd():
        nonlocal state
        state = (state * 1103515245 + 12345) % 2147483648
        return state / 2147483648.0
    for k in range(count):
        sx, sy = x + rnd() * w, y + rnd() * h
        a = rnd() * math.pi
        ln = (0.06 + rnd() * 0.08) * max(w, h * 2)
        ex, ey = sx + ln * math.cos(a), sy + ln * math.sin(a) * 0.45
        bend = (rnd() - 0.5) * ln * 0.5
        svg.path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (sx, sy, (sx + ex) / 2 + bend, (sy + ey) / 2 - abs(bend), ex, ey), None,
                 colours[k % 5] if k % 7 else "#6a4a20", width * (0.7 + rnd() * 0.6))


def sconce(svg, x, y, s=1.0):
    """A brass wall lamp, lit: a plate, a curved arm and a glass shade."""
    D.light_pool(svg, x, y + 30 * s, 260 * s, 220 * s, LAMP, 0.3)
    svg.rect(x - 14 * s, y + 30 * s, 28 * s, 60 * s, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 1.5 * s, rx=8 * s)
    svg.path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (x, y + 60 * s, x + 40 * s, y + 60 * s, x + 40 * s, y + 10 * s, x, y),
             None, darken(BRASS, 0.5), 7 * s)
    svg.path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (x, y + 60 * s, x + 40 * s, y + 60 * s, x + 40 * s, y + 10 * s, x, y),
             None, lighten(BRASS, 0.2), 3 * s)
    D.glow(svg, x, y - 12 * s, 70 * s, LAMP, 0.7)
    shade = "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 10 * s, y - 40 * s, x + 10 * s, y - 40 * s, x + 26 * s, y,
                                                          x - 26 * s, y)
    svg.path(shade, svg.grad("#fff4d0", "#e8c070", "down"), darken(BRASS, 0.5), 1.5 * s, opacity=0.95)
    svg.rect(x - 28 * s, y - 2 * s, 56 * s, 6 * s, metal(svg, BRASS, 0.4), darken(BRASS, 0.6), 1.2 * s, rx=3 * s)


def soft_floor_shadow(svg, cam, cx, w, y=FLOOR_Y + 2, opacity=0.65):
    D.contact_shadow(svg, cam.x(cx), cam.y(y), cam.l(w / 2), cam.l(max(6, w * 0.06)), opacity)


def wall_shadow(svg, cam, x, y, w, h, opacity=0.35):
    """The soft shadow a piece of furniture casts on the wall behind it (down and right)."""
    F.drop_shadow(svg, P.rect_d(cam.x(x), cam.y(y), cam.l(w), cam.l(h)), cam.l(8), cam.l(6), cam.l(7), opacity)


