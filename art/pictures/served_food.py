"""The finished dishes on the serving table. Each is moved from its picture's centre to where its bowl or plate stands."""
from kit import dishes
from kit.paint import at, blurred, graded
from pipeline.catalogue import picture


def steam(*places):
    """A wisp rising from each (x, y, scale)."""
    wisp = graded("M0 0C-30 -26 16 -44 -4 -70Q-14 -86 2 -104Q-2 -86 10 -72C34 -42 -10 -28 0 0Z", ("#ffffff50", "#fffffff0", "#ffffff70"))
    return blurred(1.6, "".join(at(x, y, wisp, 0, scale) for x, y, scale in places))


def cheese_rolls():
    return at(-4, 44, dishes.cheese_rolls() + steam((-72, -88, .95), (68, -90, 1.1)))


def kababs():
    """Stretched, since the scene squeezes it to 0.8 of its height."""
    return at(-3, 16, dishes.kababs() + steam((-48, -120, .85), (0, -128, 1.05), (48, -120, .85)), 0, (1, 1.25))


def manchurian():
    return at(-5, -42, dishes.manchurian() + steam((-100, -46, 1), (-58, -82, .9), (94, -50, 1.15)), 0, .985)


def lollipops():
    return at(26, 41, steam((-22, -96, .9), (22, -100, 1.1)) + dishes.lollipops())


picture("MainFood_1.png", (400, 340), cheese_rolls)
picture("MainFood_2.png", (410, 580), kababs)
picture("MainFood_3.png", (390, 460), manchurian)
picture("MainFood_4.png", (520, 410), lollipops)
