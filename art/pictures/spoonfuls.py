"""The spoons, what they carry, and powder falling from them."""
import random

from kit import snacks
from kit.paint import at, blurred, flat, graded, inside, lifted, line
from kit.palette import CORAL, SHADOW, SKY, WHITE, tone
from kit.powders import POWDERS, grain, mound
from kit.recipes import RECIPES
from kit.shapes import ellipse
from kit.utensils import spoon, stirring_spoon
from pipeline.catalogue import picture

# A spoon and its load share a canvas; the scenes' pouring points count on where the spoon's bowl lies in it.
CANVAS, BOWL = (260, 130), (-66, 31)
BIG_CANVAS, BIG_BOWL = (400, 230), (-124, 38)
STIRRER_CANVAS, STIRRER_TOP = (110, 260), -126
FALL_CANVAS = (150, 190)


def heaped(powder):
    return at(*BOWL, mound(powder, 38, 12, 36))


def scooped(filling):
    """The very lump that will land on the board."""
    return at(*BOWL, at(0, -17, lifted(snacks.lump(filling), 2, .4), scale=.86))


def stirrer(length):
    return at(0, STIRRER_TOP + length, stirring_spoon(length, grip=CORAL))


def sunk_stirrer():
    """Shorter, as if leaning in, and cut off at the surface. The wake has no colour of its own: it lies on every food."""
    length = 170
    surface = STIRRER_TOP + length + 4
    wake = (blurred(3, flat(ellipse(42, 13, 0, surface + 3), SHADOW, .35))
            + line(f"M-44 {surface - 2}A46 16 0 0 0 8 {surface + 19}M26 {surface + 16}A46 16 0 0 0 45 {surface}", WHITE, 3.5, .6))
    return wake + inside(f"M-34-130V{surface}A34 11 0 0 0 34 {surface}V-130Z", stirrer(length))


def falling(powder, frame):
    """Starts faintly, since each scene holds the spoon a little differently over it, and ends in a puff."""
    colour, dice = POWDERS[powder].colour, random.Random(frame)
    sway = 4 if frame == 1 else -4
    stream = f"M-4-76Q{-36 + sway} -56 -42 62Q-20 74 2 62Q{-12 + sway} -34 16-66Z"
    puff = "".join(flat(ellipse(dice.uniform(13, 18), dice.uniform(9, 13), x - 20, 62 + dice.uniform(-7, 5)), tone(colour, .2), .75)
                   for x in (-26, -9, 9, 26))
    grains = ""
    for _ in range(170):
        fallen = dice.random() ** .8
        aside = max(-2, min(2, dice.gauss(0, 1))) * (5 + 14 * fallen ** 2)
        grains += at(2 - 23 * fallen ** .4 + aside, -62 + 134 * fallen, grain(powder, dice, 1.25))
    return (lifted(blurred(2, graded(stream, (colour + "00", colour, colour, colour + "e0", colour + "b0"))), 2, .35) + blurred(3, puff)
            + grains)


picture("r1_flour_spoon.png", CANVAS, lambda: at(*BOWL, spoon((188, -82), 46, 24, grip=CORAL)))
picture("bigspoon.png", BIG_CANVAS, lambda: at(*BIG_BOWL, spoon((310, -132), 72, 38, grip=SKY)))
picture("bigspoonflour.png", BIG_CANVAS, lambda: at(*BIG_BOWL, mound("flour", 63, 20, 60)))

# While it waits, it lies smaller and lower, clear of the shaker or the jug that stands just behind it.
# Its canvas is wide, since two steps' hints start beside it.
picture("r1_panelTool_8.png", (200, STIRRER_CANVAS[1]), lambda: at(0, 23, lifted(stirrer(206), 3), scale=.79))
picture("r1_mixture.png", STIRRER_CANVAS, stirrer, 206)
picture("r1_mixture_use.png", STIRRER_CANVAS, sunk_stirrer)

for recipe in RECIPES:
    picture(f"{recipe.prefix}_spoonmixture.png", CANVAS, scooped, recipe.filling)

for powder, load_file, fall_stem in (
    ("flour", "r1_flourspoon", "r1_flour_anim"),
    ("chat masala", "spoonchatmasala", "r1_chatanim"),
    ("coriander powder", "r2_spoonMasala_1", "r2_Tool1_Anim_"),
    ("garam masala", "r2_spoonMasala_2", "r2_Tool2_Anim_"),
    ("breadcrumbs", "r2_spoonMasala_3", "r2_Tool3_Anim_"),
    ("chilli powder", "r2_spoonMasala_4", "r2_Tool4_Anim_"),
    ("turmeric", "r2_spoonMasala_5", "r2_Tool5_Anim_"),
):
    picture(f"{load_file}.png", CANVAS, heaped, powder)
    for frame in (1, 2):
        picture(f"{fall_stem}{frame}.png", FALL_CANVAS, falling, powder, frame)
