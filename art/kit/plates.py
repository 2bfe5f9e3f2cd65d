"""Plates, seen from three quarters above. The origin is the middle of the rim."""
from dataclasses import dataclass

from kit.bowls import TILT
from kit.contours import ROUND, laid, painted
from kit.motifs import daisy, dot
from kit.paint import around, at, blurred, edge, flat, gloss, graded, inner_rim, inside, line, solid
from kit.palette import CHINA, CORAL, SHADOW, SKY, WHITE, tone


@dataclass(frozen=True)
class Plate:
    """A design that can be drawn at any size. Its marks and trimmings are drawn in its contour's space."""
    colour: str
    contour: list = None  # round unless given
    rim_marks: str = ""
    well_colour: str = CHINA
    well_contour: list = None  # round unless given
    well_share: float = .76  # of the plate's width; 0 for a flat board
    well_marks: str = ""
    trimmings: str = ""  # ears, fins and handles: they stick out from under the rim

    def draw(self, rx, ry=None):
        ry = ry or rx * (TILT + .07)
        thickness, pen = 3 + rx * .025, 1.8 + rx / 220
        contour = self.contour or ROUND
        rim = laid(contour, rx, ry)
        underside = laid(contour, rx * .99, ry, y=thickness)
        return (blurred(thickness * .45, flat(laid(contour, rx * .97, ry * .97, thickness * .5, thickness * 2), SHADOW, .34))
                + painted(self.trimmings, rx, ry)
                + flat(underside, tone(self.colour, -.24)) + edge(underside, self.colour, pen)
                + solid(rim, self.colour, 0, painted(self.rim_marks, rx, ry)) + inner_rim(rim, WHITE, pen, pen * 1.6, pen * .4, .6)
                + edge(rim, self.colour, pen) + (self._well(rx, ry, pen) if self.well_share else "")
                + gloss(f"M{-rx * .79} {-ry * .36}Q{-rx * .7} {-ry * .58} {-rx * .5} {-ry * .72}", pen * 1.5, .6))

    def _well(self, rx, ry, pen):
        well = laid(self.well_contour or ROUND, rx * self.well_share, ry * self.well_share * .97, y=ry * .02)
        return (at(0, pen * .8, line(well, WHITE, pen, .6)) + graded(well, (tone(self.well_colour, -.04), tone(self.well_colour, .25)))
                + inside(well, painted(self.well_marks, rx, ry))
                + inner_rim(well, tone(self.well_colour, -.5), ry * .03, ry * .09, ry * .04, .36)
                + line(well, tone(self.colour, -.3), pen * .6, .7))


# The steps place balls from the corner of the first, and stand greens on the centre of the second.
KITCHEN_PLATE_CANVAS, SIDE_PLATE_CANVAS = (372, 180), (280, 150)

KITCHEN_PLATE = Plate(SKY, rim_marks=around(dot(3.4), 26, 91), well_colour="#cfeafb", well_share=.82)
SIDE_PLATE = Plate(CORAL, rim_marks=around([daisy(6.5), dot(2)], 28, 89), well_share=.79)


def kitchen_plate():
    """The plate that carries balls from step to step, placed on its canvas."""
    return at(0, -9, KITCHEN_PLATE.draw(179, 76))


def side_plate():
    """The plate for greens, placed on its canvas."""
    return at(0, -2, SIDE_PLATE.draw(133, 58))
