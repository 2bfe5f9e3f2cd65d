"""Level things seen from straight above. A contour is a list of points that reach about 100 from the origin."""
import math

from kit.paint import at
from kit.shapes import polygon

_STEPS = 240


def traced(reach):
    """The contour that lies reach(angle) from the origin; angles are radians, clockwise from the far side."""
    angles = [math.tau * i / _STEPS for i in range(_STEPS)]
    return [(reach(a) * math.sin(a), -reach(a) * math.cos(a)) for a in angles]


def scalloped(count, depth):
    return traced(lambda a: 100 - depth * (1 - abs(math.cos(a * count / 2)) ** .8))


def wavy(count, depth):
    return traced(lambda a: 100 - depth * (1 - math.cos(a * count)) / 2)


def pointed(count, depth):
    """Petals or rays."""
    return traced(lambda a: 100 - depth * abs(math.sin(a * count / 2)) ** 1.25)


def sided(count):
    """A regular polygon with a side at the front."""
    half = math.pi / count
    return traced(lambda a: min(97 / math.cos((a + math.pi + half) % (2 * half) - half), 96 / math.cos(half)))


def turned(contour, degrees, scale=1):
    cos, sin = scale * math.cos(math.radians(degrees)), scale * math.sin(math.radians(degrees))
    return [(x * cos - y * sin, x * sin + y * cos) for x, y in contour]


def receding(contour):
    """Narrower at the far side, which a straight-edged thing needs if it is to look level."""
    return [(x * (.93 + y * .0008), y) for x, y in contour]


def _squared(power):
    return traced(lambda a: 100 / (abs(math.sin(a)) ** power + abs(math.cos(a)) ** power) ** (1 / power))


def _heart(a):
    up = 13 * math.cos(a) - 4.2 * math.cos(2 * a) - 1.6 * math.cos(3 * a) - .6 * math.cos(4 * a)
    return 17 * math.sin(a) * abs(math.sin(a)) ** .9, -up


ROUND = traced(lambda a: 100)
CUSHION = receding(_squared(4))
OBLONG = receding(_squared(16))
DIAMOND = turned(_squared(9), 45, .8)
HEART = [(x * 5.9, y * 6.6 - 7) for x, y in (_heart(math.tau * i / _STEPS) for i in range(_STEPS))]


def laid_points(contour, rx, ry, x=0, y=0):
    return [(x + across * rx / 100, y + down * ry / 100) for across, down in contour]


def laid(contour, rx=100, ry=None, x=0, y=0):
    """The contour's outline as it looks lying on the table, rx by ry."""
    return polygon(laid_points(contour, rx, ry or rx, x, y))


def painted(marks, rx, ry):
    """Marks drawn in a contour's space, laid down with it."""
    return at(0, 0, marks, scale=(rx / 100, ry / 100))
