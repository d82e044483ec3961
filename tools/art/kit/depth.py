"""Depth and surface for flat vector pictures: soft contact and drop shadows, inner shadows in
holes and recesses, highlights on metal and glass, pools of lamp light, a vignette, and grain
textures (wood, plaster, brushed metal, cloth) made with an SVG turbulence filter.

Every helper draws into a kit.svg.Svg; shapes are given as path data (kit.paths). Gradients, filters and clip paths are defined once per
picture and shared by later calls with the same parameters."""
from kit.svg import fmt

# Grain kinds: turbulence type, base frequency (x y), octaves, strength of the dark and the
# light part of the grain.
GRAINS = {
    "wood": ("fractalNoise", "0.008 0.14", 3, 1.2, 0.8),
    "wood_v": ("fractalNoise", "0.14 0.008", 3, 1.2, 0.8),
    "plaster": ("fractalNoise", "0.55", 3, 1.3, 0.9),
    "metal": ("fractalNoise", "0.004 0.3", 2, 0.6, 0.8),
    "cloth": ("turbulence", "0.45 0.45", 2, 1.2, 0.6),
    "grime": ("fractalNoise", "0.025", 4, 1.8, 0.5),
    "paper": ("fractalNoise", "0.9", 2, 0.8, 0.8),
}


def _cache(svg):
    if not hasattr(svg, "depth_defs"):
        svg.depth_defs = {}
    return svg.depth_defs


def _define(svg, key, make):
    """Defines a paint server or filter once per picture; returns its id."""
    cache = _cache(svg)
    if key not in cache:
        ident = svg._id("d")
        svg.defs.append(make(ident))
        cache[key] = ident
    return cache[key]


def _open_group(svg, attrs):
    svg.stack.append(["<g%s>" % attrs])


# --- filters --------------------------------------------------------------------------------
def blur(svg, amount):
    """A Gaussian blur filter of the given standard deviation; returns 'url(#id)'."""
    ident = _define(svg, ("blur", amount), lambda i: '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                    '<feGaussianBlur stdDeviation="%s"/></filter>' % (i, fmt(amount)))
    return "url(#%s)" % ident


def _grain_filter(svg, kind, seed):
    kind_type, freq, octaves, dark, light = GRAINS[kind]

    def make(i):
        return ('<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
                '<feTurbulence type="%s" baseFrequency="%s" numOctaves="%d" seed="%d" result="n"/>'
                '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 %s 0 0 0 %s" result="dk"/>'
                '<feColorMatrix in="n" type="matrix" values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 %s 0 0 0 %s" result="lt"/>'
                '<feMerge result="m"><feMergeNode in="dk"/><feMergeNode in="lt"/></feMerge>'
                '<feComposite in="m" in2="SourceAlpha" operator="in"/></filter>'
                % (i, kind_type, freq, octaves, seed, fmt(dark), fmt(-dark * 0.55), fmt(-light), fmt(light * 0.45)))
    return "url(#%s)" % _define(svg, ("grain", kind, seed), make)


def grain(svg, d, kind="wood", opacity=0.5, seed=1):
    """Overlays grain of the given kind on the shape with path data d (darker and lighter
    streaks, confined to the shape)."""
    _open_group(svg, ' filter="%s" opacity="%s"' % (_grain_filter(svg, kind, seed), fmt(opacity)))
    svg.path(d, "#000", None)
    svg.end()


# --- shadows --------------------------------------------------------------------------------
def _fade(svg, colour, inner_opacity, start=0.0):
    def make(i):
        return ('<radialGradient id="%s"><stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                % (i, fmt(start), colour, fmt(inner_opacity), colour))
    return "url(#%s)" % _define(svg, ("fade", colour, inner_opacity, start), make)


def contact_shadow(svg, cx, cy, rx, ry, opacity=0.55, colour="#000000"):
    """The soft dark ellipse where an object stands on a surface."""
    svg.ellipse(cx, cy, rx, ry, _fade(svg, colour, opacity), None)


def drop_shadow(svg, d, dx=6, dy=8, amount=6, opacity=0.35, colour="#000000"):
    """A blurred copy of the shape d, offset down and right (light from the top left)."""
    _open_group(svg, ' filter="%s" opacity="%s" transform="translate(%s,%s)"' % (blur(svg, amount), fmt(opacity), fmt(dx), fmt(dy)))
    svg.path(d, colour, None)
    svg.end()


def _clip(svg, d):
    ident = _define(svg, ("clip", d), lambda i: '<clipPath id="%s"><path d="%s"/></clipPath>' % (i, d))
    return "url(#%s)" % ident


def clipped(svg, d):
    """Starts a group clipped to the shape d; close it with svg.end()."""
    _open_group(svg, ' clip-path="%s"' % _clip(svg, d))


def inner_shadow(svg, d, depth=8, amount=5, opacity=0.7, colour="#000000"):
    """The shadow the rim of a hole or recess casts into it: dark along the top and left inner
    edges, fading inwards. d is the hole's outline."""
    clipped(svg, d)
    _open_group(svg, ' filter="%s" opacity="%s"' % (blur(svg, amount), fmt(opacity)))
    big = "M-10000,-10000 H10000 V10000 H-10000 Z "
    svg._add('<path d="%s" fill="%s" fill-rule="evenodd" transform="translate(%s,%s)"/>'
             % (big + d, colour, fmt(depth), fmt(depth)))
    svg.end()
    svg.end()


# --- light ----------------------------------------------------------------------------------
def light_pool(svg, cx, cy, rx, ry, colour="#ffd98a", opacity=0.45):
    """A soft pool of light (lamp light on a wall or floor)."""
    svg.ellipse(cx, cy, rx, ry, _fade(svg, colour, opacity), None)


def glow(svg, cx, cy, r, colour="#ffd98a", opacity=0.8):
    """A round halo around a light source."""
    svg.circle(cx, cy, r, _fade(svg, colour, opacity), None)


def gloss(svg, d, opacity=0.55, direction="diag"):
    """A highlight on metal or glass: white fading from the top left over the shape d."""
    x1, y1, x2, y2 = {"diag": (0, 0, 0.7, 0.7), "down": (0, 0, 0, 0.6), "right": (0, 0, 0.6, 0)}[direction]

    def make(i):
        return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"><stop offset="0" stop-color="#ffffff" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>' % (i, x1, y1, x2, y2, fmt(opacity)))
    svg.path(d, "url(#%s)" % _define(svg, ("gloss", opacity, direction), make), None)


def shine(svg, x1, y1, x2, y2, width=3, opacity=0.7):
    """A thin bright streak along an edge of glass or polished metal."""
    svg.line(x1, y1, x2, y2, "#ffffff", width, opacity=opacity)


def vignette(svg, w, h, strength=0.55, colour="#000000", cx=0.5, cy=0.45):
    """Darkens the corners and edges of a w x h view gently."""
    def make(i):
        return ('<radialGradient id="%s" cx="%s" cy="%s" r="0.75"><stop offset="0.5" stop-color="%s" stop-opacity="0"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>' % (i, fmt(cx), fmt(cy), colour, colour, fmt(strength)))
    svg.rect(0, 0, w, h, "url(#%s)" % _define(svg, ("vignette", strength, colour, cx, cy), make), None)


def linear_fade(svg, x, y, w, h, colour, opacity, direction="down"):
    """A rectangle of colour fading from opacity to nothing in the given direction."""
    x1, y1, x2, y2 = {"down": (0, 0, 0, 1), "up": (0, 1, 0, 0), "right": (0, 0, 1, 0), "left": (1, 0, 0, 0)}[direction]

    def make(i):
        return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                '<stop offset="1" stop-color="%s" stop-opacity="0"/></linearGradient>' % (i, x1, y1, x2, y2, colour, fmt(opacity), colour))
    svg.rect(x, y, w, h, "url(#%s)" % _define(svg, ("lfade", colour, opacity, direction), make), None)
