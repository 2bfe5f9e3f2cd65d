"""What is printed on china and cloth. A pattern fills a contour's space (see contours.py)."""
import math
import random

from kit.heaps import GOLDEN_ANGLE
from kit.motifs import dot, petal
from kit.paint import around, at, flat, line
from kit.palette import tone
from kit.shapes import curve

_REACH, _TURNED_REACH = 120, 160  # enough to cover a contour, and to cover it at any turn


def all_over(motifs, step):
    """A motif, or a list of them in turn, in staggered rows."""
    motifs = [motifs] if isinstance(motifs, str) else motifs
    span = range(-round(_REACH / step), round(_REACH / step) + 1)
    return "".join(at((column + row % 2 / 2) * step, row * step * .87, motifs[(column + row) % len(motifs)]) for row in span
                   for column in span)


def stripes(colours, width, step, opacity=1, turn=0, reach=_TURNED_REACH):
    span = range(-round(reach / step), round(reach / step) + 1)
    return at(0, 0, "".join(line(f"M{i * step} {-reach}V{reach}", colours[i % len(colours)], width, opacity) for i in span), turn)


def gingham(colour, width, turn=0, reach=_TURNED_REACH, opacity=.5):
    return "".join(stripes([colour], width, 2 * width, opacity, way, reach) for way in (turn, turn + 90))


def tartan(colour, thread):
    return "".join(stripes([colour], 20, 48, .45, way) + at(0, 0, at(24, 0, stripes([thread], 3, 48, .85)), way)
                   for way in (0, 90))


def chequers(colour, width, turn):
    span = range(-round(_REACH / width), round(_REACH / width))
    return at(0, 0, flat("".join(f"M{i * width} {j * width}h{width}v{width}h{-width}Z" for i in span for j in span if (i + j) % 2),
                         colour), turn)


def rings(colours, outer, width):
    return "".join(dot(outer - i * width, colour) for i, colour in enumerate(colours))


def fish_scales(colour, ground, size):
    return all_over(rings((colour, ground, colour, ground, colour, ground), size, size / 6), size * 1.5)


def sprinkles(colours, count, seed, size=5):
    dice = random.Random(seed)
    places = ((112 * math.sqrt((i + .5) / count), i * GOLDEN_ANGLE) for i in range(count))
    return "".join(at(r * math.cos(a), r * math.sin(a), line(f"M{-size / 2} 0h{size}", dice.choice(colours), size * .6),
                      dice.uniform(0, 180))
                   for r, a in places)


def wood_grain(colour, seed=1):
    dice = random.Random(seed)
    return "".join(line(curve([(x, y + dice.uniform(-4, 4)) for x in range(-130, 131, 52)], closed=False), tone(colour, -.25),
                        dice.uniform(.8, 2.2), .45) for y in range(-104, 105, 13))


def leaf_veins(colour):
    ribs = "".join(f"M{x} 0q8 {side * 40} 34 {side * 104}" for x in range(-124, 100, 17) for side in (-1, 1))
    return (line(ribs, tone(colour, -.3), 1.7, .7) + line("M-104 0H104", tone(colour, -.25), 7, .5)
            + line("M-104 -1H104", tone(colour, .55), 4.5))


def segments(flesh, pith, radius, count):
    """The cut face of a citrus fruit."""
    return dot(radius, flesh) + around(line(f"M0 0V{-radius}", pith, radius * .06), count, 0) + dot(radius * .1, pith) \
        + around(petal(radius * .12, tone(flesh, .4)), count, radius * .66, .5)


def stitches(outline, colour, width=2):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-dasharray="{width * 2.5} {width * 2.5}"/>')
