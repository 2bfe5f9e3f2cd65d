"""Bowls, seen from three quarters above. The origin is the middle of the opening."""
import math
from dataclasses import dataclass
from typing import Callable

from kit.motifs import dot, little_heart
from kit.paint import at, edge, flat, gloss, graded, hollow, inside, plump, shadow, solid
from kit.palette import CREAM, SHADOW, tone
from kit.shapes import ellipse, near_arc, near_band, open_topped

TILT = .36  # a level circle's height over its width, in every picture of the game


def band_of(motif, count=7, drop=.3):
    """A decoration that repeats motif(size) round the wall, `drop` of the way down."""
    def decorate(bowl):
        angles = [(i - (count - 1) / 2) * 2.6 / count for i in range(count)]
        reach = bowl.radius * (1 - .42 * drop ** 1.2)
        return "".join(at(reach * math.sin(a), bowl.depth * drop + bowl.ry * (1 - .1 * drop) * math.cos(a), motif(bowl.radius * .075),
                          -math.degrees(a) * .3, (.3 + .7 * math.cos(a), 1)) for a in angles)
    return decorate


POLKA_DOTS = band_of(lambda size: dot(size, CREAM))
HEARTS = band_of(lambda size: little_heart(size * 1.1, CREAM))


@dataclass(frozen=True)
class Bowl:
    """Back and front are separate layers, so that food sits inside."""
    colour: str
    radius: float
    depth: float  # from the middle of the opening down to the foot
    lining: str = CREAM
    decoration: Callable = POLKA_DOTS  # given the bowl, returns marks for its outer wall

    @property
    def ry(self):
        return self.radius * TILT

    @property
    def lip(self):
        return 3 + self.radius * .05

    @property
    def opening(self):
        """The outline inside the lip."""
        return ellipse(self.radius - self.lip, self.ry - self.lip * .75)

    def holding(self, contents):
        """The contents cut off where the near wall would hide them; above the opening they are free."""
        return inside(open_topped(self.radius - self.lip, self.ry - self.lip * .4), contents)

    def back_on_shadow(self):
        return shadow(self.radius * .72, self.ry * .42, self.radius * .06, self.depth - self.ry * .22) + self.back()

    def back(self):
        return (solid(ellipse(self.radius, self.ry), self.lining, 0) + edge(ellipse(self.radius, self.ry), self.colour, self._line)
                + hollow(self.opening, tone(self.lining, -.09), self.radius * .16))

    def near_lip(self):
        band = near_band(self.radius, self.ry, self.lip)
        return graded(band, (tone(self.lining, .2), tone(self.lining, .6))) + edge(self._near_rim, self.colour, self._line)

    def front(self):
        rx, depth, lip, near_rim = self.radius, self.depth, self.lip, self._near_rim
        belly = depth - rx * .035
        wall = f"{near_rim}C{rx} {belly * .68} {rx * .58} {belly} 0 {belly}S{-rx} {belly * .68} {-rx} 0Z"
        foot = ellipse(rx * .46, rx * .13, 0, depth - rx * .13)
        under_lip = at(0, lip * .7, flat(near_rim + "Z", SHADOW, .16))
        return (solid(foot, tone(self.colour, -.15), self._line)
                + plump(wall, self.colour, rx * .1, self._line, self.decoration(self) + under_lip)
                + self.near_lip()
                + gloss(f"M{-rx * .76} {belly * .6}Q{-rx * .66} {belly * .76} {-rx * .46} {belly * .85}", rx * .04, .55))

    def whole(self, contents=""):
        return self.back_on_shadow() + self.holding(contents) + self.front()

    @property
    def _near_rim(self):
        return near_arc(self.radius, self.ry)

    @property
    def _line(self):
        return 2 + self.radius / 150
