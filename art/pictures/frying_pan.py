"""The pan, and the layers of what cooks in it."""
import random

from kit.chopped_vegetables import chopped
from kit.garnish import green_onion_ring, sesame_seed
from kit.heaps import heap, spots
from kit.liquids import GRAVY, OIL, WATER, bubbles, pool, ripples, swirl
from kit.paint import at, cord, edge, faded, filtered, flat, gloss, glowing, graded, hollow, lifted, line, mirrored, plump, solid
from kit.palette import CHERRY, IRON, SHADOW, SKY, STEEL, WHITE, tone
from kit.shapes import ellipse, near_arc, near_band
from pipeline.catalogue import picture

CANVAS, FOOD_CANVAS = (470, 210), (350, 170)
RX, RY, RIM_Y, LIP = 182, 70, -10, 9
FOOD_MIDDLE = (8, -3)  # the game stands the food a little left of the pan and below it
NEAR_RIM = near_arc(RX, RY)


def _handles():
    loop = "M168-24C206-40 226-26 224-10S200 16 168 18"
    return mirrored(cord(loop, IRON, 11, 2.5, -.45) + at(0, -2, line(loop, tone(IRON, .4), 3)))


def back():
    floor = (graded(ellipse(128, 43, 0, 20), (tone(STEEL, -.06), tone(STEEL, .5))) + line(ellipse(128, 43, 0, 20), tone(STEEL, -.22), 1.6)
             + at(0, 20, ripples(STEEL, 104, 34)) + gloss("M96-42Q136-30 152-10", 6, .5))
    return at(0, RIM_Y, _handles() + solid(ellipse(RX, RY), tone(STEEL, .55), 0) + edge(ellipse(RX, RY), STEEL)
              + hollow(ellipse(RX - LIP, RY - LIP * .75), tone(STEEL, .1), 14, floor))


def front():
    wall = f"{NEAR_RIM}C{RX - 4} 66 104 102 0 102S{4 - RX} 66 {-RX} 0Z"
    lip = near_band(RX, RY, LIP)
    return at(0, RIM_Y, plump(wall, CHERRY, 8, 3, at(0, 5, flat(NEAR_RIM + "Z", SHADOW, .22))) + gloss("M-142 60Q-116 77-80 83", 5, .55)
              + graded(lip, (tone(STEEL, .45), WHITE)) + edge(NEAR_RIM, STEEL))


def _sheen():
    return gloss("M52 34Q98 28 120 12", 4, .45) + gloss("M28 37H36", 4, .45)


def deep_oil():
    """Small enough to stay inside the rim while the game wobbles it."""
    return at(0, 5, pool(OIL, 156, 52, .94, ripples(OIL, 128, 40) + bubbles(OIL, 136, 42, 12)) + _sheen())


def shallow_oil():
    return at(0, 8, pool(OIL, 140, 46, .9, bubbles(OIL, 120, 36, 9, 2)) + _sheen())


def water():
    """Drawn over the spinach, which must show through it."""
    depths = glowing(ellipse(162, 54), (SKY + "34", SKY + "38", SKY + "54", SKY + "c0")) + line(ellipse(162, 54), tone(WATER, .5), 2.4)
    return at(0, 3, depths + faded(.5, ripples(WATER, 140, 44) + bubbles(WATER, 142, 44, 12)) + _sheen())


def _strewn(pieces, count, seed, scale=1, rx=118, ry=33):
    """Each seed leaves its gaps elsewhere, so that earlier layers show through later ones."""
    dice = random.Random(seed)
    places = sorted(dice.sample(spots(rx, ry, count * 2), count), key=lambda spot: spot[1])
    return lifted("".join(at(x + dice.uniform(-6, 6), y + dice.uniform(-3, 3), dice.choice(pieces), dice.uniform(-70, 70), scale)
                          for x, y, _ in places), 2, .4)


def frying(name, count, seed):
    return at(*FOOD_MIDDLE, _strewn(chopped(name), count, seed))


def browned(food):
    return filtered('<feColorMatrix values=".92 .08 0 0 0  .3 .42 0 0 .02  .05 .2 .12 0 0  0 0 0 1 0"/>', food, 5)


def gravy():
    bits = browned(heap(chopped("onion") + chopped("garlic"), 132, 40, 0, 16, 2, .7)) + heap(chopped("green chilli"), 122, 36, 0, 9, 5, .62)
    marks = swirl(GRAVY, 138, 42, 30, depth=6) + faded(.75, bits) + bubbles(tone(GRAVY, .1), 140, 44, 14)
    return at(*FOOD_MIDDLE, pool(tone(GRAVY, -.12), 160, 54, 1, marks) + _sheen())


def topping():
    """Falls on the balls, which stand above the gravy."""
    rings = [green_onion_ring(), *chopped("green onion")]
    return at(0, -26, _strewn([sesame_seed()], 30, 3, .9, 116, 34) + _strewn(rings, 24, 8, .7, 124, 42))


for file, draw in (("r1_v4_pan_bc", back), ("r1_v4_pan_up", front), ("r1_v4_oil", deep_oil),
                   ("r3_oil", shallow_oil), ("r3_V1_water", water)):
    picture(f"{file}.png", CANVAS, draw)

for file, draw, *args in (
    ("r3_V1_bowlmix_1", frying, "green chilli", 26, 1),
    ("r3_V1_bowlmix_2", frying, "capsicum", 26, 2),
    ("r3_V1_bowlmix_3", frying, "green onion", 28, 3),
    ("r3_V1_bowlmix_4", frying, "pea", 40, 4),
    ("r4_V5_bowlTool2", frying, "onion", 32, 5),
    ("r4_V5_bowlTool2_2", lambda: browned(frying("onion", 32, 5))),
    ("r4_V5_bowlTool3", frying, "garlic", 28, 6),
    ("r4_V5_bowlTool5", gravy),
    ("r4_V5_bowlTool6", topping),
):
    picture(f"{file}.png", FOOD_CANVAS, draw, *args)
