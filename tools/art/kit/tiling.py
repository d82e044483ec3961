"""Motifs repeated as a fill: a tile drawn once with the usual drawing calls and laid edge to
edge over a surface (a damask wallpaper, a tiled floor, a lattice), in the user units of the
place it is used."""
from kit.svg import fmt


def pattern(svg, w, h, draw, *args):
    """A tile of w x h drawn by draw(svg, *args), repeated; returns its url() for a fill."""
    pid = svg._id("p")
    svg.stack.append([])
    draw(svg, *args)
    body = "".join(svg.stack.pop())
    svg.defs.append('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">%s</pattern>'
                    % (pid, fmt(w), fmt(h), body))
    return "url(#%s)" % pid
