"""Vegetables and cheese cut small, by the names in vegetables.py."""
import functools
import random

from kit.heaps import domed, heap
from kit.paint import at, edge, flat, gloss, line, solid
from kit.palette import WHITE, tone
from kit.shapes import circle, curve, ellipse, polygon, ring_points, rounded
from kit.vegetables import COLOURS, FINE, ONION_FLESH, PITH, coriander_leaf


@functools.cache
def chopped(name):
    """A few different pieces, each about 20 across. "corn and peas" is a mixture of the two."""
    if name == "corn and peas":
        return chopped("corn") + chopped("pea")[:4]
    return tuple(_CUTS[name](COLOURS[name], random.Random(f"{name} {i}")) for i in range(5))


def pile(name, rx, ry, rise, scale=1, seed=1):
    """A dome of chopped pieces on an ellipse, dense enough to hide what it lies on."""
    count = round(_PIECES_PER_PATCH.get(name, 1) * rx * (ry + rise * .55) / (38 * scale ** 2))
    dome = f"M{-rx} 0C{-rx * .5} {-rise - ry * .8} {rx * .5} {-rise - ry * .8} {rx} 0A{rx} {ry} 0 0 1 {-rx} 0Z"
    colour = COLOURS[name.split(" and ")[0]]
    gaps = flat(dome, tone(colour, -.3))
    return domed(at(0, 0, gaps, scale=.94) + heap(chopped(name), rx, ry, rise, count, seed, scale), tone(colour, -.6), (ry + rise) * .16)


def _pea(colour, dice):
    return (solid(circle(dice.uniform(7.5, 8.6)), tone(colour, dice.uniform(-.08, .12)), FINE)
            + flat(ellipse(2.6, 1.9, -2.4, -3.4), WHITE, .7))


def _kernel(colour, dice):
    germ = flat(ellipse(4, 5, 0, 7), "#fff4bd")
    return (solid("M-7.5-4Q-7.5-8.5 0-8.5T7.5-4L5 6Q0 10-5 6Z", tone(colour, dice.uniform(-.04, .12)), FINE, germ)
            + gloss("M-4.5-4.5Q-2-6 1-5.5", 1.8))


def _cube(colour, dice):
    a, b, c = (9 * dice.uniform(.88, 1.1) for _ in range(3))
    lid = [(-a, -b * .5), (0, -b), (c, -b * .5), (0, 0)]
    outline = polygon([*lid[:3], (c * .95, a * .55), (0, a), (-a * .95, a * .55)])
    return (edge(outline, colour, FINE * 2 + 1.5) + line(outline, colour, 1.8) + flat(outline, colour)
            + flat(polygon([(0, 0), lid[2], (c * .95, a * .55), (0, a)]), tone(colour, -.13))
            + flat(polygon(lid), tone(colour, .45)))


def _potato_chunk(colour, dice):
    """Soft-cornered from the pot, with the peel left on one side."""
    outline = curve([(x * dice.uniform(.9, 1.1), y * dice.uniform(.9, 1.1)) for x, y in
                     ((-12, -7), (-8, -11), (8, -11), (13, -6), (12, 7), (7, 11), (-8, 10), (-13, 5))])
    peel = flat(f"M-16 {dice.uniform(3, 7):.1f}Q4 8 8 2L9-14H18V16H-16Z", "#c98b45")
    return solid(outline, colour, FINE, flat(rounded(18, 13, 4, -3, -4), tone(colour, .45)) + peel)


def _shred(colour, dice):
    """Edged in orange: a heap has so many edges that dark ones would muddy it."""
    reach = 14 * dice.uniform(.8, 1.1)
    path = f"M{-reach:.1f} 0Q0 {dice.uniform(-13, 13):.1f} {reach:.1f} 0"
    return (line(path, "#e08a0b", 7.2) + line(path, tone(colour, dice.uniform(-.14, .15)), 5)
            + at(0, -1, gloss(path, 1.2, .55), scale=(.75, 1)))


def _ribbon(colour, dice):
    colour = tone(colour, dice.uniform(-.12, .5))
    frill = curve([(-16 + 5.3 * i, -7 + (-1) ** i * dice.uniform(.6, 1.8) + (i - 3) ** 2 * .7) for i in range(7)], closed=False)
    return solid(frill + "L14 6Q0-2-14 6Z", colour, FINE, line("M-14 5Q0-3 14 5M-5 1L-8-4M4 1L7-4", "#f6fde2", 2.4))


def _onion_piece(colour, dice):
    skin = line("M-13-2Q0-12 13-2", colour, dice.uniform(6, 9)) + line("M-10 4Q0-2 10 4", tone(colour, .55), 1.2)
    outline = "M-11-3Q0-11 11-3L7 7Q0 3-7 7Z"
    return solid(outline, ONION_FLESH, 0, skin) + edge(outline, tone(colour, .25), FINE)


def _sliver(colour, dice):
    return solid(f"M-9 3Q-5 {dice.uniform(-10, -7):.1f} 9-4Q8 8-9 3Z", colour, FINE) + line("M-4 1Q0-2 5-2", tone(colour, -.15), 1.2)


def _ring(colour, dice, core, seeds=0):
    dots = "".join(flat(ellipse(1.5, 1.2, x, y - 2), "#c99a1c") for x, y in ring_points(2.6, 1.8, seeds))
    colour = tone(colour, dice.uniform(-.1, .3))
    return (solid(rounded(17, 17, 7.5), tone(colour, -.1), FINE) + flat(ellipse(7.6, 6, 0, -2), tone(colour, .35))
            + flat(ellipse(5, 3.7, 0, -2), core) + dots)


def _pepper_strip(colour, dice):
    outline = "M-14 5C-15-11 15-11 14 5Q11 9 7 6C6 0-6 0-7 6Q-11 9-14 5Z"
    flesh = line("M-8 7C-7-1 7-1 8 7", "#c4ec9a", 5)
    return solid(outline, tone(colour, dice.uniform(-.28, -.08)), FINE, flesh) + gloss("M-9-1Q-6-4.5-1-4.5", 1.8)


_CUTS = {
    "pea": _pea, "corn": _kernel, "potato": _potato_chunk, "cheese": _shred, "cabbage": _ribbon, "onion": _onion_piece,
    "garlic": _sliver, "capsicum": _pepper_strip, "carrot": _cube,
    "green chilli": lambda colour, dice: _ring(colour, dice, "#e4ef8a", seeds=3),
    "green onion": lambda colour, dice: _ring(dice.choice((colour, colour, PITH)), dice, tone(colour, -.3)),
    "coriander": lambda colour, dice: coriander_leaf(tone(colour, dice.uniform(-.15, .2))),
}
_PIECES_PER_PATCH = {"potato": .5, "cheese": 1.5, "capsicum": .85, "cabbage": 1.1, "garlic": 1.5, "green chilli": 1.1}
