"""Depth and light for generated pictures, with light from the top left: soft drop shadows,
contact shadows under things, inner shadows in holes, a sheen on raised and glossy parts, a
grain of texture on plaster, paper, cloth or wood, and a vignette over a whole view. Each call
adds the definitions it needs to the picture it draws on. Filters (blur, noise) are used only
here, so that every picture pays for them in one place."""
from kit.svg import fmt, hex_to_rgb


def _capture(svg, draw, *args):
    """What draw(svg, *args) would add, as text, without adding it."""
    svg.stack.append([])
    draw(svg, *args)
    return "".join(svg.stack.pop())


def _filter(svg, body, margin=0.25):
    return svg._shared("f", '<filter id="%%s" x="%s" y="%s" width="%s" height="%s" color-interpolation-filters="sRGB">%s</filter>'
                       % (fmt(-margin), fmt(-margin), fmt(1 + 2 * margin), fmt(1 + 2 * margin), body))


def blur(svg, deviation, margin=0.25):
    """A Gaussian blur filter of `deviation` units, for begin(filter=...)."""
    return _filter(svg, '<feGaussianBlur stdDeviation="%s"/>' % fmt(deviation), margin)


def clip(svg, draw, *args):
    """A clip path of the shape that draw(svg, *args) paints; for begin(clip=...)."""
    cid = svg._id("c")
    svg.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, _capture(svg, draw, *args)))
    return "url(#%s)" % cid


def drop_shadow(svg, draw, dx=3, dy=7, deviation=6, opacity=0.45, colour="#000000"):
    """The blurred shadow that the shape draw(svg, fill) casts down and to the right."""
    svg.begin("translate(%s,%s)" % (fmt(dx), fmt(dy)), opacity, filter=blur(svg, deviation))
    draw(svg, colour)
    svg.end()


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


def inner_shadow(svg, draw, dx=3, dy=5, width=10, deviation=4, opacity=0.55, colour="#000000"):
    """The shadow inside a hole or recess: its top and left inner edges lie in the shade.
    draw(svg, fill, stroke, stroke_width) paints the hole's shape."""
    svg.begin(clip=clip(svg, draw, "#000000", None, 0))
    svg.begin("translate(%s,%s)" % (fmt(dx), fmt(dy)), opacity, filter=blur(svg, deviation))
    draw(svg, None, colour, width)
    svg.end()
    svg.end()


def sheen(svg, x, y, w, h, rx=0, strength=0.45, colour="#ffffff"):
    """Light on the top of a raised or glossy part: strongest at its top edge, gone by its
    middle, so that nothing under it (a label) sits in a band."""
    fill = svg.grad(None, None, "down", stops=[(0, colour, strength), (0.55, colour, strength * 0.25), (1, colour, 0)])
    svg.rect(x, y, w, h, fill, stroke=None, rx=rx)


def vignette(svg, w, h, strength=0.45, inner=0.5, colour="#000000"):
    """Darkens the edges and corners of a view of w x h."""
    fill = svg.radial(None, None, 0.5, 0.45, 0.72, stops=[(0, colour, 0), (inner, colour, 0), (1, colour, strength)])
    svg.rect(0, 0, w, h, fill, stroke=None)


def grain(svg, draw, opacity=0.14, frequency=0.8, octaves=2, seed=3, colour="#000000"):
    """A fine texture over the shape draw(svg, fill): dark flecks of fractal noise. frequency
    is one number, or (x, y) for a direction (wood: (0.01, 0.3) runs along x)."""
    fx, fy = frequency if isinstance(frequency, tuple) else (frequency, frequency)
    r, g, b = (fmt(c / 255.0) for c in hex_to_rgb(colour))
    body = ('<feTurbulence type="fractalNoise" baseFrequency="%s %s" numOctaves="%d" seed="%d" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 %s 0 0 0 0 %s 0 0 0 0 %s 2 0 0 0 -0.8" result="a"/>'
            '<feComposite in="a" in2="SourceGraphic" operator="in"/>' % (fmt(fx), fmt(fy), octaves, seed, r, g, b))
    svg.begin(opacity=opacity, filter=_filter(svg, body, 0))
    draw(svg, "#000000")
    svg.end()


def pattern(svg, w, h, draw, *args):
    """A repeating tile of w x h that draw(svg, *args) paints (wallpaper, weave); a fill."""
    pid = svg._id("p")
    svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s</pattern>'
                    % (pid, fmt(w), fmt(h), _capture(svg, draw, *args)))
    return "url(#%s)" % pid
