"""The finished dishes on the serving table."""
from kit import dishes
from kit.paint import at, blurred, graded
from kit.serving_layout import CHEESE_ROLL_OPENING_Y, KABAB_SQUEEZE, MANCHURIAN_OPENING_Y
from pipeline.catalogue import picture

# From the centre of each picture to the middle of its bowl's opening or its plate's well. They follow from the layers' positions
# in game/serving/servings.cpp: the cheese rolls, for one, stand 4 right of their bowl and 108 above it.
ROLL_BOWL = (-4, 108 + CHEESE_ROLL_OPENING_Y)
KABAB_PLATE = (-3, 16)
MANCHURIAN_BOWL = (-5, 7 + MANCHURIAN_OPENING_Y)
LOLLIPOP_PLATE = (26, 41)


def steam(*places):
    """A wisp rising from each (x, y, scale)."""
    wisp = graded("M0 0C-30 -26 16 -44 -4 -70Q-14 -86 2 -104Q-2 -86 10 -72C34 -42 -10 -28 0 0Z", ("#ffffff50", "#fffffff0", "#ffffff70"))
    return blurred(1.6, "".join(at(x, y, wisp, 0, scale) for x, y, scale in places))


def cheese_rolls():
    return at(*ROLL_BOWL, dishes.cheese_rolls() + steam((-72, -88, .95), (68, -90, 1.1)))


def kababs():
    """Stretched, since the scene squeezes it."""
    return at(*KABAB_PLATE, dishes.kababs() + steam((-48, -120, .85), (0, -128, 1.05), (48, -120, .85)), 0, (1, 1 / KABAB_SQUEEZE))


def manchurian():
    return at(*MANCHURIAN_BOWL, dishes.manchurian() + steam((-100, -46, 1), (-58, -82, .9), (94, -50, 1.15)), 0, .985)


def lollipops():
    return at(*LOLLIPOP_PLATE, steam((-22, -96, .9), (22, -100, 1.1)) + dishes.lollipops())


picture("MainFood_1.png", (400, 340), cheese_rolls)
picture("MainFood_2.png", (410, 580), kababs)
picture("MainFood_3.png", (390, 460), manchurian)
picture("MainFood_4.png", (520, 410), lollipops)
