"""The mixer. Its base, its jar and the paste share one canvas, about whose centre the game tips the jar."""
from kit import fillings
from kit.glassware import GLASS_EDGE, far_glass, glass_handle, near_glass, tipped_liquid
from kit.greens import PASTE, WILTED, boiled_spinach, fried_vegetables
from kit.liquids import flecks, pool, swirl
from kit.paint import at, blurred, flat, gloss, graded, hollow, inside, line, plump, shadow, solid
from kit.palette import CORAL, CREAM, GLASS, IRON, LEAF, STEEL, WHITE, tone
from kit.shapes import circle, ellipse, heart, rounded
from pipeline.catalogue import picture

CANVAS, LID_CANVAS = (300, 480), (176, 110)
BUTTON = (1, 160)  # where the game lays the lit button over the base
TIPPED = 85  # degrees, while it pours
MOUTH = "M-74-170A74 19 0 0 1 58-182L86-181Q80-168 62-160A74 19 0 0 1-74-170Z"
JAR = "M-74-170A74 19 0 0 1 58-182L86-181Q76-164 72-146L58 20A58 16 0 0 1-58 20Z"
FLECKS = (WILTED, fillings.KABAB.bit_colours[1])


def _button(colour, sign):
    symbol = line("M-8-10A14 14 0 1 0 8-10M0-17V-2", sign, 5)
    return plump(circle(30), colour, 6, 2.4) + symbol + gloss("M-23-8Q-20-18-11-23", 3)


def base():
    body = "M-66 50C-84 84-104 150-108 194C-108 232 108 232 108 194C104 150 84 84 66 50Z"
    band = line("M-112 190C-90 222 90 222 112 190", CREAM, 9) + "".join(flat(heart(8, x, 160), CREAM) for x in (-70, 72))
    feet = "".join(solid(rounded(38, 22, 9, x, 216), IRON, 2.2) for x in (-70, 70))
    socket = solid(ellipse(67, 20, 0, 50), STEEL, 2.6) + hollow(ellipse(50, 13, 0, 49), IRON, 4) + solid(ellipse(15, 6, 0, 48), STEEL, 1.6)
    return (feet + plump(body, CORAL, 14, 3, band) + gloss("M-64 88Q-76 112-82 136", 7, .55) + socket
            + at(*BUTTON, solid(circle(39), CREAM, 2.4) + _button(tone(STEEL, .2), IRON)))


def lit_button():
    return blurred(3, flat(circle(39), "#d8ff8a")) + _button(LEAF, WHITE)


def jar_back():
    blades = solid("M0 4L-38-12Q-30 8 0 12Q30 8 38-12Z", STEEL, 1.8) + solid(rounded(12, 20, 5, 0, 8), IRON, 1.6)
    return (glass_handle("M-79-138C-140-148-132-56-71-34", CORAL, 17) + flat(JAR, GLASS, .55) + far_glass(JAR)
            + flat(ellipse(56, 15, 0, 20), GLASS_EDGE, .35) + blades
            + flat(MOUTH, GLASS_EDGE, .14) + line(MOUTH, GLASS_EDGE, 2.4))


def jar_front():
    collar = "M-60 18A60 16 0 0 0 60 18L65 48A65 19 0 0 1-65 48Z"
    measures = "".join(line(f"M{46 - i * 1.6 - 10 * (i % 2)} {-122 + i * 20}H{56 - i * 1.6}", WHITE, 2.6, .85) for i in range(6))
    near_rim = "M-74-170A74 19 0 0 0 62-160Q80-168 86-181"
    return (near_glass(JAR) + measures + gloss("M-54-134L-46-34", 9, .55) + gloss("M-45-14L-44-2", 8, .55)
            + line(near_rim, GLASS_EDGE, 7) + line(near_rim, WHITE, 3.4) + plump(collar, CREAM, 6, 2.6))


def spinach():
    return "".join(at(3, y, boiled_spinach(rx, 13, 14, y, .8)) for rx, y in ((44, 40), (47, 16), (49, -6)))


def vegetables():
    """High on their canvas: the game brings them to rest at nearly the same point as the spinach that they lie on."""
    return at(3, -22, fried_vegetables(52, 13, 8, .8)) + at(3, -42, fried_vegetables(54, 13, 22, .8))


def whirling(frame):
    """The wall of paste leans a different way in each frame."""
    lean = (0, 6, -6)[frame]
    currents = "".join(line(f"M-70 {y + frame * 9}Q0 {y + 34 + frame * 9} 70 {y - 12 + frame * 9}", tone(PASTE, shade), 5, .6)
                       for y, shade in ((-92, .35), (-66, -.25), (-40, .35), (-14, -.25)))
    wall = graded("M-80-90H80V60H-80Z", (tone(PASTE, .12), PASTE, tone(PASTE, -.2)))
    top = pool(tone(PASTE, .12), 70, 18, 1, swirl(PASTE, 60, 14, frame * 60, depth=4))
    return inside(JAR, at(0, 0, wall + currents + at(0, -24, flecks(FLECKS, 60, 52, 34, frame)) + at(0, -90, top), lean))


def pouring(level):
    """However low the paste has sunk, a run of it still reaches the spout."""
    run = line("M58 0L70-146Q72-164 82-180", PASTE, 30 - level * .3)
    return inside(JAR, run + tipped_liquid(PASTE, TIPPED, level, at(70, 20, flecks(FLECKS, 100, 50, 50, level, 2.4))))


def last_smear():
    """Faint, because the game stands it upright again a moment before the jar."""
    return inside(JAR, blurred(3, line("M56 10L70-146Q72-164 82-180", PASTE, 12, .3)))


def lid():
    skirt = "M-77-6V6A77 20 0 0 0 77 6V-6Z"
    return (plump(skirt, tone(CORAL, -.1), 4, 2.6) + plump(ellipse(77, 21, 0, -6), CORAL, 5, 2.6) + gloss("M-62-8Q-52-17-32-20", 3.5)
            + plump("M-15-8L-20-32H20L15-8Q0 0-15-8Z", CREAM, 4, 2.2) + solid(ellipse(22, 9, 0, -33), CREAM, 2.2))


picture("r3_V1_mix_shadow.png", CANVAS, shadow, 128, 20, 6, 208, .4)
picture("r3_V1_mix_mixture_off.png", CANVAS, base)
picture("r3_mixtureonbtn.png", (100, 100), lit_button)
picture("r3_V1_mix_jug_bc.png", CANVAS, jar_back)
picture("r3_V1_mix_jug_up.png", CANVAS, jar_front)
picture("r3_V1_mix_cap.png", LID_CANVAS, lid)
picture("r3_V1_mix_cap_shadow.png", LID_CANVAS, shadow, 74, 20, 3, 16, .4)
picture("r3_V1_mix_spinach.png", (150, 170), spinach)
picture("r3_V1_mix_peas.png", (150, 170), vegetables)
for frame in range(3):
    picture(f"r3_V1_mix_mix{frame + 1}.png", CANVAS, whirling, frame)
for frame, level in enumerate((-14, 6, 26, 46), 1):
    picture(f"jar_anim{frame}.png", CANVAS, pouring, level)
picture("jar_anim5.png", CANVAS, last_smear)
