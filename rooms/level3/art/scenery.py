"""The living room's fixed surroundings: plaster wall over blue panelling, oak floor, window
with curtains, rug, lamps and plants. Shared by the main view and the close-ups, so that
every close-up shows the same wall, trim and floor behind its object."""
from kit import depth, texture
from kit.svg import darken, lighten

import palette as P

INK = P.INK


# --- the wall --------------------------------------------------------------------------------
def plaster(svg, x, y, w, h, base=P.WALL):
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.1), darken(base, 0.1), "down"), None)
    texture.lay(svg, x, y, w, h, texture.speckle(svg, "#1c2733", "#ffffff", 0.09, seed=3))


def wainscot(svg, x, y, w, h, panel_w=150, base=P.WAINSCOT):
    """Lower wall: painted panelling, each panel with a lit top-left and shaded bottom-right bevel."""
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.06), darken(base, 0.1), "down"), None)
    cols = max(1, int(round(w / float(panel_w))))
    pw = w / float(cols)
    m = min(16, h * 0.14)
    for c in range(cols):
        px, py, ww, hh = x + c * pw + m, y + m, pw - 2 * m, h - 2 * m
        if ww < 10 or hh < 10:
            continue
        b = min(6, hh * 0.12)
        svg.rect(px, py, ww, hh, svg.grad(darken(base, 0.04), darken(base, 0.14)), darken(base, 0.4), 1.2)
        svg.poly([(px, py), (px + ww, py), (px + ww - b, py + b), (px + b, py + b)], lighten(base, 0.16), None)
        svg.poly([(px, py), (px + b, py + b), (px + b, py + hh - b), (px, py + hh)], lighten(base, 0.1), None)
        svg.poly([(px + ww, py), (px + ww, py + hh), (px + ww - b, py + hh - b), (px + ww - b, py + b)], darken(base, 0.22), None)
        svg.poly([(px, py + hh), (px + ww, py + hh), (px + ww - b, py + hh - b), (px + b, py + hh - b)], darken(base, 0.28), None)
    texture.lay(svg, x, y, w, h, texture.speckle(svg, "#101820", "#ffffff", 0.05, seed=4))


def rail(svg, x, y, w, h=14, base=P.TRIM):
    svg.rect(x, y + h, w, 6, depth.alpha_linear(svg, depth.SHADE, 0.35, 0, "down"), None)
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.3), darken(base, 0.22), "down"), darken(base, 0.5), 1)
    svg.line(x, y + 3, x + w, y + 3, "#ffffff", 1.2, opacity=0.6)


def skirting(svg, x, y, w, h=26, base=P.TRIM):
    svg.rect(x, y, w, h, svg.grad(lighten(base, 0.15), darken(base, 0.25), "down"), darken(base, 0.5), 1)
    svg.line(x, y + 5, x + w, y + 5, darken(base, 0.18), 1.2)


def cornice(svg, w, y=0, h=34):
    svg.rect(0, y, w, h, svg.grad(P.CEILING, darken(P.CEILING, 0.12), "down"), None)
    svg.rect(0, y + h - 10, w, 10, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.25), "down"), darken(P.TRIM, 0.5), 1)
    svg.rect(0, y + h, w, 12, depth.alpha_linear(svg, depth.SHADE, 0.3, 0, "down"), None)


def wall(svg, x, y, w, h, rail_y, panel_w=150):
    """Plaster above rail_y, panelling below it, the rail between (all in picture units)."""
    plaster(svg, x, y, w, rail_y - y)
    wainscot(svg, x, rail_y, w, y + h - rail_y, panel_w)
    rail(svg, x, rail_y - 7, w)


# --- the floor -------------------------------------------------------------------------------
def floor(svg, x, y, w, h, vanish_x=None, base=P.FLOOR):
    """Oak boards running away from the viewer, converging towards vanish_x."""
    vx = x + w / 2.0 if vanish_x is None else vanish_x
    svg.rect(x, y, w, h, svg.grad(darken(base, 0.12), lighten(base, 0.06), "down"), None)
    n = 14
    for i in range(-4, n + 5):
        bx = x + w * i / float(n)
        top = vx + (bx - vx) * 0.55
        svg.line(top, y, bx, y + h, darken(base, 0.35), 1.3, opacity=0.7)
    rows = 5
    for r in range(1, rows):
        t = (r / float(rows)) ** 1.6
        svg.line(x, y + h * t, x + w, y + h * t, darken(base, 0.3), 1, opacity=0.35)
    texture.lay(svg, x, y, w, h, texture.grain(svg, darken(base, 0.5), 0.18, w=260, h=30, seed=5))
    svg.rect(x, y, w, min(40, h), depth.alpha_linear(svg, depth.SHADE, 0.4, 0, "down"), None)


def rug(svg, cx, top, w_top, w_bottom, h, base=P.CORAL):
    """A flat-woven rug in perspective: coral field, cream border and a woven blue zigzag band
    along its middle (a running pattern, nothing to count)."""
    def quad(inset):
        t = inset / float(h)
        wt = w_top + (w_bottom - w_top) * t
        wb = w_bottom - (w_bottom - w_top) * t
        return [(cx - wt / 2 + inset, top + inset * 0.5), (cx + wt / 2 - inset, top + inset * 0.5),
                (cx + wb / 2 - inset, top + h - inset * 0.5), (cx - wb / 2 + inset, top + h - inset * 0.5)]
    depth.contact_shadow(svg, cx, top + h / 2 + 6, w_bottom * 0.55, h * 0.62, 0.25)
    svg.poly(quad(0), svg.grad(lighten(P.CREAM, 0.1), darken(P.CREAM, 0.12), "down"), darken(P.CREAM, 0.45), 1.5)
    svg.poly(quad(14), svg.grad(lighten(base, 0.1), darken(base, 0.15), "down"), darken(base, 0.4), 1.2)
    svg.poly(quad(30), None, P.CREAM, 2, opacity=0.8)
    s = min(h * 0.12, 20 + h * 0.04)
    fy = top + h / 2
    half = (w_top + w_bottom) / 4.0 - 44
    pitch = s * 0.9
    teeth = int(2 * half / pitch)
    x0 = cx - teeth * pitch / 2.0
    for dy, colour, width in ((-s * 0.55, P.FABRIC, 4.5), (s * 0.55, P.FABRIC, 4.5), (0, P.CREAM, 2)):
        pts = [(round(x0 + k * pitch, 1), round(fy + dy + (s * 0.35 if k % 2 else -s * 0.35), 1)) for k in range(teeth + 1)]
        svg.poly(pts, None, colour, width, opacity=0.9, closed=False)
    texture.lay_poly(svg, quad(0), texture.weave(svg, "#000000", 0.12, 5))


# --- window, curtains, lamps, plants -----------------------------------------------------------
def window(svg, x, y, w, h):
    """A sash window with a pale sky, lit glass and a deep sill."""
    t = 14
    svg.rect(x - t, y - t, w + 2 * t, h + 2 * t, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.2)), darken(P.TRIM, 0.5), 1.5)
    svg.rect(x, y, w, h, svg.grad("#eaf4fa", P.SKY, "down"), darken(P.TRIM, 0.45), 1.5)
    # distant trees and a hill line, soft blue
    svg.path("M%s,%s Q%s,%s %s,%s T%s,%s L%s,%s L%s,%s Z" % (x, y + h * 0.72, x + w * 0.25, y + h * 0.55, x + w * 0.5, y + h * 0.66,
                                                        x + w, y + h * 0.6, x + w, y + h, x, y + h),
             svg.grad("#a9c4d3", "#8aa9bb", "down"), None)
    depth.highlight(svg, x, y, w, h * 0.5, 0.35)
    svg.poly([(x + w * 0.1, y + h), (x + w * 0.32, y), (x + w * 0.42, y), (x + w * 0.2, y + h)], "#ffffff", None, opacity=0.18)
    mid = y + h * 0.5
    svg.rect(x, mid - 6, w, 12, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.2), "down"), darken(P.TRIM, 0.5), 1)
    svg.rect(x + w / 2 - 5, y, 10, h, svg.grad(lighten(P.TRIM, 0.2), darken(P.TRIM, 0.2), "right"), darken(P.TRIM, 0.5), 1)
    depth.inner_shadow_rect(svg, x, y, w, h, 12, 0.35)
    # sill
    svg.rect(x - t - 14, y + h + t, w + 2 * t + 28, 14, svg.grad(lighten(P.TRIM, 0.25), darken(P.TRIM, 0.25), "down"),
             darken(P.TRIM, 0.5), 1.5)
    svg.rect(x - t - 6, y + h + t + 14, w + 2 * t + 12, 8, depth.alpha_linear(svg, depth.SHADE, 0.35, 0), None)


def curtain(svg, x, top, w, h, side):
    """A heavy curtain hanging in folds, gathered towards the window's side (side -1 left, +1 right)."""
    base = P.CURTAIN
    depth.cast_shadow(svg, x, top, w, h, 0.3)
    d = "M%s,%s L%s,%s " % (x, top, x + w, top)
    if side < 0:
        d += "Q%s,%s %s,%s L%s,%s Z" % (x + w * 0.55, top + h * 0.55, x + w * 0.85, top + h, x, top + h)
    else:
        d += "L%s,%s Q%s,%s %s,%s Z" % (x + w, top + h, x + w * 0.45, top + h * 0.55, x, top)
        d = "M%s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" % (x, top, x + w, top, x + w, top + h, x + w * 0.15, top + h,
                                                        x + w * 0.45, top + h * 0.55, x, top)
    svg.path(d, svg.grad(lighten(base, 0.2), darken(base, 0.2), "right"), darken(base, 0.5), 1.5)
    folds = 4
    for k in range(1, folds):
        fx = x + w * k / float(folds)
        bottom_x = fx + (w * 0.3 * (1 - k / float(folds)) if side < 0 else -w * 0.3 * (k / float(folds)))
        svg.path("M%s,%s Q%s,%s %s,%s" % (fx, top + 4, fx + (8 if side < 0 else -8), top + h * 0.5, bottom_x, top + h - 4),
                 None, darken(base, 0.35), 3, opacity=0.55)
        svg.path("M%s,%s Q%s,%s %s,%s" % (fx + 5, top + 4, fx + (13 if side < 0 else -3), top + h * 0.5, bottom_x + 5, top + h - 8),
                 None, lighten(base, 0.3), 2, opacity=0.35)
    texture.lay(svg, x, top, w, h, texture.weave(svg, "#ffffff", 0.05, 4))
    # tie-back
    ty = top + h * 0.62
    tx = x + (w * 0.6 if side < 0 else w * 0.4)
    svg.ellipse(tx, ty, 14, 6, svg.grad(lighten(P.MUSTARD, 0.3), darken(P.MUSTARD, 0.2)), darken(P.MUSTARD, 0.5), 1.2)


def curtain_rod(svg, x1, x2, y):
    svg.rect(x1, y - 4, x2 - x1, 8, svg.grad(lighten(P.BRASS, 0.4), darken(P.BRASS, 0.3), "down"), darken(P.BRASS, 0.6), 1)
    for x in (x1, x2):
        svg.circle(x, y, 9, svg.radial(lighten(P.BRASS, 0.5), darken(P.BRASS, 0.3)), darken(P.BRASS, 0.6), 1.2)


def floor_lamp(svg, cx, floor_y, h=300, s=1.0):
    shade_w, shade_h = 90 * s, 64 * s
    top = floor_y - h
    depth.contact_shadow(svg, cx, floor_y + 2, 46 * s, 9 * s, 0.4)
    svg.ellipse(cx, floor_y - 3 * s, 34 * s, 8 * s, svg.grad(lighten(P.IRON, 0.3), darken(P.IRON, 0.3)), INK, 1.2)
    svg.rect(cx - 3 * s, top + shade_h, 6 * s, h - shade_h, svg.grad(lighten(P.BRASS, 0.3), darken(P.BRASS, 0.3), "right"),
             darken(P.BRASS, 0.6), 1)
    svg.ellipse(cx, top + shade_h + 30 * s, 60 * s, 40 * s, depth.alpha_radial(svg, "#fff2c8", 0.45, 0), None)
    svg.poly([(cx - shade_w * 0.32, top), (cx + shade_w * 0.32, top), (cx + shade_w / 2, top + shade_h), (cx - shade_w / 2, top + shade_h)],
             svg.grad("#f8ecd0", "#d9c39a", "right"), darken("#d9c39a", 0.45), 1.5)
    svg.ellipse(cx, top + shade_h, shade_w / 2, 6 * s, "#fff6dc", darken("#d9c39a", 0.45), 1)


def table_lamp(svg, cx, base_y, s=1.0):
    depth.contact_shadow(svg, cx, base_y, 34 * s, 6 * s, 0.35)
    svg.path("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        cx - 10 * s, base_y - 56 * s, cx - 34 * s, base_y - 44 * s, cx - 30 * s, base_y - 6 * s, cx - 16 * s, base_y,
        cx + 16 * s, base_y, cx + 30 * s, base_y - 6 * s, cx + 34 * s, base_y - 44 * s, cx + 10 * s, base_y - 56 * s),
        svg.grad(lighten(P.CORAL, 0.3), darken(P.CORAL, 0.25)), darken(P.CORAL, 0.5), 1.5)
    depth.glint(svg, cx - 14 * s, base_y - 36 * s, 6 * s, 0.6)
    top = base_y - 110 * s
    svg.ellipse(cx, top + 40 * s, 70 * s, 44 * s, depth.alpha_radial(svg, "#fff2c8", 0.5, 0), None)
    svg.poly([(cx - 30 * s, top), (cx + 30 * s, top), (cx + 44 * s, top + 52 * s), (cx - 44 * s, top + 52 * s)],
             svg.grad("#f8ecd0", "#d8c096", "right"), darken("#d8c096", 0.45), 1.5)


def plant(svg, cx, base_y, s=1.0):
    depth.contact_shadow(svg, cx, base_y, 44 * s, 8 * s, 0.4)
    svg.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (cx - 30 * s, base_y - 64 * s, cx + 30 * s, base_y - 64 * s, cx + 22 * s, base_y,
                                                cx - 22 * s, base_y),
             svg.grad(lighten(P.CREAM, 0.2), darken(P.CREAM, 0.25), "right"), darken(P.CREAM, 0.5), 1.5)
    svg.rect(cx - 32 * s, base_y - 70 * s, 64 * s, 10 * s, svg.grad(lighten(P.CREAM, 0.3), darken(P.CREAM, 0.2)), darken(P.CREAM, 0.5), 1.2,
             rx=3 * s)
    leaves = [(-40, -150, -0.5), (-8, -190, -0.1), (26, -170, 0.3), (48, -120, 0.7), (-56, -110, -0.9), (6, -140, 0.05)]
    for dx, dy, lean in leaves:
        x2, y2 = cx + dx * s, base_y - 66 * s + (dy + 66) * s
        mx = cx + (dx * 0.3 + lean * 30) * s
        svg.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (cx, base_y - 66 * s, mx - 18 * s, (base_y - 66 * s + y2) / 2, x2, y2,
                                                         mx + 18 * s, (base_y - 66 * s + y2) / 2, cx, base_y - 66 * s),
                 svg.grad("#7fb07a", "#2f6240"), "#1f4630", 1.3)
        svg.line(cx, base_y - 66 * s, x2, y2, "#285a38", 1, opacity=0.6)


def wall_print(svg, x, y, w, h):
    """A framed print of simple hills under a coral sun (decoration: a plain frame, no fixings)."""
    depth.cast_shadow(svg, x, y, w, h, 0.35)
    svg.rect(x, y, w, h, svg.grad(lighten(P.WOOD_LIGHT, 0.2), darken(P.WOOD, 0.15)), darken(P.WOOD, 0.5), 1.5)
    m = w * 0.12
    svg.rect(x + m, y + m, w - 2 * m, h - 2 * m, P.CREAM, darken(P.WOOD, 0.4), 1)
    ix, iy, iw, ih = x + m * 1.5, y + m * 1.5, w - 3 * m, h - 3 * m
    svg.rect(ix, iy, iw, ih, "#dfe6ea", None)
    svg.circle(ix + iw * 0.68, iy + ih * 0.38, iw * 0.14, P.CORAL, None)
    svg.path("M%s,%s Q%s,%s %s,%s T%s,%s L%s,%s L%s,%s Z" % (ix, iy + ih * 0.75, ix + iw * 0.3, iy + ih * 0.45, ix + iw * 0.55, iy + ih * 0.7,
                                                        ix + iw, iy + ih * 0.62, ix + iw, iy + ih, ix, iy + ih),
             P.FABRIC, None)


# --- a close-up's surroundings ---------------------------------------------------------------
def backdrop(svg, w, h, rail_y, floor_y, panel_w=180, vanish_x=None):
    """Wall with rail at rail_y and skirting ending at floor_y, floor below (floor_y may lie below h)."""
    wall(svg, 0, 0, w, min(h, floor_y), rail_y, panel_w)
    if floor_y < h:
        skirting(svg, 0, floor_y - 26, w)
        floor(svg, 0, floor_y, w, h - floor_y, vanish_x)
