"""The four finished dishes, without their tableware. The origin is the middle of a bowl's opening or of a plate's well."""
from kit import garnish, snacks
from kit.bowls import Bowl
from kit.chopped_vegetables import chopped
from kit.heaps import heap
from kit.liquids import GRAVY, KETCHUP, MAYONNAISE, pool
from kit.motifs import bow
from kit.paint import at, blurred, cord, flat, gloss, inside, lifted, line, shadow, solid
from kit.palette import CHERRY, CREAM, PINK, SKY, SUNSHINE, TEAL, VIOLET, WHITE
from kit.plating import herb_tuft, in_gravy, leaves, lettuce_bed, nestled, placed
from kit.shapes import circle, ellipse

BOWL = Bowl(TEAL, 190, 180)  # the size of bowl that the heaped dishes fill


def _drizzle(colour):
    """Sauce piped to and fro over the top of a ball."""
    path = "M-31 -9Q-22 -24 -6 -28C6 -29 -34 2 -27 7S8 -24 20 -20S-16 14 -7 17S22 -9 30 -5S14 16 17 19"
    return lifted(cord(path, colour, 4.4, 1, -.3) + at(-.7, -.9, line(path, WHITE, 1.2, .6)), 1.4, .5)


def _chilli_ring():
    return solid(ellipse(9, 7), CHERRY, 1.3) + flat(ellipse(5, 3.6), "#ff9a70") + flat(circle(1.4, -1.6) + circle(1.4, 2, .6), CREAM)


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


def griddled_kabab(seed):
    """A kabab browned and buttered for the table. The cashew in its middle is left bare."""
    face = ellipse(39, 23, 0, -7) + "M-17 -8a17 10 0 1 0 34 0a17 10 0 1 0 -34 0Z"
    bars = "".join(f"M{x - 14} 20L{x + 14} -34" for x in (-27, -9, 9, 27))
    crust = (flat(face, "#8fdc3c", .35) + blurred(1.6, line(ellipse(38, 22, 0, -7), "#ffc23a", 7, .7))
             + blurred(.6, line(bars, "#8a4a10", 4.2, .7)))
    return snacks.kabab(1, seed) + inside(face, crust) + gloss("M-34 -13Q-28 -24 -14 -27M-6 -28H-3", 2.2, .7)


def kababs():
    """For a well 400 by 170. They are piled in the middle, since a garnish may be laid along the rim."""
    places = ((-126, -8, -5), (126, -8, 5), (-66, 38, -2), (66, 38, 2), (-62, -52, -12), (62, -52, 12), (0, -8, 0), (0, -98, 0))
    bed = leaves((-100, -76, -42, .9), (100, -76, 42, .9), (-44, -112, -20, .85), (44, -112, 20, .85))
    patties = "".join(shadow(60, 32, x + 3, y + 20, .5) + at(x, y, griddled_kabab(seed), turn, 1.42)
                      for seed, (x, y, turn) in enumerate(places, 1))
    return (bed + placed(-66, -102, garnish.tomato_slice(), .95) + placed(68, -102, garnish.lemon_slice(), 1) + patties
            + placed(0, 54, garnish.cherry_tomato(), 1))


def manchurian():
    heaped = "".join(nestled(x, y, snacks.garnished(seed), 1.15) for seed, (x, y) in enumerate(((0, -92), (-48, -52), (48, -54))))
    afloat = "".join(in_gravy(x, y, snacks.garnished(seed), 1.12)
                     for seed, (x, y) in enumerate(((-104, -16), (104, -18), (-38, 6), (46, 6)), 3))
    pieces = chopped("capsicum")[:2] + chopped("carrot")[:1] + chopped("onion")[:1]
    vegetables = "".join(placed(x, y, pieces[i % len(pieces)], 1.05, 50 * i)
                         for i, (x, y) in enumerate(((-92, 36), (100, 34), (4, 46), (-140, 22))))
    chillies = "".join(placed(x, y, _chilli_ring(), 1.35, turn)
                       for x, y, turn in ((2, -40, 10), (-76, -22, -30), (84, -44, 35), (-30, -90, -20), (138, 18, 0), (-56, 44, 5)))
    return BOWL.holding(gravy() + heaped + afloat + vegetables + chillies + herb_tuft(-2, -128))


def dressed_lollipop(seed, turn, colour, sauce):
    head = snacks.fried_potato(1, seed) + at(0, 3, _drizzle(sauce), 8)
    return snacks.on_stick(head, turn, 72, colour) + at(0, 0, at(0, -72, bow(37, colour)), turn)


def lollipops():
    """For a well 380 by 160."""
    places = ((-62, -62, -12, SUNSHINE, MAYONNAISE), (62, -62, 12, TEAL, MAYONNAISE), (-124, -2, -28, SKY, KETCHUP),
              (124, -2, 28, VIOLET, KETCHUP), (0, 10, 0, PINK, MAYONNAISE))
    bed = lettuce_bed(1.05, (-96, -30, -55), (96, -30, 55), (-126, 20, -100), (126, 20, 100), (-50, 42, -150), (50, 42, 150))
    pops = "".join(shadow(46, 17, x + 4, y + 45, .5) + placed(x, y, dressed_lollipop(seed, *dressing), 1.38)
                   for seed, (x, y, *dressing) in enumerate(places, 1))
    return bed + pops + placed(74, 56, garnish.lemon_wedge(), .85, -14) + placed(-70, 54, garnish.cherry_tomato(), 1.05)
