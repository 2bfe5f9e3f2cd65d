"""The snacks as they are shaped, coated and fried."""
from kit import recipes, snacks
from kit.fillings import CHEESE, POTATO
from kit.paint import at, shadow
from kit.plates import KITCHEN_PLATE_CANVAS, kitchen_plate
from kit.plating import in_gravy, placed
from pipeline.catalogue import picture

BALL, SMALL_BALL, LOLLIPOP = (100, 100), (76, 78), (104, 170)


def piece(draw, *args):
    """On a shadow that is darkest where it touches."""
    foot = 27 if draw is snacks.kabab else 33
    return at(0, -2, shadow(38, 9, 4, foot, .34) + shadow(25, 6, 2, foot + 2, .5) + draw(*args), 0, .97)


def small_piece(draw, *args):
    """Seven of these share a plate."""
    return at(0, 0, piece(draw, *args), 0, .77)


def lollipop(draw, *args):
    return at(0, 4, piece(snacks.on_stick, draw(*args)))


for recipe in recipes.RECIPES:
    size, framed = (SMALL_BALL, small_piece) if recipe is recipes.MANCHURIAN else (BALL, piece)
    picture(f"{recipe.prefix}_boardball_1.png", size, framed, snacks.lump, recipe.filling)
    picture(f"{recipe.prefix}_boardball_2.png", size, framed, snacks.ball, recipe.filling)

# The frying frames play round and round, so they are kept close in colour and alike in shape.
picture("r1_boardball_3.png", BALL, piece, snacks.floured, CHEESE)
picture("r1_ball_1.png", BALL, piece, snacks.battered, CHEESE)
for frame, cooked in ((2, 0), (3, .75), (4, 1)):
    picture(f"r1_ball_{frame}.png", BALL, piece, snacks.crumbed, cooked)

picture("r2_boardball_3.png", BALL, piece, snacks.floured, POTATO)
picture("r2_ball_1.png", LOLLIPOP, lollipop, snacks.battered, POTATO)
for frame, cooked in ((2, .55), (3, .7), (4, .85), (5, 1)):
    picture(f"r2_ball_{frame}.png", LOLLIPOP, lollipop, snacks.fried_potato, cooked)

for frame, cooked in ((1, .1), (2, 1)):
    picture(f"r3_ball_{frame}.png", BALL, piece, snacks.kabab, cooked)

for frame, cooked in ((3, .65), (4, .82), (5, 1)):
    picture(f"r4_boardball_{frame}.png", SMALL_BALL, small_piece, snacks.manchurian, cooked)


def seven(draw):
    """The fried manchurian balls together, as they go from their plate into the gravy."""
    places = ((-44, -24), (40, -25), (-100, -4), (98, -5), (-2, 0), (-58, 17), (56, 17))
    return "".join(draw(x, y, seed) for seed, (x, y) in enumerate(places, 1))


def fried(x, y, seed):
    return placed(x, y, snacks.manchurian(1, seed), .75)


picture("r4_v5_PanelTool_6.png", KITCHEN_PLATE_CANVAS, lambda: kitchen_plate() + at(0, -16, seven(fried)))
picture("r4_v5_moveTool_5.png", (280, 150), lambda: at(-3, 0, seven(fried)))
picture("r4_V5_bowlTool4.png", (300, 180), lambda: at(6, -20, seven(lambda x, y, seed: in_gravy(x, y, snacks.glazed(seed), .75))))
