"""A child's hands, seen from the back."""
import math

from kit.paint import at, flat, graded, inner_rim, line, plump, solid
from kit.palette import CORAL, CREAM, NAVY, SKIN, SKY, SUNSHINE, TEAL, WHITE, blend, tone
from kit.shapes import circle, curve, rounded

ROLLED_BALL = (-108, -164)
_CREASE = tone(SKIN, -.3)
_BEND = 330  # the radius of the curve that the rolling hand follows


def nail(x, y, width, turn=0):
    return at(x, y, solid(rounded(width, width * 1.15, width * .45), blend(SKIN, "#fff0f0", .7), 0), turn)


def cuff(width, height, colour=CORAL):
    dots = "".join(flat(circle(height * .13, width * i / 4.6, 0), CREAM) for i in (-1.5, -.5, .5, 1.5))
    return plump(rounded(width, height, height * .35), colour, height * .2, 2.6, dots)


def pointing_hand():
    """In a white glove, to show against the hand that it may point at. The origin is the tip of the finger, which points straight up."""
    outline = ("M-10 9A10 10 0 0 1 10 9V36C13 28 25 29 26 39C30 33 40 35 41 45C46 41 54 44 54 54C55 72 51 83 44 94H2"
               "C-6 84 -18 76 -27 60C-32 49 -20 44 -14 52L-10 58Z")
    return (flat(outline, WHITE) + inner_rim(outline, SKY, -5, -6, 3, .5) + line(outline, NAVY, 3.2)
            + line("M10 36V50M26 39V52M41 45V55M-10 58Q-9 65 -5 68", NAVY, 2.4) + at(23, 97, cuff(54, 17, SUNSHINE)))


def _bent(x, y):
    """From a straight hand to one that curves to the left. The arm is upright at the origin."""
    turn = max(0, -y) / _BEND
    return (_BEND + x) * math.cos(turn) - _BEND, max(0, y) - (_BEND + x) * math.sin(turn)


def _bent_line(*points):
    return curve([_bent(*point) for point in points], closed=False)


def rolling_hand():
    """Curved over a ball, which peeps out between finger and thumb. The origin is on the forearm, and the ball at ROLLED_BALL."""
    fingers = ((-34, -268, 16), (-3, -274, 16), (27, -254, 15), (54, -220, 13))  # x, the tip's y, half the width
    thumb = ((-43, 30), (-39, -20), (-40, -58), (-62, -92), (-86, -124), (-101, -150), (-96, -168), (-78, -166), (-60, -144))
    outline = _bent_line(*thumb, (-48, -138)) + "L" + _bent_line((-48, -138), (-50, -190), (-50, -252))[1:]
    creases = nails = ""
    for x, tip, half in fingers:
        root = -168 + x * .3 + (x / 14) ** 2 * .6
        outline += "L%.1f %.1f" % _bent(x - half, tip + half) + f"A{half} {half} 0 0 1 " + "%.1f %.1f" % _bent(x + half, tip + half)
        if x < 50:
            creases += _bent_line((x + half - 1, tip + half + 14), (x + half - 1, -205), (x + half - 2, root - 4))
        nails += (nail(*_bent(x, tip + half + 2), half * 1.1, math.degrees((tip + half) / _BEND))
                  + line(_bent_line((x - 6, tip + 54), (x, tip + 51), (x + 6, tip + 54)), _CREASE, 2, .5))
    outline += "L" + _bent_line((67, -207), (66, -160), (60, -112), (43, -62), (42, -20), (46, 30))[1:] + "Z"
    return plump(outline, SKIN, 12, 3) + line(creases, _CREASE, 3) + nails + nail(*_bent(-86, -153), 17, -56)


def sleeve(top, bottom):
    """The same at every height, so that two lengths join without a seam."""
    return (graded(f"M-52 {top}H56V{bottom}H-52Z", (tone(TEAL, .1), tone(TEAL, .3), TEAL, tone(TEAL, -.22)), across=True)
            + flat("".join(f"M{x} {top}h6V{bottom}h-6Z" for x in (-38, -14, 12, 36)), CREAM, .4)
            + flat("".join(f"M{x} {top}h3V{bottom}h-3Z" for x in (-53, 54)), tone(TEAL, -.48)))
