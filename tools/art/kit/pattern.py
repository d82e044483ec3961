"""Printed surface patterns as small SVG patterns laid over a surface's own paint: wallpaper
stripes, polka dots, checks and little stars. Like the textures in texture.py, a pattern is
defined once per picture and tiles in the user units of the place it is used."""
import math

from kit.svg import fmt


def _pattern(svg, w, h, body, transform=None):
    pid = svg._id("p")
    extra = ' patternTransform="%s"' % transform if transform else ""
    svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse"%s>%s</pattern>'
                    % (pid, fmt(w), fmt(h), extra, body))
    return "url(#%s)" % pid


def stripes(svg, colour, width=18, gap=18, opacity=0.25, angle=0):
    """Even stripes of one colour (upright when angle is 0), for wallpaper and fabric."""
    body = '<rect x="0" y="0" width="%s" height="%s" fill="%s" opacity="%s"/>' % (fmt(width), fmt(width + gap), colour, fmt(opacity))
    transform = "rotate(%s)" % fmt(angle) if angle else None
    return _pattern(svg, width + gap, width + gap, body, transform)


def dots(svg, colour, r=3, spacing=24, opacity=0.3, offset_rows=True):
    """Polka dots on a square grid, every other row shifted by half a step."""
    s = spacing
    body = '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (fmt(s / 4.0), fmt(s / 4.0), fmt(r), colour, fmt(opacity))
    if offset_rows:
        body += '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (fmt(s * 0.75), fmt(s * 0.75), fmt(r), colour, fmt(opacity))
    return _pattern(svg, s, s, body)


def checks(svg, colour, size=20, opacity=0.25):
    """A chequerboard of one colour over the surface (race flags, tiles, gingham)."""
    s = fmt(size)
    body = ('<rect x="0" y="0" width="%s" height="%s" fill="%s" opacity="%s"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="%s"/>'
            % (s, s, colour, fmt(opacity), s, s, s, s, colour, fmt(opacity)))
    return _pattern(svg, size * 2, size * 2, body)


def gingham(svg, colour, size=16, opacity=0.18):
    """Woven checks: stripes both ways, darker where they cross."""
    s, h = fmt(size), fmt(size / 2.0)
    body = ('<rect x="0" y="0" width="%s" height="%s" fill="%s" opacity="%s"/>'
            '<rect x="0" y="0" width="%s" height="%s" fill="%s" opacity="%s"/>'
            % (h, s, colour, fmt(opacity), s, h, colour, fmt(opacity)))
    return _pattern(svg, size, size, body)


def stars(svg, colour, r=5, spacing=60, opacity=0.35):
    """Small five-pointed stars scattered on a grid, for children's wallpaper and fabric."""
    def star(cx, cy):
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append("%s,%s" % (fmt(cx + rr * math.cos(a)), fmt(cy + rr * math.sin(a))))
        return '<path d="M%s Z" fill="%s" opacity="%s"/>' % (" L".join(pts), colour, fmt(opacity))
    s = spacing
    return _pattern(svg, s, s, star(s * 0.25, s * 0.3) + star(s * 0.75, s * 0.8))


def boards(svg, step, dark, light, width=1.4, opacity=1.0):
    """Upright tongue-and-groove boards: a dark groove and a lit edge every `step` units."""
    body = ('<rect x="0" y="0" width="%s" height="%s" fill="%s" opacity="%s"/>'
            '<rect x="%s" y="0" width="%s" height="%s" fill="%s" opacity="%s"/>'
            % (fmt(width), fmt(step), dark, fmt(opacity), fmt(width), fmt(width * 0.7), fmt(step), light, fmt(opacity * 0.6)))
    return _pattern(svg, step, step, body)


def lozenges(svg, colour, w=40, h=60, opacity=0.3):
    """Small diamonds on a staggered grid, a damask wallpaper's print seen from afar."""
    def diamond(cx, cy):
        return '<path d="M%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" opacity="%s"/>' % (
            fmt(cx), fmt(cy - h / 4.0), fmt(cx + w / 4.0), fmt(cy), fmt(cx), fmt(cy + h / 4.0), fmt(cx - w / 4.0), fmt(cy),
            colour, fmt(opacity))
    return _pattern(svg, w, h, diamond(w / 2.0, h / 4.0) + diamond(0, h * 0.75) + diamond(w, h * 0.75))
