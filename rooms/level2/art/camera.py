"""A camera shows the room (room coordinates, see scenery.py) in a picture: the main view's
tall picture is the room itself, each close-up is the room seen closer. The scene is the
list of the room's fixed pieces; a close-up draws the wall, the floor and the pieces it
names through its camera, so that its wall trim, its shelf and its furniture sit where the
main view has them, only larger. Elements (what changes) are placed through the camera too."""
from dataclasses import dataclass
from typing import Callable, Tuple

import scenery as sc
from kit import look as L

VIEW_W, VIEW_H = 1124, 700


@dataclass
class Piece:
    """A fixed piece: draw(svg, sw) draws it in its own units (sw: the line width to use,
    in those units), placed at room point (x, y) at scale; box: its extent in its own units."""
    draw: Callable
    x: float
    y: float
    scale: float
    box: Tuple[float, float, float, float]


class Camera:
    """Room point `room` lands on picture point `view`, everything zoom times larger."""

    def __init__(self, zoom, room, view=(VIEW_W / 2, VIEW_H / 2), size=(VIEW_W, VIEW_H)):
        self.zoom = zoom
        self.room = room
        self.view = view
        self.size = size

    def to_view(self, x, y):
        return (self.view[0] + (x - self.room[0]) * self.zoom, self.view[1] + (y - self.room[1]) * self.zoom)

    def to_room(self, x, y):
        return (self.room[0] + (x - self.view[0]) / self.zoom, self.room[1] + (y - self.view[1]) / self.zoom)

    def window(self, margin=0):
        (x0, y0), (x1, y1) = self.to_room(-margin, -margin), self.to_room(self.size[0] + margin, self.size[1] + margin)
        return x0, y0, x1, y1

    def transform(self):
        return "translate(%.3f,%.3f) scale(%.5f) translate(%.3f,%.3f)" % (
            self.view[0], self.view[1], self.zoom, -self.room[0], -self.room[1])

    def place(self, x, y, scale=1.0):
        """Where an element the main view shows at room (x, y) and scale goes in this picture."""
        vx, vy = self.to_view(x, y)
        return {"x": round(vx, 2), "y": round(vy, 2), "scale": round(scale * self.zoom, 4)}

    def line(self):
        """The line width, on the picture, that fixed pieces are drawn with."""
        return 1.2 if self.zoom < 1.3 else 2.2


def visible(piece, window):
    x0, y0, x1, y1 = window
    bx0, by0, bx1, by1 = piece.box
    px0, px1 = piece.x + bx0 * piece.scale, piece.x + bx1 * piece.scale
    py0, py1 = piece.y + by0 * piece.scale, piece.y + by1 * piece.scale
    return px1 > x0 and px0 < x1 and py1 > y0 and py0 < y1


def draw(svg, camera, pieces, wall=True, rows=None):
    """Draws the wall and floor (if wall) and the named pieces through the camera; rows
    (top, bottom) limits the picture's part that is ever seen."""
    window = camera.window(40)
    if rows:
        window = (window[0], max(window[1], camera.to_room(0, rows[0])[1] - 40), window[2],
                  min(window[3], camera.to_room(0, rows[1])[1] + 40))
    svg.begin(camera.transform())
    with L.detail(camera.zoom ** 0.5):
        if wall:
            if window[1] < sc.SKIRTING[1]:
                sc.wall(svg, window[0], window[2], window[1], window[3])
            if window[3] > sc.FLOOR_ROW:
                sc.floor(svg, window[0], window[2], window[3])
    for piece in pieces:
        if visible(piece, window):
            svg.begin("translate(%.3f,%.3f) scale(%.5f)" % (piece.x, piece.y, piece.scale))
            with L.detail((camera.zoom * piece.scale) ** 0.5):
                piece.draw(svg, camera.line() / (camera.zoom * piece.scale))
            svg.end()
    svg.end()
