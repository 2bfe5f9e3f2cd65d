"""The four finished dishes, without their tableware. The origin is the middle of a bowl's opening or of a plate's well."""
from kit import garnish, snacks
from kit.bowls import Bowl
from kit.heaps import heap
from kit.liquids import GRAVY, pool
from kit.paint import at, blurred, flat, lifted, line, shadow
from kit.palette import CHERRY, LEAF, SKY, SUNSHINE, TEAL, VIOLET
from kit.shapes import circle, ellipse
from kit.vegetables import chopped, coriander_leaf

BOWL = Bowl(TEAL, 190, 180)  # the size of bowl that the heaped dishes fill


def placed(x, y, piece, scale=1, turn=0):
    """Set down, with its shadow on whatever is behind it."""
    return lifted(at(x, y, piece, turn, scale), 4, .42)


def nestled(x, y, ball, scale):
    """A ball in a heap: the hollow round it is dark, which parts it from its neighbours."""
    return at(x, y, blurred(3, flat(circle(snacks.RADIUS + 1, 1, 1), "#4a1c04", .5)) + ball, 0, scale)


def in_gravy(x, y, ball, scale):
    """A ball that the gravy laps against."""
    lap = "M-37 17Q0 44 37 17C52 26 30 44 0 44S-52 26 -37 17Z"
    glint = line("M-33 25Q-20 34 -4 35M14 33L24 30", "#f2a868", 2, .8)
    return nestled(x, y, ball, scale) + at(x, y, blurred(.8, flat(lap, GRAVY)) + glint, 0, scale)


def laid_flat(x, y, piece, scale=1, turn=0):
    """A slice or a leaf, lying on a plate."""
    return lifted(at(x, y, at(0, 0, piece, turn), 0, (scale, scale * .62)), 2.5, .35)


def leaves(*places):
    """Lettuce standing up at each (x, y, turn, scale)."""
    return "".join(lifted(at(x, y, garnish.lettuce(i, ("#7fcc3a", "#68bd35")[i % 2]), turn, scale), 3)
                   for i, (x, y, turn, scale) in enumerate(places))


def lettuce_bed(scale, *places):
    """Lettuce lying flat at each (x, y, turn)."""
    return "".join(laid_flat(x, y, garnish.lettuce(seed), scale, turn) for seed, (x, y, turn) in enumerate(places))


def onion_rings(x, y, scale=1):
    return "".join(laid_flat(x + dx * scale, y + dy * scale, garnish.onion_ring(radius), scale)
                   for dx, dy, radius in ((-20, -3, 27), (4, 4, 24), (26, -2, 20)))


def tomato_slices(x, y, scale=1):
    return "".join(laid_flat(x + 22 * i * scale, y + 3 * i * scale, garnish.tomato_slice(), scale, 25 * i) for i in (-1, 0, 1))


def herb_tuft(x, y):
    return "".join(placed(x + dx, y + dy, coriander_leaf(), 1.35, turn) for dx, dy, turn in ((-17, -4, -62), (19, -3, 58), (0, -19, -4)))


def lettuce_lining():
    """Fills BOWL, and stands up round the back of it."""
    return (flat(ellipse(172, 56, 0, 6), "#3f8526")
            + leaves((-52, -54, -16, .95), (52, -54, 18, .95), (-112, -34, -42, .95), (112, -34, 42, .95), (0, -40, 0, 1),
                     (-118, 14, -76, .8), (118, 14, 76, .8), (-55, 32, -62, .9), (55, 32, 62, .9), (0, 26, 180, .7)))


def gravy():
    """Fills BOWL, with vegetables afloat in it."""
    afloat = chopped("capsicum") + chopped("onion")[:2] + chopped("carrot")[:2] + (garnish.green_onion_ring(),) * 5
    return at(0, 10, pool(GRAVY, 173, 55, marks=lifted(heap(afloat, 160, 46, 0, 34, seed=3, scale=.9), 2, .5)))


def cheese_rolls():
    places = ((-4, -108), (-60, -54), (56, -56), (-116, -6), (116, -8), (-76, 30), (82, 30))
    rolls = "".join(nestled(x, y, snacks.crumbed(1, seed), 1.3) for seed, (x, y) in enumerate(places, 2))
    return BOWL.holding(lettuce_lining() + rolls + nestled(0, -16, snacks.broken_open(), 1.5) + herb_tuft(0, -148))


def kababs():
    """For a well 400 by 170."""
    places = ((-66, -48), (62, -48), (-132, 0), (130, 0), (-62, 40), (64, 40), (0, -26))
    patties = "".join(shadow(58, 30, x + 3, y + 18, .4) + at(x, y, snacks.kabab(1, seed), 0, 1.34) for seed, (x, y) in enumerate(places, 1))
    return patties + placed(0, 50, garnish.cherry_tomato(), .95)


def manchurian():
    heaped = "".join(nestled(x, y, snacks.garnished(seed), 1.15) for seed, (x, y) in enumerate(((0, -92), (-48, -52), (48, -54))))
    afloat = "".join(in_gravy(x, y, snacks.garnished(seed), 1.12)
                     for seed, (x, y) in enumerate(((-104, -16), (104, -18), (-38, 6), (46, 6)), 3))
    pieces = chopped("capsicum")[:2] + chopped("carrot")[:1] + chopped("onion")[:1]
    vegetables = "".join(placed(x, y, pieces[i % len(pieces)], 1.05, 50 * i)
                         for i, (x, y) in enumerate(((-92, 36), (100, 34), (4, 46), (-140, 22))))
    return BOWL.holding(gravy() + heaped + afloat + vegetables + herb_tuft(-2, -128))


def lollipops():
    """For a well 380 by 160."""
    places = ((-74, -52, -14, SUNSHINE), (40, -56, 8, CHERRY), (128, -16, 24, VIOLET), (-124, 4, -28, SKY), (-16, 14, -3, LEAF))
    bed = lettuce_bed(1.05, (-96, -30, -55), (96, -30, 55), (-126, 20, -100), (126, 20, 100), (-50, 42, -150), (50, 42, 150))
    pops = "".join(shadow(44, 17, x + 4, y + 42, .45) + placed(x, y, snacks.on_stick(snacks.fried_potato(1, seed), turn, 66, bead), 1.28)
                   for seed, (x, y, turn, bead) in enumerate(places, 1))
    return bed + pops + placed(84, 48, garnish.lemon_wedge(), .95, -14) + placed(-84, 56, garnish.cherry_tomato(), 1.05)
