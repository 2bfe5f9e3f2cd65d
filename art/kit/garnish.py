"""What a dish is dressed with, seen from above and centred on the origin. Squash a piece with at() to lay it on a plate."""
import math
import random

from kit.motifs import dot, petal
from kit.paint import around, at, edge, flat, gloss, glowing, inside, line, plump, solid
from kit.palette import CREAM, INK, LEAF, ORANGE, tone
from kit.shapes import circle, curve, ellipse, ring_points
from kit.vegetables import COLOURS, coriander_leaf

HERB, LETTUCE, RED_ONION = "#45a833", "#7fcc3a", "#b2458f"
LEMON, TOMATO = COLOURS["lemon"], COLOURS["tomato"]
_LEMON_PITH = "#fffbe0"


def lettuce(seed=0, colour=LETTUCE):
    """A frilly leaf 110 wide and 130 long, its stalk downwards."""
    dice = random.Random(seed)
    frills = [1 + .07 * math.sin(i * 1.57) + .05 * math.sin(i * .5 + seed) + dice.uniform(-.025, .025) for i in range(64)]
    rim = [(x * (1 - max(0, y) / 130), y) for x, y in ring_points(52, 60, 64, lambda i: 1 if 26 < i < 38 else frills[i])]
    outline = curve(rim)
    folds = "".join(f"M{x:.1f} {y:.1f}Q{x * .86 + 2:.1f} {y * .86:.1f} {x * .72:.1f} {y * .72 + 5:.1f}"
                    for i, (x, y) in enumerate(rim) if i % 4 == 3 and not 22 < i < 42)
    veins = "".join(f"M0 {y}Q{side * reach * .3} {y - 22} {side * reach} {y - 34}"
                    for y, reach in ((46, 34), (24, 37), (2, 27)) for side in (-1, 1))
    marks = line(folds, tone(colour, -.3), 2.4, .45) + line(veins, "#f0fbc8", 2, .75) + flat("M-6 62Q-3 10 0 -46Q3 10 6 62Z", "#f4fcd6", .9)
    return (glowing(outline, ("#eef9b8", tone(colour, .35), colour, tone(colour, -.16)), .5, .85, .9)
            + inside(outline, marks) + line(outline, tone(colour, -.42), 2))


def coriander_sprig():
    """70 across."""
    stalks = "M0 26Q1 8 0 -10M0 16Q-5 6 -15 3M0 14Q6 6 15 4"
    leaves = "".join(at(x, y, coriander_leaf(), turn, 1.25) for x, y, turn in ((-24, -1, -68), (24, 0, 66), (0, -19, 0)))
    return line(stalks, tone(HERB, -.4), 3.6) + line(stalks, tone(HERB, .35), 1.8) + leaves


def mint_leaf(colour):
    """40 long, from the origin upwards."""
    veins = "M0 -2V-33" + "".join(f"M-8 {y - 7}L0 {y}L8 {y - 7}" for y in (-7, -14, -21))
    return solid("M0 0C-19 -5 -15 -27 0 -40C15 -27 19 -5 0 0Z", colour, 1.6, line(veins, tone(colour, -.3), 1.2, .7))


def mint_sprig():
    leaves = ((-70, .9, "#3da645"), (70, .9, "#3da645"), (-5, 1, "#4dbb4a"), (-32, .5, "#7ad65c"), (40, .5, "#7ad65c"))
    return "".join(at(0, 8, mint_leaf(colour), turn, size) for turn, size, colour in leaves)


def lemon_slice(colour=LEMON):
    """Radius 32."""
    segment = solid("M0 -4L-8 -22Q0 -27 8 -22Z", tone(colour, .15), 0) + line("M-2 -14L-3 -20M2 -12L3 -19", _LEMON_PITH, 1.1, .8)
    return solid(circle(32), colour, 2) + flat(circle(28), _LEMON_PITH) + around(segment, 8)


def lemon_wedge(colour=LEMON):
    """76 long, lying on its rind."""
    flesh = "M-30 -11Q0 -17 30 -11C24 17 -24 17 -30 -11Z"
    walls = line("M0 -14L-22 4M0 -14L-8 11M0 -14L8 11M0 -14L22 4", _LEMON_PITH, 1.8) + gloss("M-20 -7L-14 -9M-1 1V5M13 -1L15 2", 1.8, .9)
    return (plump("M-38 -11Q0 -19 38 -11C34 30 -34 30 -38 -11Z", colour, 4, 2)
            + flat("M-34 -11Q0 -18 34 -11C28 22 -28 22 -34 -11Z", _LEMON_PITH) + solid(flesh, tone(colour, .15), 0, walls))


def onion_ring(radius=28):
    ring = circle(radius)
    return (line(ring, tone(RED_ONION, -.35), 9) + line(ring, RED_ONION, 6.6) + line(circle(radius - 1.4), "#f0c4e2", 4.4)
            + line(circle(radius - 2), "#fff6fb", 2.4))


def tomato_slice():
    """Radius 34."""
    seeds = "".join(at(x, y, flat(ellipse(1.3, 2.4), "#ffe08a"), x * 6) for x, y in ((-5, -19), (0, -21), (5, -19), (0, -14)))
    chamber = flat("M0 -8C-8 -10 -15 -21 -9 -24Q0 -28 9 -24C15 -21 8 -10 0 -8Z", "#cf2a18") + seeds
    return (solid(circle(34), TOMATO, 2) + glowing(circle(30.5), ("#ffb195", "#ff7458", "#fa5a40")) + around(chamber, 5)
            + gloss("M-27 -13Q-22 -24 -11 -28", 2.4))


def cherry_tomato():
    """Radius 18."""
    return (plump(ellipse(18, 17), TOMATO, 5, 2) + gloss("M-12 -3Q-11 -8 -7 -10", 3, .8)
            + at(2, -11, around(solid("M0 1Q-4 -5 0 -10Q4 -5 0 1Z", HERB, 1), 5), 0, (1, .65)))


def cucumber_slice():
    """Radius 30."""
    return (solid(circle(30), "#3c9438", 2) + glowing(circle(27), ("#d5eea4", "#dff3b4", "#f3fbd8", "#b5e07c"))
            + around(solid(ellipse(2, 4.5, 0, -11), "#fbffe9", 0) + line(ellipse(2, 4.5, 0, -11), "#a8cf72", .8), 7))


def green_onion_ring():
    """A slanting snip, 16 across."""
    top, colour = ellipse(7.5, 5, 0, -1.5), "#5cc436"
    return (solid("M-7.5 -1.5V2A7.5 5 0 0 0 7.5 2V-1.5Z", tone(colour, -.12), 1.2) + flat(top, tone(colour, .45)) + edge(top, colour, 1)
            + flat(ellipse(4.4, 2.5, 0, -1.4), tone(colour, -.35)))


def sesame_seed():
    return solid("M0 -3.2Q3.2 2.6 0 2.8Q-3.2 2.6 0 -3.2Z", "#fff0cc", 0)


def cashew(colour="#fbe6b4"):
    """38 across."""
    nut = "M-17 -7C-12 -12 -8 -7 -5 -4Q0 0 5 -4C9 -9 14 -13 18 -7C22 3 11 12 0 12S-22 2 -17 -7Z"
    return plump(nut, colour, 3, 0) + line(nut, "#a8742e", 1.4) + gloss("M-14 -4Q-11 2 -5 4", 2, .8)


def melon_wedge():
    """64 across, with its point up."""
    pips = "".join(at(x, y, petal(3.5, INK)) for x, y in ((-9, 4), (9, 4), (0, -12)))
    return (solid("M0 -36L32 24Q0 42 -32 24Z", LEAF, 2) + flat("M0 -36L28 18Q0 34 -28 18Z", CREAM)
            + solid("M0 -36L26 14Q0 29 -26 14Z", "#ff5468", 0, pips))


def carrot_flower():
    return (around(solid(circle(12), ORANGE, 1.8), 5, 16) + dot(18, ORANGE) + around(petal(6, tone(ORANGE, .5)), 5, 13)
            + dot(4, tone(ORANGE, .6)))
