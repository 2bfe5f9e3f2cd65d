"""The board that balls are rolled on, and the flour and crumbs that are spread over it."""
import random

from kit.paint import at, blurred, edge, flat, gloss, hollow, line, plump
from kit.palette import SHADOW, WHITE, tone
from kit.powders import POWDERS, sprinkle
from kit.shapes import blob, curve, ellipse
from kit.textures import mottling
from pipeline.catalogue import picture

CHERRYWOOD = "#c27a40"  # darker than the counter, and than anything that is rolled on it
FACE = "M-146-106H146Q176-106 180-80L200 46Q204 76 168 76H-168Q-204 76-200 46L-180-80Q-176-106-146-106Z"


def board():
    dice = random.Random(3)
    grain = "".join(line(curve([(x, y + dice.uniform(-3.5, 3.5)) for x in range(-220, 221, 55)], closed=False),
                         tone(CHERRYWOOD, dice.choice((-.2, -.14, .22))), dice.uniform(1.2, 3), .55) for y in range(-100, 76, 10))
    groove = line(FACE, tone(CHERRYWOOD, -.3), 6, .75) + at(0, 3.5, line(FACE, tone(CHERRYWOOD, .4), 2, .8))
    return (blurred(5, at(5, 28, flat(FACE, SHADOW, .4))) + at(0, 18, flat(FACE, tone(CHERRYWOOD, -.26)) + edge(FACE, CHERRYWOOD))
            + plump(FACE, CHERRYWOOD, 5, 3, grain) + at(0, -2, groove, scale=(.91, .84))
            + hollow(ellipse(11, 6.5, 140, -68), tone(CHERRYWOOD, -.5), 3) + gloss("M-187 10L-173-78Q-170-96-152-99", 3, .4))


def flour():
    colour = POWDERS["flour"].colour
    dust = blurred(4, mottling(flat(blob(146, 60, 2, .1, 14), WHITE), colour, 22, 3, .7))
    return at(0, 6, dust + blurred(7, flat(blob(112, 44, 5, .12, 12), colour, .92)) + sprinkle("flour", 146, 58, 420, scale=1.2))


def crumbs():
    """Bleached on top, since the game pours them from the flour's tin."""
    bed = blurred(4, flat(blob(128, 50, 4, .08, 12), tone(POWDERS["breadcrumbs"].colour, .3)))
    strewn = sprinkle("breadcrumbs", 160, 66, 200, 2, 1.1) + sprinkle("breadcrumbs", 130, 52, 620, scale=1.2)
    dust = blurred(9, flat(blob(104, 38, 5), POWDERS["flour"].colour, .5)) + sprinkle("flour", 128, 50, 300, scale=1.7)
    return at(0, 6, bed + strewn + dust)


picture("r1_board.png", (440, 250), board)
picture("r1_boardflour.png", (350, 170), flour)
picture("r1_crumb.png", (360, 180), crumbs)
