#!/usr/bin/env python3
"""Draws the shell's pictures (assets/art/shell/*.svg) and writes its symbols
(assets/symbols/shell/*.json) and requirements (assets/requires/shell.json).

Run from anywhere: python3 shell/art/generate_art.py
The shell has one palette for all its screens: a night-blue house, warm gold trim, coral
buttons, cream panels. Flat shapes with soft linear gradients and a thin darker outline,
light from the top left. No words in any picture: every word is a label element.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HERE = os.path.join(ASSETS, "art", "shell")
SYMBOLS = os.path.join(ASSETS, "symbols", "shell")
REQUIRES = os.path.join(ASSETS, "requires")

# --- palette -------------------------------------------------------------------------------
NIGHT_DARK = "#141c30"
NIGHT = "#1f2a44"
NIGHT_LIGHT = "#33507a"
GOLD_DARK = "#a8741c"
GOLD = "#f2b84b"
GOLD_LIGHT = "#fbdc92"
CORAL_DARK = "#9c3329"
CORAL = "#e4574b"
CORAL_LIGHT = "#f38a6d"
TEAL_DARK = "#17625a"
TEAL = "#2a9d8f"
TEAL_LIGHT = "#5cc8b9"
CREAM_DARK = "#b9a57c"
CREAM = "#f4ead5"
CREAM_LIGHT = "#fffaf0"
INK = "#10151f"
WHITE = "#ffffff"


# --- svg helpers ---------------------------------------------------------------------------
class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = 0

    def grad(self, c1, c2, x1=0, y1=0, x2=0, y2=1, o1=1, o2=1):
        self.ids += 1
        gid = "g%d" % self.ids
        self.defs.append(
            '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">'
            '<stop offset="0" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="%g"/>'
            '</linearGradient>' % (gid, x1, y1, x2, y2, c1, o1, c2, o2))
        return "url(#%s)" % gid

    def glow(self, cx, cy, r, colour, strength=0.5, rings=12):
        """A soft round light: rings of falling opacity."""
        for i in range(rings, 0, -1):
            self.circle(cx, cy, r * i / rings, colour, opacity=strength / rings)
        return self

    def add(self, s):
        self.body.append(s)
        return self

    def rect(self, x, y, w, h, fill, stroke=None, sw=2, rx=0, opacity=None):
        a = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"' % (x, y, w, h, fill)
        if rx:
            a += ' rx="%g"' % rx
        if stroke:
            a += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
        if opacity is not None:
            a += ' opacity="%g"' % opacity
        return self.add(a + "/>")

    def circle(self, cx, cy, r, fill, stroke=None, sw=2, opacity=None):
        a = '<circle cx="%g" cy="%g" r="%g" fill="%s"' % (cx, cy, r, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
        if opacity is not None:
            a += ' opacity="%g"' % opacity
        return self.add(a + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=2, opacity=None):
        a = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"' % (cx, cy, rx, ry, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%g"' % (stroke, sw)
        if opacity is not None:
            a += ' opacity="%g"' % opacity
        return self.add(a + "/>")

    def path(self, d, fill, stroke=None, sw=2, opacity=None, extra=""):
        a = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
        if opacity is not None:
            a += ' opacity="%g"' % opacity
        return self.add(a + extra + "/>")

    def poly(self, pts, fill, stroke=None, sw=2, opacity=None):
        d = "M" + " L".join("%g %g" % p for p in pts) + " Z"
        return self.path(d, fill, stroke, sw, opacity)

    def group(self, inner, transform):
        return self.add('<g transform="%s">%s</g>' % (transform, "".join(inner.body)))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">'
                "<defs>%s</defs>%s</svg>\n" % (self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.body)))


ART = {}


def save(name, svg):
    ART[name] = svg
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg.text())


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- backgrounds ---------------------------------------------------------------------------
def wall(s, w, h, top=NIGHT_LIGHT, bottom=NIGHT):
    s.rect(0, 0, w, h, s.grad(top, bottom))
    # wainscot panels
    floor_y = h * 0.8
    s.rect(0, floor_y, w, h - floor_y, s.grad("#2a2233", "#17121f"))
    s.rect(0, floor_y - 8, w, 10, GOLD_DARK)
    for x in range(0, int(w), 150):
        s.rect(x + 18, 90, 114, floor_y - 140, "none", stroke="#3d5f8e", sw=3, rx=6, opacity=0.6)


def background_title():
    s = Svg(1200, 700)
    wall(s, 1200, 700)
    # light from the doorway onto the floor
    s.poly([(490, 562), (710, 562), (860, 700), (340, 700)], s.grad(GOLD_LIGHT, GOLD, 0, 0, 0, 1, 0.3, 0))
    # a tall door with a keyhole
    s.rect(478, 178, 244, 392, s.grad("#8a6443", "#5a3d24"), stroke=INK, sw=3, rx=10)
    s.rect(490, 190, 220, 372, s.grad("#6b4a2e", "#3e2a1a", 0, 0, 1, 1), stroke=INK, sw=3, rx=8)
    s.rect(510, 215, 180, 150, "none", stroke="#8a6443", sw=4, rx=6)
    s.rect(510, 385, 180, 150, "none", stroke="#8a6443", sw=4, rx=6)
    s.circle(680, 400, 10, GOLD, stroke=GOLD_DARK)
    s.circle(680, 430, 7, INK)
    s.poly([(676, 432), (684, 432), (687, 450), (673, 450)], INK)
    # hanging lamps with their cones of light
    for x in (180, 1020):
        s.poly([(x - 40, 170), (x + 40, 170), (x + 150, 560), (x - 150, 560)], s.grad("#9fc0e8", "#6f93c4", 0, 0, 0, 1, 0.4, 0))
        s.rect(x - 2, 0, 4, 120, GOLD_DARK)
        s.path("M%g 120 L%g 120 L%g 170 L%g 170 Z" % (x - 30, x + 30, x + 45, x - 45), s.grad(GOLD_LIGHT, GOLD), stroke=INK)
        s.ellipse(x, 172, 40, 6, GOLD_LIGHT)
    # floor rug
    s.ellipse(600, 640, 330, 40, s.grad(CORAL, CORAL_DARK), stroke=INK, sw=2)
    s.ellipse(600, 640, 280, 28, "none", stroke=GOLD, sw=3, opacity=0.8)
    save("bg_title", s)


def background_screens():
    s = Svg(1200, 700)
    wall(s, 1200, 700, NIGHT_LIGHT, NIGHT_DARK)
    for x, y in ((120, 60), (1080, 60), (300, 30), (900, 30)):
        s.poly(star_points(x, y, 10, 4), GOLD_LIGHT, opacity=0.5)
    save("bg_screens", s)


def background_loading():
    s = Svg(1200, 700)
    s.rect(0, 0, 1200, 700, s.grad(NIGHT, NIGHT_DARK))
    s.ellipse(600, 330, 420, 260, NIGHT_LIGHT, opacity=0.25)
    save("bg_loading", s)


def background_play():
    s = Svg(1200, 700)
    s.rect(0, 0, 1200, 700, s.grad(NIGHT, NIGHT_DARK))
    save("bg_play", s)


def stop_panel():
    s = Svg(1200, 700)
    s.rect(0, 0, 1200, 700, INK, opacity=0.55)
    save("stop_panel", s)


# --- preloader -----------------------------------------------------------------------------
def preloader_parts():
    s = Svg(120, 160)
    s.circle(60, 55, 52, s.grad(GOLD_LIGHT, GOLD_DARK, 0, 0, 1, 1), stroke=INK, sw=3)
    s.circle(60, 48, 18, INK)
    s.poly([(50, 58), (70, 58), (78, 120), (42, 120)], INK)
    save("preloader_keyhole", s)
    s = Svg(28, 28)
    s.circle(14, 14, 12, s.grad(CORAL_LIGHT, CORAL_DARK), stroke=INK, sw=2)
    save("preloader_dot", s)


# --- buttons and icons ---------------------------------------------------------------------
def button(name, w, h, c1=CORAL_LIGHT, c2=CORAL, edge=CORAL_DARK, radius=None):
    s = Svg(w, h)
    r = radius if radius is not None else h / 2
    s.rect(3, 6, w - 6, h - 8, edge, rx=r)
    s.rect(3, 2, w - 6, h - 10, s.grad(c1, c2), stroke=INK, sw=2, rx=r)
    s.rect(r * 0.6 + 4, 7, w - r * 1.2 - 8, (h - 10) * 0.32, WHITE, rx=(h - 10) * 0.16, opacity=0.22)
    save(name, s)


def icon_disc(s, cx, cy, r, c1=TEAL_LIGHT, c2=TEAL):
    s.circle(cx, cy + 3, r, TEAL_DARK)
    s.circle(cx, cy, r, s.grad(c1, c2), stroke=INK, sw=2)


def icons():
    # options gear in its disc (the options button)
    s = Svg(70, 70)
    icon_disc(s, 35, 33, 31)
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 21 if i % 2 == 0 else 15
        teeth.append((35 + r * math.cos(a), 33 + r * math.sin(a)))
    s.poly(teeth, CREAM_LIGHT, stroke=INK, sw=1.5)
    s.circle(35, 33, 6, TEAL)
    save("icon_options", s)

    # cover over the options button
    s = Svg(76, 84)
    s.rect(0, 0, 76, 84, s.grad("#2b3550", "#161d2e"), rx=10)
    s.circle(38, 42, 28, "#3a4868", stroke="#0c111c", sw=2)
    s.rect(24, 38, 28, 8, "#56678d", rx=4)
    save("ophide", s)

    s = Svg(70, 70)
    s.circle(35, 37, 30, CORAL_DARK)
    s.circle(35, 34, 30, s.grad(CORAL_LIGHT, CORAL), stroke=INK, sw=2)
    s.path("M23 22 L47 46 M47 22 L23 46", "none", stroke=WHITE, sw=7)
    save("icon_close", s)

    for name, flip in (("arrow_left", True), ("arrow_right", False)):
        s = Svg(100, 120)
        pts = [(20, 20), (80, 60), (20, 100), (20, 78), (48, 60), (20, 42)]
        pts = [(6 + p[0] * 0.9, p[1]) for p in pts]
        if flip:
            pts = [(100 - x, y) for x, y in pts]
        shadow = [(x, y + 4) for x, y in pts]
        s.poly(shadow, GOLD_DARK)
        s.poly(pts, s.grad(GOLD_LIGHT, GOLD), stroke=INK, sw=2.5)
        save(name, s)

    for name, up in (("chevron_up", True), ("chevron_down", False)):
        s = Svg(100, 70)
        pts = [(15, 55), (50, 15), (85, 55), (68, 55), (50, 35), (32, 55)]
        if not up:
            pts = [(x, 70 - y) for x, y in pts]
        s.poly([(x, y + 3) for x, y in pts], GOLD_DARK)
        s.poly(pts, s.grad(GOLD_LIGHT, GOLD), stroke=INK, sw=2.5)
        save(name, s)

    # next arrow for the game-complete screen
    s = Svg(130, 100)
    s.rect(4, 8, 122, 88, CORAL_DARK, rx=44)
    s.rect(4, 4, 122, 86, s.grad(CORAL_LIGHT, CORAL), stroke=INK, sw=2, rx=43)
    s.poly([(42, 24), (92, 47), (42, 70)], WHITE, stroke=INK, sw=1.5)
    save("icon_next", s)

    # a shopping bag (maker's store page)
    s = Svg(100, 100)
    icon_disc(s, 50, 48, 45)
    s.path("M36 40 Q36 22 50 22 Q64 22 64 40", "none", stroke=INK, sw=4)
    s.path("M26 38 L74 38 L70 78 L30 78 Z", s.grad(GOLD_LIGHT, GOLD), stroke=INK, sw=2.5)
    s.poly(star_points(50, 58, 10, 4), CORAL, stroke=INK, sw=1)
    save("icon_store", s)

    s = Svg(100, 100)
    icon_disc(s, 50, 48, 45, CORAL_LIGHT, CORAL)
    s.poly(star_points(50, 50, 32, 14), s.grad(GOLD_LIGHT, GOLD), stroke=INK, sw=2.5)
    save("icon_rate", s)

    # small icons inside option buttons, 50 x 50
    s = Svg(50, 50)
    s.rect(4, 9, 42, 32, s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2, rx=5)
    s.poly([(20, 16), (34, 25), (20, 34)], CORAL, stroke=INK, sw=1.5)
    save("icon_walkthrough", s)
    s = Svg(50, 50)
    s.poly([(25, 6), (46, 24), (40, 24), (40, 44), (10, 44), (10, 24), (4, 24)], s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2)
    s.rect(20, 30, 10, 14, CORAL, stroke=INK, sw=1.5)
    save("icon_menu", s)
    s = Svg(50, 50)
    for i in range(2):
        for j in range(2):
            s.rect(6 + i * 21, 6 + j * 21, 17, 17, s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2, rx=3)
    save("icon_levels", s)
    for name, on in (("icon_sound_on", True), ("icon_sound_off", False)):
        s = Svg(50, 50)
        s.poly([(6, 18), (16, 18), (28, 7), (28, 43), (16, 32), (6, 32)], s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2)
        if on:
            s.path("M34 17 Q40 25 34 33 M39 11 Q49 25 39 39", "none", stroke=CREAM_LIGHT, sw=3.5)
        else:
            s.path("M34 16 L46 34 M46 16 L34 34", "none", stroke=CORAL_LIGHT, sw=4)
        save(name, s)


# --- check boxes ---------------------------------------------------------------------------
def check_boxes():
    for name, ticked in (("checkbox_clear", False), ("checkbox_ticked", True)):
        s = Svg(70, 70)
        s.rect(5, 8, 60, 60, CREAM_DARK, rx=10)
        s.rect(5, 5, 60, 60, s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2.5, rx=10)
        if ticked:
            s.path("M18 36 L31 49 L54 20", "none", stroke=TEAL_DARK, sw=8)
        save(name, s)


# --- panels and dialogs --------------------------------------------------------------------
def panel(name, w, h, c1=CREAM_LIGHT, c2=CREAM, trim=GOLD):
    s = Svg(w, h)
    s.rect(6, 10, w - 12, h - 14, INK, rx=26, opacity=0.45)
    s.rect(6, 4, w - 12, h - 14, s.grad(c1, c2), stroke=INK, sw=3, rx=26)
    s.rect(18, 16, w - 36, h - 38, "none", stroke=trim, sw=4, rx=18)
    for cx, cy in ((34, 32), (w - 34, 32), (34, h - 44), (w - 34, h - 44)):
        s.circle(cx, cy, 6, trim, stroke=GOLD_DARK, sw=1.5)
    save(name, s)


def dark_panel(name, w, h):
    panel(name, w, h, "#2d4368", "#1b2740", GOLD)


def more_games_parts():
    # back of the panel (under the list) and its frame (over the list, open in the middle)
    w, h = 880, 640
    s = Svg(w, h)
    s.rect(6, 10, w - 12, h - 14, INK, rx=30, opacity=0.45)
    s.rect(6, 4, w - 12, h - 14, s.grad("#2d4368", "#1b2740"), stroke=INK, sw=3, rx=30)
    save("more_games_back", s)
    s = Svg(w, h)
    win_top, win_bottom = 320 - 162, 320 + 162
    outer = "M6 34 Q6 4 36 4 L%g 4 Q%g 4 %g 34 L%g %g Q%g %g %g %g L36 %g Q6 %g 6 %g Z" % (
        w - 36, w - 6, w - 6, w - 6, h - 40, w - 6, h - 10, w - 36, h - 10, h - 10, h - 10, h - 40)
    inner = "M30 %g L%g %g L%g %g L30 %g Z" % (win_top, w - 30, win_top, w - 30, win_bottom, win_bottom)
    s.path(outer + " " + inner, s.grad("#33507a", "#1b2740"), stroke=INK, sw=3, extra=' fill-rule="evenodd"')
    s.rect(30, win_top, w - 60, win_bottom - win_top, "none", stroke=GOLD, sw=4, rx=4)
    save("more_games_frame", s)
    s = Svg(380, 140)
    s.rect(4, 6, 372, 130, INK, rx=18, opacity=0.35)
    s.rect(4, 2, 372, 130, s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2, rx=18)
    save("more_games_entry", s)
    # the "more games" icon for the panel's heading: a grid of little cards
    s = Svg(90, 70)
    for i in range(3):
        s.rect(6 + i * 27, 10 + (i % 2) * 6, 22, 46, s.grad(CORAL_LIGHT, CORAL), stroke=INK, sw=2, rx=4)
    save("more_games_icon", s)


def curtains():
    for name, left in (("pillar_left", True), ("pillar_right", False)):
        s = Svg(200, 700)
        x0 = 0 if left else 10
        s.rect(x0, 0, 190, 700, s.grad("#2b4066", "#18243c", 0, 0, 1, 0), stroke=INK, sw=3)
        s.rect(x0 + 20, 30, 150, 640, "none", stroke=GOLD_DARK, sw=4, rx=12)
        s.rect(x0 + 40, 60, 110, 580, "none", stroke="#3d5f8e", sw=3, rx=10)
        save(name, s)


def plates():
    s = Svg(340, 70)
    s.rect(2, 6, 336, 62, INK, rx=20, opacity=0.4)
    s.rect(2, 2, 336, 62, s.grad("#2d4368", "#1b2740"), stroke=GOLD, sw=3, rx=20)
    save("score_plate", s)
    s = Svg(1100, 110)
    s.path("M40 20 L1060 20 L1090 55 L1060 90 L40 90 L10 55 Z", s.grad(CORAL_LIGHT, CORAL_DARK), stroke=INK, sw=3)
    s.path("M60 32 L1040 32", "none", stroke=GOLD_LIGHT, sw=3, opacity=0.6)
    s.path("M60 78 L1040 78", "none", stroke=GOLD_LIGHT, sw=3, opacity=0.6)
    save("title_ribbon", s)


# --- pictures of the completion screens ------------------------------------------------------
def completion_pictures():
    s = Svg(280, 280)
    s.glow(140, 150, 135, GOLD_LIGHT, 0.5)
    s.rect(70, 40, 140, 220, s.grad("#3d2a18", "#23170c"), stroke=INK, sw=3, rx=6)
    s.rect(82, 52, 116, 208, s.grad(GOLD_LIGHT, GOLD))  # light through the doorway
    s.poly([(82, 52), (150, 72), (150, 268), (82, 260)], s.grad("#7a5434", "#4e331d", 0, 0, 1, 0), stroke=INK, sw=2.5)
    s.circle(140, 170, 6, GOLD, stroke=INK, sw=1.5)
    s.poly(star_points(230, 60, 18, 7), GOLD_LIGHT, stroke=GOLD_DARK, sw=1.5)
    s.poly(star_points(45, 95, 12, 5), GOLD_LIGHT, stroke=GOLD_DARK, sw=1.5)
    save("door_open", s)

    s = Svg(240, 240)
    s.path("M70 40 L170 40 L165 110 Q160 150 120 155 Q80 150 75 110 Z", s.grad(GOLD_LIGHT, GOLD_DARK, 0, 0, 1, 1), stroke=INK, sw=3)
    s.path("M70 55 Q30 55 35 85 Q40 110 78 115", "none", stroke=GOLD_DARK, sw=8)
    s.path("M170 55 Q210 55 205 85 Q200 110 162 115", "none", stroke=GOLD_DARK, sw=8)
    s.rect(108, 152, 24, 34, GOLD_DARK, stroke=INK, sw=2)
    s.rect(78, 184, 84, 24, s.grad("#6b4a2e", "#3e2a1a"), stroke=INK, sw=2.5, rx=4)
    s.poly(star_points(120, 92, 24, 10), WHITE, opacity=0.85)
    for x, y, r in ((30, 30, 12), (212, 24, 10), (214, 170, 14), (24, 176, 10)):
        s.poly(star_points(x, y, r, r * 0.4), GOLD_LIGHT, stroke=GOLD_DARK, sw=1)
    save("trophy", s)

    s = Svg(460, 250)
    for i in range(5):
        x = 20 + i * 88
        h = 150 + (i % 2) * 40
        s.rect(x, 240 - h, 70, h, s.grad("#6b4a2e", "#3e2a1a"), stroke=INK, sw=2.5, rx=6)
        s.rect(x + 8, 240 - h + 10, 54, h - 20, s.grad(GOLD_LIGHT, GOLD), opacity=0.9)
        s.circle(x + 54, 240 - h / 2, 4, GOLD_DARK)
    s.poly(star_points(230, 28, 24, 10), GOLD_LIGHT, stroke=GOLD_DARK, sw=2)
    save("five_doors", s)


# --- the language picker -------------------------------------------------------------------
def picker_parts():
    s = Svg(320, 76)
    s.rect(2, 6, 316, 68, INK, rx=14, opacity=0.4)
    s.rect(2, 2, 316, 68, s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2.5, rx=14)
    s.poly([(282, 28), (302, 28), (292, 44)], CORAL, stroke=INK, sw=1.5)
    save("combobox", s)
    s = Svg(1150, 590)
    s.rect(4, 8, 1142, 578, INK, rx=20, opacity=0.5)
    s.rect(4, 4, 1142, 578, s.grad("#2d4368", "#1b2740"), stroke=GOLD, sw=3, rx=20)
    save("langbox", s)
    s = Svg(220, 76)
    s.rect(2, 2, 216, 72, s.grad(CREAM_LIGHT, CREAM), stroke=INK, sw=2, rx=12)
    save("langbox_entry", s)


# --- flags, 60 x 40 --------------------------------------------------------------------------
def flag_svg():
    return Svg(60, 40)


def stripes_h(s, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    y = 0
    for c, w in zip(colours, weights):
        h = 40 * w / total
        s.rect(0, y, 60, h + 0.3, c)
        y += h


def stripes_v(s, colours):
    w = 60.0 / len(colours)
    for i, c in enumerate(colours):
        s.rect(i * w, 0, w + 0.3, 40, c)


def nordic(s, field, cross, inner=None):
    s.rect(0, 0, 60, 40, field)
    s.rect(18, 0, 9, 40, cross)
    s.rect(0, 15.5, 60, 9, cross)
    if inner:
        s.rect(20.5, 0, 4, 40, inner)
        s.rect(0, 18, 60, 4, inner)


def crescent(s, cx, cy, r, fill, bg):
    s.circle(cx, cy, r, fill)
    s.circle(cx + r * 0.3, cy, r * 0.8, bg)


FLAGS = {}


def flags():
    def f(code):
        def deco(fn):
            FLAGS[code] = fn
            return fn
        return deco

    @f("en")
    def _(s):
        s.rect(0, 0, 60, 40, "#1f3f8f")
        s.path("M0 0 L60 40 M60 0 L0 40", "none", stroke=WHITE, sw=8)
        s.path("M0 0 L60 40 M60 0 L0 40", "none", stroke="#c8102e", sw=3)
        s.rect(24, 0, 12, 40, WHITE)
        s.rect(0, 14, 60, 12, WHITE)
        s.rect(26.5, 0, 7, 40, "#c8102e")
        s.rect(0, 16.5, 60, 7, "#c8102e")

    @f("pt")
    def _(s):
        s.rect(0, 0, 24, 40, "#046a38")
        s.rect(24, 0, 36, 40, "#da291c")
        s.circle(24, 20, 8, "#ffe900", stroke="#8a6d00", sw=1)
        s.rect(20.5, 15.5, 7, 9, WHITE, stroke="#da291c", sw=1.2, rx=2)

    @f("ru")
    def _(s):
        stripes_h(s, [WHITE, "#0039a6", "#d52b1e"])

    @f("ro")
    def _(s):
        stripes_v(s, ["#002b7f", "#fcd116", "#ce1126"])

    @f("rm")
    def _(s):
        stripes_h(s, ["#000000", "#dd0000", "#ffce00"])

    @f("it")
    def _(s):
        stripes_v(s, ["#009246", WHITE, "#ce2b37"])

    @f("jb")
    def _(s):
        s.rect(0, 0, 60, 40, WHITE)
        s.circle(30, 20, 11, "#bc002d")

    @f("fr")
    def _(s):
        stripes_v(s, ["#0055a4", WHITE, "#ef4135"])

    @f("ch")
    def _(s):
        s.rect(0, 0, 60, 40, "#de2910")
        s.poly(star_points(11, 11, 7, 2.8), "#ffde00")
        for x, y in ((21, 4), (24, 8), (24, 14), (21, 18)):
            s.poly(star_points(x, y, 2.2, 0.9), "#ffde00")

    @f("ar")
    def _(s):
        s.rect(0, 0, 60, 40, "#006c35")
        s.rect(12, 25, 36, 3, WHITE)
        s.rect(44, 22, 3, 9, WHITE)
        s.path("M14 13 Q22 8 30 13 Q38 18 46 13", "none", stroke=WHITE, sw=2.2)

    @f("in")
    def _(s):
        stripes_h(s, ["#ce1126", WHITE])

    @f("sp")
    def _(s):
        stripes_h(s, ["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1])
        s.rect(12, 15, 8, 10, "#aa151b", stroke="#7a5b00", sw=1, rx=1.5)

    @f("hi")
    def _(s):
        stripes_h(s, ["#ff9933", WHITE, "#138808"])
        s.circle(30, 20, 5.2, "none", stroke="#000080", sw=1.2)
        for i in range(12):
            a = math.radians(i * 30)
            s.path("M30 20 L%g %g" % (30 + 5 * math.cos(a), 20 + 5 * math.sin(a)), "none", stroke="#000080", sw=0.6)

    @f("ne")
    def _(s):
        stripes_h(s, ["#ae1c28", WHITE, "#21468b"])

    @f("ko")
    def _(s):
        s.rect(0, 0, 60, 40, WHITE)
        s.path("M20 20 A10 10 0 0 1 40 20 A5 5 0 0 1 30 20 A5 5 0 0 0 20 20 Z", "#cd2e3a")
        s.path("M20 20 A10 10 0 0 0 40 20 A5 5 0 0 0 30 20 A5 5 0 0 1 20 20 Z", "#0047a0")
        for x, y in ((8, 8), (52, 8), (8, 32), (52, 32)):
            s.rect(x - 4, y - 3, 8, 6, "#000000", rx=1)

    @f("cz")
    def _(s):
        stripes_h(s, [WHITE, "#d7141a"])
        s.poly([(0, 0), (28, 20), (0, 40)], "#11457e")

    @f("po")
    def _(s):
        stripes_h(s, [WHITE, "#dc143c"])

    @f("sv")
    def _(s):
        nordic(s, "#006aa7", "#fecc00")

    @f("da")
    def _(s):
        nordic(s, "#c60c30", WHITE)

    @f("he")
    def _(s):
        s.rect(0, 0, 60, 40, WHITE)
        s.rect(0, 4, 60, 5, "#0038b8")
        s.rect(0, 31, 60, 5, "#0038b8")
        s.poly([(30, 12), (37, 24), (23, 24)], "none", stroke="#0038b8", sw=1.6)
        s.poly([(30, 28), (23, 16), (37, 16)], "none", stroke="#0038b8", sw=1.6)

    @f("tr")
    def _(s):
        s.rect(0, 0, 60, 40, "#e30a17")
        crescent(s, 22, 20, 10, WHITE, "#e30a17")
        s.poly(star_points(35, 20, 5, 2, rot=180), WHITE)

    @f("vi")
    def _(s):
        s.rect(0, 0, 60, 40, "#da251d")
        s.poly(star_points(30, 21, 11, 4.3), "#ffcd00")

    @f("ea")
    def _(s):
        stripes_h(s, ["#0072ce", "#000000", WHITE])

    @f("fp")
    def _(s):
        stripes_h(s, ["#0038a8", "#ce1126"])
        s.poly([(0, 0), (30, 20), (0, 40)], WHITE)
        s.circle(10, 20, 4, "#fcd116")
        for x, y in ((4, 6), (4, 34), (22, 20)):
            s.poly(star_points(x, y, 2.2, 0.9), "#fcd116")

    @f("gk")
    def _(s):
        stripes_h(s, ["#0d5eaf", WHITE] * 4 + ["#0d5eaf"])
        s.rect(0, 0, 22, 22.3, "#0d5eaf")
        s.rect(8.5, 0, 5, 22.3, WHITE)
        s.rect(0, 8.7, 22, 5, WHITE)

    @f("kh")
    def _(s):
        stripes_h(s, ["#ed2024", WHITE, "#278e43"])
        s.poly(star_points(30, 20, 7, 3.5, n=11), "#febd11")

    @f("la")
    def _(s):
        stripes_h(s, ["#9e3039", WHITE, "#9e3039"], [2, 1, 2])

    @f("my")
    def _(s):
        stripes_h(s, ["#cc0001", WHITE] * 4 + ["#cc0001"])
        s.rect(0, 0, 30, 22.3, "#010066")
        crescent(s, 11, 11, 7, "#ffcc00", "#010066")
        s.poly(star_points(21, 11, 5, 2, n=7), "#ffcc00")

    @f("pn")
    def _(s):
        stripes_h(s, ["#239f40", WHITE, "#da0000"])
        s.circle(30, 20, 4, "none", stroke="#da0000", sw=1.6)

    @f("sa")
    def _(s):
        stripes_h(s, ["#c6363c", "#0c4076", WHITE])
        s.rect(14, 9, 11, 15, "#c6363c", stroke="#edb92e", sw=1.2, rx=3)

    @f("sk")
    def _(s):
        stripes_h(s, [WHITE, "#0b4ea2", "#ee1c25"])
        s.path("M12 8 L28 8 L28 22 Q28 30 20 33 Q12 30 12 22 Z", "#ee1c25", stroke=WHITE, sw=1.5)
        s.rect(19, 12, 2.4, 14, WHITE)
        s.rect(15.5, 15, 9, 2.2, WHITE)

    @f("ti")
    def _(s):
        stripes_h(s, ["#a51931", WHITE, "#2d2a4a", WHITE, "#a51931"], [1, 1, 2, 1, 1])

    @f("un")
    def _(s):
        stripes_h(s, ["#0057b7", "#ffd700"])

    for code, draw in FLAGS.items():
        s = flag_svg()
        draw(s)
        s.rect(0.5, 0.5, 59, 39, "none", stroke=INK, sw=1.5, rx=2)
        save("flags/flag_" + code, s)


# --- level tiles ---------------------------------------------------------------------------
TILE_W, TILE_H = 340, 420
PIC_X, PIC_Y, PIC_W, PIC_H = 20, 20, 300, 300


def card(s, c1, c2):
    s.rect(4, 10, TILE_W - 8, TILE_H - 14, INK, rx=24, opacity=0.45)
    s.rect(4, 4, TILE_W - 8, TILE_H - 14, s.grad(c1, c2), stroke=INK, sw=3, rx=24)


def room_scene(s, n):
    """Room n's thumbnail in the picture area, in that room's own palette."""
    x, y, w, h = PIC_X, PIC_Y, PIC_W, PIC_H
    palettes = {
        1: ("#f9d3e0", "#f3b6c9", "#b4e0d8", "#f7e39a"),  # playroom: pastels
        2: ("#a8754a", "#7b5232", "#d9b07a", "#4e331d"),  # study: wood browns
        3: ("#9fb3c8", "#6f869f", "#dfe7ef", "#3d4f63"),  # living room: blue-grey
        4: ("#8fbf7a", "#5e8f4c", "#d5e6c0", "#36552b"),  # workshop: greens
        5: ("#6b4f9e", "#45306e", "#c9b5ea", "#2a1b47"),  # library: dark violet
    }
    wall_top, wall_bottom, light, dark = palettes[n]
    s.rect(x, y, w, h, s.grad(wall_top, wall_bottom), stroke=INK, sw=2, rx=14)
    s.rect(x, y + h * 0.72, w, h * 0.28, s.grad(dark, INK), rx=0, opacity=0.75)
    # the door every room has, on the right
    s.rect(x + 200, y + 80, 80, 136, s.grad(dark, INK, 0, 0, 1, 1), stroke=INK, sw=2, rx=4)
    s.circle(x + 266, y + 150, 5, GOLD)
    if n == 1:
        s.rect(x + 30, y + 40, 90, 70, light, stroke=INK, sw=2, rx=6)  # window
        s.path("M%g %g L%g %g M%g %g L%g %g" % (x + 75, y + 40, x + 75, y + 110, x + 30, y + 75, x + 120, y + 75), "none", stroke=INK, sw=2)
        for i, c in enumerate(("#f28b82", "#8ab4f8", "#fdd663")):
            s.rect(x + 30 + i * 36, y + 186, 32, 32, c, stroke=INK, sw=2, rx=4)
        s.circle(x + 150, y + 236, 22, "#f28b82", stroke=INK, sw=2)
    elif n == 2:
        s.rect(x + 20, y + 30, 120, 160, light, stroke=INK, sw=2, rx=4)  # bookshelf
        for r in range(3):
            for b in range(5):
                s.rect(x + 28 + b * 22, y + 40 + r * 50, 16, 42, ("#8c2f1e", "#2f5d3a", "#c08a2e", "#3d3a6b", "#6b3d2a")[(b + r) % 5], stroke=INK, sw=1)
        s.rect(x + 40, y + 200, 130, 20, dark, stroke=INK, sw=2)  # desk
        s.path("M%g %g L%g %g L%g %g Z" % (x + 150, y + 200, x + 170, y + 170, x + 190, y + 200), GOLD_LIGHT, stroke=INK, sw=2)
    elif n == 3:
        s.rect(x + 20, y + 150, 160, 60, s.grad(light, wall_bottom), stroke=INK, sw=2, rx=16)  # sofa
        s.rect(x + 30, y + 40, 110, 80, "#2c3a4a", stroke=INK, sw=2, rx=6)  # television
        s.rect(x + 38, y + 48, 94, 64, "#6fa8c9", opacity=0.6)
        s.circle(x + 60, y + 250, 14, light, stroke=INK, sw=2)
    elif n == 4:
        s.rect(x + 20, y + 40, 160, 100, "#c9a46a", stroke=INK, sw=2, rx=4)  # pegboard
        for i in range(4):
            s.rect(x + 36 + i * 36, y + 56, 10, 60, ("#7a8a99", "#c0392b", "#7a8a99", "#e67e22")[i], stroke=INK, sw=1.5, rx=3)
        s.rect(x + 20, y + 170, 170, 24, "#8b5a2b", stroke=INK, sw=2)  # bench
        s.rect(x + 30, y + 194, 14, 40, "#5a3a1b")
        s.rect(x + 166, y + 194, 14, 40, "#5a3a1b")
    else:
        for i in range(2):
            s.rect(x + 20 + i * 90, y + 20, 80, 200, light, stroke=INK, sw=2, rx=4)  # tall shelves
            for r in range(4):
                for b in range(3):
                    s.rect(x + 28 + i * 90 + b * 22, y + 30 + r * 48, 16, 40, ("#7d3c98", "#2e86c1", "#d4ac0d")[(b + r + i) % 3], stroke=INK, sw=1)
        s.rect(x + 60, y + 238, 8, 24, CREAM)  # candle
        s.ellipse(x + 64, y + 232, 4, 8, GOLD_LIGHT)


def room_tiles():
    for n in range(1, 6):
        s = Svg(TILE_W, TILE_H)
        card(s, CREAM_LIGHT, CREAM)
        room_scene(s, n)
        save("tiles/room%d" % n, s)
        s = Svg(TILE_W, TILE_H)
        card(s, "#8c8c99", "#5d5d6b")
        room_scene(s, n)
        s.rect(PIC_X, PIC_Y, PIC_W, PIC_H, INK, rx=14, opacity=0.62)
        # padlock
        cx, cy = PIC_X + PIC_W / 2, PIC_Y + PIC_H / 2
        s.path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g L%g %g" % (cx - 32, cy - 10, cx - 32, cy - 40, cx - 32, cy - 72, cx, cy - 72, cx + 32, cy - 72, cx + 32, cy - 40, cx + 32, cy - 10), "none", stroke="#c9ced6", sw=12)
        s.rect(cx - 52, cy - 14, 104, 84, s.grad(GOLD_LIGHT, GOLD_DARK), stroke=INK, sw=3, rx=12)
        s.circle(cx, cy + 18, 10, INK)
        s.rect(cx - 4, cy + 22, 8, 24, INK, rx=3)
        save("tiles/room%d_locked" % n, s)


GAME_MOTIFS = ["attic", "garden", "lighthouse", "castle", "home", "train", "museum", "cabin", "ship",
               "clock", "bakery", "library", "observatory", "greenhouse", "mine", "theatre", "island"]


def game_scene(s, motif, x, y, w, h):
    sky = {"attic": ("#f6c37b", "#d9825b"), "garden": ("#a8e6ff", "#d8f5c0"), "lighthouse": ("#2c3e66", "#5b7fb3"),
           "castle": ("#c9b6ff", "#f4d9ff"), "home": ("#ffd59e", "#ffb38a"), "train": ("#9ad0ec", "#e8f6ff"),
           "museum": ("#e8dcc8", "#c9b79c"), "cabin": ("#b9d7f0", "#eef6ff"), "ship": ("#7ec8e3", "#d7f0fa"),
           "clock": ("#ffb088", "#ffdfb0"), "bakery": ("#ffe3c2", "#f7c59f"), "library": ("#5a3d7a", "#8d6cb5"),
           "observatory": ("#0f1838", "#2d3f7a"), "greenhouse": ("#d9f7d0", "#9fdc8e"), "mine": ("#594636", "#2e241b"),
           "theatre": ("#3b0d16", "#6e1a2b"), "island": ("#7fdbff", "#c6f4ff")}[motif]
    s.rect(x, y, w, h, s.grad(*sky), stroke=INK, sw=2, rx=14)
    g = y + h * 0.78
    cx = x + w / 2
    if motif == "attic":
        s.poly([(x + 20, g), (cx, y + 40), (x + w - 20, g)], "#8b5a2b", stroke=INK, sw=2)
        s.circle(cx, y + 130, 26, "#ffe9a8", stroke=INK, sw=2)
        s.path("M%g %g L%g %g M%g %g L%g %g" % (cx - 26, y + 130, cx + 26, y + 130, cx, y + 104, cx, y + 156), "none", stroke=INK, sw=2)
    elif motif == "garden":
        s.rect(x, g, w, h - (g - y), "#5cb85c", rx=0)
        for i in range(5):
            fx = x + 40 + i * 55
            s.path("M%g %g L%g %g" % (fx, g, fx, g - 60), "none", stroke="#2e7d32", sw=4)
            s.circle(fx, g - 66, 14, ("#ff6f91", "#ffc75f", "#f9f871", "#ff9671", "#d65db1")[i], stroke=INK, sw=1.5)
    elif motif == "lighthouse":
        s.rect(x, g, w, h - (g - y), "#3a6ea5")
        s.poly([(cx - 34, g), (cx - 20, y + 80), (cx + 20, y + 80), (cx + 34, g)], WHITE, stroke=INK, sw=2)
        s.rect(cx - 26, y + 140, 52, 22, "#e4574b")
        s.rect(cx - 22, y + 52, 44, 30, "#fff3a0", stroke=INK, sw=2)
        s.poly([(cx + 22, y + 58), (x + w, y + 30), (x + w, y + 100)], "#fff3a0", opacity=0.5)
    elif motif == "castle":
        s.rect(x + 50, y + 110, w - 100, g - y - 110, "#9c8fb8", stroke=INK, sw=2)
        for tx in (x + 40, x + w - 90):
            s.rect(tx, y + 70, 50, g - y - 70, "#b3a6d1", stroke=INK, sw=2)
            s.poly([(tx - 6, y + 70), (tx + 25, y + 30), (tx + 56, y + 70)], "#e4574b", stroke=INK, sw=2)
        s.path("M%g %g L%g %g Q%g %g %g %g Z" % (cx - 26, g, cx - 26, g - 50, cx, g - 80, cx + 26, g - 50) + " L%g %g Z" % (cx + 26, g), "#3e2a1a", stroke=INK, sw=2)
    elif motif == "home":
        s.rect(x + 60, y + 130, w - 120, g - y - 130, "#f4ead5", stroke=INK, sw=2)
        s.poly([(x + 40, y + 132), (cx, y + 60), (x + w - 40, y + 132)], "#e4574b", stroke=INK, sw=2)
        s.rect(cx - 20, g - 70, 40, 70, "#6b4a2e", stroke=INK, sw=2)
        s.rect(x + 80, y + 150, 36, 36, "#a8e6ff", stroke=INK, sw=2)
    elif motif == "train":
        s.rect(x, g + 10, w, 6, "#555")
        s.rect(x + 40, g - 70, 150, 70, "#2a9d8f", stroke=INK, sw=2, rx=8)
        s.rect(x + 190, g - 100, 70, 100, "#e4574b", stroke=INK, sw=2, rx=6)
        s.rect(x + 200, g - 140, 22, 40, "#333", stroke=INK, sw=2)
        for wx in (x + 70, x + 150, x + 230):
            s.circle(wx, g + 4, 16, "#333", stroke=INK, sw=2)
    elif motif == "museum":
        s.poly([(x + 30, y + 110), (cx, y + 50), (x + w - 30, y + 110)], "#f4ead5", stroke=INK, sw=2)
        for i in range(5):
            s.rect(x + 50 + i * 46, y + 115, 20, g - y - 125, "#f4ead5", stroke=INK, sw=2)
        s.rect(x + 30, g - 12, w - 60, 14, "#d8cbb0", stroke=INK, sw=2)
    elif motif == "cabin":
        s.rect(x, g, w, h - (g - y), WHITE)
        s.rect(x + 70, y + 130, 160, g - y - 130, "#8b5a2b", stroke=INK, sw=2)
        s.poly([(x + 50, y + 134), (cx, y + 70), (x + w - 50, y + 134)], WHITE, stroke=INK, sw=2)
        s.rect(x + 100, y + 160, 40, 36, "#ffd166", stroke=INK, sw=2)
        for i in range(8):
            s.circle(x + 20 + i * 38, y + 30 + (i % 3) * 24, 4, WHITE)
    elif motif == "ship":
        s.rect(x, g, w, h - (g - y), "#1f6fa8")
        s.path("M%g %g L%g %g L%g %g L%g %g Z" % (x + 40, g - 30, x + w - 40, g - 30, x + w - 70, g + 10, x + 70, g + 10), "#6b4a2e", stroke=INK, sw=2)
        s.rect(cx - 3, y + 40, 6, g - y - 70, "#3e2a1a")
        s.poly([(cx + 6, y + 50), (cx + 100, g - 50), (cx + 6, g - 50)], WHITE, stroke=INK, sw=2)
        s.poly([(cx - 6, y + 70), (cx - 80, g - 50), (cx - 6, g - 50)], "#f4ead5", stroke=INK, sw=2)
    elif motif == "clock":
        s.rect(cx - 50, y + 70, 100, g - y - 70, "#c49a6c", stroke=INK, sw=2)
        s.poly([(cx - 60, y + 72), (cx, y + 24), (cx + 60, y + 72)], "#7b5232", stroke=INK, sw=2)
        s.circle(cx, y + 120, 34, WHITE, stroke=INK, sw=3)
        s.path("M%g %g L%g %g L%g %g" % (cx, y + 96, cx, y + 120, cx + 20, y + 132), "none", stroke=INK, sw=3)
    elif motif == "bakery":
        s.rect(x + 40, y + 170, w - 80, 30, "#8b5a2b", stroke=INK, sw=2)
        s.ellipse(cx - 60, y + 150, 50, 24, "#e0a458", stroke=INK, sw=2)
        s.ellipse(cx + 50, y + 150, 40, 22, "#c98a3f", stroke=INK, sw=2)
        s.circle(cx, y + 90, 30, "#f2d0a4", stroke=INK, sw=2)
    elif motif == "library":
        for i in range(3):
            s.rect(x + 30 + i * 82, y + 40, 72, g - y - 40, "#3e2a5c", stroke=INK, sw=2)
            for r in range(4):
                s.rect(x + 36 + i * 82, y + 48 + r * 46, 60, 38, ("#d4ac0d", "#2e86c1", "#cb4335", "#28b463")[(i + r) % 4], opacity=0.85)
    elif motif == "observatory":
        for i in range(12):
            s.circle(x + 20 + (i * 53) % (w - 40), y + 20 + (i * 37) % 120, 2.5, WHITE)
        s.rect(x + 70, y + 170, 160, g - y - 170, "#c9ced6", stroke=INK, sw=2)
        s.path("M%g %g A80 80 0 0 1 %g %g Z" % (x + 70, y + 172, x + 230, y + 172), "#e4e8ee", stroke=INK, sw=2)
        s.poly([(cx, y + 140), (cx + 70, y + 70), (cx + 80, y + 80), (cx + 10, y + 150)], "#555", stroke=INK, sw=2)
    elif motif == "greenhouse":
        s.poly([(x + 40, g), (x + 40, y + 120), (cx, y + 60), (x + w - 40, y + 120), (x + w - 40, g)], "#e9fbe5", stroke=INK, sw=2, opacity=0.9)
        for i in range(4):
            s.path("M%g %g L%g %g" % (x + 70 + i * 54, g, x + 70 + i * 54, y + 100), "none", stroke=INK, sw=1.5)
        for i in range(3):
            s.circle(x + 90 + i * 60, g - 20, 18, "#4caf50", stroke=INK, sw=1.5)
    elif motif == "mine":
        s.path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (x + 50, g, x + 50, y + 110, cx, y + 40, x + w - 50, y + 110, x + w - 50, g), "#1a130d", stroke="#8b5a2b", sw=10)
        s.rect(cx - 50, g - 40, 100, 40, "#7a8a99", stroke=INK, sw=2, rx=4)
        s.circle(cx - 30, g + 2, 10, "#333")
        s.circle(cx + 30, g + 2, 10, "#333")
        s.poly([(cx - 40, g - 40), (cx - 20, g - 62), (cx + 10, g - 54), (cx + 36, g - 40)], "#f2b84b", stroke=INK, sw=1.5)
    elif motif == "theatre":
        s.rect(x + 30, y + 40, w - 60, g - y - 40, "#1a0a0e", stroke=INK, sw=2)
        s.path("M%g %g Q%g %g %g %g L%g %g Z" % (x + 30, y + 40, x + 60, y + 140, x + 110, g, x + 30, g), "#b3122e", stroke=INK, sw=2)
        s.path("M%g %g Q%g %g %g %g L%g %g Z" % (x + w - 30, y + 40, x + w - 60, y + 140, x + w - 110, g, x + w - 30, g), "#b3122e", stroke=INK, sw=2)
        s.poly(star_points(cx, y + 130, 24, 10), GOLD_LIGHT, stroke=GOLD_DARK, sw=1.5)
    elif motif == "island":
        s.rect(x, g, w, h - (g - y), "#2fa4e7")
        s.ellipse(cx, g + 4, 110, 26, "#f7d794", stroke=INK, sw=2)
        s.path("M%g %g Q%g %g %g %g" % (cx - 10, g - 10, cx - 20, y + 120, cx + 10, y + 90), "none", stroke="#8b5a2b", sw=8)
        for a in (-50, -10, 30, 70):
            r = math.radians(a)
            s.path("M%g %g Q%g %g %g %g" % (cx + 10, y + 90, cx + 10 + 40 * math.cos(r), y + 70 + 30 * math.sin(r), cx + 10 + 70 * math.cos(r), y + 100 + 40 * math.sin(r)), "none", stroke="#2e7d32", sw=7)
        s.circle(x + w - 60, y + 50, 22, "#ffe066")
    # a small keyhole badge on every escape game's picture
    s.circle(x + w - 34, y + 34, 18, CREAM_LIGHT, stroke=INK, sw=2)
    s.circle(x + w - 34, y + 30, 5, INK)
    s.poly([(x + w - 38, y + 32), (x + w - 30, y + 32), (x + w - 28, y + 44), (x + w - 40, y + 44)], INK)


def own_scene(s, x, y, w, h):
    s.rect(x, y, w, h, s.grad(NIGHT_LIGHT, NIGHT), stroke=INK, sw=2, rx=14)
    for i in range(5):
        dx = x + 24 + i * 52
        s.rect(dx, y + 110 + (i % 2) * 16, 44, 120, s.grad("#6b4a2e", "#3e2a1a"), stroke=INK, sw=2, rx=4)
        s.rect(dx + 6, y + 118 + (i % 2) * 16, 32, 104, s.grad(GOLD_LIGHT, GOLD), opacity=0.85)
    s.poly(star_points(x + w / 2, y + 60, 28, 12), GOLD_LIGHT, stroke=GOLD_DARK, sw=2)


def game_tiles():
    for i, motif in enumerate(GAME_MOTIFS):
        s = Svg(TILE_W, TILE_H)
        card(s, "#ffe6c7", "#f4c99a")
        game_scene(s, motif, PIC_X, PIC_Y, PIC_W, PIC_H)
        save("tiles/game_%s" % motif, s)
    s = Svg(TILE_W, TILE_H)
    card(s, GOLD_LIGHT, GOLD)
    own_scene(s, PIC_X, PIC_Y, PIC_W, PIC_H)
    save("tiles/game_own", s)
    # smaller pictures for the more-games list entries
    for motif in GAME_MOTIFS:
        s = Svg(120, 120)
        inner = Svg(PIC_W, PIC_H)
        inner.defs = s.defs
        game_scene(inner, motif, 0, 0, PIC_W, PIC_H)
        s.defs = inner.defs
        s.group(inner, "scale(0.4)")
        save("tiles/thumb_%s" % motif, s)


# --- rating dialog and rate picture ---------------------------------------------------------
def rating_parts():
    panel("rating_dialog", 720, 440)
    s = Svg(96, 96)
    s.poly(star_points(48, 46, 40, 17), s.grad(GOLD_LIGHT, GOLD_DARK, 0, 0, 1, 1), stroke=INK, sw=3)
    save("rate_star", s)
    s = Svg(120, 120)
    s.circle(60, 64, 54, CORAL_DARK)
    s.circle(60, 60, 54, s.grad(CORAL_LIGHT, CORAL), stroke=INK, sw=2.5)
    s.ellipse(50, 34, 30, 14, WHITE, opacity=0.2)
    save("rate_button", s)


def generate_art():
    os.makedirs(os.path.join(HERE, "flags"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "tiles"), exist_ok=True)
    background_title()
    background_screens()
    background_loading()
    background_play()
    stop_panel()
    preloader_parts()
    button("button_play", 340, 120)
    button("button_wide", 420, 84)
    button("button_medium", 320, 90)
    button("button_small", 210, 84)
    button("button_teal", 420, 84, TEAL_LIGHT, TEAL, TEAL_DARK)
    icons()
    check_boxes()
    panel("options_panel", 560, 620)
    dark_panel("exit_dialog", 600, 320)
    more_games_parts()
    curtains()
    plates()
    completion_pictures()
    picker_parts()
    flags()
    room_tiles()
    game_tiles()
    rating_parts()


# =============================================================================================
# symbols
# =============================================================================================
SYM = {}


def art(name):
    return "shell/" + name


def text_symbol(name, w, h, size, colour=WHITE, align="center", bold=True, value=""):
    SYM[name] = {"text": {"w": w, "h": h, "size": size, "colour": colour, "align": align, "bold": bold, "value": value}}
    return name


def child(name, symbol, x=0, y=0, **kw):
    c = {"name": name, "symbol": symbol, "x": x, "y": y}
    c.update(kw)
    return c


def centred_text(label_symbol, w, h, size, colour=WHITE, dx=0, dy=0, align="center", bold=True):
    """The `txt` child of a label: a text box centred on (dx, dy)."""
    t = text_symbol(label_symbol + "_txt", w, h, size, colour, align, bold)
    return child("txt", t, dx - w / 2, dy - h / 2)


def label(symbol, art_name=None, art_size=None, text=None, extra_children=(), hit=None, states=None):
    d = {}
    if art_name:
        d["art"] = art(art_name)
        d["at"] = [-art_size[0] / 2, -art_size[1] / 2]
    children = list(extra_children)
    if text:
        children.append(centred_text(symbol, *text[:4], **(text[4] if len(text) > 4 else {})))
    d["children"] = children
    if hit:
        d["hit"] = hit
    if states:
        d["states"] = states
    SYM[symbol] = d
    return symbol


def picture(symbol, art_name, w, h, hit=None, blocker=False, centred=True):
    d = {"art": art(art_name)}
    if centred:
        d["at"] = [-w / 2, -h / 2]
    if hit:
        d["hit"] = hit
    if blocker:
        d["blocker"] = True
    SYM[symbol] = d
    return symbol


def define_symbols():
    # --- plain pictures
    picture("BackgroundTitle", "bg_title", 1200, 700, centred=False)
    picture("BackgroundScreens", "bg_screens", 1200, 700, centred=False)
    picture("BackgroundLoading", "bg_loading", 1200, 700, centred=False)
    picture("BackgroundPlay", "bg_play", 1200, 700, centred=False)
    picture("StopPanel", "stop_panel", 1200, 700, blocker=True, centred=False)
    picture("TitleRibbon", "title_ribbon", 1100, 110)
    picture("DoorOpen", "door_open", 280, 280)
    picture("Trophy", "trophy", 240, 240)
    picture("FiveDoors", "five_doors", 460, 250)
    picture("ScorePlate", "score_plate", 340, 70)
    picture("PillarLeft", "pillar_left", 200, 700, blocker=True, centred=False)
    picture("PillarRight", "pillar_right", 200, 700, blocker=True, centred=False)
    picture("OptionsButton", "icon_options", 70, 70)
    picture("OptionsCover", "ophide", 76, 84, blocker=True)
    picture("CloseButton", "icon_close", 70, 70, hit=[-40, -40, 80, 80])
    picture("ArrowLeft", "arrow_left", 100, 120)
    picture("ArrowRight", "arrow_right", 100, 120)
    picture("ChevronUp", "chevron_up", 100, 70, hit=[-50, -40, 100, 80])
    picture("ChevronDown", "chevron_down", 100, 70, hit=[-50, -40, 100, 80])
    picture("NextArrowButton", "icon_next", 130, 100)
    picture("StoreButton", "icon_store", 100, 100)
    picture("RateStarButton", "icon_rate", 100, 100)
    picture("PreloaderKeyhole", "preloader_keyhole", 120, 160)
    picture("PreloaderDot", "preloader_dot", 28, 28)
    picture("MoreGamesBack", "more_games_back", 880, 640)
    picture("MoreGamesFrame", "more_games_frame", 880, 640)
    picture("MoreGamesIcon", "more_games_icon", 90, 70)
    for name in ("walkthrough", "menu", "levels"):
        picture("Icon_" + name, "icon_" + name, 50, 50)
    SYM["Container"] = {}

    # --- flags: one picture per language, the states labelled by the flag codes
    codes = ["en", "pt", "ru", "ro", "rm", "it", "jb", "fr", "ch", "ar", "in", "sp", "hi", "ne", "ko", "cz",
             "po", "sv", "da", "he", "tr", "vi", "ea", "fp", "gk", "kh", "la", "my", "pn", "sa", "sk", "ti", "un"]
    SYM["Flag"] = {"at": [-30, -20], "states": [{"label": c, "art": art("flags/flag_" + c)} for c in codes]}

    # --- the rate button: its child Rate shows a star with the flag of each language
    SYM["RatePicture"] = {
        "art": art("rate_star"), "at": [-48, -50],
        "states": 33,
        "children": [child("flag", "Flag", 22, 26, scale=0.75, state=i, **{"in": i}) for i in range(1, 34)],
    }
    SYM["RateButton"] = {"art": art("rate_button"), "at": [-60, -60], "children": [child("Rate", "RatePicture", 0, 0)]}

    # --- the label elements (see shell/label_table.cpp for their keys)
    label("PlayButton", "button_play", (340, 120), (280, 76, 48))
    label("TitleLabel", None, None, (1040, 90, 56, GOLD_LIGHT))
    label("ExitQuestion", None, None, (540, 70, 40, CREAM_LIGHT))
    label("ExitYesButton", "button_small", (210, 84), (180, 56, 34))
    label("ExitNoButton", "button_small", (210, 84), (180, 56, 34))
    sound_text = centred_text("SoundSwitch", 300, 54, 30, WHITE, 35, -3, "left")
    SYM["SoundSwitch"] = {
        "art": art("button_teal"), "at": [-210, -42],
        "states": ["on", "off"],
        "children": [child("icon_on", "Icon_sound_on", -190, -28, **{"in": 1}),
                     child("icon_off", "Icon_sound_off", -190, -28, **{"in": 2}),
                     sound_text],
    }
    picture("Icon_sound_on", "icon_sound_on", 50, 50, centred=False)
    picture("Icon_sound_off", "icon_sound_off", 50, 50, centred=False)
    label("LevelCompleteLabel", None, None, (960, 90, 54, GOLD_LIGHT))
    label("OptionsHeading", None, None, (420, 64, 44, "#3b2a16"))
    for sym, icon in (("MenuButton", "menu"), ("WalkthroughButton", "walkthrough"), ("LevelSelectButton", "levels")):
        label(sym, "button_teal", (420, 84), (300, 54, 30, WHITE, {"dx": 35, "dy": -3, "align": "left"}),
              extra_children=[child("icon", "Icon_" + icon, -165, -3)])
    label("LevelSelectHeading", None, None, (760, 70, 46, GOLD_LIGHT))
    label("NextButton", "button_medium", (320, 90), (270, 64, 38))
    label("MoreGamesButton", "button_medium", (320, 90), (280, 56, 30))
    SYM["EscapeButton"] = {"art": art("button_teal"), "at": [-210, -42]}
    label("MoreEscapeGames", None, None, (390, 54, 26, WHITE, {"dy": -3}),
          extra_children=[child("escape_btn", "EscapeButton", 0, 0)])
    label("ReplayButton", "button_medium", (320, 90), (270, 60, 38))
    label("CongratulationLabel", None, None, (960, 90, 60, GOLD_LIGHT))
    label("OverAllTimeLabel", None, None, (460, 56, 34, CREAM_LIGHT, {"align": "right"}))
    label("GameScoreLabel", None, None, (460, 56, 34, CREAM_LIGHT, {"align": "right"}))
    label("LevelScoreLabel", None, None, (600, 56, 36, CREAM_LIGHT))
    for n in range(1, 6):
        label("RoomTileLabel%d" % n, None, None, (300, 56, 34, "#3b2a16"))
    for n in (1, 2, 3, 5, 7, 9):
        label("LevelCountLabel%d" % n, None, None, (200, 40, 22, "#3b2a16", {"align": "left"}))
    for n in range(1, 18):
        label("StageLabel%d" % n, None, None, (300, 56, 34, "#3b2a16"))

    # --- text fields the shell fills itself
    text_symbol("ScoreText", 320, 60, 40, GOLD_LIGHT)
    text_symbol("CaptionText", 120, 50, 24, CREAM_LIGHT, "left")
    text_symbol("PickerText", 200, 44, 24, "#3b2a16", "left")
    text_symbol("EntryText", 150, 40, 20, "#3b2a16", "left")

    # --- check boxes of the final screen
    SYM["CheckBox"] = {"states": [{"label": "clear", "art": art("checkbox_clear")}, {"label": "ticked", "art": art("checkbox_ticked")}],
                       "at": [-35, -35], "children": [child("label", "CaptionText", 44, -25)], "hit": [-40, -40, 170, 80]}

    # --- the preloader: a keyhole with three bouncing dots, looping
    dots = []
    for i in range(3):
        keys = []
        for s in range(1, 25):
            phase = ((s - 1 - i * 4) % 24) / 24.0
            keys.append({"state": s, "y": 110 - 26 * max(0.0, math.sin(phase * 2 * math.pi)),
                         "alpha": 0.55 + 0.45 * max(0.0, math.sin(phase * 2 * math.pi))})
        dots.append(child("dot%d" % (i + 1), "PreloaderDot", -40 + i * 40, 110, keys=keys))
    SYM["PreloaderClass"] = {"states": 24, "loop": True,
                             "children": [child("keyhole", "PreloaderKeyhole", 0, -20)] + dots}

    # --- the language picker
    SYM["LanguageBox"] = {"art": art("combobox"), "at": [-160, -38], "hit": [-160, -38, 320, 76],
                          "children": [child("flag", "Flag", -118, -2), child("txt", "PickerText", -80, -24)]}
    entries = []
    for i in range(33):
        col, row = i % 5, i // 5
        entries.append(child("lb%d" % (i + 1), "LanguageEntry", 20 + 112 + col * 222, 20 + 40 + row * 78))
    SYM["LanguageEntry"] = {"art": art("langbox_entry"), "at": [-110, -38],
                            "children": [child("flag", "Flag", -70, -2, scale=0.8), child("txt", "EntryText", -36, -20)]}
    SYM["LanguageList"] = {"art": art("langbox"), "children": entries}

    # --- level select tiles
    tiles = []
    for n in range(1, 23):
        page, slot = (n - 1) // 2, (n - 1) % 2
        x = 549 - 195 + slot * 390 + page * 810
        tiles.append(child("levl%d" % n, "Tile%d" % n, x, 0))
    for n in range(1, 6):
        SYM["Tile%d" % n] = {"at": [-170, -210],
                             "states": [{"label": "locked", "art": art("tiles/room%d_locked" % n)},
                                        {"label": "open", "art": art("tiles/room%d" % n)}],
                             "children": [child("caption", "RoomTileLabel%d" % n, 0, 160)]}
    for n in range(6, 23):
        pic = "tiles/game_own" if n == 10 else "tiles/game_" + GAME_MOTIFS[n - 6]
        SYM["Tile%d" % n] = {"at": [-170, -210],
                             "states": [{"label": "plain", "art": art(pic)}, {"label": "open", "art": art(pic)}],
                             "children": [child("caption", "StageLabel%d" % (n - 5), 0, 160)]}
    SYM["LevelStrip"] = {"children": tiles}
    SYM["LevelCarousel"] = {"children": [child("comlevel", "LevelStrip", 51, 0)]}

    # --- more-games panel
    links = []
    for k in range(1, 18):
        col, row = (k - 1) % 2, (k - 1) // 2
        links.append(child("link%d" % k, "MoreGamesEntry%d" % k, -200 + col * 400, -81 + row * 162))
    for k in range(1, 18):
        motif = GAME_MOTIFS[17 - k]
        ch = [child("picture", "Thumb_" + motif, -180, -62)]
        count = {1: 1, 2: 2, 3: 3, 4: 5, 5: 7, 6: 9}.get(k)
        if count:
            ch.append(child("levels", "LevelCountLabel%d" % count, 40, -30))
        ch.append(child("stars", "EntryStars", 70, 30))
        SYM["MoreGamesEntry%d" % k] = {"art": art("more_games_entry"), "at": [-190, -70], "hit": [-190, -70, 380, 140],
                                       "children": ch}
    for motif in GAME_MOTIFS:
        SYM["Thumb_" + motif] = {"art": art("tiles/thumb_" + motif)}
    SYM["EntryStars"] = {"art": art("entry_stars"), "at": [-60, -14]}
    SYM["MoreGamesList"] = {"children": links}
    SYM["MoreGamesPanel"] = {
        "children": [
            child("back", "MoreGamesBack"),
            child("clip_mc", "MoreGamesList", 0, 0),
            child("frame", "MoreGamesFrame"),
            child("heading", "MoreGamesIcon", 0, -250),
            child("down_mc", "ChevronUp", 330, -240),
            child("up_mc", "ChevronDown", 330, 240),
            child("close_mc", "CloseButton", -370, -250),
        ]}

    # --- options panel
    SYM["OptionsPanel"] = {
        "art": art("options_panel"), "at": [-280, -316],
        "children": [
            child("heading", "OptionsHeading", 0, -238),
            child("closeOp", "CloseButton", 212, -238),
            child("walk_mc", "WalkthroughButton", 0, -130),
            child("menuBtn", "MenuButton", 0, -28),
            child("levelSelectBtn", "LevelSelectButton", 0, 74),
            child("sound", "SoundSwitch", 0, 176),
        ]}

    # --- exit dialog
    SYM["ExitDialog"] = {
        "art": art("exit_dialog"), "at": [-300, -162],
        "children": [
            child("aru", "ExitQuestion", 0, -62),
            child("yes_btn", "ExitYesButton", -130, 62),
            child("no_btn", "ExitNoButton", 130, 62),
        ]}

    # --- rating dialog (the rating prompt's own look)
    text_symbol("RatingTitleText", 640, 64, 40, "#3b2a16")
    text_symbol("RatingMessageText", 640, 90, 28, "#3b2a16", bold=False)
    text_symbol("RatingButtonText", 200, 50, 22, WHITE)
    SYM["RatingTitle"] = {"children": [child("txt", "RatingTitleText", -320, -32)]}
    SYM["RatingMessage"] = {"children": [child("txt", "RatingMessageText", -320, -45)]}
    SYM["RatingButton"] = {"art": art("button_small"), "at": [-105, -42], "children": [child("txt", "RatingButtonText", -100, -28)]}
    SYM["RatingDialogBox"] = {"art": art("rating_dialog"), "at": [-360, -220],
                              "children": [child("star", "RateStarPicture", 0, -150)]}
    picture("RateStarPicture", "rate_star", 96, 96)
    SYM["RatingDialog"] = {
        "children": [
            child("shade", "StopPanel"),
            child("box", "RatingDialogBox", 600, 350),
            child("title", "RatingTitle", 600, 265),
            child("message", "RatingMessage", 600, 345),
            child("rate_now", "RatingButton", 370, 470),
            child("later", "RatingButton", 600, 470),
            child("decline", "RatingButton", 830, 470),
        ]}

    # --- Main: the shell's views, in order
    views = [None, None, "playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"]
    ch = []

    def on(view, name, symbol, x=0, y=0, **kw):
        kw["in"] = view
        ch.append(child(name, symbol, x, y, **kw))

    for v in (1, 2):
        on(v, "background", "BackgroundLoading")
    on(1, "preloader", "PreloaderClass", 600, 330)
    on(2, "transition", "PreloaderKeyhole", 600, 310)
    # title
    on("playPage", "background", "BackgroundTitle")
    on("playPage", "ribbon", "TitleRibbon", 600, 82)
    on("playPage", "title1", "TitleLabel", 600, 82)
    on("playPage", "play_btn", "PlayButton", 600, 470)
    on("playPage", "Rate_mc", "RateButton", 1110, 610)
    on("playPage", "combobox", "LanguageBox", 185, 628)
    on("playPage", "langbox", "LanguageList", 25, 0)
    # level select
    on("levelpage", "background", "BackgroundScreens")
    on("levelpage", "coml", "LevelCarousel", 0, 330)
    on("levelpage", "pillarLeft", "PillarLeft", -5, 0)
    on("levelpage", "pillarRight", "PillarRight", 1005, 0)
    on("levelpage", "heading", "LevelSelectHeading", 600, 62)
    on("levelpage", "nextlevel", "ArrowLeft", 95, 330)
    on("levelpage", "prevlevel", "ArrowRight", 1105, 330)
    on("levelpage", "more_btn", "MoreGamesButton", 370, 632)
    on("levelpage", "moreEscape_mc", "MoreEscapeGames", 780, 632)
    # playing screen
    on("addlevel", "background", "BackgroundPlay")
    on("addlevel", "cont_mc", "Container", 0, 0)
    on("addlevel", "options", "OptionsButton", 1162, 42)
    on("addlevel", "ophide", "OptionsCover", 1162, 42)
    # level complete
    on("escapepage", "background", "BackgroundScreens")
    on("escapepage", "levelcom", "LevelCompleteLabel", 600, 90)
    on("escapepage", "door", "DoorOpen", 600, 290)
    on("escapepage", "scoreHeading", "LevelScoreLabel", 600, 460)
    on("escapepage", "scorePlate", "ScorePlate", 600, 522)
    on("escapepage", "levelscore_txt", "ScoreText", 440, 492)
    on("escapepage", "nextbtnn", "NextButton", 600, 628)
    on("escapepage", "more_btn", "MoreGamesButton", 200, 628)
    on("escapepage", "Rate_mc", "RateButton", 1110, 610)
    # game complete
    on("scorepage", "background", "BackgroundScreens")
    on("scorepage", "congratulation", "CongratulationLabel", 600, 80)
    on("scorepage", "trophy", "Trophy", 600, 250)
    on("scorepage", "timeHeading", "OverAllTimeLabel", 370, 420)
    on("scorepage", "timePlate", "ScorePlate", 790, 420)
    on("scorepage", "totaltime_mc", "ScoreText", 630, 390)
    on("scorepage", "scoreHeading", "GameScoreLabel", 370, 505)
    on("scorepage", "scorePlate", "ScorePlate", 790, 505)
    on("scorepage", "totalscore_mc", "ScoreText", 630, 475)
    on("scorepage", "nextbtnn1", "NextArrowButton", 600, 622)
    on("scorepage", "more_btn", "MoreGamesButton", 200, 628)
    on("scorepage", "Rate_mc", "RateButton", 1110, 610)
    # final screen
    on("compage", "background", "BackgroundScreens")
    on("compage", "doors", "FiveDoors", 600, 150)
    on("compage", "box1", "CheckBox", 360, 330)
    on("compage", "box2", "CheckBox", 560, 330)
    on("compage", "box3", "CheckBox", 760, 330)
    on("compage", "Again_btn", "ReplayButton", 600, 440)
    on("compage", "level_btn", "LevelSelectButton", 600, 540)
    on("compage", "try_btn", "StoreButton", 300, 440)
    on("compage", "try_btn2", "StoreButton", 900, 440)
    on("compage", "rate_btn", "RateStarButton", 900, 540)
    on("compage", "more_btn", "MoreGamesButton", 200, 628)
    on("compage", "Rate_mc", "RateButton", 1110, 610)
    # the more-games panel on its four screens, parked below the stage
    for v in ("levelpage", "escapepage", "scorepage", "compage"):
        on(v, "gamesPanel_mc", "MoreGamesPanel", 600, 1500)
    # the full-screen blocker of every view; on the playing screen under the options panel
    for v in range(1, 9):
        on(v, "stopPanel", "StopPanel", 0, 0, visible=False)
    on("addlevel", "optionsPanel", "OptionsPanel", 600, -350)
    # the exit dialog, on every view, not shown until the back key
    ch.append(child("gamesClose_mc", "ExitDialog", 600, 1500, visible=False))

    # views 1 and 2 have no label
    SYM["Main"] = {"states": [{"art": None} if v is None else {"label": v} for v in views], "children": ch}


def entry_stars():
    s = Svg(120, 28)
    for i in range(5):
        s.poly(star_points(12 + i * 24, 14, 11, 4.6), GOLD if i < 4 else CREAM_DARK, stroke=INK, sw=1.2)
    save("entry_stars", s)


def write_symbols():
    os.makedirs(SYMBOLS, exist_ok=True)
    groups = {"main.json": ["Main"], "labels.json": [], "picker.json": [], "tiles.json": [], "panels.json": [], "parts.json": []}
    from_label_table = {"PlayButton", "TitleLabel", "ExitQuestion", "ExitYesButton", "ExitNoButton", "SoundSwitch",
                        "LevelCompleteLabel", "OptionsHeading", "MenuButton", "WalkthroughButton", "LevelSelectButton",
                        "LevelSelectHeading", "NextButton", "MoreGamesButton", "MoreEscapeGames", "ReplayButton",
                        "CongratulationLabel", "OverAllTimeLabel", "GameScoreLabel", "LevelScoreLabel"}
    for name in SYM:
        if name == "Main":
            continue
        base = name[:-4] if name.endswith("_txt") else name
        if base in from_label_table or base.startswith(("RoomTileLabel", "LevelCountLabel", "StageLabel")):
            groups["labels.json"].append(name)
        elif name.startswith(("Flag", "Language", "Picker", "Entry", "Rate")):
            groups["picker.json"].append(name)
        elif name.startswith(("Tile", "Level", "Thumb")):
            groups["tiles.json"].append(name)
        elif name.startswith(("MoreGames", "Options", "Exit", "Rating", "Close", "Chevron")):
            groups["panels.json"].append(name)
        else:
            groups["parts.json"].append(name)
    for file, names in groups.items():
        doc = {"symbols": {n: SYM[n] for n in sorted(names)}}
        with open(os.path.join(SYMBOLS, file), "w") as f:
            json.dump(doc, f, indent=1, ensure_ascii=False)
            f.write("\n")


def write_requirements():
    os.makedirs(REQUIRES, exist_ok=True)
    req = [
        {"symbol": "Main", "minStates": 8,
         "labels": ["playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"],
         "children": ["gamesClose_mc.aru.txt", "gamesClose_mc.yes_btn.txt", "gamesClose_mc.no_btn.txt",
                      "play_btn.txt", "title1.txt", "combobox", "langbox", "Rate_mc.Rate", "stopPanel", "coml.comlevel",
                      "nextlevel", "prevlevel", "more_btn.txt", "moreEscape_mc.escape_btn", "gamesPanel_mc", "cont_mc",
                      "options", "ophide", "optionsPanel", "levelscore_txt", "nextbtnn", "totaltime_mc",
                      "totalscore_mc", "nextbtnn1", "Again_btn", "level_btn", "try_btn", "try_btn2", "rate_btn",
                      "box1.label", "box2.label", "box3.label", "preloader"]},
        {"symbol": "PlayButton", "children": ["txt"]},
        {"symbol": "TitleLabel", "children": ["txt"]},
        {"symbol": "RateButton", "children": ["Rate"]},
        {"symbol": "RatePicture", "minStates": 33},
        {"symbol": "Flag", "minStates": 33,
         "labels": ["en", "pt", "ru", "ro", "rm", "it", "jb", "fr", "ch", "ar", "in", "sp", "hi", "ne", "ko", "cz", "po",
                    "sv", "da", "he", "tr", "vi", "ea", "fp", "gk", "kh", "la", "my", "pn", "sa", "sk", "ti", "un"]},
        {"symbol": "LanguageBox", "children": ["txt", "flag"]},
        {"symbol": "LanguageList", "children": ["lb%d.%s" % (i, c) for i in range(1, 34) for c in ("txt", "flag")]},
        {"symbol": "LevelCarousel", "children": ["comlevel"] + ["comlevel.levl%d" % n for n in range(1, 23)]},
        {"symbol": "MoreGamesPanel", "children": ["clip_mc", "up_mc", "down_mc", "close_mc"] +
         ["clip_mc.link%d" % k for k in range(1, 18)]},
        {"symbol": "OptionsPanel", "children": ["closeOp", "walk_mc", "menuBtn", "levelSelectBtn", "sound"]},
        {"symbol": "SoundSwitch", "minStates": 2, "children": ["txt"]},
        {"symbol": "MoreEscapeGames", "children": ["escape_btn", "txt"]},
        {"symbol": "CheckBox", "minStates": 2, "children": ["label"]},
        {"symbol": "RatingDialog", "children": ["title.txt", "message.txt", "rate_now.txt", "later.txt", "decline.txt"]},
    ]
    for n in range(1, 23):
        req.append({"symbol": "Tile%d" % n, "minStates": 2})
    with open(os.path.join(REQUIRES, "shell.json"), "w") as f:
        json.dump({"requires": req}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    generate_art()
    entry_stars()
    define_symbols()
    write_symbols()
    write_requirements()
    print("shell art: %d pictures, %d symbols" % (len(ART), len(SYM)))
