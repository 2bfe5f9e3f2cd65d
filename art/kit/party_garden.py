"""The garden behind the serving table, drawn about the middle of the screen like every background."""
import random

from kit.backdrops import TOP, bunting, strip
from kit.heaps import spots
from kit.paint import around, at, flat, glowing, graded, lifted, line, plump, solid
from kit.palette import CORAL, CREAM, LEAF, PINK, SKY, SUNSHINE, VIOLET, WHITE, WOOD, blend, tone
from kit.scenery import cloud, far_tree
from kit.shapes import circle, ellipse

HEDGE_FOOT = -196
DEEP_GREEN = "#2f8f55"


def _foliage(rx, ry, seed):
    """A ball of leaves that point away from its heart, sunlit at the top and dark underneath."""
    dice = random.Random(seed)
    leaves = ""
    for x, y, _ in reversed(spots(rx, ry, round(rx * ry / 34))):
        sun = min(1, max(0, .55 - .45 * y / ry - .15 * x / rx + dice.uniform(-.14, .14)))
        green = blend(DEEP_GREEN, tone(LEAF, .3), sun)
        leaf = "M0 9C-10 3 -7 -8 0 -14C7 -8 10 3 0 9Z"
        leaves += at(x, y, flat(leaf, green) + line(leaf + "V-5", tone(green, -.25), 1.1, .8), 80 * x / rx + dice.uniform(-35, 35))
    return flat(ellipse(rx, ry), DEEP_GREEN) + lifted(leaves, 3, .25)


def _blossom(colour):
    return lifted(around(solid(ellipse(5.2, 6.5), colour, .8), 5, 7) + solid(circle(4), SUNSHINE, .8), 1.5)


def _hills():
    far, near = ellipse(380, 130, 150, -268), ellipse(400, 130, -210, -244)
    trees = "".join(at(x, y, far_tree(), scale=size) for x, y, size in ((72, -388, .6), (104, -390, .45), (-150, -364, .8)))
    return graded(far, ("#bfe8b0", "#8fd08f")) + graded(near, (tone(LEAF, .45), LEAF, DEEP_GREEN)) + trees


def _apple_tree():
    """Standing on the origin."""
    trunk = plump("M-17 0Q-8 -90 -14 -170H14Q8 -90 19 0Z", tone(WOOD, -.25), 5, 2, line("M-3 -20V-60M4 -90V-140", tone(WOOD, -.5), 2, .4))
    apples = "".join(lifted(plump(circle(10, x, y), CORAL, 3, 1.4), 2) for x, y in ((16, -218), (58, -186), (-22, -178), (24, -164)))
    return trunk + at(0, -196, _foliage(84, 50, 9)) + apples


def _fence():
    marks = line("M-7 -98V-30M8 -66V-10", WOOD, 1.2, .25) + flat(circle(2, 0, -80), tone(WOOD, -.1))
    picket = plump("M-17 0V-102Q-14 -116 0 -127Q14 -116 17 -102V0Z", "#fff8ea", 5, 1.6, marks)
    return (graded(strip(-89, -71), (CREAM, tone(CREAM, -.25)))
            + lifted("".join(at(x, 3 * (x // 46 % 2), picket) for x in range(-368, 400, 46)), 4, .35))


def _hedge():
    """Low in the middle, where the dish stands in front of it."""
    dice = random.Random(4)
    bushes = ""
    for x in (0, -92, 92, -184, 184, -276, 276, -372, 372):
        height = 40 + abs(x) * .07
        colour = dice.choice((WHITE, PINK)) if abs(x) < 100 else (PINK, WHITE, CORAL, tone(VIOLET, .3))[x // 92 % 4]
        flowers = "".join(at(dx + dice.uniform(-6, 6), dy - 8, _blossom(colour), dice.uniform(0, 72), dice.uniform(.75, 1.05))
                          for dx, dy, _ in spots(44, height * .7, 6))
        bushes += at(x, abs(x) * .07, _foliage(58, height, x) + flowers)
    return bushes


def _balloon(colour, lean):
    skin = "M0 44C-52 22 -46 -46 0 -46S52 22 0 44Z"
    return at(0, 0, line("M0 -150q-9 40 0 75t0 75", CREAM, 2.5)
              + at(0, -196, solid("M0 40L7 52H-7Z", colour, 1.6) + plump(skin, colour, 8, 2)
                   + line("M-24 -12Q-22 -27 -10 -32", WHITE, 5, .7)), lean)


def party_garden():
    """Misted, so that it stands back from the food. The table must hide everything from 60 below HEDGE_FOOT."""
    ground = HEDGE_FOOT + 100
    sky = (graded(strip(TOP, -300), (tone(SKY, .1), tone(SKY, .5), "#e8f9ff"))
           + glowing(circle(240, 40, -380), ("#fffbe0cc", "#fffbe000"))
           + at(-60, -486, cloud(), scale=1.1) + at(140, -520, cloud(), scale=.7))
    balloons = at(268, -28, _balloon(VIOLET, -16) + _balloon(SUNSHINE, 17) + at(0, -22, _balloon(CORAL, 0)), scale=.84)
    return (sky + flat(strip(-300, ground), DEEP_GREEN) + _hills()
            + at(0, HEDGE_FOOT, at(-336, -20, _apple_tree(), scale=.86) + balloons + _fence() + _hedge())
            + at(0, -650, bunting()) + flat(strip(TOP, ground), CREAM, .14))
