"""What the mixing bowl holds while it is stirred: the four fillings, from chunky to smooth, and the batter."""
import math
import random

from kit.chopped_vegetables import chopped
from kit.fillings import CHEESE, KABAB, MANCHURIAN, POTATO
from kit.greens import PASTE
from kit.heaps import domed, spots
from kit.liquids import BATTER, WATER, bubbles, dough, flecks, pool, ripples, streaks, swirl
from kit.mixing import CANVAS, in_bowl
from kit.paint import at, blurred, edge, faded, flat, glowing, inside, lifted, line, solid
from kit.palette import WHITE, blend, tone
from kit.powders import POWDERS, mound, sprinkle
from kit.shapes import blob, ellipse
from kit.textures import relief
from pipeline.catalogue import picture

RX, RY, CENTRE_Y = 172, 86, 4  # a filling's lump, from the middle of the opening

# The pieces and the powders that go into each filling
INGREDIENTS = {
    CHEESE: (("corn", "potato", "pea", "cheese"), ("flour", "chat masala", "flour")),
    KABAB: (("potato", "coriander", "cheese"), ("chilli powder", "cornflour", "turmeric", "garam masala")),
    MANCHURIAN: (("cabbage", "carrot", "capsicum"), ("flour", "cornflour", "flour")),
    POTATO: (("potato", "onion", "green chilli", "potato", "coriander"), ("garam masala", "breadcrumbs", "coriander powder")),
}
# The pieces that still show when it is smooth
SHOWING = {CHEESE: ("corn", "pea") * 3, KABAB: ("coriander", "pea") * 3, MANCHURIAN: ("carrot", "capsicum", "cabbage") * 2,
           POTATO: ("coriander", "onion") * 3}


def _mound(colour, seed, marks):
    """Heaped above the rim in soft dollops, so that a filling looks thick and not poured."""
    dice = random.Random(seed)
    shade = tone(blend(colour, "#e0780a", .2), -.3)
    dollops, outlines = "", ""
    for x, y, _ in spots(RX - 30, RY - 22, 26):
        size, side = dice.uniform(31, 42), dice.choice((-1, 1))
        outline = blob(size, size * .66, dice.random(), .08, 8, x, y)
        fold = f"M{x - side * size * .7:.1f} {y + 4:.1f}q{side * size * .5:.1f} 16 {side * size * 1.1:.1f} 4"
        dollops += (glowing(outline, (tone(colour, .5), tone(colour, .12), colour, blend(colour, shade, .75)), .38, .2, .85)
                    + line(fold, shade, 1.8, .35))
        outlines += outline
    grain = relief(flat(outlines, WHITE), shade, tone(colour, .65), 9, .8, seed)
    return edge(outlines, colour, 4.4) + domed(flat(outlines, colour) + dollops + grain + inside(outlines, marks), shade, 16)


def _whirled(names, count, turn, scale):
    """Each kind of piece dragged out into its own arm of a spiral."""
    dice = random.Random(turn)
    pieces = []
    for x, y, reach in spots(RX - 22, RY - 16, count):
        laps = math.atan2(y / RY, x / RX) / math.tau - reach * .7 - turn / 360
        piece = dice.choice(chopped(names[int(laps % 1 * len(names))]))
        pieces.append(at(x + dice.uniform(-5, 5), y + dice.uniform(-4, 4), piece, dice.uniform(-60, 60), scale * dice.uniform(.85, 1.1)))
    return lifted("".join(pieces), 2, .4)


def mixture(filling, mixed, turn):
    """`mixed` runs from 0, all pieces and streaks, to 1, smooth. The swirl is `turn` degrees round."""
    pieces, powders = INGREDIENTS[filling]
    loose = 1 - mixed
    marks = (faded(min(1, loose * 1.5), streaks([POWDERS[name].colour for name in powders], RX, RY, turn, 6 + 14 * loose))
             + flecks(filling.bit_colours, RX, RY, round(70 * mixed), turn, 4))
    showing = _whirled(pieces if loose else SHOWING[filling], round(26 + 150 * loose ** 2), turn, .7 + .34 * loose)
    return in_bowl(at(0, CENTRE_Y, lifted(_mound(filling.colour, turn, marks), 4, .35) + showing))


def green_paste():
    marks = swirl(PASTE, 140, 50, 40, depth=6) + flecks(KABAB.bit_colours[:2], 160, 60, 70, size=2.4)
    return in_bowl(at(0, 20, dough(PASTE, 168, 64, 3, marks)))


def _level(body):
    """On the surface of a liquid, a little below the rim."""
    return in_bowl(at(0, 18, body))


def flour():
    return in_bowl(at(0, 44, lifted(mound("flour", 134, 36, 80), 4, .35)))


def water():
    """Lies round the flour, whose peak still stands out of it."""
    surface = pool(tone(WATER, -.08), 166, 56, .8, ripples(WATER, 150, 48, 4) + bubbles(WATER, 140, 44, 12))
    return _level(surface + at(0, -8, flat(ellipse(80, 24), WHITE, .45) + mound("flour", 68, 18, 58)))


def _flour_lump(seed):
    wet_edge = blurred(1.5, flat(blob(19, 8, seed, .2, y=3), tone(BATTER, -.2), .6))
    return wet_edge + solid(blob(13, 7, seed, .3, 11), POWDERS["flour"].colour, .6) + sprinkle("flour", 18, 8, 12, seed)


def batter(lumps, turn):
    """Watery and streaked while it has lumps of flour in it."""
    wet = min(1, lumps / 16)
    colour, dice = blend(BATTER, "#eef3ea", wet * .55), random.Random(turn)
    marks = (faded(wet, streaks((WHITE, WATER, WHITE, BATTER), 166, 56, turn, 12)) + swirl(colour, 146, 46, turn, depth=6)
             + bubbles(colour, 146, 46, 12, turn))
    floating = "".join(at(x, y, _flour_lump(i), scale=dice.uniform(.6, .8 + wet * .5)) for i, (x, y, _) in enumerate(spots(136, 40, lumps)))
    return _level(pool(colour, 166, 56, 1, marks) + floating)


def near_batter():
    """The game draws this over a dipped ball and the smooth batter behind it, so the ball sinks where this begins."""
    return inside("M-200-110H-80Q-5-30 70-110H200V160H-200Z", batter(0, 240))


for file, draw, *args in (
    ("r1_mixanim_1", mixture, CHEESE, .2, 130),
    ("r1_mixanim_2", mixture, CHEESE, .15, 10),
    ("r1_mixanim_3", mixture, CHEESE, .45, 250),
    ("r1_mixanim_4", mixture, CHEESE, .75, 100),
    ("r1_mixanim_5", mixture, CHEESE, 1, 200),
    ("r3_v2_BowlTool_0", green_paste),
    ("r3_mixanim_2", mixture, KABAB, .25, 10),
    ("r3_mixanim_3", mixture, KABAB, .4, 130),
    ("r3_mixanim_4", mixture, KABAB, .75, 250),
    ("r3_mixanim_5", mixture, KABAB, 1, 20),
    ("r4_V1_BowlTool_mix1", mixture, MANCHURIAN, .25, 10),
    ("r4_V1_BowlTool_mix2", mixture, MANCHURIAN, .6, 110),
    ("r4_mixanim_2", mixture, MANCHURIAN, 1, 110),
    ("r2_mixanim_1", mixture, POTATO, .2, 130),
    ("r2_mixanim_2", mixture, POTATO, .3, 10),
    ("r2_mixanim_3", mixture, POTATO, .65, 250),
    ("r2_mixanim_4", mixture, POTATO, 1, 140),
    ("r1_v3_flour", flour),
    ("r1_v3_mixwater", water),
    ("r1_v3_mix1", batter, 16, 130),
    ("r1_v3_mix2", batter, 9, 10),
    ("r1_v3_mix3", batter, 0, 240),
    ("r1_v3_mix4", near_batter),
):
    picture(f"{file}.png", CANVAS, draw, *args)
