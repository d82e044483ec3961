"""Surface and softness that need SVG filters: grain (wood, plaster, brushed metal, cloth,
grime, paper) from a turbulence filter confined to its shape, blurred drop shadows, and the
inner shadow a rim casts into a hole or recess. Each filter and clip is defined once per
picture and shared by later calls with the same parameters. Shapes are path data (kit.paths)."""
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


def _define(svg, key, make):
    """Defines a filter or clip path once per picture; returns its id."""
    if not hasattr(svg, "filter_defs"):
        svg.filter_defs = {}
    if key not in svg.filter_defs:
        ident = svg._id("f")
        svg.defs.append(make(ident))
        svg.filter_defs[key] = ident
    return svg.filter_defs[key]


def _open_group(svg, attrs):
    svg.stack.append(["<g%s>" % attrs])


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


def drop_shadow(svg, d, dx=6, dy=8, amount=6, opacity=0.35, colour="#000000"):
    """A blurred copy of the shape d, offset down and right (light from the top left)."""
    _open_group(svg, ' filter="%s" opacity="%s" transform="translate(%s,%s)"' % (blur(svg, amount), fmt(opacity), fmt(dx), fmt(dy)))
    svg.path(d, colour, None)
    svg.end()


def clipped(svg, d):
    """Starts a group clipped to the shape d; close it with svg.end()."""
    ident = _define(svg, ("clip", d), lambda i: '<clipPath id="%s"><path d="%s"/></clipPath>' % (i, d))
    _open_group(svg, ' clip-path="url(#%s)"' % ident)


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
