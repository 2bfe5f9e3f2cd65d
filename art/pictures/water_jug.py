"""The glass jug: standing, carried, and draining while the game holds it tipped."""
from kit.glassware import GLASS_EDGE, far_glass, glass_handle, near_glass, tipped_liquid
from kit.liquids import WATER, bubbles, pool
from kit.motifs import daisy
from kit.paint import at, faded, gloss, graded, inside, line, shadow
from kit.palette import SKY, WHITE, blend, tone
from pipeline.catalogue import picture

CANVAS = (180, 170)
TIPPED = -70  # degrees, while it pours
RIM = "M-66-60Q-52-68-34-66C-10-74 42-72 42-59S-14-44-38-52Q-52-58-66-60Z"
BODY = "M-66-60Q-52-68-34-66C-10-74 42-72 42-59C36-30 54 0 52 46C52 80-56 80-56 46C-58 6-42-14-45-34Q-50-50-66-60Z"
BLUE = blend(WATER, SKY, .55)


def jug(water):
    return (glass_handle("M38-42C88-56 90 26 50 32", SKY, 11) + far_glass(BODY) + inside(BODY, faded(.9, water)) + near_glass(BODY)
            + line(RIM, GLASS_EDGE, 6) + line(RIM, WHITE, 2.6) + gloss("M-35-8Q-43 16-42 42", 6, .75) + at(2, 28, daisy(15)))


def upright():
    depths = graded("M-70-24H70V80H-70Z", (BLUE, tone(BLUE, -.16)))
    return jug(depths + at(-2, -24, pool(WATER, 45, 11)) + at(0, 26, bubbles(WATER, 40, 30, 9)))


def pouring(level):
    """However low the water has sunk, a run of it still reaches the spout."""
    run = line("M-56 30C-54 0-42-14-45-34Q-50-50-66-60", BLUE, 24 - level * .2)
    return jug(run + tipped_liquid(BLUE, TIPPED, level, at(10, 30, bubbles(WATER, 50, 30, 10, level))))


picture("r1_paneljug.png", CANVAS, lambda: shadow(60, 12, 4, 64, .4) + upright())
picture("r1_usejug_1.png", CANVAS, upright)
for suffix, level in (("", -8), ("_1", 0), ("_2", 14), ("_3", 28), ("_4", 44)):
    picture(f"r1_usejug_2{suffix}.png", CANVAS, pouring, level)
