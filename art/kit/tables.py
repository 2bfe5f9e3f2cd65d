"""Worktops and laid tables, across the whole of a background."""
import random

from kit.backdrops import BOTTOM, strip, valance
from kit.paint import at, flat, gloss, glowing, graded, inside, lifted, line, solid
from kit.palette import CREAM, SHADOW, WHITE, tone
from kit.patterns import gingham
from kit.shapes import circle, ellipse


def worktop(top, colour="#edbf80"):
    """Planks from `top` to the bottom of the screen, wider as they come nearer."""
    dice = random.Random(8)
    wood, y, depth = "", top, 78
    while y < BOTTOM:
        plank = tone(colour, dice.uniform(-.02, .08))
        wood += graded(strip(y, y + depth), (tone(plank, .08), plank))
        for _ in range(9):
            x, level, run = dice.uniform(-480, 320), y + dice.uniform(.12, .88) * depth, dice.uniform(50, 130)
            wood += line(f"M{x:.0f} {level:.0f}q{run / 2:.0f} {dice.uniform(-5, 5):.0f} {run:.0f} 0t{run:.0f} 0", tone(colour, -.22), 2, .2)
        wood += line(f"M-400 {y}H400", tone(colour, -.3), 2.5, .35) + line(f"M-400 {y + 3}H400", WHITE, 2, .25)
        y, depth = y + depth, round(depth * 1.17)
    return (wood + glowing(ellipse(460, 330, -30, top + 300), ("#fff6e355", "#fff6e300"))
            + graded(strip(top, top + 70), (SHADOW + "38", SHADOW + "00")))


def table_checks(colour):
    """Gingham laid cornerwise on a table in the lower half of the screen."""
    return at(0, 300, gingham(colour, 40, 45, reach=720, opacity=.38), scale=(1, .5))


def tablecloth(colour, back, front, marks):
    """A table top between two heights, and the cloth's lace hem hanging over its front edge."""
    top, hem, far = strip(back, front), front + 34, tone(colour, -.25)
    eyelets = "".join(circle(4, x, hem + 17) for x in range(-360, 384, 48))
    return (lifted(solid(valance(front, hem + 14, 16), CREAM, 2), 6) + flat(eyelets, tone(CREAM, -.22))
            + graded(strip(front, hem), (tone(colour, -.14), tone(colour, -.05))) + flat(top, colour) + inside(top, marks)
            + graded(top, (far + "70", far + "18", far + "00", far + "00"))
            + line(f"M-400 {back}H400M-400 {hem}H400", tone(colour, -.35), 2.5) + gloss(f"M-400 {front}H400", 4, .6))
