"""A child's hands, seen from the back."""
from kit.paint import at, flat, gloss, graded, line, plump, solid
from kit.palette import CORAL, CREAM, SKIN, TEAL, blend, tone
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


def open_hand():
    """Flat, fingers up and thumb to the left. The origin is the wrist, and the hand is 215 long."""
    outline = ("M-38 14C-38 -14 -56 -26 -68 -52L-88 -92C-96 -112 -70 -124 -59 -105L-46 -84L-52 -180C-53 -203 -22 -205 -21 -182L-21 -198"
               "C-21 -221 11 -221 11 -198L12 -186C13 -208 43 -207 42 -184L42 -156C45 -176 71 -173 69 -151L63 -80C60 -40 42 -20 42 14Z")
    creases = "M-21 -182L-18 -118M12 -186L11 -120M42 -156L38 -112M-46 -84Q-42 -72 -34 -66"
    knuckles = "".join(f"M{x - 6} {y}q6 -4 12 0" for x, y in ((-35, -150), (-4, -160), (26, -152), (54, -130)))
    nails = nail(-36, -181, 17, -2) + nail(-5, -198, 18) + nail(27, -185, 17, 2) + nail(56, -154, 14, 5) + nail(-74, -98, 17, -28)
    return plump(outline, SKIN, 11, 3) + line(creases, _CREASE, 3) + line(knuckles, _CREASE, 2, .5) + nails


def sleeve(top, bottom, colour=TEAL):
    """The same at every height, so that two lengths join without a seam."""
    return (graded(f"M-52 {top}H56V{bottom}H-52Z", (tone(colour, .1), tone(colour, .3), colour, tone(colour, -.22)), across=True)
            + flat("".join(f"M{x} {top}h6V{bottom}h-6Z" for x in (-38, -14, 12, 36)), CREAM, .4)
            + flat("".join(f"M{x} {top}h3V{bottom}h-3Z" for x in (-53, 54)), tone(colour, -.48)))
