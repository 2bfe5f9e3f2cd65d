"""Clear vessels, and what runs out of a vessel that the game has tipped."""
from kit.paint import at, cord, graded, inner_rim, inside, line
from kit.palette import GLASS, WHITE, tone
from kit.shapes import rounded

GLASS_EDGE = "#5b93a8"


def far_glass(outline):
    return graded(outline, (GLASS + "d8", WHITE + "90", GLASS + "a0", "#b5dcead8"), across=True)


def near_glass(outline, width=2.8):
    """Goes over the contents: thick, bright walls round a clear middle."""
    walls = inner_rim(outline, GLASS_EDGE, -6, -4, 4, .3) + inside(outline, line(outline, WHITE, width * 3.2, .6))
    return walls + line(outline, GLASS_EDGE, width)


def glass_handle(path, colour, width):
    return cord(path, colour, width, 2.5) + at(-1.5, -2, line(path, tone(colour, .55), width * .28))


def tipped_liquid(colour, turn, level, marks=""):
    """Level on the screen once the picture is turned by `turn`; its surface is then `level` below the origin. Cut it to its vessel."""
    surface = f"M-240 {level}" + "q15-4 30 0t30 0" * 8
    body = rounded(480, 130, 0, 0, level + 65)
    return at(0, 0, graded(body, (tone(colour, .12), colour, tone(colour, -.2))) + inside(body, marks)
              + line(surface, tone(colour, .45), 6), -turn)
