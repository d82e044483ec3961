"""A rolling dial seen through its window (the clock's drums, the cryptex's rings): the picture of
its state in front, the pictures before and after it squeezed above and below as they turn out
of sight, the whole shaded like a cylinder."""
from kit import depth, look, paths


def draw_rolling(svg, w, h, state, count, face, band, edge, spread, squeeze):
    """face(svg, k, front): draws picture k centred on (0, 0) (front: the one that counts);
    band: the cylinder's colours from its edge to its middle; spread: how far above and below the
    neighbours are; squeeze: their height, as a part of the front picture's."""
    look.clip(svg, paths.rect_d(-w / 2, -h / 2, w, h, 6))
    outer, mid, centre = band
    svg.rect(-w / 2, -h / 2, w, h, svg.grad(centre, centre, "down", stops=[
        (0, outer), (0.24, mid), (0.5, centre), (0.76, mid), (1, outer)]), None)
    face(svg, state, True)
    for dy, k in ((-1, (state - 2) % count + 1), (1, state % count + 1)):
        svg.begin("translate(0,%s) scale(%s,%s)" % (dy * spread, min(1.0, squeeze + 0.62), squeeze))
        face(svg, k, False)
        svg.end()
    svg.rect(-w / 2, -h / 2, w, h, depth.alpha_linear(svg, "#000000", 0, 0, "down", stops=[(0, 0.72), (0.3, 0), (0.7, 0), (1, 0.72)]), None)
    svg.end()
    svg.rect(-w / 2, -h / 2, w, h, None, edge, 2, rx=6)
