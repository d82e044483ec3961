"""Room 2 draws its dial and clue pictures with the shared glyphs of the art kit."""
from kit.glyphs import (SHAPE_NAMES, WEATHER_NAMES, dot_card, number, shape, star_points,  # noqa: F401
                        weather)
