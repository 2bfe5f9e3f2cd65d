"""The manchurian sauce: the bowl that it is mixed in, layer by layer, and the same bowl, small, pouring it into the pan."""
from kit.bowls import HEARTS, Bowl
from kit.glassware import tipped_liquid
from kit.liquids import GRAVY, KETCHUP, SOY_SAUCE, WATER, bubbles, pool, ripples, spiral, streaks, swirl
from kit.paint import at, blurred, cord, flat, gloss, inside, lifted, line
from kit.palette import VIOLET, WHITE, blend, tone
from kit.powders import mound
from kit.shapes import blob
from pipeline.catalogue import picture

CANVAS, OPENING_Y = (400, 320), -36  # low enough for the jug's stream and the bottles' to land in it
SMALL_CANVAS, SMALL_OPENING = (236, 150), (28, -24)  # to the right, since it waits half off the left of the screen
TIPPED = -65  # degrees, while it pours
SLURRY = "#fbf6e2"


def _bowl(radius, depth):
    return Bowl(VIOLET, radius, depth, "#e6e0fb", HEARTS)


BOWL, SMALL_BOWL = _bowl(182, 172), _bowl(84, 78)


def _layer(body):
    return at(0, OPENING_Y, BOWL.holding(at(0, 14, body)))


def _surface(colour, marks, opacity=1):
    return pool(colour, 162, 55, opacity, marks)


def cornflour():
    return _layer(at(0, 22, lifted(mound("cornflour", 104, 30, 66), 4, .35)))


def watered():
    return _layer(_surface(WATER, ripples(WATER, 146, 48, 4) + streaks((WHITE, SLURRY), 140, 46) + bubbles(WATER, 138, 44, 12), .8))


def stirred(colour, ribbons, turn):
    marks = streaks(ribbons, 156, 52, turn, 13) + swirl(colour, 142, 45, turn, depth=6) + bubbles(colour, 142, 45, 9, turn)
    return _layer(_surface(colour, marks))


def tomato():
    coil = spiral(56, 17, 40, 2.2)
    squeezed = cord(coil, KETCHUP, 10, 1.5, -.35) + at(-1, -2, gloss(coil, 2, .5))
    return _layer(at(-36, -12, blurred(4, flat(blob(82, 28, 2), KETCHUP, .55)) + squeezed))


def soya():
    puddle = flat(blob(46, 15, 6, .25, 12), SOY_SAUCE) + line(spiral(70, 25, 200, 1.3, .5), SOY_SAUCE, 5)
    return _layer(at(52, 2, blurred(4, flat(blob(72, 27, 3, .14), GRAVY, .6)) + puddle + gloss("M-26-2Q-18-8-4-8", 2.4, .5)))


def small_bowl(sauce):
    return at(*SMALL_OPENING, SMALL_BOWL.back() + inside(SMALL_BOWL.opening, sauce) + SMALL_BOWL.front())


def draining(level):
    return small_bowl(flat(SMALL_BOWL.opening, GRAVY, .22) + tipped_liquid(GRAVY, TIPPED, level, at(-24, 44, bubbles(GRAVY, 20, 30, 6))))


for file, draw, *args in (
    ("bowlback", lambda: at(0, OPENING_Y, BOWL.back_on_shadow())),
    ("bowlfront", lambda: at(0, OPENING_Y, BOWL.front())),
    ("bowlitem_1", cornflour),
    ("bowlitem_2", watered),
    ("bowlitem_3", stirred, blend(SLURRY, WATER, .22), (WHITE, WATER, "#fff5c6"), 120),
    ("bowlitem_4", stirred, SLURRY, (WHITE,), 240),
    ("bowlitem_6", tomato),
    ("bowlitem_7", soya),
    ("souceanim_2", stirred, "#dfa877", (KETCHUP, SOY_SAUCE, SLURRY, KETCHUP, SOY_SAUCE), 10),
    ("souceanim_3", stirred, "#bb6a3a", (KETCHUP, SOY_SAUCE, "#e8bc8e"), 130),
    ("souceanim_4", stirred, GRAVY, (tone(GRAVY, .08),), 250),
):
    picture(f"r4_v4_{file}.png", CANVAS, draw, *args)

picture("saucebowl_anim1.png", SMALL_CANVAS, lambda: small_bowl(at(0, 5, pool(GRAVY, 76, 25, 1, swirl(GRAVY, 62, 19, depth=4)))))
for frame, level in enumerate((-26, 0, 24, 46), 2):
    picture(f"saucebowl_anim{frame}.png", SMALL_CANVAS, draining, level)
