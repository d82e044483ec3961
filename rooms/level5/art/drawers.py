"""Drawers that slide out towards the viewer, shared by the sideboard and the side table: the
front (with its fitting), the inside seen from above as the drawer comes out, and the keyframes
that move the front down and nearer while the inside opens behind it."""
import parts
import scenery as sc
from kit.svg import darken, lighten
from scenery import GOLD, GOLD_DARK, GOLD_LIGHT, INK, SILVER, gold_fill


class Drawer:
    """A drawer w x h whose front comes `pull` units down and grows to `grow` times when open."""

    def __init__(self, name, w, h, pull, grow=1.08, depth=130, wood=sc.WOOD_LIGHT):
        self.name, self.w, self.h, self.pull, self.grow, self.depth, self.wood = name, w, h, pull, grow, depth, wood

    def front_top(self, t):
        """The front's top edge (drawer local y) when the drawer is t (0 to 1) of the way out."""
        return self.pull * t - self.h * (1 + (self.grow - 1) * t) / 2

    def draw_front(self, svg, fitting):
        w, h = self.w, self.h
        svg.rect(-w / 2, -h / 2, w, h, sc.wood_fill(svg, self.wood, "diag", 0.14), INK, 2, rx=3)
        svg.rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, None, GOLD, 1.5, opacity=0.7)
        sc.texture_rect(svg, -w / 2, -h / 2, w, h, "grain", 0.3)
        if fitting == "spindle":
            # the knob's rose plate and the round threaded stub it screws onto
            svg.circle(0, 0, 22, gold_fill(svg), GOLD_DARK, 2)
            svg.circle(0, 0, 11, svg.radial("#e0e0e8", "#4a4a52", cx=0.35, cy=0.3), INK, 1.5)
            for r in (8, 5):
                svg.circle(0, 0, r, None, "#3a3a42", 1.2)
            svg.circle(-3, -3, 2, "#ffffff", None, opacity=0.7)
        elif fitting == "keyhole":
            svg.rect(-22, -34, 44, 68, svg.grad(lighten(SILVER, 0.4), darken(SILVER, 0.35)), darken(SILVER, 0.6), 2, rx=10)
            svg.circle(0, -10, 7, "#0a0a0e", None)
            svg.poly([(-5, -6), (5, -6), (8, 18), (-8, 18)], "#0a0a0e", None)
        elif fitting == "plain":
            svg.rect(-40, -8, 80, 16, None, GOLD_DARK, 1, rx=8, opacity=0.6)

    def draw_inside(self, svg):
        """The open drawer's inside seen from above, drawn with its front edge at y 0."""
        back_w, front_w = self.w * 0.9, self.w * self.grow
        d = self.depth
        svg.poly([(-back_w / 2, -d), (back_w / 2, -d), (front_w / 2, 0), (-front_w / 2, 0)],
                 svg.grad(lighten(self.wood, 0.1), darken(sc.WOOD, 0.2), "down"), INK, 2)
        svg.poly([(-back_w / 2, -d), (back_w / 2, -d), (back_w / 2 + 6, -d + d * 0.2), (-back_w / 2 - 6, -d + d * 0.2)],
                 "#000000", None, opacity=0.45)
        for k in (-1, 1):
            svg.poly([(k * back_w / 2, -d), (k * front_w / 2, 0), (k * (front_w / 2 - 14), 0), (k * (back_w / 2 - 10), -d)],
                     sc.wood_fill(svg, self.wood, "down"), INK, 1.5)

    def front_symbol(self, fitting, pic):
        return parts.region_symbol("%sFront%s" % (self.name, fitting.capitalize()), pic, -self.w / 2 - 4, -self.h / 2 - 4, self.w + 8, self.h + 8,
                                   self.draw_front, fitting)

    def inside_symbol(self, pic):
        fw = self.w * self.grow
        return parts.region_symbol("%sInside" % self.name, pic, -fw / 2 - 4, -self.depth - 4, fw + 8, self.depth + 8, self.draw_inside)

    def moves(self, start, end, last):
        """Keys of the front (and of anything fixed to it) from shut at `start` to out at `end`."""
        return [{"state": start, "y": 0, "scale": 1.0}, {"state": end, "y": self.pull, "scale": self.grow},
                {"state": last, "y": self.pull, "scale": self.grow}]

    def children(self, front, inside, start, end, last, contents):
        """The inside (opening behind the front from start + 1), the contents, then the front."""
        y0, y1 = self.front_top(1.0 / (end - start)), self.front_top(1.0)
        kids = [{"name": "tray", "symbol": inside, "x": 0, "y": round(y0, 1), "in": [start + 1, last],
                 "keys": [{"state": start + 1, "y": round(y0, 1), "scaleY": round(1.0 / (end - start), 3)},
                          {"state": end, "y": round(y1, 1), "scaleY": 1.0}]}]
        kids += contents
        kids.append({"name": "front", "symbol": front, "x": 0, "y": 0, "keys": self.moves(start, end, last)})
        return kids


def draw_knob_front(svg):
    """A round gold knob seen from the front."""
    svg.circle(3, 4, 26, "#000000", None, opacity=0.35)
    svg.circle(0, 0, 26, svg.radial(GOLD_LIGHT, GOLD_DARK, cx=0.35, cy=0.3, r=0.8), GOLD_DARK, 2)
    svg.circle(0, 0, 15, None, GOLD_DARK, 1.5, opacity=0.7)
    svg.ellipse(-9, -10, 8, 5, "#ffffff", None, opacity=0.55)


def knob_symbol(button=False):
    """The knob's picture; as a button (a drawer's `zs1`) with a touch area round it."""
    if button:
        return parts.art_symbol("Level5KnobButton", "knob_front", 60, 60, draw_knob_front, hit=[-45, -45, 90, 90])
    return parts.art_symbol("Level5KnobFront", "knob_front", 60, 60, draw_knob_front)
