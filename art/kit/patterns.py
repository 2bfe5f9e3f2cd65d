"""What is printed on china and cloth. A motif is centred on the origin; a pattern fills a contour's space (see contours.py)."""
import math
import random

from kit.paint import at, flat, line, solid
from kit.palette import INK, PINK, SUNSHINE, WHITE, tone
from kit.shapes import circle, curve, ellipse, heart, star

_REACH = 120


def dot(size, colour=WHITE):
    return flat(circle(size), colour)


def little_heart(size, colour=WHITE):
    return flat(heart(size), colour)


def little_star(size, colour=SUNSHINE):
    return flat(star(size, size * .5), colour) + line(star(size, size * .5), colour, size * .25)


def cut_star(size, colour):
    """A star with a body of its own and soft points."""
    outline = star(size, size * .52)
    return line(outline, tone(colour, -.42), 7.5) + line(outline, colour, 4) + solid(outline, colour, 0)


def petal(size, colour=WHITE):
    """A drop with its point up."""
    return flat(f"M0 {-size}C{size * .9} {-size * .1} {size * .75} {size} 0 {size}S{-size * .9} {-size * .1} 0 {-size}Z", colour)


def daisy(size, colour=WHITE, eye=SUNSHINE, petals=6):
    return around(flat(ellipse(size * 1.9 / petals, size * .42), colour), petals, size * .6) + dot(size * .3, eye)


def sprig(size, colour):
    """Two leaves on one stalk."""
    return "".join(at(side * size * .5, 0, petal(size * .6, colour), side * 55) for side in (-1, 1))


def face(size, cheeks=PINK):
    """Eyes, cheeks and a smile, 2 * size wide."""
    eye = flat(ellipse(11, 13), INK) + flat(circle(4.5, -3, -5) + circle(2, 4, 5), WHITE)
    return at(0, 0, at(-46, -10, eye) + at(46, -10, eye) + mirrored(flat(ellipse(16, 10, 76, 10), cheeks, .7))
              + line("M-15 10Q0 27 15 10", INK, 5), scale=size / 100)


def mirrored(half):
    return half + at(0, 0, half, scale=(-1, 1))


def around(motifs, count, radius, phase=0):
    """A motif, or a list of them in turn, standing round a circle with their tops outwards."""
    motifs = [motifs] if isinstance(motifs, str) else motifs
    return "".join(at(0, 0, at(0, -radius, motifs[i % len(motifs)]), 360 * (i + phase) / count) for i in range(count))


def all_over(motifs, step):
    """A motif, or a list of them in turn, in staggered rows."""
    motifs = [motifs] if isinstance(motifs, str) else motifs
    span = range(-round(_REACH / step), round(_REACH / step) + 1)
    return "".join(at((column + row % 2 / 2) * step, row * step * .87, motifs[(column + row) % len(motifs)]) for row in span
                   for column in span)


def stripes(colours, width, step, opacity=1, turn=0):
    span = range(-round(1.3 * _REACH / step), round(1.3 * _REACH / step) + 1)
    return at(0, 0, "".join(line(f"M{i * step} -160V160", colours[i % len(colours)], width, opacity) for i in span), turn)


def gingham(colour, width, turn=0):
    return stripes([colour], width, 2 * width, .5, turn) + stripes([colour], width, 2 * width, .5, turn + 90)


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
    places = ((112 * math.sqrt((i + .5) / count), i * 2.4) for i in range(count))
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
