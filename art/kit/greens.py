"""The kabab's greens as they are cooked. Each heap stands on an ellipse round the origin."""
import random

from kit.chopped_vegetables import chopped
from kit.heaps import heap, spots
from kit.paint import at, flat, gloss, lifted, line, solid
from kit.palette import tone
from kit.shapes import blob
from kit.vegetables import COLOURS, spinach_leaf

WILTED, PASTE = "#2c8538", "#5fa83a"


def fresh_leaf(dice):
    return spinach_leaf(tone(COLOURS["spinach"], dice.uniform(0, .22)))


def raw_spinach(rx, ry, rise):
    """Whole leaves, their tips pointing outwards."""
    dice = random.Random(4)
    places = sorted(spots(rx - 26, ry - 12, 24), key=lambda spot: -spot[2])
    return "".join(lifted(at(x, y - rise * (1 - reach ** 2), at(0, 0, fresh_leaf(dice), x * 1.1 + dice.uniform(-35, 35) + (y > 8) * x * .5),
                             0, (.74, .58)), 2) for x, y, reach in places)


def _wilted_leaf(shade):
    colour = tone(WILTED, shade)
    return (solid("M-25 3C-22-11-10-8-3-13S16-12 25-2C18 2 18 11 6 10S-14 15-25 3Z", colour, 1.6)
            + line("M-22 3Q-2-4 20-2M-8-1L-1-9M2-2L10 6M-12 1L-6 8", tone(colour, .32), 1.3) + gloss("M-15-4Q-10-7-5-8", 1.8, .6))


def boiled_spinach(rx, ry, rise, seed=1, scale=1):
    leaves = [_wilted_leaf(shade) for shade in (-.12, 0, .08, .16)]
    count = round(rx * (ry + rise * .5) / (70 * scale ** 2))
    return lifted(flat(blob(rx, ry, seed), tone(WILTED, -.3)) + heap(leaves, rx - 8, ry, rise, count, seed, scale), 3)


def fried_vegetables(rx, ry, rise, scale=1):
    pieces = [piece for name in ("green chilli", "capsicum", "green onion", "pea", "pea") for piece in chopped(name)]
    count = round(rx * (ry + rise * .55) / (34 * scale ** 2))
    return lifted(flat(blob(rx, ry, 2), "#4c7a1e") + heap(pieces, rx, ry, rise, count, 3, scale), 3)
