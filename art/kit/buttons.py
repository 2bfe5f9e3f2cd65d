"""Things to press: glossy sweets in a cream rim, and the tiles that show the serving items."""
from kit.paint import at, edge, flat, glowing, graded, inner_rim, inside, lifted, plump
from kit.palette import CREAM, SUNSHINE, TEAL, WHITE, blend, tone
from kit.shapes import circle, rounded

RIM = "#ffe9b8"
TILE_SIZE = (132, 132)


def sweet(width, height, colour, face="", corner=None):
    """A button that fills width by height with its shadow: round, or a pill when wider than high."""
    rim = 3 + min(height, 130) * .04
    width, height = width - 10, height - 10
    corner = corner or height / 2
    top = rounded(width - 2 * rim, height - 2 * rim, corner - rim)
    sheen = graded(rounded(width - 2 * rim - height * .2, height * .42, height * .21, 0, rim + 3 - height * .29),
                   ("#ffffff88", "#ffffff0c"))
    return at(-1, -2, lifted(plump(rounded(width, height, corner), RIM, 3, 2.2), 2.6, .4)
              + graded(top, (tone(colour, .18), colour, tone(colour, -.08)))
              + inner_rim(top, tone(colour, -.35), 0, -height * .07, 1.5, .55)
              + inside(top, sheen) + edge(top, colour, 2) + face)


def embossed(symbol, ground):
    """A white symbol standing proud of a button. symbol(colour, extra) draws it, grown by `extra` all round."""
    dark = tone(ground, -.42)
    return at(0, 2, symbol(dark, 2)) + symbol(dark, 2) + symbol(WHITE, 0)


def icon_button(diameter, colour, symbol):
    """Symbols are drawn for a button 98 across."""
    return sweet(diameter, diameter, colour, at(0, -1, embossed(symbol, colour), scale=diameter / 98))


def category_button(item="", colour=TEAL):
    """Round, for TILE_SIZE, in the colour of its thumbnails. The item is drawn about the origin, within a radius of 47."""
    well = circle(50)
    return at(-1, -2, lifted(flat(circle(62), WHITE), 2.4, .4) + plump(circle(59.5), colour, 4, 0)
              + glowing(well, (WHITE, WHITE, tone(colour, .7))) + at(0, 0, item, scale=1.14))


def thumbnail_tile(item="", colour=SUNSHINE):
    """Square, for TILE_SIZE. The item has 100 by 100 about the origin; a video badge may cover the top right corner."""
    frame, well = rounded(123, 123, 26), rounded(109, 109, 20)
    return at(-1, -2, lifted(plump(frame, colour, 4, 2.2), 2.6, .4) + glowing(well, (WHITE, CREAM, blend(CREAM, colour, .3)), reach=.7)
              + edge(well, tone(colour, .3), 1.5) + item)
