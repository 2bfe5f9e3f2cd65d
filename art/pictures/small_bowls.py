"""Chopped food on its way to the pot: waiting in a small bowl, carried in it, and falling out of it."""
import random

from kit.bowls import Bowl
from kit.chopped_vegetables import chopped, pile
from kit.paint import at, lifted
from kit.palette import CORAL
from kit.plates import KITCHEN_PLATE
from kit.whole_vegetables import whole
from pipeline.catalogue import picture

BOWL = Bowl(CORAL, 79, 69)
CANVAS, FULL_CANVAS, OPENING_Y = (170, 130), (180, 220), -19
PIECE_SCALE = .92

# Chopped, one green thing looks much like another, so a whole one is stuck in each heap: (x, y, turn, scale) from the opening.
# They keep to the right, since some bowls wait half off the left of the screen.
WHOLE_ONES = {
    "corn": (-18, -34, -52, .9), "pea": (24, -26, -10, .95), "potato": (16, -34, 0, .84), "green chilli": (20, -32, 8, .98),
    "capsicum": (26, -36, 14, .84), "green onion": (32, -28, -10, .95), "coriander": (20, -36, 16, .86), "cabbage": (20, -36, 10, .82),
    "carrot": (18, -28, 8, 1), "onion": (26, -36, 14, .86), "garlic": (22, -38, 6, .88),
}

FALL_CANVAS = (260, 250)
# Where food goes, as the screen shows it: (x, y, spread) from inside the tipped bowl, over its lip and down into the pot.
FALL_PATH = ((34, -92, 16), (12, -56, 22), (-12, -20, 16), (-38, 10, 22), (-56, 46, 30), (-68, 86, 38))
FALL_FRAMES = ((0, .56), (.18, .86), (.55, 1))  # the stretch of the path that each frame fills


def contents(food):
    wholes = ""
    for name in ("corn", "pea") if food == "corn and peas" else (food,):
        x, y, turn, scale = WHOLE_ONES[name]
        wholes += lifted(at(x, y, whole(name), turn, scale), 3, .5)
    behind, before = pile(food, 61, 18, 24, PIECE_SCALE), pile(food, 52, 9, 12, PIECE_SCALE, seed=2)
    return at(0, OPENING_Y, BOWL.holding(at(0, 5, behind)) + wholes + BOWL.holding(at(-6, 17, before)))


def waiting(food):
    """The same three layers that the game carries, so that nothing jumps when the bowl is picked up."""
    return at(0, OPENING_Y, BOWL.back_on_shadow()) + contents(food) + at(0, OPENING_Y, BOWL.front())


def falling(food, frame, flipped):
    """`flipped` if the game shows the picture mirrored."""
    dice, (start, end), count = random.Random(frame), FALL_FRAMES[frame], 34
    pieces = ""
    for i in range(count):
        leg, share = divmod((start + (end - start) * i / count) * (len(FALL_PATH) - 1), 1)
        x, y, spread = (a + (b - a) * share for a, b in zip(FALL_PATH[int(leg)], FALL_PATH[int(leg) + 1]))
        aside = spread * (i * .618 % 1 * 2 - 1)
        pieces += at(x + aside, y + aside * .3 + dice.uniform(-5, 5), dice.choice(chopped(food)), dice.uniform(-90, 90), PIECE_SCALE)
    return at(0, 0, pieces, scale=(-1 if flipped else 1, 1))


def grated_cheese():
    return at(0, 12, pile("cheese", 42, 15, 42, PIECE_SCALE))


def cheese_plate(grated):
    """The grated heap lies where the game puts back a heap that was let go."""
    plate = KITCHEN_PLATE.draw(84, 32)
    return at(0, 16, plate) + at(32, -10, lifted(whole("cheese"), 3), scale=.76) + (at(-21, 3, grated_cheese()) if grated else "")


picture("r1_smallbowback.png", CANVAS, lambda: at(0, OPENING_Y, BOWL.back()))
picture("r1_smallbowlfront.png", CANVAS, lambda: at(0, OPENING_Y, BOWL.front()))
picture("r1_smallbow_cheese.png", CANVAS, grated_cheese)
picture("r1_panelTool_2.png", (180, 130), cheese_plate, True)
picture("r1_panelTool2_2.png", (180, 130), cheese_plate, False)

for food, waiting_file, carried_file in (
    ("corn and peas", "r1_panelTool_1", "r1_smallbowcorn_peas"),
    ("potato", "r1_panelTool_3", "r1_smallbowpotato"),
    ("green chilli", "r3_v2_PanelTool_chilli", "r3_v2_MoveTool_chilli"),
    ("capsicum", "r3_v2_PanelTool_capsicum", "r3_v2_MoveTool_capsicum"),
    ("green onion", "r3_v2_PanelTool_been", "r3_v2_MoveTool_been"),
    ("pea", "r3_v2_PanelTool_peas", "r3_v2_MoveTool_peas"),
    ("potato", "r3_v2_PanelTool_potato", "r3_v2_MoveTool_potato"),
    ("coriander", "r3_v2_PanelTool_coriander", "r3_v2_MoveTool_coriander"),
    ("cabbage", "r4_V1_PanelTool_1", "r4_V1_moveTool_1"),
    ("carrot", "r4_V1_PanelTool_2", "r4_V1_moveTool_2"),
    ("capsicum", "r4_V1_PanelTool_3", "r4_V1_moveTool_3"),
    ("garlic", "r4_v5_PanelTool_2", "r4_V5_moveTool_3"),
    ("potato", "r2_panelTool_1", "r2_v1_moveTool_1"),
    ("garlic", "r2_panelTool_2", "r2_v1_moveTool_2"),
    ("onion", "r2_panelTool_3", "r2_v1_moveTool_3"),
    ("green chilli", "r2_panelTool_5", "r2_v1_moveTool_5"),
    ("coriander", "r2_panelTool_7", "r2_v1_moveTool_7"),
):
    picture(f"{waiting_file}.png", FULL_CANVAS, waiting, food)
    picture(f"{carried_file}.png", FULL_CANVAS, contents, food)

# The gravy's onion waits at the very edge of the screen. It is drawn as far in as it can be without showing while it is parked.
picture("r4_v5_PanelTool_1.png", (270, FULL_CANVAS[1]), lambda: at(47, 0, waiting("onion")))
picture("r4_V5_moveTool_2.png", FULL_CANVAS, contents, "onion")

for food, stem in (
    ("corn and peas", "r1_corn"), ("potato", "r1_potato"), ("green chilli", "r4_chilly"), ("coriander", "r4_coriander"),
    ("capsicum", "r4_g_capsi"), ("garlic", "r4_garlic"), ("green onion", "r4_greenonion"), ("onion", "r4_onion"), ("pea", "r4_peas"),
    ("cabbage", "r4_v1_tool1"), ("carrot", "r4_v1_tool2"), ("capsicum", "r4_v1_tool3"),
):
    for frame in range(len(FALL_FRAMES)):
        picture(f"{stem}_anim{frame + 1}.png", FALL_CANVAS, falling, food, frame, stem != "r1_corn")
