"""Small SVG writer for the rooms' pictures: flat shapes, soft top-left lit gradients and thin
darker outlines. Every picture is built in code so that the art and the symbol positions
come from the same numbers."""

OUTLINE = "#3a2212"


def _clamp(v):
    return max(0, min(255, int(round(v))))


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(r, g, b):
    return "#%02x%02x%02x" % (_clamp(r), _clamp(g), _clamp(b))


def lighten(c, f):
    r, g, b = hex_to_rgb(c)
    return rgb_to_hex(r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)


def darken(c, f):
    r, g, b = hex_to_rgb(c)
    return rgb_to_hex(r * (1 - f), g * (1 - f), b * (1 - f))


def mix(a, b, t):
    ra, ga, ba = hex_to_rgb(a)
    rb, gb, bb = hex_to_rgb(b)
    return rgb_to_hex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


class Svg:
    """One picture. Drawing calls append to the current group; `group()` nests."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.stack = [[]]
        self.ids = 0
        self.shared = {}  # definition text -> its id, so that a paint used twice is defined once

    # --- structure -------------------------------------------------------------------
    def _add(self, text):
        self.stack[-1].append(text)

    def begin(self, transform=None, opacity=None, filter=None, clip=None):
        """Opens a group. filter: a reference ("url(#f3)") from kit.depth; clip: a reference, or
        the id of a clip path made by clip_rect."""
        attrs = ""
        if transform:
            attrs += ' transform="%s"' % transform
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt(opacity)
        if filter:
            attrs += ' filter="%s"' % filter
        if clip:
            attrs += ' clip-path="%s"' % (clip if clip.startswith("url(") else "url(#%s)" % clip)
        self.stack.append(["<g%s>" % attrs])

    def clip_rect(self, x, y, w, h, rx=0):
        """A rectangular clip path (in the user units of the group that uses it); returns its id."""
        cid = self._id("c")
        r = ' rx="%s"' % fmt(rx) if rx else ""
        self.defs.append('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"%s/></clipPath>'
                         % (cid, fmt(x), fmt(y), fmt(w), fmt(h), r))
        return cid

    def end(self):
        items = self.stack.pop()
        items.append("</g>")
        self._add("".join(items))

    def capture(self, draw, *args):
        """What draw(self, *args) would add, as text, without adding it (for clip paths and
        pattern tiles)."""
        self.stack.append([])
        draw(self, *args)
        return "".join(self.stack.pop())

    def text(self):
        body = "".join(self.stack[0])
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s%s</svg>\n'
                % (fmt(self.width), fmt(self.height), fmt(self.width), fmt(self.height), defs, body))

    # --- paints ----------------------------------------------------------------------
    def _id(self, prefix):
        self.ids += 1
        return "%s%d" % (prefix, self.ids)

    @staticmethod
    def _stops(stops):
        """Gradient stops: (offset, colour) or (offset, colour, opacity)."""
        return "".join('<stop offset="%s" stop-color="%s"%s/>'
                       % (fmt(st[0]), st[1], ' stop-opacity="%s"' % fmt(st[2]) if len(st) > 2 else "") for st in stops)

    def _shared(self, prefix, definition):
        """A paint definition ("<tag id=\"%s\" ...>"), written once however often it is used."""
        if definition not in self.shared:
            self.shared[definition] = self._id(prefix)
            self.defs.append(definition % self.shared[definition])
        return "url(#%s)" % self.shared[definition]

    def grad(self, c1, c2, direction="diag", stops=None):
        """A linear gradient; light from the top left: c1 is the lit end."""
        x1, y1, x2, y2 = {"diag": (0, 0, 1, 1), "down": (0, 0, 0, 1), "right": (0, 0, 1, 0),
                          "up": (0, 1, 0, 0), "left": (1, 0, 0, 0)}[direction]
        if stops is None:
            stops = [(0, c1), (1, c2)]
        return self._shared("g", '<linearGradient id="%%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                            % (x1, y1, x2, y2, self._stops(stops)))

    def radial(self, c1, c2, cx=0.35, cy=0.35, r=0.75, stops=None):
        if stops is None:
            stops = [(0, c1), (1, c2)]
        return self._shared("r", '<radialGradient id="%%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                            % (fmt(cx), fmt(cy), fmt(r), self._stops(stops)))

    def shade(self, c, amount=0.18, direction="diag"):
        return self.grad(lighten(c, amount), darken(c, amount), direction)

    # --- shapes ----------------------------------------------------------------------
    @staticmethod
    def _paint(fill, stroke, sw, opacity, extra=""):
        s = ' fill="%s"' % (fill if fill else "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(sw))
        if opacity is not None:
            s += ' opacity="%s"' % fmt(opacity)
        return s + extra

    def rect(self, x, y, w, h, fill, stroke=OUTLINE, sw=2, rx=0, opacity=None):
        r = ' rx="%s"' % fmt(rx) if rx else ""
        self._add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
                  % (fmt(x), fmt(y), fmt(w), fmt(h), r, self._paint(fill, stroke, sw, opacity)))

    def circle(self, cx, cy, r, fill, stroke=OUTLINE, sw=2, opacity=None):
        self._add('<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), self._paint(fill, stroke, sw, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUTLINE, sw=2, opacity=None):
        self._add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
                  % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._paint(fill, stroke, sw, opacity)))

    def path(self, d, fill, stroke=OUTLINE, sw=2, opacity=None, evenodd=False):
        extra = ' fill-rule="evenodd"' if evenodd else ""
        self._add('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, opacity, extra)))

    def poly(self, points, fill, stroke=OUTLINE, sw=2, opacity=None, closed=True):
        d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points) + (" Z" if closed else "")
        self.path(d, fill, stroke, sw, opacity)

    def line(self, x1, y1, x2, y2, stroke=OUTLINE, sw=2, opacity=None):
        self._add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>'
                  % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), self._paint(None, stroke, sw, opacity)))


def write(path, svg):
    with open(path, "w") as f:
        f.write(svg.text())
