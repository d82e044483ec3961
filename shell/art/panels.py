"""The shell's panels and heading pieces: the options panel, the exit and rating dialogs, the
more-games panel (a back under its list, a frame over it with a window, the entries), the
ribbons that carry headings and the plates that carry figures."""
from kit import depth, texture
from kit.registry import centred

from look import felt_panel, paper_panel, plate, ribbon
from palette import CREAM, CREAM_DARK, CREAM_LIGHT, GOLD, GOLD_DARK, INK, NIGHT_DARK, NIGHT, SHADOW, WHITE
from pen import P, PL, R

PANEL_MARGIN = 26  # room around a panel's picture for its shadow

OPTIONS_SIZE = (560, 610)
OPTIONS_HEADING_Y = -236         # the heading and the close button
OPTIONS_RULE_Y = -190            # the gold rule under the heading
OPTIONS_BUTTON_YS = (-112, -8, 96, 200)  # walkthrough, menu, level select, sound
EXIT_SIZE = (620, 330)
RATING_SIZE = (780, 440)
MORE_GAMES_SIZE = (880, 640)
MORE_GAMES_WINDOW = (820, 324)   # the list shows through this, centred on the panel
MORE_GAMES_ENTRY = (380, 140)
SCORE_BOARD_SIZE = (860, 180)    # behind the game-complete screen's time and score
RIBBONS = {"title_ribbon": (960, 100), "heading_ribbon": (640, 80), "banner_ribbon": (820, 92)}


def _panel_picture(name, size, draw, extra=None):
    w, h = size

    def full(s):
        draw(s, w, h)
        if extra:
            extra(s, w, h)
    return centred(name, w + 2 * PANEL_MARGIN, h + 2 * PANEL_MARGIN, full)


def divider(s, y, half_width):
    """A gold rule with a lozenge in its middle, under a panel's heading."""
    for x0, x1 in ((-half_width, -14), (14, half_width)):
        P(s, "M%s,%s H%s" % (x0, y + 1.5, x1), None, stroke=SHADOW, sw=2, opacity=0.25)
        P(s, "M%s,%s H%s" % (x0, y, x1), None, stroke=GOLD_DARK, sw=2)
    PL(s, [(0, y - 8), (9, y), (0, y + 8), (-9, y)], s.grad(GOLD, GOLD_DARK, "diag"), stroke=INK, sw=1.2)


def panels():
    arts = {}
    arts["options_panel"] = _panel_picture("options_panel", OPTIONS_SIZE, paper_panel,
                                           lambda s, w, h: divider(s, OPTIONS_RULE_Y, w / 2 - 70))
    arts["exit_dialog"] = _panel_picture("exit_dialog", EXIT_SIZE, paper_panel)
    arts["rating_dialog"] = _panel_picture("rating_dialog", RATING_SIZE, paper_panel)
    for name, size in RIBBONS.items():
        w, h = size
        arts[name] = centred(name, w + h * 1.6 + 30, h * 1.4 + 30, lambda s, w=w, h=h: ribbon(s, w, h))
    arts["score_plate"] = centred("score_plate", 360, 90, lambda s: plate(s, 340, 70))
    arts["score_board"] = _panel_picture("score_board", SCORE_BOARD_SIZE, felt_panel)
    arts.update(more_games_parts())
    return arts


def more_games_parts():
    arts = {}
    w, h = MORE_GAMES_SIZE
    ww, wh = MORE_GAMES_WINDOW
    window = lambda v, f, st=None, sw=0: v.rect(-ww / 2, -wh / 2, ww, wh, f, stroke=st, sw=sw, rx=10)

    def back(s, w, h):
        # only its window shows: the dark well the entries scroll in
        window(s, s.grad(NIGHT, NIGHT_DARK, "down"))
        window(s, texture.noise(s, opacity=0.2, frequency=1.1))
    arts["more_games_back"] = _panel_picture("more_games_back", MORE_GAMES_SIZE, back)

    def frame(s, w, h):
        # the panel with its window cut out (the inner edge runs the other way round, a hole)
        big = 2000
        ring = ("M%s,%s H%s V%s H%s Z " % (-big, -big, big, big, -big) +
                "M%s,%s V%s H%s V%s Z" % (-ww / 2, -wh / 2, wh / 2, ww / 2, -wh / 2))
        s.begin(clip=depth.clip(s, lambda v: v.path(ring, "#000000", stroke=None)))
        felt_panel(s, w, h)
        s.end()
        depth.inner_shadow(s, window, dx=3, dy=6, width=22, opacity=0.75)
        R(s, -ww / 2 - 4, -wh / 2 - 4, ww + 8, wh + 8, None, stroke=s.grad(GOLD, GOLD_DARK, "diag"), sw=5, rx=12)
        R(s, -ww / 2 - 4, -wh / 2 - 4, ww + 8, wh + 8, None, stroke=INK, sw=1.2, rx=12)
    arts["more_games_frame"] = _panel_picture("more_games_frame", MORE_GAMES_SIZE, frame)

    def entry(s):
        ew, eh = MORE_GAMES_ENTRY
        x, y = -ew / 2, -eh / 2
        depth.soft_shadow(s, lambda v, f, st, sw: R(v, x, y, ew, eh, f, stroke=st, sw=sw, rx=18), dx=2, dy=4, spread=5,
                          opacity=0.55)
        R(s, x, y, ew, eh, s.grad(CREAM_LIGHT, CREAM, "down"), stroke=INK, sw=2, rx=18)
        R(s, x + 3, y + 3, ew - 6, eh - 6, None, stroke=s.grad(None, None, "down", stops=[(0, WHITE, 0.9), (1, WHITE, 0)]),
          sw=2, rx=15)
        R(s, x, y + eh - 30, ew, 30, s.grad(None, None, "down", stops=[(0, CREAM_DARK, 0), (1, CREAM_DARK, 0.5)]), rx=18)
        # the thumbnail's recess (the thumbnail sits at -180, -62, 120 x 120)
        depth.soft_shadow(s, lambda v, f, st, sw: R(v, -180, -62, 120, 120, f, stroke=st, sw=sw), dx=2, dy=3, spread=3,
                          opacity=0.5)
    arts["more_games_entry"] = centred("more_games_entry", MORE_GAMES_ENTRY[0] + 24, MORE_GAMES_ENTRY[1] + 24, entry)
    return arts
