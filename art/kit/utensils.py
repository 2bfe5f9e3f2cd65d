"""Wooden spoons and chopsticks. A spoon's origin is the middle of its bowl."""
import math

from kit.paint import at, flat, gloss, hollow, line, plump
from kit.palette import WOOD, tone
from kit.shapes import circle, ellipse

BEECH = tone(WOOD, -.06)


def _handle(length, grip, neck, butt):
    """Along the x axis. The grip is a colour painted over the far end."""
    outline = (f"M0 {-neck * 1.7}Q{length * .22} {-neck * .7} {length * .4} {-neck}L{length - butt} {-butt}"
               f"a{butt} {butt} 0 0 1 0 {2 * butt}L{length * .4} {neck}Q{length * .22} {neck * .7} 0 {neck * 1.7}Z")
    marks = line(f"M{length * .2} 1L{length * .5} 2.5", tone(BEECH, -.2), 1.2)
    marks += flat(f"M{length * .6} -30H{length}V30H{length * .6}Z", grip) + line(f"M{length * .6} -30V30", tone(grip, .75), 4)
    hole = circle(butt * .3, length - butt * 1.1)
    return (plump(outline, BEECH, 3.5, 2.4, marks) + flat(hole, tone(grip, -.5))
            + gloss(f"M{length * .66} {-butt * .38}L{length * .84} {-butt * .46}", 2.6, .55))


def spoon(reach, rx, ry, grip):
    """Held level, to carry something. The handle ends at reach = (x, y)."""
    belly = f"M{-rx} 0A{rx} {ry * .85} 0 0 1 {rx} 0C{rx} {ry * 1.5} {-rx} {ry * 1.5} {-rx} 0Z"
    start = rx * .7
    x, y = reach[0] - start, reach[1]
    return (at(start, 0, _handle(math.hypot(x, y), grip, ry * .27, ry * .5), math.degrees(math.atan2(y, x)))
            + plump(belly, BEECH, 4, 2.4) + flat(ellipse(rx - 2, ry * .74, 0, -ry * .05), tone(BEECH, .35))
            + hollow(ellipse(rx - 7, ry * .58, 0, -ry * .06), tone(BEECH, -.1), 6))


def stirring_spoon(length, grip):
    """Upright with its bowl at the bottom, seen face on. The handle ends `length` above the origin."""
    rx, ry = 33, 44
    head = (f"M0 {-ry}C{rx * .7} {-ry} {rx} {-ry * .2} {rx} {ry * .2}C{rx} {ry * 1.27} {-rx} {ry * 1.27} {-rx} {ry * .2}"
            f"C{-rx} {-ry * .2} {-rx * .7} {-ry} 0 {-ry}Z")
    return (at(0, -ry * .7, _handle(length - ry * .7, grip, 8, 13), -90) + plump(head, BEECH, 5, 2.4)
            + at(0, 2, hollow(head, tone(BEECH, -.04), 9), scale=.76)
            + gloss(f"M{rx * .5} {ry * .3}Q{rx * .42} {ry * .58} {rx * .14} {ry * .64}", 3, .45))


def chopstick(colour, marks):
    """256 long about the origin, with its tip to the left."""
    return plump("M-126 -3L122 -8Q131 0 122 8L-126 3Q-130 0 -126 -3Z", colour, 2.5, 2, marks)
