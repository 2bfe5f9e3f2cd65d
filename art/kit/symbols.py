"""What the buttons say to a child who cannot read. Each is symbol(colour, extra), about 46 across, grown by `extra` all round."""
from kit.paint import flat, flipped, line
from kit.shapes import circle, rounded, star


def symbol(filled="", stroked="", width=8, softness=4):
    """From an outline to fill, its corners rounded by `softness`, and a path to draw `width` thick."""
    return lambda colour, extra: (flat(filled, colour) + line(filled, colour, softness + 2 * extra)
                                  + line(stroked, colour, width + 2 * extra))


def _reversed(other):
    return lambda colour, extra: flipped(other(colour, extra))


_SPEAKER = "M-21 -7H-13L-2 -17V17L-13 7H-21Z"

FORWARD = symbol("M-18 -6H1V-17L20 0L1 17V6H-18Z", softness=6)
BACK = _reversed(FORWARD)
PLAY = symbol("M-10 -17L19 0L-10 17Z", softness=8)
HOME = symbol("M0 -20L21 0H14V17H6V5H-6V17H-14V0H-21Z")
RECIPE_BOOK = symbol("M-4 -11Q-12 -17 -22 -14V13Q-12 10 -4 16ZM4 -11Q12 -17 22 -14V13Q12 10 4 16Z", softness=3)
MORE_GAMES = symbol("".join(rounded(14, 14, 3, x, y) for x, y in ((-11, -11), (-11, 11), (11, 11))) + star(10, 5, 5, 11, -11), softness=3)
AGAIN = symbol("M21 -19V-3H5Z", "M15 8A17 17 0 1 1 12 -11")
CROSS = symbol(stroked="M-13 -13L13 13M13 -13L-13 13", width=11)
TICK = symbol(stroked="M-16 1L-5 13L17 -13", width=11)
SOUND_ON = symbol(_SPEAKER, "M7 -7Q12 0 7 7M15 -14Q25 0 15 14", 4.5)
SOUND_OFF = symbol(_SPEAKER, "M9 -7L22 7M22 -7L9 7", 5)
CAMERA = symbol(rounded(26, 22, 3, -7, 8) + "M10 8L22 0V16Z" + circle(5.5, -15, -13) + circle(6.5, 1, -14), softness=3)
