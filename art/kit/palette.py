"""The game's colours. Food has its own, beside its shapes."""
import colorsys

TEAL, CORAL, SUNSHINE, LEAF, SKY = "#2fb5b0", "#ff6f59", "#ffc53d", "#6cc23f", "#4fb4f0"
VIOLET, PINK, ORANGE, CHERRY, NAVY = "#8e7cf0", "#ff8fb8", "#ff9a2e", "#e23b3b", "#35569e"
CREAM, CHINA, GLASS, WHITE = "#fff6e3", "#f7f8fc", "#dff3f7", "#ffffff"
WOOD, STEEL, IRON, SKIN = "#e2a560", "#c9d3dc", "#4a5060", "#ffcfa3"
BRASS, FUR = "#efb53a", "#c98a4e"
INK = "#5a3216"     # lettering and eyes: nothing in the game is black
SHADOW = "#6b3a12"  # cast shadows are warm

RAINBOW = (CORAL, ORANGE, SUNSHINE, LEAF, SKY, VIOLET)
CONFETTI = (CORAL, SUNSHINE, SKY, PINK, LEAF, VIOLET)  # in an order in which neighbours contrast


def channels(colour):
    """Red, green and blue, from 0 to 1."""
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(shares):
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in shares)


def tone(colour, amount):
    """Lighter for a positive amount, darker for a negative one (-1 to 1). Pale colours darken without turning garish."""
    hue, light, saturation = colorsys.rgb_to_hls(*channels(colour))
    if amount > 0:
        return _hex(colorsys.hls_to_rgb(hue, light + (1 - light) * amount, saturation))
    paleness = max(0, light - .7) / .3
    return _hex(colorsys.hls_to_rgb(hue, light * (1 + amount), saturation * max(0, 1 + amount * (.5 + .9 * paleness))))


def blend(colour, other, share):
    """The colour with a share (0 to 1) of the other stirred in."""
    return _hex(a + (b - a) * share for a, b in zip(channels(colour), channels(other)))


def shade_between(colours, share):
    """The colour a share (0 to 1) of the way along a run of colours."""
    step = min(int(share * (len(colours) - 1)), len(colours) - 2)
    return blend(colours[step], colours[step + 1], share * (len(colours) - 1) - step)
