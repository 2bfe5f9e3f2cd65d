"""The big mixing bowl. It and everything in it share one canvas, so that the game can stack them on one point."""
from kit.bowls import Bowl
from kit.paint import at, inside
from kit.palette import TEAL
from kit.shapes import open_topped

BOWL = Bowl(TEAL, 188, 186, lining="#d6f3f1")  # cool inside, so that flour, potato and batter stand out
CANVAS = (400, 320)
OPENING_Y = -60


def on_canvas(body):
    """From the middle of the bowl's opening to the canvas."""
    return at(0, OPENING_Y, body)


def in_bowl(food):
    """Food carries on down behind the near wall, so that a filling that the game shrinks has no cut edge to show."""
    return on_canvas(inside(open_topped(BOWL.radius - BOWL.lip, BOWL.depth * .8), food))
