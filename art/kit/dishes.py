"""The four finished dishes, without their tableware. The origin is the middle of a bowl's opening or of a plate's well."""
from kit import garnish, snacks
from kit.bowls import Bowl
from kit.heaps import heap
from kit.liquids import pool
from kit.paint import at, flat, lifted, shadow
from kit.palette import CHERRY, LEAF, SKY, SUNSHINE, TEAL, VIOLET
from kit.shapes import ellipse
from kit.vegetables import chopped

BOWL = Bowl(TEAL, 190, 180)  # the size of bowl that the heaped dishes fill
GRAVY = "#8f3410"


def placed(x, y, piece, scale=1, turn=0):
    """Set down, with its shadow on whatever is behind it."""
    return lifted(at(x, y, piece, turn, scale), 4, .42)


def laid_flat(x, y, piece, scale=1, turn=0):
    """A slice or a leaf, lying on a plate."""
    return lifted(at(x, y, at(0, 0, piece, turn), 0, (scale, scale * .62)), 2.5, .35)


def leaves(*places):
    """Lettuce at each (x, y, turn, scale)."""
    return "".join(lifted(at(x, y, garnish.lettuce(i, ("#7fcc3a", "#68bd35")[i % 2]), turn, scale), 3) for i, (x, y, turn, scale) in enumerate(places))


def onion_rings(x, y, scale=1):
    return "".join(laid_flat(x + dx * scale, y + dy * scale, garnish.onion_ring(radius), scale) for dx, dy, radius in ((-20, -3, 27), (4, 4, 24), (26, -2, 20)))


def tomato_slices(x, y, scale=1):
    return "".join(laid_flat(x + 22 * i * scale, y + 3 * i * scale, garnish.tomato_slice(), scale, 25 * i) for i in (-1, 0, 1))


def lettuce_lining():
    """Fills BOWL, and stands up round the back of it."""
    return (flat(ellipse(172, 56, 0, 6), "#3f8526")
            + leaves((-52, -54, -16, .95), (52, -54, 18, .95), (-112, -34, -42, .95), (112, -34, 42, .95), (0, -40, 0, 1),
                     (-118, 14, -76, .8), (118, 14, 76, .8), (-55, 32, -62, .9), (55, 32, 62, .9)))


def gravy():
    """Fills BOWL, with vegetables afloat in it."""
    afloat = chopped("capsicum") + chopped("onion")[:2] + chopped("carrot")[:2] + (garnish.green_onion_ring(),) * 5
    return at(0, 10, pool(GRAVY, 173, 55, marks=lifted(heap(afloat, 160, 46, 0, 34, seed=3, scale=.9), 2, .5)))


def cheese_rolls():
    places = ((-116, 4), (116, 2), (-4, -112), (-54, -48), (58, -46), (-76, 30), (82, 30))
    rolls = "".join(placed(x, y, snacks.crumbed(1, seed), 1.3) for seed, (x, y) in enumerate(places, 2))
    return BOWL.holding(lettuce_lining() + rolls + placed(0, -4, snacks.broken_open(), 1.5) + placed(6, -158, garnish.coriander_sprig(), .85, 12))


def kababs():
    """For a well 400 by 170."""
    places = ((-98, -44), (20, -54), (122, -26), (-128, 16), (92, 32), (-26, 38), (-4, -30))
    patties = "".join(shadow(58, 30, x + 3, y + 18, .4) + at(x, y, snacks.kabab(1, seed), 0, 1.36) for seed, (x, y) in enumerate(places, 1))
    return patties + placed(44, -62, garnish.mint_sprig(), .8, 20)


def manchurian():
    places = ((-70, -36), (66, -38), (-124, 2), (124, 0), (-2, -98), (-44, -40), (48, -42), (-80, 26), (84, 26), (0, 22))
    balls = "".join(placed(x, y, snacks.garnished(seed), 1.18) for seed, (x, y) in enumerate(places, 1))
    return BOWL.holding(gravy() + balls + placed(6, -140, garnish.coriander_sprig(), .85, 10))


def lollipops():
    """For a well 380 by 160."""
    places = ((-74, -52, -14, SUNSHINE), (40, -56, 8, CHERRY), (128, -16, 24, VIOLET), (-124, 4, -28, SKY), (-16, 14, -3, LEAF))
    bed = "".join(laid_flat(x, y, garnish.lettuce(seed), 1.05, turn)
                  for seed, (x, y, turn) in enumerate(((-96, -30, -55), (96, -30, 55), (-126, 20, -100), (126, 20, 100), (-50, 42, -150), (50, 42, 150))))
    pops = "".join(shadow(44, 17, x + 4, y + 42, .45) + placed(x, y, snacks.on_stick(snacks.fried_potato(1, seed), turn, 66, bead), 1.28)
                   for seed, (x, y, turn, bead) in enumerate(places, 1))
    return bed + pops + placed(84, 48, garnish.lemon_wedge(), .95, -14) + placed(-84, 56, garnish.cherry_tomato(), 1.05)
