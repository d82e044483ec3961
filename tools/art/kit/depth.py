"""Depth for flat vector pictures, light from the top left: soft contact shadows, inner
shadows in holes and recesses, highlights on metal and glass, and a vignette over a view.
Everything is gradients with stop opacity (no filters), so pictures stay small and draw the
same in every renderer."""
from kit.svg import fmt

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


def vignette(svg, w, h, strength=0.42, colour=SHADE):
    """A gentle darkening towards the edges and corners of a view."""
    svg.rect(0, 0, w, h, alpha_radial(svg, colour, 0, strength, r=0.75, mid=(0.62, 0)), None)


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
