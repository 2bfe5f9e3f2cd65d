"""A child's hands, seen from the back."""
from kit.paint import at, flat, gloss, line, plump, solid
from kit.palette import CORAL, CREAM, SKIN, blend, tone
from kit.shapes import circle, rounded

_CREASE = tone(SKIN, -.3)


def nail(x, y, width, turn=0):
    return at(x, y, solid(rounded(width, width * 1.15, width * .45), blend(SKIN, "#fff0f0", .7), 0), turn)


def cuff(width, height, colour=CORAL):
    dots = "".join(flat(circle(height * .13, width * i / 4.6, 0), CREAM) for i in (-1.5, -.5, .5, 1.5))
    return plump(rounded(width, height, height * .35), colour, height * .2, 2.6, dots)


def pointing_hand():
    """The origin is the tip of the finger, which points straight up."""
    outline = ("M-10 9A10 10 0 0 1 10 9V36C13 28 25 29 26 39C30 33 40 35 41 45C46 41 54 44 54 54C55 72 51 83 44 94H2"
               "C-6 84 -18 76 -27 60C-32 49 -20 44 -14 52L-10 58Z")
    return (plump(outline, SKIN, 6, 2.8) + line("M10 36V50M26 39V52M41 45V55M-10 58Q-9 65 -5 68", _CREASE, 2.2) + nail(0, 10, 10)
            + gloss("M-4 24V42", 3, .5) + at(23, 97, cuff(54, 17)))
