"""Food as many small pieces. A piece is SVG centred on the origin."""
import math
import random

from kit.paint import at, filtered

GOLDEN_ANGLE = 2.39996  # radians: spreads any number of spots evenly over a disc


def spots(rx, ry, count):
    """(x, y, reach) spread evenly over an ellipse, from back to front; reach is 0 in the middle and 1 at the edge."""
    reaches = ((math.sqrt((i + .5) / count), i * GOLDEN_ANGLE) for i in range(count))
    return sorted(((r * rx * math.cos(a), r * ry * math.sin(a), r) for r, a in reaches), key=lambda spot: spot[1])


def heap(pieces, rx, ry, rise, count, seed, scale=1):
    """Pieces piled into a dome `rise` high on an ellipse; with no rise, scattered flat."""
    dice = random.Random(seed)
    return "".join(at(x + dice.uniform(-3, 3), y - rise * (1 - reach ** 2), dice.choice(pieces), dice.uniform(-50, 50),
                      scale * dice.uniform(.9, 1.15)) for x, y, reach in spots(rx, ry, count))


def domed(pieces, shade, depth):
    """Shades a heap as one body, from its lower right edge inwards."""
    return filtered(f'<feOffset in="SourceAlpha" dx="{-depth:.1f}" dy="{-depth * .6:.1f}"/>'
                    f'<feGaussianBlur stdDeviation="{depth * .7:.1f}" result="lit"/><feFlood flood-color="{shade}" flood-opacity=".42"/>'
                    '<feComposite in2="lit" operator="out"/><feComposite in2="SourceGraphic" operator="atop"/>', pieces, 25)
