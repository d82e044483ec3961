"""Depth and light for generated pictures, with light from the top left: soft drop shadows,
contact shadows under things, inner shadows in holes, a sheen on raised and glossy parts, a
grain of texture on plaster, paper, cloth or wood, and a vignette over a whole view. Each call
adds the definitions it needs to the picture it draws on.

Shadows are plain shapes in soft layers, never a blur filter: a browser works a filter out again
whenever it draws a picture at a new size (an element pulsing or pressed), and a blur over a
panel costs it tens of milliseconds. The one filter is grain's noise, made for a small tile
that a pattern repeats; keep it to large pictures drawn at one size (backgrounds, panels)."""
from kit.svg import fmt, hex_to_rgb


def _capture(svg, draw, *args):
    """What draw(svg, *args) would add, as text, without adding it."""
    svg.stack.append([])
    draw(svg, *args)
    return "".join(svg.stack.pop())


def _filter(svg, body, margin=0.25):
    return svg._shared("f", '<filter id="%%s" x="%s" y="%s" width="%s" height="%s" color-interpolation-filters="sRGB">%s</filter>'
                       % (fmt(-margin), fmt(-margin), fmt(1 + 2 * margin), fmt(1 + 2 * margin), body))


def clip(svg, draw, *args):
    """A clip path of the shape that draw(svg, *args) paints; for begin(clip=...)."""
    cid = svg._id("c")
    svg.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, _capture(svg, draw, *args)))
    return "url(#%s)" % cid


def contact_shadow(svg, cx, cy, rx, ry, opacity=0.5, colour="#000000"):
    """The soft dark pool where a thing meets the floor or the wall behind it."""
    fill = svg.radial(None, None, 0.5, 0.5, 0.5,
                      stops=[(0, colour, opacity), (0.55, colour, opacity * 0.55), (1, colour, 0)])
    svg.ellipse(cx, cy, rx, ry, fill, stroke=None)


def glow(svg, cx, cy, r, colour, opacity=0.6, ry=None):
    """A round light fading out from its centre (lamps, halos, light through a door)."""
    fill = svg.radial(None, None, 0.5, 0.5, 0.5,
                      stops=[(0, colour, opacity), (0.4, colour, opacity * 0.5), (1, colour, 0)])
    svg.ellipse(cx, cy, r, ry if ry is not None else r, fill, stroke=None)


def _layers(opacity, steps):
    """The opacity of each of `steps` equal layers that together reach `opacity`."""
    return 1 - (1 - opacity) ** (1.0 / steps)


def rgba(colour, alpha):
    """A colour with its own opacity: shapes painted so need no group (a browser draws a group
    with opacity through a layer of its own, which costs as much as the group is large)."""
    r, g, b = hex_to_rgb(colour)
    return "rgba(%d,%d,%d,%s)" % (r, g, b, fmt(round(alpha, 3)))


def soft_shadow(svg, draw, dx=2, dy=5, spread=5, opacity=0.45, steps=5, colour="#000000"):
    """The shadow a shape casts down and to the right, softened by rings that reach `spread`
    units past its edge. draw(svg, fill, stroke, stroke_width) paints the shape."""
    paint = rgba(colour, _layers(opacity, steps))
    svg.begin("translate(%s,%s)" % (fmt(dx), fmt(dy)))
    draw(svg, paint, None, 0)
    for i in range(steps, 0, -1):
        draw(svg, None, paint, 2.0 * spread * i / steps)
    svg.end()


def inner_shadow(svg, draw, dx=3, dy=5, width=10, deviation=0, opacity=0.55, colour="#000000", steps=8):
    """The shadow inside a hole or recess: the inner edges that face the light (dx, dy give its
    direction: down and to the right) lie in the shade, darkest at the edge and gone `width`
    units in. draw(svg, fill, stroke, stroke_width) paints the hole's shape. Each layer is the
    hole's outline moved as far as it is thick, so that only the edges on the light's side get
    shade; `deviation` adds to the width."""
    paint = rgba(colour, _layers(opacity, steps))
    sx = (dx > 0) - (dx < 0)
    sy = (dy > 0) - (dy < 0)
    svg.begin(clip=clip(svg, draw, "#000000", None, 0))
    for i in range(steps, 0, -1):
        half = (width + deviation) * i / steps / 2.0
        svg.begin("translate(%s,%s)" % (fmt(half * sx), fmt(half * sy)))
        draw(svg, None, paint, 2 * half)
        svg.end()
    svg.end()


def sheen(svg, x, y, w, h, rx=0, strength=0.45, colour="#ffffff"):
    """Light on the top of a raised or glossy part: strongest at its top edge, gone by its
    middle, so that nothing under it (a label) sits in a band."""
    fill = svg.grad(None, None, "down", stops=[(0, colour, strength), (0.55, colour, strength * 0.25), (1, colour, 0)])
    svg.rect(x, y, w, h, fill, stroke=None, rx=rx)


def vignette(svg, w, h, strength=0.45, inner=0.5, colour="#000000", light=None, light_opacity=0.3):
    """Darkens the edges and corners of a view of w x h; with `light`, the same one gradient
    also brightens the view's middle in that colour (one large gradient costs a browser less
    than two)."""
    stops = [(0, colour, 0), (inner, colour, 0), (1, colour, strength)]
    if light:
        stops = [(0, light, light_opacity), (inner * 0.85, light, 0)] + stops[1:]
    svg.rect(0, 0, w, h, svg.radial(None, None, 0.5, 0.45, 0.72, stops=stops), stroke=None)


def grain(svg, draw, opacity=0.14, frequency=0.8, octaves=2, seed=3, colour="#000000", tile=160, under=None):
    """A fine texture over the shape draw(svg, fill): flecks of fractal noise. frequency is one
    number, or (x, y) for a direction (wood: (0.01, 0.3) runs along x). The noise is made once
    for a seamless tile of `tile` units (or (w, h)) that a pattern repeats, which costs a
    browser far less than noise over a whole view. under(svg) may paint a motif into the same
    tile, beneath the noise (a wallpaper's print), so that one pattern carries both."""
    fx, fy = frequency if isinstance(frequency, tuple) else (frequency, frequency)
    tw, th = tile if isinstance(tile, tuple) else (tile, tile)
    r, g, b = (fmt(c / 255.0) for c in hex_to_rgb(colour))
    noise = _filter(svg, '<feTurbulence type="fractalNoise" baseFrequency="%s %s" numOctaves="%d" seed="%d" '
                         'stitchTiles="stitch"/><feColorMatrix type="matrix" values="0 0 0 0 %s 0 0 0 0 %s 0 0 0 0 %s '
                         '%s 0 0 0 %s"/>' % (fmt(fx), fmt(fy), octaves, seed, r, g, b, fmt(2 * opacity), fmt(-0.8 * opacity)), 0)

    def tile_content(v):
        if under:
            under(v)
        v._add('<rect width="%s" height="%s" filter="%s"/>' % (fmt(tw), fmt(th), noise))
    draw(svg, pattern(svg, tw, th, tile_content))


def pattern(svg, w, h, draw, *args):
    """A repeating tile of w x h that draw(svg, *args) paints (wallpaper, weave); a fill."""
    pid = svg._id("p")
    svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s</pattern>'
                    % (pid, fmt(w), fmt(h), _capture(svg, draw, *args)))
    return "url(#%s)" % pid
