"""The dips of the cheese roll, the kabab and the lollipop."""
from kit.contours import CUSHION, HEART, pointed, scalloped, sided
from kit.dips import BELLIED, FLARED, STRAIGHT, Cup, chunks, drizzle, ketchup, mint_chutney, mint_tip, piped, round_wall, specks
from kit.garnish import TOMATO
from kit.liquids import MAYONNAISE
from kit.motifs import daisy, dot, face, little_heart, little_star, petal
from kit.paint import at, cord, flat, line, mirrored, plump, solid
from kit.palette import (BRASS, CHERRY, CHINA, CORAL, CREAM, INK, LEAF, NAVY, ORANGE, PINK, SKY, STEEL, SUNSHINE, TEAL, VIOLET, WHITE, WOOD,
                         tone)
from kit.patterns import gingham, stripes
from kit.shapes import circle, ellipse, near_arc
from pictures.serving.choices import button, layers, thumbnails

MUSTARD, BARBECUE, TAMARIND, CLAY = "#f2c018", "#8c3a1c", "#7a3318", "#d1703c"


def _handle(colour, path="M52 12C88 -2 88 48 44 44"):
    return cord(path, colour, 7.5, 2.25)


def _stripe(colour, y, width):
    return line(near_arc(76, 27, y), colour, width)


def ketchup_sundae():
    cup = Cup(CHINA, scalloped(12, 8), marks=round_wall(little_heart(7, CHERRY), 15), height=46, stem=26, lining=CHINA)
    return cup.holding(CHERRY, piped(CHERRY))


def mayonnaise_teacup():
    cup = Cup(SKY, height=58, marks=round_wall(daisy(11), 20, 4, 44), trimmings=_handle(SKY), lining=WHITE)
    return at(-5, 0, cup.holding(MAYONNAISE, piped(MAYONNAISE)))


def cheese_mouse():
    ears = mirrored(solid(circle(22, 50, -26), "#b9b3d6", 2.4) + flat(circle(13, 50, -27), PINK))
    whiskers = mirrored(line("M34 44L54 38M34 49L52 50", INK, 1.4))
    return Cup("#b9b3d6", height=58, marks=at(0, 45, face(42)) + whiskers, trimmings=ears).holding("#ffb724", drizzle("#ffe28a"))


def herb_dip_flower():
    cup = Cup(PINK, scalloped(6, 22), height=52, marks=round_wall(petal(13, tone(PINK, .5)), 22), lining=tone(PINK, .5))
    return cup.holding("#a5d663", specks(("#3f7d22", WHITE), 16) + mint_tip(0))


def mustard_jar():
    label = _stripe(CREAM, 34, 28) + at(0, 60, little_star(10, CORAL)) + mirrored(at(32, 57, dot(4, CORAL)))
    return at(0, 0, Cup(TEAL, wall=STRAIGHT, height=70, marks=label).holding(MUSTARD, piped(MUSTARD)), scale=.9)


def barbecue_barrel():
    hoops = round_wall(line("M0 -20V60", tone(WOOD, -.3), 1.8), 12, 8, 62) + _stripe(STEEL, 13, 6) + _stripe(STEEL, 44, 6)
    return at(0, 0, Cup(WOOD, wall=BELLIED, height=66, marks=hoops, lining=WOOD).holding(BARBECUE, drizzle("#c9703c")), scale=.94)


def tamarind_pot():
    marks = round_wall(petal(8, CREAM), 22, 7, 62) + _stripe(CREAM, 8, 2.5)
    return Cup(CLAY, wall=BELLIED, height=54, marks=marks, lining=tone(CLAY, .3)).holding(TAMARIND, specks((CREAM,), 14, 1.6))


def raita_pail():
    marks = round_wall(dot(4, tone(STEEL, .6)), 12, 8, 54) + round_wall(dot(4, tone(STEEL, -.15)), 24, 7, 46)
    cup = Cup(STEEL, wall=FLARED, marks=marks, trimmings=_handle(BRASS, "M-60 4C-66 -78 66 -78 60 4"), lining=tone(STEEL, .4))
    return cup.holding("#fffdf4", specks((CHERRY, LEAF, "#b9772e"), 20, 2.6))


def mango_goblet():
    cup = Cup(BRASS, height=40, stem=20, marks=round_wall([dot(5, CHERRY), dot(4, TEAL)], 12, 7), lining=tone(BRASS, .4))
    return cup.holding(ORANGE, chunks((ORANGE, "#ffb92e", "#ffcf4a")))


def coconut_chutney():
    hairs = round_wall(line("M-3 -6l2 12M5 6l1 12", "#c08a55", 1.6), 14, 9, 54)
    return Cup("#8a5530", height=54, marks=hairs, lining=WHITE).holding("#f4f0d2", specks((INK, "#c9a86a"), 18, 1.6) + mint_tip(-6))


def beetroot_lotus():
    cup = Cup(VIOLET, pointed(10, 16), marks=round_wall(petal(15, tone(VIOLET, .45)), 20), lining=tone(VIOLET, .6))
    return cup.holding("#d6336f", piped("#d6336f"))


def sweet_chilli_square():
    cup = Cup(NAVY, CUSHION, FLARED, 44, round_wall(little_star(7), 18, 4, 40), lining=WHITE)
    return cup.holding("#f4602a", specks((CHERRY, "#ffd98a", "#b81d1d"), 26))


def salsa_tomato():
    return Cup("#f0432e", pointed(14, 11), BELLIED, 50, at(0, 46, face(44, "#ffa58c")), lining="#ff9a7a").holding(
        CHERRY, chunks((TOMATO, "#ff7458", LEAF, CREAM, TOMATO)))


def guacamole_frog():
    eyes = mirrored(plump(circle(19, 32, -32), LEAF, 4, 2.4) + flat(circle(12, 32, -34), WHITE) + flat(circle(6.5, 31, -34), INK))
    smile = line("M-24 40Q0 60 24 40", INK, 3) + mirrored(flat(ellipse(8, 5, 38, 35), PINK))
    return Cup(LEAF, marks=smile, trimmings=eyes).holding("#c4dc62", specks(("#7fae35", CORAL, "#eef5b0"), 18, 3.2))


def pink_sauce_heart():
    cup = Cup(CORAL, HEART, STRAIGHT, 38, at(0, 30, gingham(WHITE, 10)), lining=WHITE)
    return cup.holding("#ffb9a0", at(0, 0, piped("#ffb9a0"), scale=.75))


def honey_mustard_hive():
    bee = (mirrored(solid(ellipse(6, 9, 5, -11), WHITE, 1.2)) + solid(ellipse(14, 10), SUNSHINE, 1.8, stripes([INK], 4, 9))
           + solid(circle(6, -14, -1), INK, 0))
    cup = Cup(SUNSHINE, sided(6), STRAIGHT, 44, _stripe(tone(ORANGE, -.1), 16, 3) + _stripe(tone(ORANGE, -.1), 31, 3))
    return cup.holding("#e89a1c", drizzle("#ffe08a")) + at(42, -68, bee, 12)


CHEESE_ROLL = (ketchup_sundae, mayonnaise_teacup, cheese_mouse, herb_dip_flower, mustard_jar, barbecue_barrel)
KABAB = (mint_chutney, tamarind_pot, raita_pail, mango_goblet, coconut_chutney, beetroot_lotus)
LOLLIPOP = (ketchup, guacamole_frog, sweet_chilli_square, pink_sauce_heart, salsa_tomato, honey_mustard_hive)

# `drop` is how far below the layer's centre the cup must stand to be in the middle of its paper.
for recipe, designs, drop, category in ((1, CHEESE_ROLL, 58, 3), (2, KABAB, 32, 3), (4, LOLLIPOP, 42, 2)):
    layers(f"R{recipe}_usesauce_{{}}.png", (180, 200), lambda cup, drop=drop: at(0, drop, cup), designs)
    thumbnails(f"R{recipe}_panelsauce_{{}}.png", lambda cup: at(0, 31, cup, scale=.67), designs, CORAL)
    button(f"R{recipe}_mainbtn{category}.png", lambda cup: at(0, 26, cup, scale=.6), designs[0], CORAL)
