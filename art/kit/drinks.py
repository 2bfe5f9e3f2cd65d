"""Cold drinks, about 140 wide and 290 high. The origin is the middle of the foot, where it meets the table."""
from kit.garnish import lemon_slice, melon_wedge, mint_sprig
from kit.glassware import GLASS_EDGE
from kit.motifs import bow, face, little_heart, petal
from kit.paint import at, edge, faded, flat, gloss, graded, inside, line, mirrored, plump, shadow, solid
from kit.palette import CHERRY, CORAL, CREAM, GLASS, INK, LEAF, ORANGE, PINK, SKY, SUNSHINE, TEAL, VIOLET, WHITE, WOOD, tone
from kit.patterns import sprinkles, stripes
from kit.shapes import circle, ellipse, rounded


def _straw(path, colour):
    bands = f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="8" stroke-dasharray="9 9" stroke-linejoin="round"/>'
    return line(path, tone(colour, -.45), 12) + line(path, WHITE, 8) + bands


def _ice(*places):
    cube = flat(rounded(27, 27, 7), WHITE, .42) + line(rounded(27, 27, 7), WHITE, 1.8, .7) + gloss("M-7 3V-7H2", 2.6, .9)
    return "".join(at(x, y, cube, turn) for x, y, turn in places)


def _bubbles(*places):
    return "".join(line(circle(2 + i % 3, x, y), WHITE, 1.5, .75) for i, (x, y) in enumerate(places))


def _citrus_wheel(colour, radius):
    return at(0, 0, lemon_slice(colour), scale=radius / 32)


def _glass(outline, mouth, level, colours, afloat="", straw=""):
    """A clear vessel. Its mouth and the drink's level are (half width, y); the drink's colours run from top to bottom."""
    (mouth_rx, mouth_y), (level_rx, level_y) = mouth, level
    rim, surface = ellipse(mouth_rx, mouth_rx * .28, 0, mouth_y), ellipse(level_rx, level_rx * .26, 0, level_y)
    drink = graded(f"M-80 {level_y}H80V16H-80Z", colours) + flat(surface, tone(colours[0], .35)) + line(surface, WHITE, 1.5, .6)
    shading = graded(outline, ("#ffffff55", "#ffffff00", "#ffffff00", "#6b3a1230"), across=True)
    return (flat(outline, GLASS, .75) + flat(rim, tone(GLASS, .5))
            + inside(outline, drink + afloat + shading + line(outline, GLASS, 10, .8))
            + line(outline, GLASS_EDGE, 2.6) + line(rim, GLASS_EDGE, 2.6) + straw
            + line(f"M{-mouth_rx + 3} {mouth_y + 1}A{mouth_rx - 2} {mouth_rx * .28} 0 0 0 {mouth_rx - 3} {mouth_y + 1}", WHITE, 2.4, .85))


def _stem(height):
    outline = f"M-40 0C-40 -12 -8 -8 -8 {-height * .6}V{-height}H8V{-height * .6}C8 -8 40 -12 40 0C40 15 -40 15 -40 0Z"
    return solid(outline, GLASS, 0) + line(outline, GLASS_EDGE, 2.6) + gloss("M-29 1Q-20 6 -6 6", 3, .9)


def _parasol(colour):
    canopy = "M0 -30L42 0Q31 9 21 4Q10 12 0 6Q-10 12 -21 4Q-31 9 -42 0Z"
    return line("M0 -34V74", tone(WOOD, -.2), 4) + solid(canopy, colour, 2.2, mirrored(flat("M0 -30L25 10H50V0Z", WHITE, .75)))


def _standing(body, half_width=48):
    return shadow(half_width + 8, 15, 5, 5) + body


def orange_juice():
    tumbler = "M-54 -190A54 15 0 0 1 54 -190L42 -2C40 15 -40 15 -42 -2Z"
    afloat = _ice((-18, -132, 18), (18, -112, -14), (-8, -88, 40)) + _bubbles((20, -60), (-20, -44), (4, -30), (26, -80), (-4, -58))
    return _standing(_glass(tumbler, (54, -190), (52, -164), ("#ffc233", ORANGE, "#ff7a1f"), afloat,
                            _straw("M-6 -164L-22 -246L-52 -264", TEAL))
                     + gloss("M-39 -146L-32 -34", 6) + at(40, -192, _citrus_wheel(ORANGE, 30)))


def strawberry_shake():
    tulip = "M-55 -176A55 15 0 0 1 55 -176C56 -140 38 -130 34 -96C31 -60 26 -32 0 -32S-31 -60 -34 -96C-38 -130 -56 -140 -55 -176Z"
    ripples = line("M-50 -138Q0 -112 50 -146M-40 -98Q0 -76 40 -108M-30 -62Q0 -46 30 -72", "#f0508a", 7, .55)
    cream = "".join(plump(coil, CREAM, 5, 2) for coil in (ellipse(53, 21, 0, -186), ellipse(41, 18, 0, -205), ellipse(26, 15, 0, -223)))
    scattered = inside(ellipse(44, 27, 0, -198), at(0, -198, sprinkles((CORAL, SKY, SUNSHINE, LEAF), 110, 3)))
    cherry = (line("M0 -250Q2 -268 14 -274", "#4d8a2a", 3) + plump(circle(14, 0, -243), CHERRY, 4, 2)
              + gloss("M-7 -245Q-6 -250 -2 -251", 3, .9))
    return _standing(_stem(40) + _glass(tulip, (55, -176), (54, -172), ("#ffb7d0", PINK, "#f76fa3"), ripples)
                     + _straw("M24 -200L50 -266", VIOLET) + cream + scattered + cherry + gloss("M-41 -150Q-27 -122 -22 -76", 5), 38)


def lemonade():
    jar = "M-40 -172A40 11 0 0 1 40 -172V-152Q53 -144 53 -124V-8C53 17 -53 17 -53 -8V-124Q-53 -144 -40 -152Z"
    handle = "M48 -122C88 -128 88 -40 48 -44"
    afloat = (faded(.9, at(-14, -44, _citrus_wheel(SUNSHINE, 27)) + at(22, -82, _citrus_wheel(LEAF, 21)))
              + _ice((-20, -104, 20), (26, -30, -12))
              + _bubbles((10, -116), (34, -112), (-36, -76), (8, -12)))
    return _standing(at(-8, 0, line(handle, GLASS_EDGE, 15) + line(handle, GLASS, 10)
                        + _glass(jar, (40, -172), (52, -134), ("#fff59a", "#f8e655", "#e8dc3c"), afloat,
                                 _straw("M-2 -134L-14 -232L-44 -246", CORAL))
                        + line("M-41 -162Q0 -144 41 -162M-41 -153Q0 -135 41 -153", GLASS_EDGE, 2.2, .8) + gloss("M-40 -118V-28", 6)
                        + at(24, -176, mint_sprig(), 24, .95)))


def watermelon_cooler():
    goblet = "M-52 -184A52 14 0 0 1 52 -184C70 -130 54 -66 0 -66S-70 -130 -52 -184Z"
    pips = "".join(at(x, y, petal(5.5, INK), x) for x, y in ((-26, -124), (2, -132), (28, -122), (-12, -100), (16, -98)))
    return _standing(_stem(72) + _glass(goblet, (52, -184), (56, -160), ("#ff7c86", "#f5364f", "#d81e45"), pips,
                                        at(-26, -232, _parasol(SKY), -16))
                     + gloss("M-45 -142Q-44 -108 -28 -90", 6) + at(40, -196, melon_wedge(), 202, .82), 38)


def chocolate_milk():
    bottle = "M-27 -204A27 8 0 0 1 27 -204V-178C27 -150 50 -146 50 -112V-8C50 16 -50 16 -50 -8V-112C-50 -146 -27 -150 -27 -178Z"
    label = solid("M-51 -102Q0 -84 51 -102V-38Q0 -20 -51 -38Z", CREAM, 2) + at(0, -60, face(44))
    return _standing(_glass(bottle, (27, -204), (28, -176), ("#b87a4e", "#8f5430", "#74401f"), "", _straw("M2 -178L10 -254L40 -270", PINK))
                     + gloss("M-24 -146Q-36 -132 -38 -112", 5) + label + at(0, -166, bow(66, CHERRY)) + at(0, -14, little_heart(7, PINK)))


def pineapple_punch():
    fruit = "M-44 -150C-72 -112 -70 -30 -40 -2Q0 20 40 -2C70 -30 72 -112 44 -150Z"
    skin = at(0, -70, "".join(stripes([tone(ORANGE, -.15)], 2.6, 27, .8, turn) for turn in (-45, 45)))
    blade = solid("M0 0C-17 -26 -10 -62 0 -86C10 -62 17 -26 0 0Z", "#3fae4e", 2.2) + line("M0 -8V-62", tone(LEAF, .4), 1.8, .8)
    crown = "".join(at(turn * .4, -152, blade, turn, size) for turn, size in ((-34, .9), (34, .9), (-16, 1.1), (16, 1.1), (0, 1.25)))
    top = ellipse(45, 15, 0, -150)
    return _standing(crown + plump(fruit, SUNSHINE, 10, 2.6, skin) + solid(top, "#fff0a8", 0) + edge(top, SUNSHINE, 2.6)
                     + solid(ellipse(36, 10, 0, -149), "#ffd24a", 1.4) + _straw("M10 -150L30 -226L58 -238", CHERRY)
                     + gloss("M-44 -112Q-52 -84 -47 -56", 5, .55))
