"""Room 3's palette: a blue-grey living room with warm wood, brass, and two warm highlights
(mustard and coral) that make the things to find stand out."""

WALL = "#8496a8"          # plaster, upper wall
WALL_DARK = "#687b8f"
WAINSCOT = "#5a6d82"      # panelling, lower wall
TRIM = "#d5dde4"          # rails, skirting, window and door frames
CEILING = "#c3ccd5"
FLOOR = "#9a6a42"         # oak boards
FLOOR_DARK = "#6a4329"
WOOD = "#8c5a34"          # walnut furniture
WOOD_LIGHT = "#b9824f"    # oak
WOOD_DARK = "#5c3620"
FABRIC = "#4f6a86"        # sofa
FABRIC_DARK = "#34495f"
CURTAIN = "#3d5069"
MUSTARD = "#dba23a"       # warm highlight 1: armchair, cushions
CORAL = "#d0654a"         # warm highlight 2: rug, small things
CREAM = "#efe6d2"
BRASS = "#c9a13b"
STEEL = "#a9b3bc"
IRON = "#4d545c"
INK = "#1d2633"           # outlines
SKY = "#cfe3ef"
SCREEN = "#0d1a1a"
LED = "#7ef0b4"
