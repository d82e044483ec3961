"""Depth and surface for the rooms' pictures, beyond kit.depth's gradients: soft drop
shadows and holes of any shape with a blurred inner shadow, highlights over a shape, grain
and speckle made of noise (finer or coarser with the picture's zoom, see detail()), woven
cloth for large surfaces, a light pool from the top left, and faces seen in perspective for
doors and lids that open on their hinges. (Contact shadows, glints and the vignette are
kit.depth's; pattern textures are kit.texture's.)

Every helper takes the picture (kit.svg.Svg) it draws into. Definitions a picture needs
(gradients, filters, clip paths) are written once per picture and reused, so a picture
that casts ten shadows holds one blur filter. Light always comes from the top left:
shadows fall to the bottom right, holes are darkest along their top and left edges.

Shapes are given as SVG path data; rect_d, circle_d, ellipse_d and poly_d make it."""
import math
from contextlib import contextmanager

from kit import depth
from kit.svg import fmt

SHADOW = "#000000"
DETAIL = 1.0   # how much finer textures are drawn than their units say (see detail())


@contextmanager
def detail(factor):
    """Textures drawn inside are factor times finer in their own units. A picture that shows
    a thing enlarged (a close-up through a camera) sets it, about the square root of the
    enlargement, so that wood keeps a visible grain instead of growing smooth."""
    global DETAIL
    before = DETAIL
    DETAIL = before * factor
    try:
        yield
    finally:
        DETAIL = before


# --- shapes as path data ---------------------------------------------------------------
def rect_d(x, y, w, h, rx=0):
    if not rx:
        return "M%s,%s h%s v%s h%s Z" % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(-w))
    rx = min(rx, w / 2, h / 2)
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z"
            % (fmt(x + rx), fmt(y), fmt(w - 2 * rx), fmt(rx), fmt(rx), fmt(rx), fmt(rx), fmt(h - 2 * rx),
               fmt(rx), fmt(rx), fmt(-rx), fmt(rx), fmt(-(w - 2 * rx)), fmt(rx), fmt(rx), fmt(-rx), fmt(-rx),
               fmt(-(h - 2 * rx)), fmt(rx), fmt(rx), fmt(rx), fmt(-rx)))


def ellipse_d(cx, cy, rx, ry):
    return ("M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z"
            % (fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(2 * rx), fmt(rx), fmt(ry), fmt(-2 * rx)))


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def poly_d(points):
    return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points) + " Z"


def regular_points(cx, cy, r, n, start=-math.pi / 2):
    return [(cx + r * math.cos(start + 2 * math.pi * k / n), cy + r * math.sin(start + 2 * math.pi * k / n))
            for k in range(n)]


# --- plumbing ----------------------------------------------------------------------------
def _once(svg, key, make):
    """The id of a definition made by make(id), added to the picture the first time."""
    made = svg.__dict__.setdefault("_look_defs", {})
    if key not in made:
        gid = svg._id("k")
        svg.defs.append(make(gid))
        made[key] = gid
    return made[key]


def element(svg, tag, **attrs):
    """A raw element: element(svg, "path", d=..., fill=...); underscores in names become dashes."""
    text = "".join(' %s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v) if isinstance(v, float) else v)
                   for k, v in attrs.items() if v is not None)
    svg._add("<%s%s/>" % (tag, text))


def begin(svg, **attrs):
    """Opens a group with any attributes (clip-path, filter, opacity...); close it with svg.end()."""
    text = "".join(' %s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v) if isinstance(v, float) else v)
                   for k, v in attrs.items() if v is not None)
    svg.stack.append(["<g%s>" % text])


def clip(svg, d):
    """Opens a group clipped to the shape d; close it with svg.end()."""
    cid = _once(svg, ("clip", d), lambda i: '<clipPath id="%s"><path d="%s"/></clipPath>' % (i, d))
    begin(svg, clip_path="url(#%s)" % cid)


def blur_filter(svg, deviation, margin=0.5):
    """A gaussian blur filter (deviation in user units) with room around the shape for the
    blur: margin is that room, in the shape's sizes (less room, less work for the renderer)."""
    return _once(svg, ("blur", deviation, margin), lambda i: (
        '<filter id="%s" x="%s" y="%s" width="%s" height="%s"><feGaussianBlur stdDeviation="%s"/></filter>'
        % (i, fmt(-margin), fmt(-margin), fmt(1 + 2 * margin), fmt(1 + 2 * margin), fmt(deviation))))


# --- shadows -----------------------------------------------------------------------------
def drop_shadow(svg, d, dx=6, dy=8, blur=6, opacity=0.4, colour=SHADOW):
    """A blurred copy of the shape d, offset to the bottom right: a thing hanging on a wall."""
    fid = blur_filter(svg, blur)
    element(svg, "path", d=d, fill=colour, opacity=fmt(opacity), filter="url(#%s)" % fid,
            transform="translate(%s,%s)" % (fmt(dx), fmt(dy)))


def hole(svg, d, fill="#1c0f07", depth=8, lip="#ffffff", lip_opacity=0.35, outline=None, sw=1.5):
    """An empty hole or recess of the shape d: a dark floor, a soft shadow thrown by its top
    and left walls, and a thin lit lip along its bottom right edge, so that it reads as cut
    in, never as raised."""
    if lip:
        element(svg, "path", d=d, fill="none", stroke=lip, stroke_width=fmt(sw * 1.6), opacity=fmt(lip_opacity),
                transform="translate(%s,%s)" % (fmt(sw * 0.9), fmt(sw * 0.9)))
    svg.path(d, fill, outline, sw)
    clip(svg, d)
    fid = blur_filter(svg, max(1.0, depth * 0.45), 0.1)
    element(svg, "path", d=d, fill="none", stroke=SHADOW, stroke_width=fmt(depth * 2.2), opacity="0.75",
            filter="url(#%s)" % fid, transform="translate(%s,%s)" % (fmt(depth * 0.8), fmt(depth * 0.9)))
    svg.end()


def inner_shade(svg, d, depth=6, opacity=0.45):
    """A soft inner shadow along the top and left of the shape d, over what is drawn there
    (a pane set into a frame, a screen in its bezel)."""
    clip(svg, d)
    fid = blur_filter(svg, max(1.0, depth * 0.45), 0.1)
    element(svg, "path", d=d, fill="none", stroke=SHADOW, stroke_width=fmt(depth * 2.2), opacity=fmt(opacity),
            filter="url(#%s)" % fid, transform="translate(%s,%s)" % (fmt(depth * 0.8), fmt(depth * 0.9)))
    svg.end()


# --- highlights --------------------------------------------------------------------------
def sheen(svg, d, opacity=0.55, direction="diag"):
    """A highlight of the shape d that fades from white at its top left: glass, varnish."""
    svg.path(d, depth.alpha_linear(svg, "#ffffff", opacity, 0.0, direction), None)


def soft_light(svg, cx, cy, rx, ry, opacity=0.2):
    """A soft oval of light, fading to nothing at its rim: light on a broad polished surface."""
    svg.ellipse(cx, cy, rx, ry, depth.alpha_radial(svg, "#ffffff", opacity, 0.0), None)


def light_pool(svg, x, y, w, h, strength=0.18, colour="#fff1c8"):
    """Warm light falling from the top left over the area x, y, w, h."""
    svg.rect(x, y, w, h, depth.alpha_radial(svg, colour, strength, 0, cx=0.2, cy=0.05, r=0.95, mid=(0.6, strength * 0.3)),
             None)


# --- textures ----------------------------------------------------------------------------
def _noise_filter(svg, freq, octaves, seed, colour, gain, offset):
    """Turbulence turned into a translucent colour whose opacity follows the noise, kept
    inside the filtered shape."""
    from kit.svg import hex_to_rgb
    r, g, b = (c / 255.0 for c in hex_to_rgb(colour))
    fx, fy = freq

    def make(i):
        return ('<filter id="%s" x="0" y="0" width="1" height="1">'
                '<feTurbulence type="fractalNoise" baseFrequency="%s %s" numOctaves="%d" seed="%d"/>'
                '<feColorMatrix type="matrix" values="0 0 0 0 %.3f 0 0 0 0 %.3f 0 0 0 0 %.3f %s 0 0 0 %s"/>'
                '<feComposite in2="SourceAlpha" operator="in"/></filter>'
                % (i, fmt(fx), fmt(fy), octaves, seed, r, g, b, fmt(gain), fmt(offset)))
    return _once(svg, ("noise", freq, octaves, seed, colour, gain, offset), make)


def grain(svg, d, colour="#2a1408", opacity=0.35, freq=(0.02, 0.35), seed=3, vertical=False):
    """Wood grain over the shape d: dark streaks along x (vertical=True: along y).
    freq is the noise frequency along and across the grain, in user units; divide it by a
    picture's zoom to keep the grain the same size on the wood wherever it is shown."""
    fx, fy = (freq[1], freq[0]) if vertical else freq
    fid = _noise_filter(svg, (round(fx * DETAIL, 5), round(fy * DETAIL, 5)), 3, seed, colour, 3.2, -1.45)
    element(svg, "path", d=d, fill="#000", opacity=fmt(opacity), filter="url(#%s)" % fid)


def speckle(svg, d, colour="#000000", opacity=0.2, freq=0.6, seed=7):
    """A fine even texture over the shape d: plaster, cloth, paper."""
    f = round(freq * DETAIL, 5)
    fid = _noise_filter(svg, (f, f), 2, seed, colour, 2.6, -1.0)
    element(svg, "path", d=d, fill="#000", opacity=fmt(opacity), filter="url(#%s)" % fid)


def weave(svg, d, colour="#000000", opacity=0.12, step=6):
    """A woven cloth (crossing threads, step units apart) laid over the shape d, for large
    surfaces: one pattern tile holds eight threads each way, as renderers draw a few large
    tiles much faster than the many small ones of kit.texture.weave; finer with detail()."""
    step = round(step / DETAIL, 3)
    n = 8
    size = step * n

    def make(i):
        lines = "".join("M0,%s H%s M%s,0 V%s " % (fmt(step * (k + 0.5)), fmt(size), fmt(step * (k + 0.5)), fmt(size))
                        for k in range(n))
        return ('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">'
                '<path d="%s" stroke="%s" stroke-width="%s" fill="none"/></pattern>'
                % (i, fmt(size), fmt(size), lines.strip(), colour, fmt(step * 0.28)))
    pid = _once(svg, ("weave", colour, step), make)
    svg.path(d, "url(#%s)" % pid, None, opacity=opacity)


# --- faces in perspective ----------------------------------------------------------------
class Face:
    """A flat face seen in perspective, given by its four corners on the picture (top left,
    top right, bottom right, bottom left). at(u, v) maps the face's own coordinates
    (0..1 across, 0..1 down) to the picture, so details drawn on the face follow it."""

    def __init__(self, tl, tr, br, bl):
        self.corners = (tl, tr, br, bl)

    def at(self, u, v):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = self.corners
        top = (x0 + (x1 - x0) * u, y0 + (y1 - y0) * u)
        bottom = (x3 + (x2 - x3) * u, y3 + (y2 - y3) * u)
        return top[0] + (bottom[0] - top[0]) * v, top[1] + (bottom[1] - top[1]) * v

    def points(self, uv):
        return [self.at(u, v) for u, v in uv]

    def d(self):
        return poly_d(self.corners)

    def rect(self, u0, v0, u1, v1):
        """The face's part u0..u1 across, v0..v1 down, as a face of its own."""
        return Face(self.at(u0, v0), self.at(u1, v0), self.at(u1, v1), self.at(u0, v1))

    def ellipse_d(self, cu, cv, ru, rv, steps=28):
        return poly_d([self.at(cu + ru * math.cos(2 * math.pi * k / steps), cv + rv * math.sin(2 * math.pi * k / steps))
                       for k in range(steps)])


def swung(hinge_x, top, bottom, width, angle, depth=0.18, side=1):
    """The face of a door or lid on a vertical hinge at hinge_x (from top to bottom),
    swung open by angle degrees (0 closed) towards the viewer. side=1: the door reaches to
    the right of its hinge when closed, -1 to the left. depth: how much taller the near
    edge looks per unit of swing (a weak perspective)."""
    a = math.radians(angle)
    reach = width * math.cos(a) * side
    grow = (bottom - top) * depth * math.sin(a) / 2
    free = hinge_x + reach
    return Face((hinge_x, top), (free, top - grow), (free, bottom + grow), (hinge_x, bottom)) if side > 0 else \
        Face((free, top - grow), (hinge_x, top), (hinge_x, bottom), (free, bottom + grow))
