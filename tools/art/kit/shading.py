"""Depth and surface helpers any room's pictures can use: see-through gradients, soft contact
shadows, inner shadows in holes and recesses, candle-like glows, a view's vignette and subtle
noise textures (wood grain, plaster, cloth) laid over a shape. Everything is plain SVG
(gradients, clip paths, one small turbulence filter per texture kind)."""
from kit.svg import fmt


def _stops(colour_stops):
    return "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                   for o, c, a in colour_stops)


def alpha_radial(svg, colour_stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    """A radial gradient whose stops carry opacity: colour_stops = [(offset, colour, opacity)]."""
    gid = svg._id("ar")
    focus = ""
    if fx is not None:
        focus = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
    svg.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                    % (gid, fmt(cx), fmt(cy), fmt(r), focus, _stops(colour_stops)))
    return "url(#%s)" % gid


def alpha_linear(svg, colour_stops, direction="down"):
    """A linear gradient whose stops carry opacity; directions as Svg.grad."""
    gid = svg._id("al")
    x1, y1, x2, y2 = {"diag": (0, 0, 1, 1), "down": (0, 0, 0, 1), "right": (0, 0, 1, 0),
                      "up": (0, 1, 0, 0), "left": (1, 0, 0, 0)}[direction]
    svg.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                    % (gid, x1, y1, x2, y2, _stops(colour_stops)))
    return "url(#%s)" % gid


def contact_shadow(svg, cx, cy, rx, ry, opacity=0.5, colour="#000000"):
    """The soft dark pool an object leaves where it stands (ellipse fading out to its rim)."""
    fill = alpha_radial(svg, [(0, colour, opacity), (0.6, colour, opacity * 0.55), (1, colour, 0)])
    svg.ellipse(cx, cy, rx, ry, fill, None)


def glow(svg, cx, cy, r, colour="#ffd98a", opacity=0.55):
    """Warm light falling around a source (a candle, a lamp): brightest at the centre."""
    fill = alpha_radial(svg, [(0, colour, opacity), (0.35, colour, opacity * 0.45), (1, colour, 0)])
    svg.circle(cx, cy, r, fill, None)


def vignette(svg, w, h, strength=0.55, colour="#000000"):
    """A gentle darkening towards a view's edges and corners."""
    fill = alpha_radial(svg, [(0, colour, 0), (0.62, colour, strength * 0.18), (1, colour, strength)],
                        cx=0.5, cy=0.46, r=0.75)
    svg.rect(0, 0, w, h, fill, None)


def clip(svg, shape):
    """A clip path from raw SVG shape markup; returns its url()."""
    cid = svg._id("c")
    svg.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
    return "url(#%s)" % cid


def begin_clip(svg, clip_url):
    svg.stack.append(['<g clip-path="%s">' % clip_url])


def path_d_rect(x, y, w, h, rx=0):
    """The outline of a (rounded) rectangle as path data."""
    if not rx:
        return "M%s,%s h%s v%s h%s Z" % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(-w))
    r = min(rx, w / 2, h / 2)
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z"
            % (fmt(x + r), fmt(y), fmt(w - 2 * r), fmt(r), fmt(r), fmt(r), fmt(r), fmt(h - 2 * r), fmt(r), fmt(r),
               fmt(-r), fmt(r), fmt(-(w - 2 * r)), fmt(r), fmt(r), fmt(-r), fmt(-r), fmt(-(h - 2 * r)), fmt(r), fmt(r),
               fmt(r), fmt(-r)))


def inner_shadow(svg, d, depth=8, opacity=0.6, colour="#000000", rim="#ffffff", rim_opacity=0.18):
    """Shades the inside of the outline d (path data) as a hole lit from the top left: a dark band
    along its top and left edges, a faint lit rim on its bottom and right edges."""
    url = clip(svg, '<path d="%s"/>' % d)
    begin_clip(svg, url)
    svg.begin("translate(%s,%s)" % (fmt(depth * 0.6), fmt(depth * 0.6)))
    svg.path(d, None, colour, depth * 2.2, opacity=opacity * 0.55)
    svg.end()
    svg.begin("translate(%s,%s)" % (fmt(depth * 0.3), fmt(depth * 0.3)))
    svg.path(d, None, colour, depth, opacity=opacity)
    svg.end()
    if rim_opacity:
        svg.begin("translate(%s,%s)" % (fmt(-depth * 0.35), fmt(-depth * 0.35)))
        svg.path(d, None, rim, depth * 0.5, opacity=rim_opacity)
        svg.end()
    svg.end()


def recess_rect(svg, x, y, w, h, fill, rx=0, depth=8, stroke=None, sw=1.5):
    """An empty rectangular hole: its floor, its inner shadow and an optional edge line."""
    d = path_d_rect(x, y, w, h, rx)
    svg.path(d, fill, None)
    inner_shadow(svg, d, depth)
    if stroke:
        svg.path(d, None, stroke, sw)


def highlight(svg, d, width=3, opacity=0.45, colour="#ffffff"):
    """A thin light streak (path data d) on metal or glass."""
    svg.path(d, None, colour, width, opacity=opacity)


# --- textures ---------------------------------------------------------------------------------
TEXTURES = {
    # kind: (turbulence type, base frequency x, y, octaves, alpha gain, alpha offset)
    "grain": ("fractalNoise", 0.006, 0.22, 2, 1.6, -0.62),
    "plaster": ("fractalNoise", 0.55, 0.55, 2, 1.3, -0.52),
    "cloth": ("fractalNoise", 0.9, 0.09, 1, 1.4, -0.55),
    "stone": ("fractalNoise", 0.045, 0.045, 3, 1.5, -0.6),
}


def texture_filter(svg, kind, seed=2, vertical=False):
    """A filter that replaces a shape by dark noise of the given kind, inside the shape only."""
    key = "_tex_%s_%d_%d" % (kind, seed, int(vertical))
    cached = getattr(svg, key, None)
    if cached:
        return cached
    turb, fx, fy, octaves, gain, offset = TEXTURES[kind]
    if vertical:
        fx, fy = fy, fx
    fid = svg._id("t")
    svg.defs.append(
        '<filter id="%s" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
        '<feTurbulence type="%s" baseFrequency="%s %s" numOctaves="%d" seed="%d"/>'
        '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 %s 0 0 0 %s"/>'
        '<feComposite in2="SourceAlpha" operator="in"/></filter>'
        % (fid, turb, fmt(fx), fmt(fy), octaves, seed, fmt(gain), fmt(offset)))
    url = "url(#%s)" % fid
    setattr(svg, key, url)
    return url


def begin_texture(svg, kind, opacity=0.35, seed=2, vertical=False):
    """Everything drawn until svg.end() is replaced by a noise texture of its own outline, at
    the given opacity: draw the shape again between begin_texture and end to texture it."""
    svg.stack.append(['<g filter="%s" opacity="%s">' % (texture_filter(svg, kind, seed, vertical), fmt(opacity))])


def textured_rect(svg, x, y, w, h, kind, opacity=0.35, rx=0, seed=2, vertical=False):
    begin_texture(svg, kind, opacity, seed, vertical)
    svg.rect(x, y, w, h, "#000000", None, rx=rx)
    svg.end()


def textured_path(svg, d, kind, opacity=0.35, seed=2, vertical=False):
    begin_texture(svg, kind, opacity, seed, vertical)
    svg.path(d, "#000000", None)
    svg.end()


def pattern(svg, w, h, draw, *args):
    """A tile of w x h drawn by draw(svg, *args), repeated; returns its url() for a fill."""
    pid = svg._id("p")
    svg.stack.append([])
    draw(svg, *args)
    body = "".join(svg.stack.pop())
    svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s</pattern>'
                    % (pid, fmt(w), fmt(h), body))
    return "url(#%s)" % pid


def share_gradients():
    """From now on in this process, identical gradients within one picture share one definition
    (a generator calls this once: pictures with many alike parts, books or gold trim, get much
    smaller, and look the same)."""
    from kit.svg import Svg
    if getattr(Svg, "_shares_gradients", False):
        return
    plain_grad, plain_radial = Svg.grad, Svg.radial

    def cached(svg, kind, key, make):
        cache = svg.__dict__.setdefault("_gradients", {})
        if (kind, key) not in cache:
            cache[(kind, key)] = make()
        return cache[(kind, key)]

    def grad(self, c1, c2, direction="diag", stops=None):
        key = (c1, c2, direction, tuple(stops) if stops else None)
        return cached(self, "linear", key, lambda: plain_grad(self, c1, c2, direction, stops))

    def radial(self, c1, c2, cx=0.35, cy=0.35, r=0.75):
        return cached(self, "radial", (c1, c2, cx, cy, r), lambda: plain_radial(self, c1, c2, cx, cy, r))

    Svg.grad, Svg.radial = grad, radial
    Svg._shares_gradients = True
