"""Room 1's palette: a child's playroom in warm pastels (peach walls, a mint dado, butter
yellow and sky blue furniture, honey floor boards) with darker accents, coral, teal, navy
and plum, that make the things to find stand out."""

PEACH = "#f6c7a8"          # wallpaper
PEACH_DARK = "#e9a988"
MINT = "#a9dcc4"           # dado panelling
MINT_DARK = "#79b99d"
BUTTER = "#f7de8a"         # yellow furniture
BUTTER_DARK = "#d9b452"
SKY = "#9fcdee"            # blue furniture, the door
SKY_DARK = "#5f9fcf"
CREAM = "#fff5e4"          # trim, rails, skirting
CEILING = "#fde9d6"
FLOOR = "#e3b477"          # honey boards
FLOOR_DARK = "#b98246"
RUG = "#bfe0f3"
LILAC = "#d2c0ec"
CORAL = "#e9685a"          # accent 1
TEAL = "#2c9c90"           # accent 2
NAVY = "#334f86"           # accent 3
PLUM = "#8a4f9a"           # accent 4
WOOD = "#c98b52"           # natural toy wood
WOOD_DARK = "#8e5a2e"
BRASS = "#d7ab45"
STEEL = "#b7c2cc"
INK = "#4a2c2a"            # outlines: a warm dark brown
GLASS = "#cfeefa"
WATER = "#63c3d9"
LEAF = "#69b86c"
