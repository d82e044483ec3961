"""Depth for flat vector pictures, light from the top left: soft contact and cast shadows,
inner shadows in holes and recesses, highlights on metal and glass, glows of light, soft drop
shadows under raised things, and a vignette over a view.

Everything is gradients with stop opacity, colours with their own opacity, and clip paths; no
filters (a browser works a filter out again whenever it draws a picture at a new size, and a
blur over a panel costs it tens of milliseconds), so pictures stay small and draw the same in
every renderer."""
from kit.svg import fmt, hex_to_rgb

SHADE = "#0b1016"


def alpha_radial(svg, colour, inner, outer, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, mid=None):
    """A radial gradient of one colour from opacity `inner` at the centre to `outer` at r.
    mid: an optional (offset, opacity) stop between them."""
    gid = svg._id("a")
    focus = ""
    if fx is not None:
        focus = ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy if fy is not None else cy))
    stops = [(0, inner)] + ([mid] if mid else []) + [(1, outer)]
    st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), colour, fmt(a)) for o, a in stops)
    svg.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                    % (gid, fmt(cx), fmt(cy), fmt(r), focus, st))
    return "url(#%s)" % gid


def alpha_linear(svg, colour, start, end, direction="down", stops=None):
    """A linear gradient of one colour from opacity `start` to `end` (or explicit (offset, opacity) stops)."""
    gid = svg._id("a")
    x1, y1, x2, y2 = {"down": (0, 0, 0, 1), "up": (0, 1, 0, 0), "right": (0, 0, 1, 0), "left": (1, 0, 0, 0),
                      "diag": (0, 0, 1, 1)}[direction]
    stops = stops or [(0, start), (1, end)]
    st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), colour, fmt(a)) for o, a in stops)
    svg.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                    % (gid, x1, y1, x2, y2, st))
    return "url(#%s)" % gid


def contact_shadow(svg, cx, cy, rx, ry, opacity=0.45, colour=SHADE):
    """The soft dark ellipse under an object standing or lying on a surface."""
    svg.ellipse(cx, cy, rx, ry, alpha_radial(svg, colour, opacity, 0, mid=(0.55, opacity * 0.7)), None)


def cast_shadow(svg, x, y, w, h, opacity=0.3, rx=0, colour=SHADE):
    """A soft shadow a flat object throws on the wall behind it (offset down and right)."""
    svg.rect(x + w * 0.02 + 4, y + 6, w, h, alpha_radial(svg, colour, opacity, 0, r=0.72, mid=(0.6, opacity)), None,
             rx=rx)


def inner_shadow_rect(svg, x, y, w, h, depth=14, opacity=0.55, colour=SHADE):
    """Shadow inside a recess lit from the top left: dark along its top and left inner edges,
    a faint lit lip along the bottom and right."""
    svg.rect(x, y, w, min(depth, h), alpha_linear(svg, colour, opacity, 0, "down"), None)
    svg.rect(x, y, min(depth, w), h, alpha_linear(svg, colour, opacity * 0.8, 0, "right"), None)
    svg.rect(x, y + h - 3, w, 3, "#ffffff", None, opacity=0.12)
    svg.rect(x + w - 3, y, 3, h, "#ffffff", None, opacity=0.08)


def inner_shadow_circle(svg, cx, cy, r, opacity=0.7, colour=SHADE):
    """Shadow inside a round hole: darkest at its top left rim."""
    svg.circle(cx, cy, r, alpha_radial(svg, colour, 0, opacity, cx=0.6, cy=0.62, r=0.62, mid=(0.55, opacity * 0.25)), None)


def highlight(svg, x, y, w, h, opacity=0.45, rx=0, direction="down"):
    """A white sheen fading out, for the lit top of glass, metal and lacquer."""
    svg.rect(x, y, w, h, alpha_linear(svg, "#ffffff", opacity, 0, direction), None, rx=rx)


def glint(svg, cx, cy, r, opacity=0.8):
    """A small round specular glint."""
    svg.circle(cx, cy, r, alpha_radial(svg, "#ffffff", opacity, 0), None)


def vignette(svg, w, h, strength=0.42, colour=SHADE, inner=0.62, light=None, light_opacity=0.3):
    """A gentle darkening towards the edges and corners of a view, from `inner` (a share of the
    gradient's radius) outwards; with `light`, the same one gradient also brightens the view's
    middle in that colour (one large gradient costs a browser less than two)."""
    stops = [(0, colour, 0), (inner, colour, 0), (1, colour, strength)]
    if light:
        stops = [(0, light, light_opacity), (inner * 0.85, light, 0)] + stops[1:]
    svg.rect(0, 0, w, h, svg.radial(None, None, 0.5, 0.5, 0.75, stops=stops), None)


# --- light and sheen ------------------------------------------------------------------------
def light_pool(svg, cx, cy, rx, ry, colour="#ffd98a", opacity=0.45):
    """A soft pool of light from a lamp, on a wall or a floor."""
    svg.ellipse(cx, cy, rx, ry, alpha_radial(svg, colour, opacity, 0), None)


def glow(svg, cx, cy, r, colour="#ffd98a", opacity=0.8):
    """A round halo of coloured light around a lamp, a bulb or a lit button."""
    svg.circle(cx, cy, r, alpha_radial(svg, colour, opacity, 0), None)


def gloss(svg, d, opacity=0.55, direction="diag"):
    """A sheen on metal or glass over the shape with path data d: white fading from the lit
    side (top left, top or left)."""
    svg.path(d, alpha_linear(svg, "#ffffff", opacity, 0, direction, stops=[(0, opacity), (0.7, 0)]), None)


def shine(svg, x1, y1, x2, y2, width=3, opacity=0.7):
    """A thin bright streak along an edge of glass or polished metal."""
    svg.line(x1, y1, x2, y2, "#ffffff", width, opacity=opacity)


def linear_fade(svg, x, y, w, h, colour, opacity, direction="down"):
    """A rectangle of colour fading from `opacity` to nothing in the given direction (the
    shadow under a shelf, a beam, a rail)."""
    svg.rect(x, y, w, h, alpha_linear(svg, colour, opacity, 0, direction), None)


def clip(svg, draw, *args):
    """A clip path of the shape that draw(svg, *args) paints; for begin(clip=...)."""
    cid = svg._id("c")
    svg.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, svg.capture(draw, *args)))
    return "url(#%s)" % cid


def rgba(colour, alpha):
    """A colour with its own opacity: shapes painted so need no group (a browser draws a group
    with opacity through a layer of its own, which costs as much as the group is large)."""
    r, g, b = hex_to_rgb(colour)
    return "rgba(%d,%d,%d,%s)" % (r, g, b, fmt(round(alpha, 3)))


def _layers(opacity, steps):
    """The opacity of each of `steps` equal layers that together reach `opacity`."""
    return 1 - (1 - opacity) ** (1.0 / steps)


def soft_shadow(svg, draw, dx=2, dy=5, spread=5, opacity=0.45, steps=5, colour=SHADE):
    """The shadow a raised shape casts down and to the right, softened by rings that reach
    `spread` units past its edge. draw(svg, fill, stroke, stroke_width) paints the shape."""
    paint = rgba(colour, _layers(opacity, steps))
    svg.begin("translate(%s,%s)" % (fmt(dx), fmt(dy)))
    draw(svg, paint, None, 0)
    for i in range(steps, 0, -1):
        draw(svg, None, paint, 2.0 * spread * i / steps)
    svg.end()


def inner_shadow(svg, draw, dx=3, dy=5, width=10, opacity=0.55, colour=SHADE, steps=8):
    """The shadow inside a hole or recess of any shape (for plain rectangles and circles,
    inner_shadow_rect and inner_shadow_circle are cheaper): the inner edges that face the light
    (dx, dy give its direction, down and to the right) lie in the shade, darkest at the edge and
    gone `width` units in. draw(svg, fill, stroke, stroke_width) paints the hole's shape. Each
    layer is the hole's outline moved as far as it is thick, so that only the edges on the
    light's side get shade."""
    paint = rgba(colour, _layers(opacity, steps))
    sx = (dx > 0) - (dx < 0)
    sy = (dy > 0) - (dy < 0)
    svg.begin(clip=clip(svg, draw, "#000000", None, 0))
    for i in range(steps, 0, -1):
        half = width * i / steps / 2.0
        svg.begin("translate(%s,%s)" % (fmt(half * sx), fmt(half * sy)))
        draw(svg, None, paint, 2 * half)
        svg.end()
    svg.end()
