"""The playroom's fixed surroundings: peach wallpaper with little stars over a mint dado, the
cream rail and skirting, the honey floor boards, the round sky-blue rug, the window and the
door. Shared by the main view and the close-ups, so every close-up shows the same wall,
trim and floor behind its object."""
from kit import depth, pattern, texture
from kit.svg import darken, lighten

import common as C
import palette as P

INK = P.INK


# --- the wall ---------------------------------------------------------------------------------
def wallpaper(svg, x, y, w, h, scale=1.0):
    svg.rect(x, y, w, h, svg.grad(lighten(P.PEACH, 0.12), darken(P.PEACH, 0.06), "down"), None)
    texture.lay(svg, x, y, w, h, pattern.stripes(svg, "#ffffff", 22 * scale, 22 * scale, 0.16))
    texture.lay(svg, x, y, w, h, pattern.stars(svg, "#ffffff", 5 * scale, 88 * scale, 0.45))
    texture.lay(svg, x, y, w, h, texture.speckle(svg, "#7a3e22", "#ffffff", 0.05, seed=3))


def dado(svg, x, y, w, h, panel_w=150, scale=1.0):
    """The lower wall: mint tongue-and-groove boards, lit from the top left."""
    base = P.MINT
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.08), darken(base, 0.08), "down"), None)
    texture.lay(svg, x, y, w, h, pattern.boards(svg, 28 * scale, darken(base, 0.22), lighten(base, 0.3), 1.4 * scale))
    texture.lay(svg, x, y, w, h, texture.speckle(svg, "#1c4030", "#ffffff", 0.05, seed=4))


def rail(svg, x, y, w, h=14, base=P.CREAM):
    svg.rect(x, y + h, w, 7, depth.alpha_linear(svg, depth.SHADE, 0.25, 0, "down"), None)
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.3), darken(base, 0.16), "down"), darken(base, 0.45), 1.2)
    svg.line(x, y + 3, x + w, y + 3, "#ffffff", 1.4, opacity=0.7)


def skirting(svg, x, y, w, h=24, base=P.CREAM):
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.2), darken(base, 0.2), "down"), darken(base, 0.45), 1.2)
    svg.line(x, y + 5, x + w, y + 5, darken(base, 0.12), 1.2)


def cornice(svg, w, y=0, h=26, x=0):
    svg.rect(x, y, w, h, svg.grad(P.CEILING, darken(P.CEILING, 0.06), "down"), None)
    svg.rect(x, y + h - 9, w, 9, svg.grad(lighten(P.CREAM, 0.2), darken(P.CREAM, 0.18), "down"), darken(P.CREAM, 0.45), 1)
    svg.rect(x, y + h, w, 12, depth.alpha_linear(svg, depth.SHADE, 0.2, 0, "down"), None)


def wall(svg, x, y, w, h, rail_y, scale=1.0):
    """Wallpaper above rail_y, the dado below it, the rail between."""
    wallpaper(svg, x, y, w, rail_y - y, scale)
    dado(svg, x, rail_y, w, y + h - rail_y, scale=scale)
    rail(svg, x, rail_y - 7 * scale, w, 14 * scale)


# --- the floor -------------------------------------------------------------------------------
def floor(svg, x, y, w, h, vanish_x=562, board_w=70, scale=1.0):
    """Honey-coloured boards running away from the viewer towards vanish_x."""
    svg.rect(x, y, w, h, svg.grad(darken(P.FLOOR, 0.08), lighten(P.FLOOR, 0.08), "down"), None)
    first = int(x // board_w) - 4
    for k in range(first, first + int(w / board_w) + 12):
        bx = k * board_w
        top = vanish_x + (bx - vanish_x) * 0.55
        svg.line(top, y, bx, y + h, darken(P.FLOOR, 0.3), 1.5 * scale, opacity=0.7)
    for k, fy in enumerate((0.22, 0.5, 0.85)):
        yy = y + h * fy
        for j in range(int(x // 260) - 1, int((x + w) // 260) + 2):
            xx = j * 260 + (k * 97) % 260
            svg.line(xx, yy, xx, yy + 18 * fy * scale, darken(P.FLOOR, 0.3), 1.2 * scale, opacity=0.5)
    texture.lay(svg, x, y, w, h, texture.grain(svg, darken(P.FLOOR, 0.5), 0.16, w=320, h=30, seed=7))
    svg.rect(x, y, w, 26 * scale, depth.alpha_linear(svg, depth.SHADE, 0.25, 0, "down"), None)


def rug(svg, cx, cy, rx, ry):
    depth.contact_shadow(svg, cx + 6, cy + 8, rx * 1.02, ry * 1.1, 0.3)
    svg.ellipse(cx, cy, rx, ry, svg.grad(lighten(P.RUG, 0.2), darken(P.RUG, 0.12), "down"), darken(P.RUG, 0.45), 2)
    svg.ellipse(cx, cy, rx * 0.86, ry * 0.82, None, "#ffffff", 5, opacity=0.75)
    svg.ellipse(cx, cy, rx * 0.66, ry * 0.6, None, lighten(P.SKY_DARK, 0.2), 3, opacity=0.7)
    texture.lay_path(svg, "M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0" % (cx - rx, cy, rx, ry, 2 * rx, rx, ry, -2 * rx),
                     texture.weave(svg, "#1f4f70", 0.12, 6))


# --- the window ------------------------------------------------------------------------------
def window(svg, x, y, w, h, scale=1.0):
    t = 12 * scale
    depth.cast_shadow(svg, x - t, y - t, w + 2 * t, h + 2 * t, 0.25)
    svg.rect(x - t, y - t, w + 2 * t, h + 2 * t, svg.grad(lighten(P.CREAM, 0.3), darken(P.CREAM, 0.15)), darken(P.CREAM, 0.45), 1.5)
    svg.rect(x, y, w, h, svg.grad("#d7efff", "#9fd3f2", "down"), darken(P.SKY, 0.45), 1.5)
    # a cloud and a sunny hill outside
    svg.path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (x, y + h * 0.78, x + w * 0.45, y + h * 0.58, x + w, y + h * 0.74, x + w, y + h, x, y + h),
             svg.grad(lighten(P.LEAF, 0.3), P.LEAF, "down"), None)
    for cx, cy, r in ((0.3, 0.28, 0.11), (0.42, 0.24, 0.14), (0.55, 0.29, 0.1)):
        svg.circle(x + w * cx, y + h * cy, w * r, "#ffffff", None, opacity=0.95)
    svg.circle(x + w * 0.8, y + h * 0.18, w * 0.08, svg.radial("#fffbe0", "#ffd65a"), None)
    depth.highlight(svg, x, y, w, h * 0.5, 0.25, direction="diag")
    svg.rect(x + w / 2 - 4 * scale, y, 8 * scale, h, svg.grad(lighten(P.CREAM, 0.3), darken(P.CREAM, 0.15), "right"), darken(P.CREAM, 0.4), 1)
    svg.rect(x, y + h / 2 - 4 * scale, w, 8 * scale, svg.grad(lighten(P.CREAM, 0.3), darken(P.CREAM, 0.15), "down"), darken(P.CREAM, 0.4), 1)
    svg.rect(x - t - 6 * scale, y + h + t, w + 2 * t + 12 * scale, 12 * scale, svg.grad(lighten(P.CREAM, 0.3), darken(P.CREAM, 0.2), "down"),
             darken(P.CREAM, 0.45), 1.5)


def curtain(svg, x, y, w, h, side):
    """A gathered butter-yellow curtain with sky-blue dots; side -1 left of the window, 1 right."""
    c = P.BUTTER
    pts = [(x, y), (x + w, y), (x + w + side * w * 0.15, y + h * 0.55), (x + w * (0.9 if side < 0 else 0.5), y + h), (x + w * (0.5 if side < 0 else 0.1), y + h),
           (x - side * w * 0.05, y + h * 0.55)]
    svg.poly(pts, svg.grad(lighten(c, 0.25), darken(c, 0.2), "right"), darken(c, 0.5), 1.5)
    texture.lay_poly(svg, pts, pattern.dots(svg, P.SKY_DARK, 3, 22, 0.55))
    for k in range(1, 4):
        fx = x + w * k / 4.0
        svg.line(fx, y + 4, fx + side * 4, y + h * 0.9, darken(c, 0.3), 2, opacity=0.6)
    svg.rect(x - 2, y + h * 0.52, w + 4, 8, P.CORAL, darken(P.CORAL, 0.5), 1, rx=4)


# --- the door ----------------------------------------------------------------------------------
DOOR = P.SKY


def door_leaf(svg, x, y, w, h, scale=1.0):
    """The sky-blue door: two raised panels, a painted star, the brass handle plate drawn by
    the lock element."""
    svg.rect(x, y, w, h, C.paint(svg, DOOR, 0.15, 0.15), darken(DOOR, 0.5), 2 * scale)
    texture.lay(svg, x, y, w, h, texture.grain(svg, darken(DOOR, 0.5), 0.12, w=300, h=40, vertical=True, seed=11))
    m = w * 0.14
    for py, ph in ((y + h * 0.07, h * 0.36), (y + h * 0.52, h * 0.4)):
        px, pw = x + m, w - 2 * m
        b = 7 * scale
        svg.rect(px, py, pw, ph, C.paint(svg, DOOR, 0.05, 0.1), darken(DOOR, 0.45), 1.4 * scale)
        svg.poly([(px, py), (px + pw, py), (px + pw - b, py + b), (px + b, py + b)], lighten(DOOR, 0.3), None)
        svg.poly([(px, py), (px + b, py + b), (px + b, py + ph - b), (px, py + ph)], lighten(DOOR, 0.18), None)
        svg.poly([(px + pw, py), (px + pw, py + ph), (px + pw - b, py + ph - b), (px + pw - b, py + b)], darken(DOOR, 0.2), None)
        svg.poly([(px, py + ph), (px + pw, py + ph), (px + pw - b, py + ph - b), (px + b, py + ph - b)], darken(DOOR, 0.28), None)
    from kit import glyphs
    svg.poly(glyphs.star_points(x + w / 2, y + h * 0.25, w * 0.16), svg.grad(lighten(P.BUTTER, 0.3), P.BUTTER_DARK),
             darken(P.BUTTER_DARK, 0.5), 1.2 * scale)
    svg.rect(x + w - 6 * scale, y, 6 * scale, h, depth.alpha_linear(svg, depth.SHADE, 0, 0.25, "right"), None)


def door_frame(svg, x, y, w, h, scale=1.0):
    t = 14 * scale
    svg.rect(x - t, y - t, w + 2 * t, h + t, svg.grad(lighten(P.CREAM, 0.25), darken(P.CREAM, 0.18)), darken(P.CREAM, 0.45), 1.5 * scale)
    svg.rect(x - 2 * scale, y - 2 * scale, w + 4 * scale, h + 2 * scale, "#6b4a3c", None)
    depth.inner_shadow_rect(svg, x - 2 * scale, y - 2 * scale, w + 4 * scale, h + 2 * scale, 10 * scale, 0.5)


KEY_BOW_Y = 14   # the key's bow in the lock, below the plate's middle (over the keyhole)


def lock_plate(svg, cx, cy, s=1.0, key_in=False):
    """The door's brass handle plate with its keyhole (key_in: the key turned in it)."""
    depth.cast_shadow(svg, cx - 11 * s, cy - 30 * s, 22 * s, 64 * s, 0.3, rx=9 * s)
    svg.rect(cx - 11 * s, cy - 30 * s, 22 * s, 64 * s, C.brass(svg), darken(P.BRASS, 0.6), 1.5 * s, rx=9 * s)
    depth.highlight(svg, cx - 9 * s, cy - 28 * s, 18 * s, 16 * s, 0.45, rx=7 * s)
    # the handle, a lever to the left
    svg.circle(cx, cy - 14 * s, 6 * s, C.brass(svg), darken(P.BRASS, 0.6), 1.2 * s)
    svg.rect(cx, cy - 18 * s, 32 * s, 8 * s, C.brass(svg, 0.6, 0.2), darken(P.BRASS, 0.6), 1.2 * s, rx=4 * s)
    if key_in:
        # the key in the keyhole, its bow standing out of the plate towards us, over the hole
        import math
        dark = darken(P.BRASS, 0.65)
        by = cy + KEY_BOW_Y * s
        depth.contact_shadow(svg, cx + 2 * s, by + 9 * s, 9 * s, 3 * s, 0.45)
        svg.circle(cx, by, 9 * s, svg.radial(lighten(P.BRASS, 0.6), darken(P.BRASS, 0.3)), dark, 1.3 * s)
        svg.circle(cx, by, 3.6 * s, "#fff5e4", dark, 1 * s)
        for a in range(0, 360, 60):
            svg.circle(cx + 6.3 * s * math.cos(math.radians(a)), by + 6.3 * s * math.sin(math.radians(a)), 0.9 * s, dark, None)
        depth.glint(svg, cx - 3.5 * s, by - 4 * s, 2.5 * s, 0.85)
    else:
        svg.circle(cx, cy + 9 * s, 3.4 * s, "#1a0f08", None)
        svg.poly([(cx - 2 * s, cy + 10 * s), (cx + 2 * s, cy + 10 * s), (cx + 3 * s, cy + 19 * s), (cx - 3 * s, cy + 19 * s)], "#1a0f08", None)
