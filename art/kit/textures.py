"""The surfaces of cooked food: roughness, mottling, crumbs and flecks."""
import math
import random

from kit.heaps import GOLDEN_ANGLE
from kit.paint import filtered
from kit.palette import channels
from kit.shapes import polygon, ring_points


def _stain(source, colour, gain, bias):
    """Filter steps: the colour, as opaque as gain * red + bias of the source, and only on the body."""
    red, green, blue = channels(colour)
    return (f'<feColorMatrix in="{source}" values="0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} {gain:.2f} 0 0 0 {bias:.2f}"/>'
            '<feComposite in2="SourceAlpha" operator="in"/>')


def _noise(grain, seed, octaves):
    return f'<feTurbulence type="fractalNoise" baseFrequency="{1 / grain:.3f}" numOctaves="{octaves}" seed="{seed}" result="noise"/>'


def mottling(body, colour, grain, seed, cover=.5):
    """Soft patches about `grain` apart, over a share of the body's shape."""
    return filtered(_noise(grain, seed, 3) + _stain("noise", colour, 3, cover - 1.6), body, 5)


def relief(body, shade, light, grain, height, seed):
    """The shadows and highlights of bumps about `grain` apart, in the body's shape."""
    lit = (_noise(grain, seed, 2) + f'<feDiffuseLighting surfaceScale="{height}" result="lit">'
           '<feDistantLight azimuth="235" elevation="30"/></feDiffuseLighting>')
    return filtered(lit + _stain("lit", shade, -1.6, .8), body, 5) + filtered(lit + _stain("lit", light, 1.8, -.9), body, 5)


def on_dome(rx, ry, count, seed, reach=1):
    """(x, y, turn, squash) of spots all over a ball's near side: turned and squashed so, a mark lies on its surface."""
    dice = random.Random(seed)
    for i in range(count):
        out = reach * ((i + dice.random()) / count) ** .44
        angle = seed + i * GOLDEN_ANGLE + dice.uniform(-.4, .4)
        yield rx * out * math.cos(angle), ry * out * math.sin(angle), math.degrees(angle), max(.45, math.sqrt(1 - min(1, out) ** 2))


def grains(rx, ry, count, size, seed, reach=1):
    """One outline of many small chips, strewn over a ball."""
    dice = random.Random(seed)
    return "".join(polygon(ring_points(size * dice.uniform(.5, 1.3), size * dice.uniform(.5, 1.1), 5,
                                       lambda _: dice.uniform(.65, 1.25), x, y))
                   for x, y, _, _ in on_dome(rx, ry, count, seed, reach))
