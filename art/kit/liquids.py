"""Whatever is poured, whisked or kneaded, seen lying in a vessel. The origin is the middle of the surface."""
import math
import random

from kit.heaps import spots
from kit.paint import at, blurred, edge, faded, flat, gloss, graded, inner_rim, inside, line, plump, solid
from kit.palette import WHITE, tone
from kit.shapes import blob, circle, curve, ellipse

WATER, OIL, BATTER = "#9fdcf5", "#f7c63d", "#fbeec6"
MAYONNAISE, VINEGAR = "#fff3d0", "#f3dc96"
SOY_SAUCE, KETCHUP, GRAVY = "#55291a", "#d92f22", "#9a4420"


def pool(colour, rx, ry, opacity=1, marks=""):
    """A level, shining surface."""
    outline = ellipse(rx, ry)
    surface = (graded(outline, (tone(colour, -.1), colour, tone(colour, .2))) + inside(outline, marks)
               + inner_rim(outline, tone(colour, -.4), ry * .05, ry * .14, ry * .1, .4) + line(outline, tone(colour, -.3), 1.6))
    return faded(opacity, surface) + gloss(f"M{-rx * .74} {-ry * .14}Q{-rx * .6} {-ry * .52} {-rx * .24} {-ry * .62}", max(2, ry * .07))


def ripples(colour, rx, ry, rings=3):
    return "".join(line(ellipse(rx * i / rings, ry * i / rings), tone(colour, .6), 2.2, .9 - .5 * i / rings) for i in range(1, rings + 1))


def bubbles(colour, rx, ry, count, seed=1):
    dice = random.Random(seed)
    bubble = solid(circle(4), tone(colour, .3), 0) + line(circle(4), tone(colour, -.25), 1) + flat(circle(1.2, -1.2, -1.4), WHITE)
    return "".join(at(x + dice.uniform(-8, 8), y + dice.uniform(-4, 4), bubble, scale=dice.uniform(.55, 1.2))
                   for x, y, _ in spots(rx, ry, count))


def spiral(rx, ry, turn=0, laps=1.2, inner=.12):
    """The path that a spoon takes from the middle outwards, starting `turn` degrees round."""
    steps = round(laps * 12) + 2
    places = ((inner + (1 - inner) * i / steps, math.radians(turn) + math.tau * laps * i / steps) for i in range(steps + 1))
    return curve([(rx * reach * math.cos(angle), ry * reach * math.sin(angle)) for reach, angle in places], closed=False)


def swirl(colour, rx, ry, turn=0, depth=5):
    """The furrows that stirring leaves in something thick."""
    paths = "".join(spiral(rx, ry, turn + arm, 1) for arm in (0, 180))
    return (blurred(depth * .35, at(0, depth * .4, line(paths, tone(colour, -.35), depth * 1.2, .5)))
            + line(paths, tone(colour, -.3), depth * .35, .6)
            + blurred(depth * .15, at(0, -depth * .7, line(paths, tone(colour, .6), depth * .7, .8))))


def streaks(colours, rx, ry, turn=0, width=9):
    """Ribbons of things not yet stirred in."""
    return blurred(width * .14, "".join(line(spiral(rx, ry, turn + 360 * i / len(colours), .75, .25), colour, width, .85)
                                        for i, colour in enumerate(colours)))


def flecks(colours, rx, ry, count, seed=1, size=3):
    """Small bits of vegetable showing in a dough."""
    dice = random.Random(seed)
    return "".join(at(x + dice.uniform(-6, 6), y + dice.uniform(-4, 4),
                      solid(blob(size * 1.25, size * .85, i, .2, 5), colours[i % len(colours)], .7),
                      dice.uniform(-60, 60), dice.uniform(.7, 1.25)) for i, (x, y, _) in enumerate(spots(rx, ry, count)))


def dough(colour, rx, ry, seed, marks):
    """A soft, hand-made lump."""
    return plump(blob(rx, ry, seed, .028, 16), colour, min(14, ry * .24), min(2.2, ry * .09), marks)


def drop(colour, size=10):
    """A falling drop, its belly on the origin."""
    outline = "M0-20C4-11 10-6 10 1A10 10 0 0 1-10 1C-10-6-4-11 0-20Z"
    return at(0, 0, solid(outline, colour, 0) + edge(outline, colour, 1.4) + gloss("M-5.5 2Q-6-2-3.5-5", 2.2), scale=size / 10)
