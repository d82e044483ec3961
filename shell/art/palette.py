"""The shell's palette: a night-blue house with warm gold trim, coral buttons and cream paper
panels, one set of colours for all its screens. Light comes from the top left."""
from kit.svg import mix

NIGHT_DARK = "#121a2c"
NIGHT = "#1f2a44"
NIGHT_LIGHT = "#34507a"
NIGHT_GLOW = "#5a7db0"
GOLD_DARK = "#9a6a1a"
GOLD = "#e9b04a"
GOLD_LIGHT = "#fbdc92"
CORAL_DARK = "#9c3329"
CORAL = "#e4574b"
CORAL_LIGHT = "#f38a6d"
CREAM_DARK = "#c9b48a"
CREAM = "#f4ead5"
CREAM_LIGHT = "#fffaf0"
WOOD_DARK = "#3e2717"
WOOD = "#6b4a2e"
WOOD_LIGHT = "#9a6d45"
INK = "#10151f"
BROWN_TEXT = "#3b2a16"
WHITE = "#ffffff"
SHADOW = "#05070d"

# Gold as gradient stops: brass for rims and trim, gilt (brighter, deeper) for polished things.
BRASS = [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]
GILT = [(0, "#fff1b8"), (0.4, GOLD), (0.75, GOLD_DARK), (1, "#6e4a10")]


class Finish:
    """The colours of one kind of raised button: its lit face, its side (the lip under the
    face), its outline and the glyph on it."""

    def __init__(self, light, mid, dark, lip, outline, glyph, glyph_shade):
        self.light, self.mid, self.dark = light, mid, dark
        self.lip, self.outline = lip, outline
        self.glyph, self.glyph_shade = glyph, glyph_shade

    def dimmed(self, towards="#30343f", amount=0.68):
        """The same finish greyed and darkened: a control that cannot be used now."""
        return Finish(*(mix(c, towards, amount) for c in (self.light, self.mid, self.dark, self.lip, self.outline,
                                                           self.glyph, self.glyph_shade)))


# The one button finish of the shell: every pill and every round button is coral.
BUTTON = Finish("#ff9f7e", "#f0654f", "#cf4332", "#8a271d", "#4a140e", CREAM_LIGHT, "#7a2418")
