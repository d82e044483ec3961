"""The five rooms' tile pictures: each a miniature of the room's main view as a player first
sees it, in the room's own colours, cropped square around its door: the same wall and floor, the
door where it is, and the pieces of furniture a player knows the room by. Small gaps of bare
wall are left out so that those pieces fit the square; everything keeps its order and size.
Drawn in room units (room_parts.SPAN across the picture)."""
from kit import depth, pattern, texture
from kit.svg import darken, lighten

from glyphs import gear, star_points
from pen import C, E, P, PL, R
from room_parts import band, begin_room, books, door, end_room, floor, knob, panel, trim

WHITE = "#ffffff"


def playroom(s):
    """Room 1: peach striped wallpaper over a mint dado, the sky-blue door on the left, the
    wardrobe, the aquarium under the window, the cuckoo clock, the round rug with the car."""
    out, peach, mint, sky, butter, cream = "#4a2c2a", "#f6c7a8", "#a9dcc4", "#9fcdee", "#f7de8a", "#fff5e4"
    band(s, 0, 330, peach, pattern.stripes(s, WHITE, 22, 22, 0.2), pattern.stars(s, WHITE, 5, 88, 0.5))
    band(s, 0, 22, "#fde9d6")
    trim(s, 16, 26, cream, darken(cream, 0.45))
    band(s, 330, 492, mint, pattern.boards(s, 28, darken(mint, 0.22), lighten(mint, 0.3), 1.6))
    trim(s, 323, 337, cream, darken(cream, 0.45))
    floor(s, 492, "#e3b477", "#b98246")
    trim(s, 474, 492, cream, darken(cream, 0.45))
    # the door, in its cream frame
    R(s, 22, 112, 168, 380, s.grad(lighten(cream, 0.2), darken(cream, 0.12)), stroke=out, sw=2.5)
    door(s, 36, 124, 140, 368, sky, out, panels=((0.14, 0.07, 0.72, 0.36), (0.14, 0.52, 0.72, 0.4)), rx=0)
    PL(s, star_points(107, 215, 24, 11), s.grad("#ffe27a", "#d9b452"), stroke=out, sw=2)
    R(s, 48, 288, 22, 64, s.grad("#f2d37a", "#b08a2a", "right"), stroke=out, sw=1.5, rx=9)
    P(s, "M60,304 H94", None, stroke="#b08a2a", sw=7)
    C(s, 59, 330, 4, out)
    # the wardrobe
    depth.contact_shadow(s, 330, 492, 130, 12, 0.5)
    depth.cast_shadow(s, 212, 150, 226, 330, 0.3)
    R(s, 215, 155, 222, 312, s.grad(lighten(sky, 0.1), darken(sky, 0.1)), stroke=out, sw=3)
    for x in (228, 331):
        R(s, x, 170, 94, 286, s.grad(lighten(sky, 0.16), sky), stroke=darken(sky, 0.3), sw=1.5)
        R(s, x, 170, 94, 286, pattern.dots(s, WHITE, 1.6, 14, 0.6))
    P(s, "M212,157 Q240,134 268,150 Q300,128 326,146 Q354,128 384,150 Q412,134 440,157 Z", s.grad(butter, "#d9b452"),
      stroke=out, sw=2)
    for x in (258, 326, 394):
        PL(s, star_points(x, 147, 6, 3), "#e9685a")
    R(s, 212, 465, 228, 26, s.grad(sky, darken(sky, 0.25)), stroke=out, sw=2)
    knob(s, 314, 249, 6, out, "#e9685a")
    knob(s, 338, 249, 6, out, "#e9685a")
    R(s, 229, 280, 194, 44, s.grad("#b07a48", "#7a4f2a"), stroke=out, sw=2, rx=5)
    for i in range(5):
        R(s, 236 + i * 37, 286, 33, 32, s.grad("#fffaf0", "#e8dcc4"), stroke=out, sw=1.2, rx=2)
    # the window, its curtains, and the aquarium on its stand below
    R(s, 456, 46, 96, 196, s.grad("#cfeefa", "#9fd6f2"), stroke=cream, sw=8)
    P(s, "M456,176 Q504,148 552,174 V242 H456 Z", "#9ad07a")
    C(s, 530, 88, 10, "#ffe27a")
    P(s, "M504,46 V242 M456,144 H552", None, stroke=cream, sw=6)
    R(s, 452, 42, 104, 204, None, stroke=out, sw=1.5)
    for x in (436, 548):
        P(s, "M%s,38 H%s Q%s,150 %s,250 H%s Q%s,150 %s,38 Z" % (x, x + 24, x + 18, x + 28, x - 4, x + 6, x),
          s.grad("#fbefc8", "#e0cf92", "right"), stroke=out, sw=1.5)
        R(s, x, 38, 24, 212, pattern.dots(s, "#c9a85a", 2, 12, 0.6))
    R(s, 432, 34, 148, 6, "#e9685a", stroke=out, sw=1)
    for x in (462, 580):
        R(s, x, 404, 8, 88, s.grad(mint, darken(mint, 0.25), "right"), stroke=out, sw=1.2)
    R(s, 450, 396, 142, 12, s.grad(lighten(mint, 0.2), darken(mint, 0.2)), stroke=out, sw=1.5)
    R(s, 456, 282, 130, 114, s.grad("#bfeef6", "#4fb3cd"), stroke=out, sw=2)
    R(s, 456, 376, 130, 20, "#f1dfae")
    P(s, "M472,376 Q466,346 476,318 M570,376 Q578,348 568,326", None, stroke="#69b86c", sw=3)
    R(s, 522, 350, 18, 26, "#e8dcc4", stroke=out, sw=1)
    for cx, cy, c, k in ((496, 334, "#e9685a", 1), (552, 312, "#f2b84a", -1)):
        E(s, cx, cy, 13, 8, c, stroke=out, sw=1)
        PL(s, [(cx - 12 * k, cy), (cx - 22 * k, cy - 8), (cx - 22 * k, cy + 8)], c, stroke=out, sw=1)
    depth.highlight(s, 458, 284, 126, 30, 0.5)
    R(s, 452, 278, 138, 6, "#f7de8a", stroke=out, sw=1)
    # the cuckoo clock
    depth.cast_shadow(s, 596, 66, 86, 96, 0.3)
    R(s, 596, 66, 86, 96, s.grad(butter, "#d9b452"), stroke=out, sw=2)
    PL(s, [(582, 74), (639, 36), (696, 74)], s.grad("#f08a7a", "#c0473c"), stroke=out, sw=2)
    P(s, "M630,76 V64 A9,9 0 0 1 648,64 V76 Z", "#6e9ad0", stroke=out, sw=1)
    C(s, 639, 118, 30, s.radial(WHITE, "#f1e6d8", 0.4, 0.35, 0.8), stroke="#c0473c", sw=4)
    P(s, "M639,118 L639,98 M639,118 L654,124", None, stroke="#334f86", sw=3)
    P(s, "M602,162 Q612,174 622,162 Q632,174 642,162 Q652,174 662,162 Q672,174 682,162", "#69b86c", stroke=out, sw=1)
    for x, y in ((624, 214), (656, 204)):
        P(s, "M%s,166 V%s" % (x, y - 12), None, stroke=out, sw=1.2)
        E(s, x, y, 6, 12, s.grad("#b07a48", "#5a3418"), stroke=out, sw=1)
    # the chest at the front and the round rug with the car
    E(s, 345, 612, 262, 72, "#bfe0f3", stroke=darken("#bfe0f3", 0.3), sw=2)
    E(s, 345, 612, 220, 56, None, stroke=WHITE, sw=6, opacity=0.8)
    E(s, 345, 612, 150, 38, None, stroke=darken("#bfe0f3", 0.15), sw=4)
    E(s, 345, 622, 84, 22, "#222a33")
    E(s, 345, 620, 80, 20, pattern.checks(s, WHITE, 8, 0.95), stroke=out, sw=1.5)
    P(s, "M298,612 V590 Q302,580 316,578 L330,562 H366 L382,578 Q396,582 398,596 V612 Z", s.grad("#f08a7a", "#b83a30"),
      stroke=out, sw=2)
    P(s, "M334,566 H362 L372,578 H326 Z", "#cfeefa", stroke=out, sw=1)
    C(s, 350, 598, 8, WHITE, stroke=out, sw=1)
    for x in (318, 380):
        C(s, x, 612, 9, "#2a2a30", stroke=out, sw=1)
    depth.contact_shadow(s, 140, 672, 110, 12, 0.5)
    R(s, 36, 580, 200, 90, s.grad("#b4e3d0", "#79b99d"), stroke=out, sw=2)
    R(s, 36, 580, 200, 90, pattern.stripes(s, "#e9685a", 4, 14, 0.35, angle=90))
    R(s, 30, 560, 212, 22, s.grad("#c9eedf", "#8fcab0"), stroke=out, sw=2, rx=3)
    # a painted vine along the chest's front, as in the room
    vine = "M46,625 " + " ".join("Q%s,%s %s,625" % (46 + k * 45 + 22, 625 + (-14 if k % 2 else 14), 46 + (k + 1) * 45) for k in range(4))
    P(s, vine, None, stroke=darken("#79b99d", 0.3), sw=3, opacity=0.6)


def study(s):
    """Room 2: tall panels of green cloth between wooden stiles over a wooden wainscot, the old
    television on its stand, the cabinet with the brass safe, the wooden door on the right."""
    out, frame, cloth, wood, wood_light = "#1e1008", "#6a3d22", "#2f4b3b", "#8e5a30", "#b57c47"
    band(s, 0, 560, frame, texture.speckle(s, "#000000", "#ffffff", 0.08, seed=5), light=0.06)
    for x in (-30, 155, 345, 530):
        R(s, x, 0, 150, 262, s.grad(lighten(cloth, 0.06), darken(cloth, 0.1)), stroke=out, sw=2)
        R(s, x, 0, 150, 262, pattern.lozenges(s, "#6f9a7e", 22, 38, 0.35))
        depth.inner_shadow_rect(s, x, 0, 150, 262, depth=12, opacity=0.6)
    trim(s, 272, 312, wood, out)
    for x in (-10, 180, 370):
        R(s, x, 330, 160, 190, s.grad(lighten("#7a4727", 0.1), darken("#7a4727", 0.1)), stroke=out, sw=1.5)
        panel(s, x + 14, 344, 132, 162, "#7a4727", out)
    floor(s, 558, "#4a2c18", "#1e1008", vanish_x=330, step=64)
    trim(s, 536, 558, wood, out)
    # the stool with the little green book
    depth.contact_shadow(s, 80, 560, 62, 8, 0.55)
    for x in (36, 116):
        R(s, x, 488, 10, 72, s.grad(wood_light, wood, "right"), stroke=out, sw=1.2)
    R(s, 28, 476, 106, 14, s.grad(wood_light, wood), stroke=out, sw=1.5, rx=2)
    R(s, 66, 438, 28, 40, s.grad("#4a8a64", "#2a5a3e", "right"), stroke=out, sw=1.2, rx=2)
    # the television on its stand
    depth.contact_shadow(s, 256, 562, 124, 10, 0.6)
    for x in (146, 356):
        R(s, x, 478, 12, 84, s.grad(wood_light, wood, "right"), stroke=out, sw=1.2)
    R(s, 150, 518, 212, 10, wood, stroke=out, sw=1)
    R(s, 140, 470, 232, 14, s.grad(wood_light, wood), stroke=out, sw=1.5)
    depth.cast_shadow(s, 140, 278, 232, 192, 0.4, rx=12)
    R(s, 140, 278, 232, 192, s.grad(wood_light, darken(wood, 0.15)), stroke=out, sw=3, rx=12)
    R(s, 154, 290, 156, 120, s.grad("#1a1a1a", "#3a3a38"), stroke=out, sw=3, rx=16)
    R(s, 162, 296, 140, 108, s.radial("#52585a", "#262a2a", 0.35, 0.3, 0.9), rx=14)
    depth.highlight(s, 166, 298, 120, 40, 0.25, rx=12)
    R(s, 318, 298, 40, 94, s.grad("#5a3a20", "#3a2410"), stroke=out, sw=1.5, rx=3)
    R(s, 318, 298, 40, 94, pattern.checks(s, "#000000", 2, 0.45))
    R(s, 172, 422, 110, 18, "#140a04", stroke=out, sw=1)
    knob(s, 336, 430, 15, out, "#c9a13b")
    C(s, 336, 430, 8, "#3a3430")
    # the cabinet with the brass safe on top and two drawers of dials
    depth.contact_shadow(s, 466, 548, 100, 9, 0.6)
    R(s, 386, 244, 160, 16, s.grad(wood_light, wood), stroke=out, sw=1.5)
    R(s, 390, 260, 152, 100, s.grad(lighten(wood, 0.1), darken(wood, 0.1)), stroke=out, sw=2)
    R(s, 423, 270, 82, 84, s.grad("#e8cc78", "#a9832a"), stroke=out, sw=2, rx=3)
    C(s, 464, 312, 11, "#3a2a10")
    P(s, " ".join("M%s,%s L%s,%s" % (464 + 16 * c, 312 + 16 * r, 464 + 24 * c, 312 + 24 * r)
                  for c, r in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))),
      None, stroke="#6a4a18", sw=1.5)
    R(s, 378, 360, 176, 182, s.grad(wood_light, darken(wood, 0.1)), stroke=out, sw=2.5)
    for y in (378, 462):
        R(s, 394, y, 144, 60, s.grad(lighten(wood_light, 0.08), wood), stroke=out, sw=1.5)
        R(s, 422, y + 18, 88, 24, s.grad("#efe0b0", "#c0a05a"), stroke=out, sw=1, rx=3)
        for i in range(4):
            C(s, 433 + i * 22, y + 30, 8, "#fff7e0", stroke=out, sw=1)
    # the door, in its dark frame
    R(s, 552, 104, 160, 456, s.grad("#6a4428", "#3e2412"), stroke=out, sw=2.5)
    door(s, 566, 118, 130, 442, "#b87a4a", out, panels=((0.12, 0.04, 0.76, 0.38), (0.12, 0.48, 0.76, 0.48)), rx=0)
    knob(s, 666, 350, 7, out, "#c9a13b")
    P(s, "M663,366 h6 l2,14 h-10 Z", "#3a2a10")


def living_room(s):
    """Room 3: blue-grey plaster over panelling, the wooden door on the left in its deep frame,
    the cabinet with the suitcase, the window with its curtains, the sofa, the coral rug."""
    out, wall, wains, trim_c, wood, wood_light = "#1d2633", "#8496a8", "#5a6d82", "#d5dde4", "#8c5a34", "#b9824f"
    band(s, 0, 330, wall, texture.speckle(s, "#1d2633", "#ffffff", 0.12, seed=6))
    band(s, 0, 20, "#c3ccd5")
    trim(s, 14, 24, trim_c, out)
    band(s, 336, 520, wains)
    for x in (-30, 110, 250, 390, 530, 670):
        panel(s, x + 10, 352, 118, 148, wains, out)
    trim(s, 326, 340, trim_c, out)
    floor(s, 528, "#9a6a42", "#6a4329", vanish_x=330)
    trim(s, 510, 528, trim_c, out)
    # the door: a deep frame, a reveal in the shade, the walnut leaf
    R(s, -20, 84, 196, 448, s.grad(lighten(trim_c, 0.1), darken(trim_c, 0.12)), stroke=out, sw=2)
    R(s, -6, 98, 168, 432, s.grad("#5d6f82", "#7a8c9e"), stroke=out, sw=1.5)
    R(s, -6, 98, 168, 40, depth.alpha_linear(s, depth.SHADE, 0.45, 0, "down"))
    R(s, 20, 190, 146, 340, s.grad(lighten(trim_c, 0.1), darken(trim_c, 0.1)), stroke=out, sw=1.5)
    door(s, 30, 200, 126, 324, wood, out, panels=((0.13, 0.06, 0.74, 0.38), (0.13, 0.5, 0.74, 0.44)), rx=0)
    R(s, 126, 352, 10, 44, s.grad("#f2d37a", "#a9832a", "right"), stroke=out, sw=1.2, rx=4)
    P(s, "M131,362 H108", None, stroke="#c9a13b", sw=5)
    # the little picture, the cabinet and the suitcase on it
    depth.cast_shadow(s, 226, 120, 92, 96, 0.35)
    R(s, 226, 120, 92, 96, s.grad(wood_light, wood), stroke=out, sw=2)
    R(s, 238, 132, 68, 72, "#efe6d2")
    C(s, 286, 152, 8, "#d0654a")
    P(s, "M238,190 Q258,160 272,180 Q288,196 306,176 V204 H238 Z", "#3d5a86")
    depth.contact_shadow(s, 270, 528, 95, 9, 0.55)
    for x in (196, 334):
        R(s, x, 500, 10, 28, wood, stroke=out, sw=1)
    R(s, 188, 334, 162, 168, s.grad(lighten(wood, 0.2), darken(wood, 0.05)), stroke=out, sw=2.5)
    R(s, 183, 326, 172, 12, s.grad(lighten(wood_light, 0.15), wood), stroke=out, sw=1.5)
    for x in (196, 272):
        for y in (344, 424):
            panel(s, x, y, 70, 70, lighten(wood, 0.12), out)
    R(s, 264, 400, 10, 24, s.grad("#f2d37a", "#a9832a"), stroke=out, sw=1, rx=2)
    R(s, 192, 258, 154, 68, s.grad("#8a5a3a", "#5c3620"), stroke=out, sw=2.5, rx=6)
    for x in (220, 308):
        R(s, x, 258, 10, 68, "#3a2414")
    P(s, "M252,258 V248 H286 V258", None, stroke=out, sw=4)
    for x in (238, 296):
        R(s, x - 7, 282, 14, 12, "#c9a13b", stroke=out, sw=1)
    # the window and its curtains on the brass rod
    R(s, 420, 62, 232, 262, s.grad(lighten(trim_c, 0.1), darken(trim_c, 0.1)), stroke=out, sw=2)
    R(s, 432, 72, 208, 236, s.grad("#e6f0f6", "#b3cadb"))
    P(s, "M432,250 Q500,200 560,226 Q610,246 640,222 V308 H432 Z", "#8fa9c0")
    P(s, "M536,72 V308 M432,186 H640", None, stroke=trim_c, sw=8)
    R(s, 410, 310, 252, 16, s.grad(WHITE, darken(trim_c, 0.1)), stroke=out, sw=1.5)
    for x, w in ((376, 56), (644, 56)):
        P(s, "M%s,60 H%s Q%s,200 %s,355 H%s Q%s,200 %s,60 Z" % (x, x + w, x + w - 8, x + w + 4, x - 4, x + 8, x),
          s.grad(lighten("#3d5069", 0.12), darken("#3d5069", 0.15), "right"), stroke=out, sw=1.5)
        P(s, "M%s,70 Q%s,200 %s,350 M%s,70 Q%s,200 %s,350" % (x + 18, x + 22, x + 18, x + 36, x + 40, x + 38),
          None, stroke=darken("#3d5069", 0.3), sw=2, opacity=0.6)
        E(s, x + w / 2, 240, 16, 6, "#c9a13b", stroke=out, sw=1)
    P(s, "M362,57 H716", None, stroke="#c9a13b", sw=6)
    for x in (362, 716):
        knob(s, x, 57, 9, out, "#c9a13b")
    # the sofa
    depth.contact_shadow(s, 540, 528, 170, 12, 0.55)
    fabric = "#4f6a86"
    for x in (396, 670):
        R(s, x, 512, 8, 16, "#3a2414")
    R(s, 388, 374, 310, 80, s.grad(lighten(fabric, 0.12), fabric), stroke=out, sw=2.5, rx=16)
    for i in range(3):
        R(s, 410 + i * 92, 384, 88, 62, s.grad(lighten(fabric, 0.16), darken(fabric, 0.05)), stroke=darken(fabric, 0.4),
          sw=1.5, rx=10)
    R(s, 400, 446, 286, 62, s.grad(lighten(fabric, 0.08), darken(fabric, 0.15)), stroke=out, sw=2, rx=8)
    P(s, "M496,450 V504 M590,450 V504", None, stroke=darken(fabric, 0.35), sw=1.5)
    for x in (376, 672):
        R(s, x, 424, 42, 92, s.grad(lighten(fabric, 0.15), darken(fabric, 0.2), "right"), stroke=out, sw=2, rx=16)
    for pts in (((414, 412), (460, 404), (466, 446), (420, 452)), ((626, 404), (672, 412), (666, 452), (620, 446))):
        PL(s, pts, s.grad("#f0c45a", "#b8821e"), stroke=out, sw=1.5)
    # the coral rug
    PL(s, [(300, 566), (780, 566), (820, 686), (260, 686)], "#efe6d2", stroke=out, sw=1.5)
    PL(s, [(314, 574), (766, 574), (800, 678), (280, 678)], s.grad("#e07a60", "#c0553c"), stroke=darken("#efe6d2", 0.2),
       sw=3)
    for i in range(9):
        cx = 344 + i * 50
        PL(s, [(cx, 606), (cx + 14, 626), (cx, 646), (cx - 14, 626)], "#3d5a86", stroke=out, sw=1)


def workshop(s):
    """Room 4: dark green plaster over olive boards, copper pipes, the green door on the left,
    the little cabinet with the bird cage, the gear panel over the workbench, the barrel."""
    out, wall, olive, oak, oak_dark, copper = "#17231b", "#2f4b38", "#56622f", "#a8743e", "#6a4524", "#b86a3a"
    band(s, 0, 396, wall, texture.speckle(s, "#000000", "#9fc0a0", 0.18, seed=8))
    band(s, 396, 560, olive, pattern.boards(s, 36, darken(olive, 0.35), lighten(olive, 0.2), 2))
    trim(s, 388, 400, "#77803e", out)
    band(s, 0, 14, oak_dark)
    floor(s, 558, "#4a3925", "#1d150c", vanish_x=360, step=80)
    trim(s, 548, 560, oak_dark, out)
    # the copper pipes
    P(s, "M-10,44 H681 Q681,44 681,56 V560", None, stroke=darken(copper, 0.45), sw=14)
    P(s, "M-10,44 H681 Q681,44 681,56 V560", None, stroke=s.grad(lighten(copper, 0.3), copper), sw=9)
    for x in (120, 310, 500):
        R(s, x, 36, 12, 16, "#8a7a3a", stroke=out, sw=1)
    # the door in its oak frame
    R(s, 14, 102, 158, 458, s.grad(oak, oak_dark), stroke=out, sw=2.5)
    door(s, 30, 118, 126, 442, "#2f6b55", out, panels=((0.13, 0.04, 0.74, 0.36), (0.13, 0.46, 0.74, 0.48)), rx=0)
    R(s, 102, 324, 44, 50, s.grad("#f0d07a", "#a9832a"), stroke=out, sw=1.5, rx=3)
    P(s, "M124,336 a7,7 0 1 1 -0.1,0 M121,346 h6 l3,18 h-12 Z", "#140e08")
    knob(s, 128, 410, 6, out, "#e6dcc0")
    # the little cabinet and the bird cage on it
    sage = "#5e7d4b"
    depth.contact_shadow(s, 262, 560, 95, 8, 0.6)
    R(s, 182, 378, 162, 180, s.grad(lighten(sage, 0.1), darken(sage, 0.15)), stroke=out, sw=2)
    R(s, 176, 368, 174, 12, s.grad(lighten(sage, 0.2), sage), stroke=out, sw=1.5)
    R(s, 190, 388, 146, 30, s.grad(lighten(sage, 0.06), darken(sage, 0.06)), stroke=out, sw=1.2)
    C(s, 262, 403, 10, s.radial("#8adcd0", "#2a7a70"), stroke="#c9a13b", sw=2.5)
    panel(s, 192, 430, 142, 116, sage, out)
    R(s, 210, 350, 106, 18, s.grad("#f0e2b0", "#b89a50"), stroke=out, sw=1.5, rx=3)
    P(s, "M222,350 V296 Q263,236 304,296 V350" + "".join(" M%s,350 V%s" % (x, 262 + abs(x - 263) * 0.4)
                                                         for x in range(232, 300, 12)),
      None, stroke="#c9a13b", sw=2)
    E(s, 262, 318, 16, 10, s.grad("#5ab0c0", "#2a6a80"), stroke=out, sw=1.2)
    C(s, 276, 306, 7, "#3a8aa0", stroke=out, sw=1)
    PL(s, [(282, 304), (292, 307), (282, 310)], "#e9b04a")
    # the hanging lamp
    P(s, "M383,0 V36", None, stroke="#111", sw=2)
    depth.glow(s, 383, 80, 90, "#ffd98a", 0.35)
    P(s, "M383,34 C352,38 350,60 346,68 H420 C416,60 414,38 383,34 Z", s.grad("#5a9a7a", "#2a5a44"), stroke=out, sw=1.5)
    E(s, 383, 68, 16, 5, "#fff2c0")
    # the gear panel
    depth.cast_shadow(s, 445, 50, 230, 246, 0.45)
    R(s, 445, 50, 230, 246, s.grad("#f0d07a", "#8a6a22"), stroke=out, sw=2, rx=4)
    R(s, 455, 60, 210, 226, s.grad("#2f5a44", "#1a3a2a"), stroke=out, sw=1.5)
    R(s, 455, 60, 210, 226, pattern.stripes(s, "#000000", 2, 6, 0.18, angle=90))
    for cx, cy, r, n in ((500, 114, 38, 12), (553, 166, 22, 9)):
        s.begin("translate(%s,%s) scale(%s)" % (cx + 1.5, cy + 2.5, round(r / 21.0, 3)))
        gear(s, "#3a3010", teeth=n, root=16.5)
        s.end()
        s.begin("translate(%s,%s) scale(%s)" % (cx, cy, round(r / 21.0, 3)))
        gear(s, s.radial("#fbe2a0", "#a9832a", 0.35, 0.3, 0.8), teeth=n, root=16.5)
        s.end()
        C(s, cx, cy, r * 0.3, None, stroke="#6a5020", sw=3)
    C(s, 527, 225, 36, None, stroke="#0e1f16", sw=3)
    C(s, 527, 225, 9, "#9aa5a2", stroke=out, sw=1.5)
    R(s, 574, 76, 94, 152, s.grad("#a8b080", "#6a7040"), stroke=out, sw=1.5, rx=3)
    P(s, " ".join("M576,%s H666" % y for y in range(90, 226, 9)), None, stroke="#3a4020", sw=1.5)
    R(s, 568, 70, 106, 14, s.grad("#c8d0a0", "#7a8050"), stroke=out, sw=1.5, rx=4)
    # the workbench, the red screwdriver on it
    depth.contact_shadow(s, 518, 560, 170, 10, 0.6)
    R(s, 362, 395, 306, 165, depth.alpha_linear(s, depth.SHADE, 0.6, 0.3, "down"))
    for x in (360, 654):
        R(s, x, 390, 16, 170, s.grad(oak, oak_dark, "right"), stroke=out, sw=1.5)
    R(s, 374, 520, 282, 12, oak_dark, stroke=out, sw=1)
    R(s, 364, 396, 304, 74, s.grad(oak, oak_dark), stroke=out, sw=2)
    for x in (372, 518):
        R(s, x, 402, 140, 62, s.grad(lighten(oak, 0.1), oak), stroke=out, sw=1.5)
    R(s, 382, 416, 118, 34, s.grad("#f0d07a", "#a9832a"), stroke=out, sw=1, rx=3)
    for i in range(4):
        C(s, 397 + i * 29, 433, 11, "#fff7e0", stroke=out, sw=1)
    C(s, 580, 433, 3, out)
    C(s, 596, 433, 3, out)
    R(s, 348, 360, 336, 36, s.grad(lighten(oak, 0.25), oak), stroke=out, sw=2.5)
    R(s, 556, 354, 44, 16, s.grad("#f05a4a", "#a02a20"), stroke=out, sw=1.2, rx=7)
    P(s, "M600,360 L640,356", None, stroke="#9aa5a2", sw=4)
    # the green barrel on the floor
    depth.contact_shadow(s, 526, 690, 110, 10, 0.6)
    R(s, 432, 590, 190, 98, s.grad("#5e8a5a", "#2a4a2a"), stroke=out, sw=2, rx=24)
    P(s, " ".join("M%s,592 V686" % x for x in (456, 494, 560, 598)), None, stroke=copper, sw=5)
    depth.highlight(s, 444, 596, 166, 30, 0.3, rx=16)


def library(s):
    """Room 5: violet damask over dark panelling, tall bookcases on both sides, the clock on its
    bracket over the cabinet, the purple arched door, the velvet armchair, the violet rug."""
    out, wall, motif, wood, wood_light, gold = "#1b0f1a", "#3b2149", "#6a4684", "#55301f", "#774630", "#d4a548"
    band(s, 0, 340, wall, pattern.lozenges(s, motif, 40, 60, 0.5))
    band(s, 340, 472, wood)
    for x in (60, 160, 260, 360, 460, 560):
        panel(s, x, 354, 82, 104, wood, out)
    trim(s, 334, 346, wood_light, out)
    floor(s, 470, "#3b2218", "#120a06", vanish_x=330, step=90, spread=2.2, cross=5, opacity=0.8)
    band(s, 0, 20, "#2f1912")
    trim(s, 14, 24, gold, out)
    # the violet rug
    PL(s, [(300, 500), (660, 500), (706, 560), (280, 560)], s.grad("#7a3a7a", "#4a1a4a"), stroke=out, sw=1.5)
    PL(s, [(316, 508), (648, 508), (684, 552), (300, 552)], None, stroke=gold, sw=2)
    # the bookcases on both sides
    for x0 in (-110, 596):
        depth.contact_shadow(s, x0 + 100, 472, 110, 10, 0.6)
        R(s, x0, 24, 204, 448, s.grad(wood_light, darken(wood, 0.2)), stroke=out, sw=2.5)
        R(s, x0 - 6, 22, 216, 24, s.grad(lighten(wood_light, 0.15), wood), stroke=out, sw=2)
        for r in range(4):
            y = 56 + r * 94
            R(s, x0 + 14, y, 176, 84, "#1a0c12")
            books(s, x0 + 16, y + 6, 172, 78, ["#6b2a4a", "#27345e", "#9a6a24", "#2f4d3a", "#7a2030", "#4e3070", "#245055",
                                              "#b59a6a"], out, seed=r * 3 + (x0 > 0))
            R(s, x0 + 14, y, 176, 14, depth.alpha_linear(s, depth.SHADE, 0.55, 0, "down"))
            R(s, x0 + 8, y + 84, 188, 10, s.grad(lighten(wood_light, 0.1), wood), stroke=out, sw=1)
    # the cabinet under the clock
    depth.contact_shadow(s, 236, 474, 150, 10, 0.6)
    R(s, 100, 370, 272, 100, s.grad(wood_light, darken(wood, 0.15)), stroke=out, sw=2.5)
    R(s, 94, 362, 284, 12, s.grad(lighten(wood_light, 0.2), wood), stroke=out, sw=1.5)
    for x in (110, 262):
        R(s, x, 380, 98, 30, s.grad(lighten(wood_light, 0.08), wood), stroke=out, sw=1.2)
        knob(s, x + 49, 395, 5, out, gold)
        panel(s, x, 418, 98, 44, wood_light, out)
    R(s, 212, 378, 48, 84, s.grad("#6a5a6a", "#2a1a2a"), stroke=gold, sw=2.5)
    for x in (120, 352):
        R(s, x - 4, 334, 8, 28, s.grad("#fff6e0", "#d8c39a", "right"))
        depth.glow(s, x, 326, 24, "#ffdc8c", 0.7)
        E(s, x, 328, 3.5, 7, "#ffdc8c")
    # the clock on its bracket
    PL(s, [(166, 312), (306, 312), (280, 340), (192, 340)], s.grad(wood_light, wood), stroke=out, sw=1.5)
    R(s, 176, 292, 120, 22, s.grad(wood_light, wood), stroke=out, sw=1.5)
    depth.cast_shadow(s, 184, 130, 104, 162, 0.4)
    R(s, 184, 138, 104, 156, s.grad(wood_light, darken(wood, 0.1)), stroke=out, sw=2.5)
    P(s, "M190,140 Q236,96 282,140 Z", s.grad(wood_light, wood), stroke=out, sw=2)
    P(s, "M236,110 V94", None, stroke=gold, sw=3)
    C(s, 236, 90, 5, gold)
    for x in (192, 274):
        R(s, x, 150, 6, 136, gold)
    C(s, 236, 218, 50, s.grad("#f4d98f", "#8a6222"), stroke=out, sw=2)
    C(s, 236, 218, 42, s.radial("#fffbe8", "#e8d6ac", 0.4, 0.35, 0.8), stroke="#8a6222", sw=1)
    P(s, "M236,218 L236,186 M236,218 L260,228", None, stroke="#1b0f1a", sw=3)
    # a candle sconce beside the door
    depth.glow(s, 362, 144, 40, "#ffdc8c", 0.6)
    P(s, "M348,168 Q362,182 376,168 M362,176 V190", None, stroke=gold, sw=3)
    for x in (348, 376):
        R(s, x - 3, 150, 6, 18, "#f1e6cc")
        E(s, x, 146, 3, 6, "#ffdc8c")
    # the purple arched door, in its grey stone surround
    depth.cast_shadow(s, 384, 198, 198, 260, 0.45)
    P(s, "M384,458 V292 A99,99 0 0 1 582,292 V458 Z", s.grad("#a8a0b8", "#5a5470"), stroke=out, sw=2.5)
    leaf = "M400,458 V294 A83,83 0 0 1 566,294 V458 Z"
    P(s, leaf, s.grad("#6a4a8e", "#3a2458"), stroke=out, sw=2.5)
    P(s, "M408,458 V296 A75,75 0 0 1 558,296 V458", None, stroke=gold, sw=2, opacity=0.8)
    for x in (420, 490):
        for y, h in ((284, 76), (378, 66)):
            panel(s, x, y, 56, h, "#56397a", out)
    PL(s, star_points(483, 250, 12, 5, 8), gold)
    R(s, 472, 196, 22, 18, s.grad("#f4d98f", "#8a6222"), stroke=out, sw=1)
    R(s, 536, 322, 20, 56, s.grad("#f4d98f", "#8a6222", "right"), stroke=out, sw=1.2, rx=4)
    C(s, 546, 340, 4, out)
    C(s, 520, 350, 9, None, stroke=gold, sw=3)
    for y in (262, 412):
        R(s, 396, y, 28, 8, gold, stroke=out, sw=1)
    R(s, 380, 456, 206, 8, s.grad("#a8a0b8", "#5a5470"), stroke=out, sw=1.5)
    # the velvet armchair
    velvet = "#6e2152"
    depth.contact_shadow(s, 216, 650, 110, 12, 0.6)
    for x in (138, 290):
        R(s, x, 620, 8, 32, "#2f1912")
    P(s, "M150,600 V540 Q150,486 216,486 Q282,486 282,540 V600 Z", s.grad(lighten(velvet, 0.2), darken(velvet, 0.15)),
      stroke=out, sw=2.5)
    for i in range(3):
        for j in range(3):
            C(s, 186 + j * 30, 514 + i * 26, 2, darken(velvet, 0.4))
    R(s, 140, 590, 152, 38, s.grad(lighten(velvet, 0.12), darken(velvet, 0.2)), stroke=out, sw=2, rx=12)
    for x in (122, 274):
        R(s, x, 560, 36, 74, s.grad(lighten(velvet, 0.18), darken(velvet, 0.22), "right"), stroke=out, sw=2, rx=14)
        E(s, x + 18, 566, 18, 8, lighten(velvet, 0.15), stroke=out, sw=1.5)


SCENES = {1: playroom, 2: study, 3: living_room, 4: workshop, 5: library}


def draw(s, n):
    """Room n's miniature over the whole picture (300 x 300)."""
    begin_room(s)
    SCENES[n](s)
    end_room(s)
