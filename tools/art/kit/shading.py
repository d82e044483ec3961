"""More depth for flat pictures, beside kit.depth: candle-like glows, inner shadows inside any
outline (a keyhole, a piece's cut-out, an arch), empty recesses, thin light streaks on glass and
metal, repeated motifs (wallpaper) and one definition per distinct gradient in a picture."""
from kit import depth
from kit.svg import fmt


def glow(svg, cx, cy, r, colour="#ffd98a", opacity=0.55):
    """Warm light falling around a source (a candle, a lamp): brightest at the centre."""
    svg.circle(cx, cy, r, depth.alpha_radial(svg, colour, opacity, 0, mid=(0.35, opacity * 0.45)), None)


def clip(svg, shape):
    """A clip path from raw SVG shape markup; returns its url()."""
    cid = svg._id("c")
    svg.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
    return "url(#%s)" % cid


def begin_clip(svg, clip_url):
    """Everything drawn until svg.end() is clipped to clip_url."""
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


def inner_shadow(svg, d, size=8, opacity=0.6, colour="#000000", rim="#ffffff", rim_opacity=0.18):
    """Shades the inside of the outline d (path data) as a hole lit from the top left: a dark band
    along its top and left edges, a faint lit rim on its bottom and right edges."""
    url = clip(svg, '<path d="%s"/>' % d)
    begin_clip(svg, url)
    svg.begin("translate(%s,%s)" % (fmt(size * 0.6), fmt(size * 0.6)))
    svg.path(d, None, colour, size * 2.2, opacity=opacity * 0.55)
    svg.end()
    svg.begin("translate(%s,%s)" % (fmt(size * 0.3), fmt(size * 0.3)))
    svg.path(d, None, colour, size, opacity=opacity)
    svg.end()
    if rim_opacity:
        svg.begin("translate(%s,%s)" % (fmt(-size * 0.35), fmt(-size * 0.35)))
        svg.path(d, None, rim, size * 0.5, opacity=rim_opacity)
        svg.end()
    svg.end()


def recess_rect(svg, x, y, w, h, fill, rx=0, size=8, stroke=None, sw=1.5):
    """An empty rectangular hole: its floor, its inner shadow (size deep) and an optional edge line."""
    d = path_d_rect(x, y, w, h, rx)
    svg.path(d, fill, None)
    inner_shadow(svg, d, size)
    if stroke:
        svg.path(d, None, stroke, sw)


def streak(svg, d, width=3, opacity=0.45, colour="#ffffff"):
    """A thin light streak along path data d, for the shine on glass, metal and lacquer."""
    svg.path(d, None, colour, width, opacity=opacity)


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
    (a generator calls this once: pictures with many alike parts, books or gold trim, get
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
