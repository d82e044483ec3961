"""The two bookcases and the inlay pieces (items 22 to 37) standing between their books. The
main view and the shelf close-ups draw the same bookcases from the same book runs, so every
piece stands in the same gap from afar and close by."""
import scenery as sc

# bookcase: (x, top y, width, compartment heights) in the main view's units
BOOKCASES = {"L": (14, 44, 200, [86, 86, 86, 86]), "R": (918, 44, 196, [116, 116, 116])}
BOTTOM = 472
SEEDS = {"L": 3, "R": 7}
# item: (bookcase, compartment, across as a fraction of the compartment's inside)
PIECES = {
    26: ("L", 0, 0.2), 28: ("L", 0, 0.72), 29: ("L", 1, 0.36), 30: ("L", 1, 0.84),
    22: ("L", 2, 0.28), 25: ("L", 2, 0.76), 32: ("L", 3, 0.54),
    31: ("R", 0, 0.18), 34: ("R", 0, 0.52), 36: ("R", 0, 0.84),
    23: ("R", 1, 0.2), 24: ("R", 1, 0.56), 27: ("R", 1, 0.86),
    33: ("R", 2, 0.16), 35: ("R", 2, 0.46), 37: ("R", 2, 0.8),
}
PIECE_H = 0.36          # a piece's height, in compartment heights of bookcase L (86 units)
SIDE = 16
LEAVE_GAPS = False     # the pieces stand in front of the books, so the shelves stay full
# the close-ups: view -> (bookcase, compartments shown, scale)
CLOSEUPS = {"zoom15": ("L", (0, 1), 3.3), "zoom17": ("L", (2, 3), 3.3),
            "zoom18": ("R", (0,), 4.5), "zoom19": ("R", (1,), 4.5), "zoom21": ("R", (2,), 4.5)}
HOTSPOTS = {"zoom15": ("L", (0, 1)), "zoom17": ("L", (2, 3)), "zoom18": ("R", (0,)), "zoom19": ("R", (1,)), "zoom21": ("R", (2,))}


def compartment_box(case, row):
    """A compartment's inside in main-view units: x, y, w, h."""
    x, top, w, rows = BOOKCASES[case]
    tops = sc.compartment_tops(top, rows)
    return x + SIDE, tops[row], w - 2 * SIDE, rows[row]


def piece_size():
    return BOOKCASES["L"][3][0] * PIECE_H      # main-view units


def piece_place(item):
    """Where a piece stands in the main view: its centre x, y and its scale (art is 100 high)."""
    case, row, f = PIECES[item]
    x, y, w, h = compartment_box(case, row)
    size = piece_size()
    return x + w * f, y + h - size / 2 - 1, size / 100.0


def skips(case):
    """Per compartment, the spans (in book-run units, the compartment 100 high) left free of books."""
    result = {}
    if not LEAVE_GAPS:
        return result
    for item, (c, row, f) in PIECES.items():
        if c != case:
            continue
        x, y, w, h = compartment_box(case, row)
        unit = h / 100.0
        half = piece_size() * 0.56 / unit
        centre = w * f / unit
        result.setdefault(row, []).append((centre - half, centre + half))
    return result


def draw_bookcase(svg, case, only=None):
    x, top, w, rows = BOOKCASES[case]
    sc.bookcase(svg, x, top, w, BOTTOM - top, rows, SEEDS[case], 1.0, skips(case), only=only)


def camera(view):
    """The close-up's scale and the main-view point at its centre."""
    case, shown, s = CLOSEUPS[view]
    boxes = [compartment_box(case, r) for r in shown]
    x, y, w, _ = boxes[0]
    y2 = boxes[-1][1] + boxes[-1][3]
    return s, (x + w / 2, (y + y2) / 2)


def to_view(view, x, y):
    s, (cx, cy) = camera(view)
    return (x - cx) * s + 562, (y - cy) * s + 350


def hotspot(view):
    """The main view's touch rectangle for a close-up: x1, y1, x2, y2."""
    case, shown = HOTSPOTS[view]
    bx, top, w, rows = BOOKCASES[case]
    boxes = [compartment_box(case, r) for r in shown]
    return bx, boxes[0][1] - 8, bx + w, boxes[-1][1] + boxes[-1][3] + 8


def pieces_in(view):
    case, shown, _ = CLOSEUPS[view]
    return sorted(n for n, (c, row, f) in PIECES.items() if c == case and row in shown)


def draw_closeup(svg, view, w, h):
    s, (cx, cy) = camera(view)
    case = CLOSEUPS[view][0]
    svg.begin("translate(%s,%s) scale(%s) translate(%s,%s)" % (562, 350, s, -cx, -cy))
    draw_bookcase(svg, case, CLOSEUPS[view][1])
    svg.end()
    sc.finish(svg, w, h)
