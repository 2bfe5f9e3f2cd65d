"""Little cups of sauce. The origin is the middle of the cup's foot, where it meets the table."""
from dataclasses import dataclass
from typing import Callable

from kit.bowls import TILT
from kit.contours import ROUND, laid, laid_points
from kit.garnish import mint_sprig
from kit.heaps import heap
from kit.motifs import dot
from kit.paint import at, edge, flat, gloss, hollow, inside, line, plump, shadow, solid
from kit.palette import CHERRY, CHINA, CREAM, SHADOW, TEAL, tone
from kit.shapes import blob, ellipse, polygon

RADIUS = 64  # of every cup's rim
_RY = RADIUS * (TILT + .06)
_PEN = 2.4

# A wall's width as a share of the rim's, from the rim (0) down to the foot (1).
BOWED = lambda down: .5 + .5 * (1 - down ** 2) ** .6
STRAIGHT = lambda down: 1 - .1 * down
FLARED = lambda down: 1 - .36 * down
BELLIED = lambda down: 1 + .75 * down - 1.15 * down ** 2


def _hull(points):
    """The tightest outline round the points."""
    def half(ordered):
        kept = []
        for x, y in ordered:
            while len(kept) > 1 and (kept[-1][0] - kept[-2][0]) * (y - kept[-2][1]) <= (kept[-1][1] - kept[-2][1]) * (x - kept[-2][0]):
                kept.pop()
            kept.append((x, y))
        return kept[:-1]
    return polygon(half(sorted(points)) + half(sorted(points, reverse=True)))


def piped(colour):
    """A thick sauce, piped to a peak."""
    coils = (ellipse(43, 18, 0, -1), ellipse(32, 15, 1, -14), "M-19 -25C-19 -38 4 -36 3 -51C16 -45 22 -33 20 -25C16 -14 -15 -14 -19 -25Z")
    return "".join(solid(coil, colour, 0) + line(coil, tone(colour, -.3), 1.8) for coil in coils) \
        + gloss("M-35 0Q-31 6 -22 8M-24 -14Q-21 -9 -14 -7M-11 -27Q-8 -32 -3 -34", 3.2, .7)


def drizzle(colour):
    """A drizzle on a thin sauce."""
    return line("M2 3c-9 3 -13 -5 -2 -7c18 -3 25 11 2 14c-34 3 -42 -17 -6 -21c22 -2 40 4 40 13", colour, 3.6, .9)


def specks(colours, count=22, size=2):
    return heap([flat(ellipse(size * 1.3, size * .8), colour) for colour in colours], 44, 14, 0, count, seed=count)


def chunks(colours):
    """A chopped relish, heaped above the rim."""
    return heap([solid(blob(8, 6.5, seed, .2, 5), colour, 1.2) for seed, colour in enumerate(colours)], 43, 13, 17, 42, seed=4)


def mint_tip(x):
    return at(x, -3, mint_sprig(), scale=.72)


@dataclass(frozen=True)
class Cup:
    """Marks and trimmings have their origin in the middle of the rim."""
    colour: str
    contour: list = None  # round unless given
    wall: Callable = BOWED
    height: float = 50
    marks: str = ""
    trimmings: str = ""  # handles and stems, behind the wall
    lining: str = CREAM
    stem: float = 0  # the height of a pedestal under the cup

    def holding(self, sauce, topping=""):
        contour = self.contour or ROUND
        rim, opening = laid(contour, RADIUS, _RY), laid(contour, RADIUS - 6, _RY - 4.5)
        levels = [(self.wall(i / 16), self.height * i / 16) for i in range(17)]
        wall = _hull([point for share, y in levels for point in laid_points(contour, RADIUS * share, _RY * share, y=y)])
        surface = laid(contour, RADIUS - 7, _RY - 5, y=6)
        cup = (self.trimmings + plump(wall, self.colour, 7, _PEN, self.marks + at(0, 5, flat(rim, SHADOW, .15)))
               + gloss("M" + "L".join(f"{-RADIUS * self.wall(down) * .78} {self.height * down + 11}" for down in (.3, .65)), 4, .5)
               + solid(rim, self.lining, 0) + edge(rim, self.colour, _PEN) + hollow(opening, tone(self.lining, -.12), 5)
               + inside(opening, plump(surface, sauce, 4, 1.2)) + gloss("M-42 1Q-36 -7 -22 -10", 3, .55) + at(0, 3, topping))
        foot = RADIUS * (.6 if self.stem else self.wall(1))
        return shadow(foot + 14, foot * TILT + 7, 5, 5) + self._pedestal() + at(0, -self.height - self.stem, cup)

    def _pedestal(self):
        if not self.stem:
            return ""
        return plump(f"M-36 2C-36 -8 -10 -6 -10 {-self.stem}H10C10 -6 36 -8 36 2C36 17 -36 17 -36 2Z", self.colour, 4, _PEN)


def round_wall(motifs, y=18, count=5, reach=50):
    """A motif, or a list of them in turn, in a row that follows the curve of a cup's wall."""
    motifs = [motifs] if isinstance(motifs, str) else motifs
    shares = [2 * i / (count - 1) - 1 for i in range(count)]
    return "".join(at(reach * share, y + _RY * (1 - .62 * share ** 2), motifs[i % len(motifs)], -share * 14, (1 - .3 * share ** 2, 1))
                   for i, share in enumerate(shares))


def flutes(colour):
    return round_wall(line("M0 -14V34", tone(colour, -.2), 2.4, .8), 12, 11, 58)


def ketchup():
    return Cup(CHINA, wall=STRAIGHT, height=40, marks=flutes(CHINA), lining=CHINA).holding(CHERRY, piped(CHERRY))


def mint_chutney():
    return Cup(TEAL, marks=round_wall(dot(5))).holding("#7cb83c", specks(("#3f7d22", "#c4e58a")) + mint_tip(4))
