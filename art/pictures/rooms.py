"""The backgrounds of the cooking and the serving."""
import random

from kit.kitchen import BACKGROUND_SIZE, BOTTOM, TOP, bunting, cloud, kitchen, strip, tablecloth, worktop
from kit.paint import at, flat, glowing, graded, lifted, line, plump, solid
from kit.palette import CORAL, CREAM, LEAF, PINK, SHADOW, SKY, SUNSHINE, VIOLET, WHITE, WOOD, tone
from kit.patterns import daisy
from kit.shapes import circle, ellipse
from pipeline.catalogue import picture

TABLE_BACK, TABLE_FRONT = -196, 350


def bush(colour, radius):
    puffs = ((0, -.55, .6), (-.55, -.2, .5), (.55, -.25, .52), (-.25, .15, .6), (.35, .2, .6))
    return "".join(solid(circle(radius * size, radius * x, radius * y), colour, 0) for x, y, size in puffs)


def balloon(colour, lean):
    skin = "M0 44C-52 22 -46 -46 0 -46S52 22 0 44Z"
    return at(0, 0, line("M0 -150q-9 40 0 75t0 75", CREAM, 2.5)
              + at(0, -196, solid("M0 40L7 52H-7Z", colour, 1.6) + plump(skin, colour, 8, 2)
                   + line("M-24 -12Q-22 -27 -10 -32", WHITE, 5, .7)), lean)


def party_garden():
    dice = random.Random(4)
    sky = (graded(strip(TOP, TABLE_BACK), (tone(SKY, .15), tone(SKY, .55), "#fff8dc"))
           + at(-70, -470, cloud(), scale=1.3) + at(130, -420, cloud(), scale=.9) + at(-300, -400, cloud(), scale=.8)
           + flat(ellipse(380, 110, 190, -250), tone(LEAF, .58)) + flat(ellipse(360, 120, -230, -240), tone(LEAF, .42)))
    fence = "".join(solid(f"M{x - 17} 0V-104L{x} -124L{x + 17} -104V0Z", CREAM, 1.6) for x in range(-368, 400, 46))
    hedge = "".join(at(x, dice.uniform(-6, 10), bush(tone(LEAF, dice.uniform(0, .2)), 44 + abs(x) * .09)) for x in range(-385, 400, 70))
    flowers = "".join(at(x + dice.uniform(-9, 9), -dice.uniform(14, 30 + abs(x) * .08), daisy(10, dice.choice((WHITE, PINK, WHITE, CORAL))))
                      for x in range(-370, 380, 37))
    balloons = at(268, 0, balloon(VIOLET, -16) + balloon(SUNSHINE, 17) + at(0, -22, balloon(CORAL, 0)), scale=.84)
    return (sky + at(0, TABLE_BACK, at(0, -28, balloons) + solid(strip(-88, -72), tone(CREAM, -.08), 1.6) + lifted(fence, 2, .15)
                     + hedge + flowers)
            + at(0, -650, bunting()) + flat(strip(TOP, TABLE_BACK), CREAM, .16))


def serving_table():
    """A pale cloth, on which every plate and napkin shows, and dark wood behind the row of buttons."""
    cloth = "#d9effa"
    dots = "".join(ellipse(7 + row * .35, 3.6 + row * .22, (column + row % 2 / 2) * (62 + row * 3), TABLE_BACK + 16 + row * (30 + row * .9))
                   for row in range(14) for column in range(-7, 7))
    marks = flat(dots, WHITE, .75) + glowing(ellipse(420, 280, 10, 70), ("#ffffff90", "#ffffff00"))
    return (party_garden() + worktop(TABLE_FRONT + 26, tone(WOOD, -.12))
            + graded(strip(TABLE_FRONT, BOTTOM), (SHADOW + "10", SHADOW + "50"))
            + tablecloth(cloth, TABLE_BACK, TABLE_FRONT, marks))


picture("Recepiebg.png", BACKGROUND_SIZE, kitchen)
picture("decorationbg.png", BACKGROUND_SIZE, serving_table)
