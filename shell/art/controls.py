"""The shell's controls, all in its one button style (look.py): pills with centred labels,
round buttons with embossed icons, the options gear and its dimmed cover, the rate button with
its language badge, check boxes and the language picker's box and list."""
from kit import depth
from kit.registry import centred, picture
from kit.svg import darken

import glyphs
from look import FACE_DY, LIP, MARGIN, disc, felt_panel, glyph, gold_well, pill, socket
from palette import BUTTON, CREAM, CREAM_DARK, CREAM_LIGHT, GILT, GOLD_DARK, SHADOW, WHITE, Finish

# Pills: name -> (width, height) of the button itself; its picture adds MARGIN all round.
PILLS = {
    "button_play": (360, 124),
    "button_wide": (400, 84),    # more games, more escape games
    "button_medium": (320, 84),  # next
    "button_small": (220, 84),   # yes, no
    "button_rating": (220, 78),  # the rating dialog's three answers
}
ICON_PILL = (440, 86)            # the options panel's buttons: an icon in a socket, then the label
ICON_SOCKET_R = 27
RATE_R = 52                      # the rate button
BADGE_AT = (36, 36)              # the rate button's language badge: a small tag on the rim, lower right,
BADGE_W, BADGE_H = 40, 29        # clear of the star; its gold bezel holds the flag drawn at BADGE_FLAG_SCALE
BADGE_FLAG_SCALE = 0.55          # (33 x 22)
TICK = Finish(BUTTON.mid, BUTTON.mid, BUTTON.mid, BUTTON.lip, BUTTON.outline, BUTTON.mid, SHADOW)  # a coral tick on paper


def pill_size(name):
    w, h = PILLS[name]
    return w + 2 * MARGIN, h + 2 * MARGIN


def disc_size(r):
    return 2 * (r + MARGIN), 2 * (r + MARGIN) + LIP


def icon_pill_socket_x():
    """The x of the icon socket's centre on an icon pill, from the pill's centre."""
    return -ICON_PILL[0] / 2 + ICON_PILL[1] / 2 - 1


def icon_label_centre():
    """Where an icon pill's label is centred: in the face right of the socket."""
    left = icon_pill_socket_x() + ICON_SOCKET_R
    return (left + ICON_PILL[0] / 2 - 20) / 2


def _disc_picture(name, r, draw_icon=None, finish=BUTTON, scale=1.0):
    def draw(s):
        disc(s, r, finish)
        if draw_icon:
            glyph(s, draw_icon, finish, scale=scale)
    return centred(name, *disc_size(r), draw)


def gold_star(s, cx, cy, r):
    pts = glyphs.star_points(cx, cy, r, r * 0.45)
    s.poly([(x + 1.5, y + 2.5) for x, y in pts], SHADOW, stroke=None, opacity=0.45)
    s.poly(pts, s.grad(None, None, "diag", stops=GILT), stroke="#5a3a08", sw=2.5)
    s.poly(glyphs.star_points(cx - r * 0.08, cy - r * 0.1, r * 0.5, r * 0.22), WHITE, stroke=None, opacity=0.3)


def buttons():
    arts = {}
    for name in PILLS:
        arts[name] = centred(name, *pill_size(name), lambda s, n=name: pill(s, *PILLS[n]))

    def icon_pill(s):
        pill(s, *ICON_PILL)
        socket(s, icon_pill_socket_x(), FACE_DY, ICON_SOCKET_R)
    arts["button_icon"] = centred("button_icon", ICON_PILL[0] + 2 * MARGIN, ICON_PILL[1] + 2 * MARGIN, icon_pill)

    def next_pill(s):
        pill(s, 200, 90)
        glyph(s, glyphs.play, scale=1.25)
    arts["icon_next"] = centred("icon_next", 200 + 2 * MARGIN, 90 + 2 * MARGIN, next_pill)

    arts["icon_options"] = _disc_picture("icon_options", 31, glyphs.gear, scale=1.05)
    # The cover over the options button while a close-up is open: the same gear, dimmed.
    arts["ophide"] = _disc_picture("ophide", 31, glyphs.gear, BUTTON.dimmed(), scale=1.05)
    arts["icon_close"] = _disc_picture("icon_close", 32, glyphs.cross)
    arts["arrow_left"] = _disc_picture("arrow_left", 42, lambda s, f: glyphs.chevron(s, f, "left"), scale=1.25)
    arts["arrow_right"] = _disc_picture("arrow_right", 42, lambda s, f: glyphs.chevron(s, f, "right"), scale=1.25)
    arts["chevron_up"] = _disc_picture("chevron_up", 30, lambda s, f: glyphs.chevron(s, f, "up"))
    arts["chevron_down"] = _disc_picture("chevron_down", 30, lambda s, f: glyphs.chevron(s, f, "down"))
    arts["icon_store"] = _disc_picture("icon_store", 44, glyphs.bag, scale=1.15)

    def rate_star(s):
        disc(s, 44)
        gold_star(s, 0, FACE_DY + 1, 29)
    arts["icon_rate"] = centred("icon_rate", *disc_size(44), rate_star)
    arts["rate_star"] = centred("rate_star", 96, 96, lambda s: gold_star(s, 0, 2, 42))

    def rate_button(s):
        disc(s, RATE_R)
        gold_star(s, -3, FACE_DY - 3, 33)
        bx, by = BADGE_AT
        depth.soft_shadow(s, lambda v, f, st, sw: v.rect(bx - BADGE_W / 2, by - BADGE_H / 2, BADGE_W, BADGE_H, f, stroke=st,
                                                         sw=sw, rx=8), dx=2, dy=3, spread=3.5, opacity=0.55)
    arts["rate_button"] = centred("rate_button", *disc_size(RATE_R), rate_button)

    def badge_bezel(s):
        w, h = BADGE_W, BADGE_H
        outer = "M%s,%s h%s a8,8 0 0 1 8,8 v%s a8,8 0 0 1 -8,8 h%s a8,8 0 0 1 -8,-8 v%s a8,8 0 0 1 8,-8 Z" % (
            -w / 2 + 8, -h / 2, w - 16, h - 16, -(w - 16), -(h - 16))
        iw, ih = 60 * BADGE_FLAG_SCALE, 40 * BADGE_FLAG_SCALE
        inner = "M%s,%s h%s a4,4 0 0 1 4,4 v%s a4,4 0 0 1 -4,4 h%s a4,4 0 0 1 -4,-4 v%s a4,4 0 0 1 4,-4 Z" % (
            -iw / 2 + 4, -ih / 2, iw - 8, ih - 8, -(iw - 8), -(ih - 8))
        s.path(outer + " " + inner, s.grad(None, None, "diag", stops=GILT),
               stroke="#5a3a08", sw=1.8, evenodd=True)
        s.path(inner, None, stroke=SHADOW, sw=1.2, opacity=0.6)
        s.rect(-iw / 2 + 3, -ih / 2 + 2, iw - 6, ih * 0.38, s.grad(None, None, "down", stops=[(0, WHITE, 0.35), (1, WHITE, 0)]),
               stroke=None, rx=3)
    arts["rate_badge"] = centred("rate_badge", BADGE_W + 4, BADGE_H + 4, badge_bezel)
    return arts


def check_boxes():
    arts = {}
    for name, ticked in (("checkbox_clear", False), ("checkbox_ticked", True)):
        def draw(s, ticked=ticked):
            gold_well(s, -30, -30, 60, 60, 12, s.grad(CREAM, CREAM_LIGHT, "down"), shade=0.45)
            if ticked:
                glyph(s, glyphs.tick, TICK, dy=0, scale=1.15)
        arts[name] = centred(name, 80, 80, draw)
    return arts


def picker_parts():
    arts = {}

    def box(s):
        gold_well(s, -160, -36, 320, 72, 16, s.grad(CREAM_LIGHT, CREAM, "down"))
        s.begin("translate(135,-1) scale(0.5)")  # a round button at half size, drawn as any other
        disc(s, 36)
        glyph(s, lambda v, f: glyphs.chevron(v, f, "down"), scale=1.2)
        s.end()
    arts["combobox"] = centred("combobox", 344, 100, box)

    def entry(s):
        depth.soft_shadow(s, lambda v, f, st, sw: v.rect(-106, -34, 212, 68, f, stroke=st, sw=sw, rx=12), dx=2, dy=3,
                          spread=4, opacity=0.5)
        s.rect(-106, -34, 212, 68, s.grad(CREAM_LIGHT, CREAM, "down"), stroke=darken(GOLD_DARK, 0.2), sw=2, rx=12)
        s.rect(-103, -31, 206, 62, None, stroke=s.grad(None, None, "down", stops=[(0, WHITE, 0.9), (1, WHITE, 0)]), sw=2, rx=10)
        s.rect(-106, 18, 212, 16, s.grad(None, None, "down", stops=[(0, CREAM_DARK, 0), (1, CREAM_DARK, 0.5)]), stroke=None, rx=10)
    arts["langbox_entry"] = centred("langbox_entry", 232, 88, entry)

    def listing(s):
        s.begin("translate(%s,%s)" % (575 + MARGIN, 295 + MARGIN))
        felt_panel(s, 1150, 590, r=24)
        s.end()
    arts["langbox"] = picture("langbox", 1150 + 2 * MARGIN, 590 + 2 * MARGIN + 10, listing)
    return arts


def icons():
    """The icons in the options panel's sockets (their own pictures, placed on the icon pill)."""
    arts = {}
    for name, draw in (("icon_walkthrough", glyphs.film), ("icon_menu", glyphs.house), ("icon_levels", glyphs.grid), ("icon_replay", glyphs.replay),
                       ("icon_sound_on", lambda s, f: glyphs.speaker(s, f, True)),
                       ("icon_sound_off", lambda s, f: glyphs.speaker(s, f, False))):
        arts[name] = centred(name, 56, 56, lambda s, d=draw: glyph(s, d, BUTTON, dy=0, scale=0.95))
    return arts
