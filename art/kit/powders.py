"""Flours and spices, by name. Each has its own grain as well as its own colour."""
import random
from dataclasses import dataclass

from kit.heaps import spots
from kit.paint import at, blurred, flat, line, plump
from kit.palette import WHITE, tone
from kit.shapes import blob, circle, curve, polygon, ring_points


def _dust(size, colour, dice):
    return flat(circle(size * dice.uniform(.6, 1.1)), colour)


def _crystal(size, colour, dice):
    outline = polygon(ring_points(size, size, 4, lambda _: dice.uniform(.85, 1.2)))
    return flat(outline, colour) + line(outline, tone(colour, -.22), .7)


def _flake(size, colour, dice):
    return flat(polygon(ring_points(size * 1.2, size * .8, 5, lambda _: dice.uniform(.6, 1.2))), colour)


def _crumb(size, colour, dice):
    outline = blob(size * 1.15, size * .9, dice.random(), .3, 6)
    return flat(outline, colour) + line(outline, tone(colour, -.35), .7)


def _husk(size, colour, dice):
    return line(f"M{-size} 0Q0 {dice.uniform(-size, 0):.1f} {size} 0", colour, size * .6)


@dataclass(frozen=True)
class Powder:
    colour: str
    grain: object  # given a size, a colour and dice, draws one grain
    size: float
    spacing: float  # between grains
    flecks: tuple  # the grains' colours


POWDERS = {
    "flour": Powder("#fdf6e6", _dust, 1.3, 8, (WHITE, WHITE, "#e9d9b8")),
    "cornflour": Powder("#fff5c6", _dust, 1, 6, ("#fffbe2", "#fffbe2", "#f1d987")),
    "salt": Powder("#fcfcfb", _crystal, 2.4, 5.5, (WHITE, WHITE, "#f3f5f6")),
    "pepper": Powder("#6a5a50", _flake, 1.9, 4, ("#352a26", "#352a26", "#c2b09a")),
    "chat masala": Powder("#d39a5c", _dust, 1.4, 5, ("#8a4f26", "#f6d9ac", "#c4552c")),
    "breadcrumbs": Powder("#e9b45a", _crumb, 2.9, 4.6, ("#f9dc97", "#f2c56e", "#dc9a3c")),
    "chilli powder": Powder("#e03a22", _flake, 1.8, 6.5, ("#9e1c12", "#9e1c12", "#ffb347")),
    "coriander powder": Powder("#b3a54c", _husk, 2.2, 6, ("#7c7a2c", "#e2d894")),
    "turmeric": Powder("#ffb114", _dust, 1.1, 7, ("#ffd560", "#e88a06")),
    "garam masala": Powder("#8f4f28", _flake, 1.9, 5.5, ("#542a14", "#542a14", "#cf8b4c")),
}


def grain(name, dice, scale=1):
    """One grain, centred on the origin."""
    powder = POWDERS[name]
    return at(0, 0, powder.grain(powder.size, dice.choice(powder.flecks), dice), dice.uniform(0, 360), scale)


def sprinkle(name, rx, ry, count, seed=1, scale=1):
    """Loose grains over an ellipse."""
    dice = random.Random(seed)
    stray = (rx * ry / count) ** .5 * .8
    return "".join(at(x + dice.uniform(-stray, stray), y + dice.uniform(-stray, stray), grain(name, dice, scale))
                   for x, y, _ in spots(rx, ry, count))


def mound(name, rx, ry, rise):
    """A soft peak `rise` high, standing on an ellipse."""
    powder, dice = POWDERS[name], random.Random(1)
    slope = ((-1, 0), (-.74, .3), (-.42, .66), (-.16, .95), (.06, 1), (.34, .76), (.68, .36), (1, 0))
    foot = ((.78, .62), (.3, .97), (-.3, .97), (-.78, .62))
    outline = curve([(x * rx, -(y + dice.uniform(-.03, .03)) * rise) for x, y in slope]
                    + [(x * rx, y * ry * dice.uniform(.94, 1.06)) for x, y in foot])
    lee = f"M{rx * .08} {-rise}Q{rx * .14} {-rise * .2} {rx * .42} {ry}H{rx}V{-rise}Z"
    tall = (rise + ry) * .62
    grains = at(0, (ry - rise) / 2, sprinkle(name, rx * 1.1, tall, round(3.4 * rx * tall / powder.spacing ** 2)))
    marks = blurred(rx * .07, flat(lee, tone(powder.colour, -.25), .4)) + grains
    return plump(outline, powder.colour, min(7, rx * .1), 0, marks) + line(outline, tone(powder.colour, -.36), 1.7)
