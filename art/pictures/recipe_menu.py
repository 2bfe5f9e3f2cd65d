"""The menu's four pages: tableware laid ready, and the snacks and sauces that drop into it."""
from kit import dips, dishes, garnish, snacks
from kit.bowls import HEARTS, Bowl, band_of
from kit.contours import CUSHION, scalloped
from kit.liquids import MAYONNAISE
from kit.mats import Mat
from kit.motifs import daisy, dot, little_star
from kit.paint import around, at, line
from kit.palette import CHERRY, CORAL, CREAM, NAVY, SUNSHINE, TEAL, VIOLET, WHITE, tone
from kit.patterns import gingham, stripes
from kit.plates import Plate
from kit.plating import laid_flat, leaves, lettuce_bed, nestled, onion_rings, placed, tomato_slices
from kit.utensils import chopstick
from kit.whole_vegetables import whole
from pipeline.catalogue import picture

REEDS = "#b9d97c"

# The game drops each snack and cup to a fixed point of its page (game/scenes/page_designs.cpp): the tableware is laid to meet them.
ROLL_BOWL = Bowl(TEAL, 190, 172, decoration=HEARTS)
GRAVY_BOWL = Bowl(CHERRY, 190, 165, decoration=band_of(lambda size: daisy(size * 1.45, CREAM)))


def under_rolls(body):
    """Where the bowl must stand to catch the falling rolls."""
    return at(-84, -68, body, 0, 1.04)


def under_balls(body):
    """Where the bowl must stand to catch the falling manchurian balls."""
    return at(8, -64, body, 0, 1.04)


def cheese_roll_table():
    return (at(0, 92, Mat(CREAM, CUSHION, gingham(CORAL, 11)).draw(322, 92))
            + under_rolls(ROLL_BOWL.back_on_shadow() + ROLL_BOWL.holding(dishes.lettuce_lining())))


def cheese_roll_front():
    return (under_rolls(ROLL_BOWL.front()) + placed(-232, 122, garnish.coriander_sprig(), 1.1, -50)
            + placed(-196, 140, garnish.cherry_tomato(), 1.3) + placed(62, 132, garnish.cherry_tomato(), 1.2, 20))


def kabab_platter():
    platter = Plate(CORAL, CUSHION, well_contour=CUSHION, well_share=.9)
    bed = leaves(*((x, -78, turn, 1.05) for x, turn in ((-262, -40), (-170, -20), (-76, -8), (20, 8), (116, 36))))
    return (at(0, -20, platter.draw(374, 120)) + bed + tomato_slices(-222, 42, 1.45) + onion_rings(-56, 44, 1.5)
            + "".join(laid_flat(72 + 32 * i, 44, garnish.cucumber_slice(), 1.45) for i in range(3))
            + placed(246, 40, garnish.lemon_wedge(), 1.3, -10))


def manchurian_table():
    return (at(0, 92, Mat(REEDS, CUSHION, stripes([tone(REEDS, -.25)], 1, 5)).draw(380, 92))
            + placed(-238, 84, whole("green onion"), 1.35, 10) + placed(250, 58, whole("garlic"), .75)
            + under_balls(GRAVY_BOWL.back_on_shadow() + GRAVY_BOWL.holding(dishes.gravy())))


def manchurian_front():
    stick = chopstick(NAVY, line("M84 -9V9M96 -9V9", SUNSHINE, 4))
    return under_balls(GRAVY_BOWL.front()) + placed(170, 132, stick, (1, .8), -12) + placed(178, 148, stick, (1, .8), -7)


def lollipop_plate():
    plate = Plate(VIOLET, scalloped(18, 6), around([little_star(5), dot(2, WHITE)], 36, 87))
    bed = lettuce_bed(1.25, (0, -40, 0), (-100, -24, -58), (100, -24, 58), (-112, 20, -108), (112, 20, 108), (0, 30, 180))
    return (at(-88, 4, plate.draw(244, 104) + bed) + placed(-4, 72, garnish.lemon_wedge(), 1.1, -16)
            + placed(-196, 54, garnish.cherry_tomato(), 1.2))


def cup(dip):
    return at(0, 46, dip(), 0, 1.2)


ROLL_PAGE, MANCHURIAN_PAGE = (640, 400), (800, 400)  # a page shares its canvas with the front that hides the foot of its food
CUP = (220, 210)

picture("Levelbutton_1.png", ROLL_PAGE, cheese_roll_table)
picture("Levelbuttonfront_1.png", ROLL_PAGE, cheese_roll_front)
picture("levelbuttonball_1.png", (130, 130), lambda: nestled(0, 0, snacks.crumbed(1, 3), 1.28))
picture("levelbuttoncup_1.png", CUP, cup, dips.ketchup)

picture("Levelbutton_2.png", (760, 320), kabab_platter)
picture("Levelbuttonball_2.png", (170, 150), lambda: placed(0, 4, dishes.griddled_kabab(1), 1.55, -26))
picture("Levelbutton2cup.png", CUP, lambda: at(-16, 4, cup(dips.mint_chutney)))

picture("Levelbutton_3.png", MANCHURIAN_PAGE, manchurian_table)
picture("Levelbuttonfront_3.png", MANCHURIAN_PAGE, manchurian_front)
picture("levelbuttonball_3.png", (116, 116), lambda: nestled(0, 0, snacks.garnished(4), 1.1))

picture("Levelbutton_4.png", (700, 320), lollipop_plate)
picture("Levelbuttonball_4.png", (170, 290), lambda: placed(-4, 14, dishes.dressed_lollipop(2, 22, CORAL, MAYONNAISE), 1.42))
picture("levelbuttoncup_4.png", CUP, cup, dips.ketchup)
