"""The kabab's spoon and fork, and the manchurian's chopsticks. A piece lies along x with its handle to the right."""
from kit.motifs import cut_star, dot, face, little_star
from kit.paint import around, at, flat, gloss, hollow, lifted, line, mirrored, plump, solid
from kit.palette import (CHERRY, CHINA, CORAL, FUR, INK, IRON, LEAF, NAVY, ORANGE, PINK, SKY, STEEL, SUNSHINE, TEAL, VIOLET, WHITE, WOOD,
                         tone)
from kit.patterns import stripes
from kit.shapes import circle, ellipse, heart, rounded
from kit.utensils import chopstick
from pictures.serving.choices import button, layers, thumbnails

GOLD = "#f5bd3a"


def _along(motif, start, stop, step):
    return "".join(at(x, 0, motif) for x in range(start, stop, step))


def _spoon(colour):
    outline = "M10 -5H-56C-70 -5 -72 -25 -98 -25C-140 -25 -140 25 -98 25C-72 25 -70 5 -56 5H10Z"
    return plump(outline, colour, 3, 2.2) + hollow(ellipse(25, 18, -99), tone(colour, .15), 6) + gloss("M-108 11Q-94 15 -84 7", 3, .85)


def _fork(colour):
    tines = "".join(f"H-126q-7 3.5 0 7H-94q5 3 0 {gap}" for gap in (6, 6, 6))
    return plump(f"M10 -5H-56C-72 -5 -70 -23 -92 -23{tines}H-126q-7 3.5 0 7H-92C-70 23 -72 5 -56 5H10Z", colour, 2, 2.2)


def _grip(colour, marks=""):
    return plump("M-26 -8L112 -14C132 -14 132 14 112 14L-26 8Q-34 0 -26 -8Z", colour, 4, 2.2, marks) + gloss("M-16 -4L70 -7", 2.4, .5)


def _setting(metal, handle):
    return _fork(metal) + handle, _spoon(metal) + handle


def _charm(body):
    return at(116, 0, body)


def _bear():
    return (mirrored(solid(circle(10, 17, -18), FUR, 2) + flat(circle(5, 17, -18), PINK)) + plump(circle(24), FUR, 4, 2.2)
            + flat(ellipse(10, 8, 0, 7), "#ffe9cc") + at(0, 2, face(23)) + flat(ellipse(3.5, 2.5, 0, 2), INK))


def _panda():
    return (mirrored(solid(circle(8, 15, -15), IRON, 1.8)) + plump(circle(20), CHINA, 3, 2)
            + mirrored(flat(ellipse(5.5, 7, 8, -1), IRON) + flat(circle(2, 7.5, -2), WHITE)) + flat(ellipse(3.5, 2.5, 0, 8), IRON))


def _rabbit():
    ear = solid(ellipse(6.5, 16, 8, -23), CHINA, 1.8) + flat(ellipse(3, 11, 8, -23), PINK)
    return mirrored(ear) + plump(ellipse(19, 17), CHINA, 3, 2) + at(0, 3, face(18))


def spotted_steel():
    return _setting(STEEL, _grip(CHERRY, _along(dot(4), -10, 125, 21)))


def carved_wood():
    return _setting(WOOD, _grip(WOOD, _along(line("M-4 -14L4 0L-4 14", tone(WOOD, -.35), 2.4), 40, 100, 14))
                    + flat(circle(4.5, 114), tone(WOOD, -.5)))


def teddy_bears():
    return _setting(STEEL, _grip(SKY) + _charm(_bear()))


def royal_gold():
    jewel = plump(heart(24), GOLD, 3, 2.2) + plump(heart(14), CHERRY, 3, 1.6)
    return _setting(GOLD, _grip(GOLD, _along(solid(circle(4), TEAL, 1), 0, 90, 20)) + _charm(jewel))


def flower_stems():
    bloom = around(solid(circle(11), PINK, 1.8), 6, 16) + solid(circle(10), SUNSHINE, 1.8)
    return _setting("#ffc4da", _grip(LEAF) + solid("M26 0Q36 -26 64 -22Q54 2 26 0Z", tone(LEAF, .2), 2) + _charm(bloom))


def carrots():
    tops = "".join(at(96, 0, solid(ellipse(22, 7, 22), LEAF, 2), turn) for turn in (-30, 30, 0))
    root = plump("M-34 -5L88 -18C110 -18 110 18 88 18L-34 5Z", ORANGE, 4, 2.2,
                 _along(line("M0 -18V-4M13 18V5", tone(ORANGE, -.3), 2), 0, 90, 27))
    return _setting(STEEL, tops + root)


def _pair(colour, marks="", charm=""):
    stick = chopstick(colour, marks) + (_charm(charm) if charm else "")
    return stick, stick


def red_lacquer():
    return _pair(CHERRY, line("M52 -9V9M62 -9V9M120 -9V9", GOLD, 5) + _along(little_star(4.5, GOLD), 78, 110, 14))


def green_bamboo():
    leaves = solid("M-18 0Q-10 -24 16 -24Q6 -4 -18 0Z", LEAF, 1.8)
    return _pair("#a9d158", _along(line("M0 -9V9", "#4f8a2c", 5) + line("M0 -9V9", "#e6f5b0", 1.8), -80, 125, 44), leaves)


def pandas():
    return _pair(IRON, line("M-130 0H-60", WOOD, 12), _panda())


def candy_stripes():
    return _pair(WHITE, stripes((CORAL, SUNSHINE, TEAL, VIOLET), 9, 15, turn=30))


def magic_wands():
    return _pair(NAVY, _along(dot(2), -60, 100, 16), cut_star(21, SUNSHINE))


def rabbits():
    return _pair(PINK, flat(rounded(70, 20, 0, -100), WHITE), _rabbit())


SETTINGS = (spotted_steel, carved_wood, teddy_bears, royal_gold, flower_stems, carrots)
CHOPSTICKS = (red_lacquer, green_bamboo, pandas, candy_stripes, magic_wands, rabbits)


def _side_by_side(pieces, gap, spread=0):
    """`gap` apart at their middles, with the handles fanned out by `spread` degrees."""
    far, near = pieces
    return lifted(at(0, -gap / 2, far, -spread / 2) + at(0, gap / 2, near, spread / 2), 3.5, .35)


def _upright(pieces, gap, spread, scale):
    """With the handles at the top left, clear of a thumbnail's badge."""
    return at(0, 0, _side_by_side(pieces, gap, spread), 45, (-scale[0], scale[1]))


layers("R2_usespoon_{}.png", (340, 240), lambda pieces: at(0, 54, at(0, 0, _side_by_side(pieces, 58), 5), scale=(1.05, .84)), SETTINGS)
thumbnails("R2_panelspoon_{}.png", lambda pieces: at(1, 4, _upright(pieces, 56, 0, (.37, .48))), SETTINGS, PINK)
button("R2_mainbtn5.png", lambda pieces: _upright(pieces, 58, 0, (.3, .42)), spotted_steel, PINK)

layers("R3_usechopsticks_{}.png", (310, 160), lambda pieces: at(6, 15, _side_by_side(pieces, 30, 7), -10, .95), CHOPSTICKS)
thumbnails("R3_panelspoon_{}.png", lambda pieces: at(7, 11, _upright(pieces, 28, 8, (.38, .62))), CHOPSTICKS, PINK)
button("R3_mainbtn4.png", lambda pieces: _upright(pieces, 30, 9, (.33, .7)), red_lacquer, PINK)
