"""What the mixing bowl holds while it is stirred: the four fillings, from chunky to smooth, and the batter."""
import math
import random

from kit.greens import PASTE
from kit.heaps import spots
from kit.liquids import BATTER, FILLINGS, WATER, bubbles, dough, flecks, pool, ripples, streaks, swirl
from kit.mixing import CANVAS, in_bowl
from kit.paint import at, blurred, faded, flat, inside, lifted, line, solid
from kit.palette import WHITE, blend, tone
from kit.powders import POWDERS, mound, sprinkle
from kit.shapes import blob, ellipse
from kit.vegetables import chopped
from pipeline.catalogue import picture

RX, RY, CENTRE_Y = 166, 76, 12  # a filling's lump, from the middle of the opening

# The pieces and the powders that go into each filling
INGREDIENTS = {
    "cheese roll": (("corn", "potato", "pea", "cheese"), ("flour", "chat masala", "flour")),
    "kabab": (("potato", "coriander", "cheese"), ("chilli powder", "cornflour", "turmeric", "garam masala")),
    "manchurian": (("cabbage", "carrot", "capsicum"), ("flour", "cornflour", "flour")),
    "lollipop": (("potato", "onion", "green chilli", "potato", "coriander"), ("garam masala", "breadcrumbs", "coriander powder")),
}


def _mashed(colour, seed):
    """Soft bumps and dents, so that a filling looks thick and not glazed."""
    dice = random.Random(seed)
    bump = line("M-11 2Q0 8 11 2", tone(colour, -.28), 3.5, .5) + line("M-9-3Q-2-8 7-5", tone(colour, .6), 4, .6)
    return blurred(1.5, "".join(at(x + dice.uniform(-9, 9), y + dice.uniform(-5, 5), bump, dice.uniform(-20, 20), dice.uniform(.7, 1.5))
                                for x, y, _ in spots(RX, RY, 46)))


def _whirled(names, count, turn, scale):
    """Each kind of piece dragged out into its own arm of a spiral."""
    dice = random.Random(turn)
    pieces = []
    for x, y, reach in spots(RX - 14, RY - 10, count):
        laps = math.atan2(y / RY, x / RX) / math.tau - reach * .7 - turn / 360
        piece = dice.choice(chopped(names[int(laps % 1 * len(names))]))
        pieces.append(at(x + dice.uniform(-5, 5), y + dice.uniform(-4, 4), piece, dice.uniform(-60, 60), scale * dice.uniform(.85, 1.1)))
    return lifted("".join(pieces), 2, .4)


def filling(recipe, mixed, turn):
    """`mixed` runs from 0, all pieces and streaks, to 1, smooth. The swirl is `turn` degrees round."""
    colour, fleck_colours = FILLINGS[recipe]
    pieces, powders = INGREDIENTS[recipe]
    loose = 1 - mixed
    marks = (_mashed(colour, turn) + faded(min(1, loose * 1.5),
                                           streaks([POWDERS[name].colour for name in powders], RX, RY, turn, 6 + 14 * loose))
             + at(0, -6, swirl(colour, RX * .88, RY * .78, turn, depth=7)) + flecks(fleck_colours, RX, RY, round(80 * mixed), turn, 3.6))
    if loose:
        showing = _whirled(pieces, round(24 + 150 * loose ** 2), turn, .62 + .42 * loose)
    else:
        showing = _whirled(("corn", "pea") * 3, 20, turn, .7) if recipe == "cheese roll" else ""
    return in_bowl(at(0, CENTRE_Y, lifted(dough(colour, RX, RY, turn, marks), 4, .35) + showing))


def green_paste():
    marks = swirl(PASTE, 140, 50, 40, depth=6) + flecks(FILLINGS["kabab"][1][:2], 160, 60, 70, size=2.4)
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
    ("r1_mixanim_1", filling, "cheese roll", .2, 130),
    ("r1_mixanim_2", filling, "cheese roll", .15, 10),
    ("r1_mixanim_3", filling, "cheese roll", .45, 250),
    ("r1_mixanim_4", filling, "cheese roll", .75, 100),
    ("r1_mixanim_5", filling, "cheese roll", 1, 200),
    ("r3_v2_BowlTool_0", green_paste),
    ("r3_mixanim_2", filling, "kabab", .25, 10),
    ("r3_mixanim_3", filling, "kabab", .4, 130),
    ("r3_mixanim_4", filling, "kabab", .75, 250),
    ("r3_mixanim_5", filling, "kabab", 1, 20),
    ("r4_V1_BowlTool_mix1", filling, "manchurian", .25, 10),
    ("r4_V1_BowlTool_mix2", filling, "manchurian", .6, 110),
    ("r4_mixanim_2", filling, "manchurian", 1, 110),
    ("r2_mixanim_1", filling, "lollipop", .2, 130),
    ("r2_mixanim_2", filling, "lollipop", .3, 10),
    ("r2_mixanim_3", filling, "lollipop", .65, 250),
    ("r2_mixanim_4", filling, "lollipop", 1, 140),
    ("r1_v3_flour", flour),
    ("r1_v3_mixwater", water),
    ("r1_v3_mix1", batter, 16, 130),
    ("r1_v3_mix2", batter, 9, 10),
    ("r1_v3_mix3", batter, 0, 240),
    ("r1_v3_mix4", near_batter),
):
    picture(f"{file}.png", CANVAS, draw, *args)
