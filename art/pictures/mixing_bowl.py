"""The mixing bowl, and the ingredients as they add up in it: each has its own place, so that none hides another."""
from kit.chopped_vegetables import pile
from kit.mixing import BOWL, CANVAS, in_bowl, on_canvas
from kit.paint import at, lifted
from kit.powders import mound, sprinkle
from pipeline.catalogue import picture

# A place is (x, y, rx, ry, rise), from the middle of the opening.
LEFT, MIDDLE, RIGHT = (-80, 24, 86, 42, 78), (2, 14, 68, 46, 66), (88, 24, 76, 40, 76)
BACK_LEFT, BACK, BACK_RIGHT = (-90, -6, 50, 20, 34), (0, -12, 44, 22, 38), (92, -6, 48, 20, 32)
FRONT_LEFT, FRONT_RIGHT = (-48, 42, 50, 17, 50), (50, 44, 44, 15, 42)
FRONT_ROW = [(x, y, 33, 12, 36) for x, y in ((-116, 26), (116, 26), (-72, 39), (72, 39), (-25, 46), (25, 46))]


def heaped(name, place):
    x, y, *size = place
    return in_bowl(at(x, y, lifted(pile(name, *size, 1.12), 4, .4)))


def spooned(name, place):
    x, y, rx, ry, rise = place
    return in_bowl(at(x, y, lifted(mound(name, rx, ry, rise), 3, .4) + at(0, ry * .3, sprinkle(name, rx * 1.2, ry * 1.3, 36))))


def shaken(name, x, y):
    """A pinch where most of it lands, and grains all round."""
    return in_bowl(at(0, 12, sprinkle(name, 104, 36, 52, scale=1.1)) + at(x, y, lifted(mound(name, 25, 9, 19), 3, .4)))


picture("r1_bowl_back.png", CANVAS, lambda: on_canvas(BOWL.back_on_shadow()))
picture("r1_bowl_front.png", CANVAS, lambda: on_canvas(BOWL.front()))

for file, draw, *args in (
    # The cheese roll. Its salt and flour serve other recipes too.
    ("r1_bowl_corn", heaped, "corn and peas", LEFT),
    ("r1_bowl_cheese", heaped, "cheese", MIDDLE),
    ("r1_bowl_potato", heaped, "potato", RIGHT),
    ("r1_bowl_flour", spooned, "flour", FRONT_LEFT),
    ("r1_bowl_chatmasala", spooned, "chat masala", FRONT_RIGHT),
    ("r1_bowl_salt", shaken, "salt", 14, -4),
    ("r1_bowl_pepper", shaken, "pepper", 72, -2),
    # The kabab, on its green paste
    ("r3_v2_BowlTool_1", heaped, "potato", BACK_LEFT),
    ("r3_v2_BowlTool_2", heaped, "cheese", BACK),
    ("r3_v2_BowlTool_3", heaped, "coriander", BACK_RIGHT),
    ("r3_v2_BowlTool_4", spooned, "cornflour", FRONT_ROW[0]),
    ("r3_v2_BowlTool_5", spooned, "breadcrumbs", FRONT_ROW[1]),
    ("r3_v2_BowlTool_6", spooned, "chilli powder", FRONT_ROW[2]),
    ("r3_v2_BowlTool_7", spooned, "coriander powder", FRONT_ROW[3]),
    ("r3_v2_BowlTool_8", spooned, "turmeric", FRONT_ROW[4]),
    ("r3_v2_BowlTool_9", spooned, "garam masala", FRONT_ROW[5]),
    # The manchurian
    ("r4_V1_BowlTool_1", heaped, "cabbage", LEFT),
    ("r4_V1_BowlTool_2", heaped, "carrot", MIDDLE),
    ("r4_V1_BowlTool_3", heaped, "capsicum", RIGHT),
    ("r4_V1_BowlTool_4", spooned, "cornflour", FRONT_RIGHT),
    # The lollipop, on a bed of potato
    ("r2_v1_useTool_1", heaped, "potato", (0, 20, 156, 50, 56)),
    ("r2_v1_useTool_2", heaped, "garlic", (-98, 0, 40, 16, 28)),
    ("r2_v1_useTool_3", heaped, "onion", (98, 0, 42, 17, 28)),
    ("r2_v1_useTool_4", spooned, "coriander powder", (-32, -16, 36, 12, 36)),
    ("r2_v1_useTool_5", heaped, "green chilli", (-74, 38, 36, 14, 22)),
    ("r2_v1_useTool_6", spooned, "garam masala", (36, -14, 34, 12, 34)),
    ("r2_v1_useTool_7", heaped, "coriander", (76, 40, 34, 13, 20)),
    ("r2_v1_useTool_8", spooned, "breadcrumbs", (0, 46, 38, 13, 34)),
    ("r2_v1_useTool_9", shaken, "salt", 2, 2),
):
    picture(f"{file}.png", CANVAS, draw, *args)
