"""The name under each dish in the recipe selection."""
from kit.lettering import SCRIPT, outlined
from kit.paint import at, lifted, plump
from kit.palette import CREAM, tone
from kit.patterns import stitches
from kit.recipes import RECIPES
from kit.shapes import rounded
from kit.whole_vegetables import whole
from pipeline.catalogue import picture


def name_board(name, colour, width, left, right):
    """A plaque with one of the dish's ingredients at each end."""
    plaque = (lifted(plump(rounded(width, 126, 50), CREAM, 5), 4, .4) + plump(rounded(width - 20, 106, 41), colour, 8, 2.4)
              + stitches(rounded(width - 40, 86, 32), tone(colour, .6), 3))
    ends = "".join(lifted(at(side * (width / 2 - 8), 0, whole(vegetable), side * 10, .92), 3)
                   for side, vegetable in ((-1, left), (1, right)))
    return at(0, -4, plaque + ends + outlined(name, 62, colour, y=-2, font=SCRIPT))


BOARDS = ((540, "cheese", "corn"), (690, "spinach", "pea"), (540, "cabbage", "carrot"), (630, "potato", "onion"))

for number, (recipe, board) in enumerate(zip(RECIPES, BOARDS), 1):
    picture(f"Levelboard_{number}.png", (820, 150), name_board, recipe.title, recipe.colour, *board)
