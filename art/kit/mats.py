"""Cloths, doilies and papers that lie flat on the table. The origin is the middle."""
from dataclasses import dataclass

from kit.contours import laid, painted
from kit.paint import at, flat, graded, inside, lifted, line
from kit.palette import tone


@dataclass(frozen=True)
class Mat:
    """A design that can be drawn at any size. Its marks and trimmings are drawn in its contour's space."""
    colour: str
    contour: list
    marks: str = ""
    hem: str = ""  # the colour of a border, if it has one
    trimmings: str = ""  # fringes and tassels: they stick out from under the edge

    def draw(self, rx, ry):
        outline, pen = laid(self.contour, rx, ry), 1.4 + rx / 250
        rim_colour = self.hem or self.colour
        hem = line(laid(self.contour), self.hem, 15) if self.hem else ""
        return lifted(painted(self.trimmings, rx, ry) + at(0, pen * 1.3, flat(outline, tone(rim_colour, -.35))) + flat(outline, self.colour)
                      + inside(outline, painted(self.marks + hem, rx, ry)) + graded(outline, ("#ffffff30", "#ffffff00", "#6b3a1212"))
                      + line(outline, tone(rim_colour, -.38), pen), 2.5)
