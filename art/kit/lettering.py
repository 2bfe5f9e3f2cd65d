"""Words. A line of text is centred on (x, y), and its size is the font's, in pixels."""
from xml.sax.saxutils import escape

from kit.paint import define
from kit.palette import CREAM, INK, WHITE, tone

PRINT = 'font-family="Comic Neue" font-weight="bold"'
SCRIPT = 'font-family="Leckerli One"'


def _text(words, size, x, y, font, fill, stroke, width, anchor="middle"):
    return (f'<text x="{x:.1f}" y="{y + size * .32:.1f}" font-size="{size}" {font} text-anchor="{anchor}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width:.1f}" stroke-linejoin="round">{escape(words)}</text>')


def label(words, size, x=0, y=0, colour=INK, anchor="middle"):
    """Plain print for a child to read. With the anchor "start" or "end", x is that end of the line."""
    return _text(words, size, x, y, PRINT, colour, colour, size * .03, anchor)


def outlined(words, size, ground, x=0, y=0, font=PRINT):
    """White letters edged in a dark tone of the ground they stand on."""
    dark = tone(ground, -.5)
    return (_text(words, size, x, y + size * .05, font, dark, dark, size * .2) + _text(words, size, x, y, font, dark, dark, size * .2)
            + _text(words, size, x, y, font, WHITE, WHITE, size * (.04 if font == PRINT else .01)))


def _script_layers(words, size, x, y, layers):
    """Each layer is (drop, paint, spread), the lengths in shares of the size."""
    return "".join(_text(words, size, x, y + size * drop, SCRIPT, paint, paint, size * spread) for drop, paint, spread in layers)


def icing_under(lines):
    """One border round several lines of shiny script, each given as (words, size, x, y)."""
    layers = ((.075, tone(CREAM, -.4), .3), (0, tone(CREAM, -.4), .3), (.05, tone(CREAM, -.12), .26), (0, CREAM, .26))
    return "".join(_script_layers(*words, [layer]) for layer in layers for words in lines)


def shiny(words, size, x, y, colour):
    dark = tone(colour, -.5)
    stops = "".join(f'<stop offset="{offset}" stop-color="{tone(colour, amount)}"/>'
                    for offset, amount in ((.15, .55), (.55, 0), (.9, -.12)))
    gradient, fill = define("linearGradient", 'x2="0" y2="1"', stops)
    return gradient + _script_layers(words, size, x, y, ((.04, dark, .1), (0, dark, .1), (-.012, tone(colour, .8), .025), (0, fill, .02)))


def headline(words, size, colour, x=0, y=0):
    """Thick, shiny script on a border of icing."""
    return icing_under([(words, size, x, y)]) + shiny(words, size, x, y, colour)
