"""Rooms. A background is drawn about the middle of the screen, which is the scene's point (384, 512)."""
import random

from kit.heaps import heap
from kit.paint import at, edge, flat, gloss, glowing, graded, inner_rim, inside, lifted, line, plump, solid
from kit.palette import CORAL, CREAM, GLASS, LEAF, ORANGE, PINK, SHADOW, SKY, SUNSHINE, TEAL, VIOLET, WHITE, WOOD, tone
from kit.shapes import circle, ellipse, heart, polygon, ring_points, rounded

BACKGROUND_SIZE = (768, 1400)
TOP, BOTTOM = -700, 700
FLAGS = (CORAL, SUNSHINE, TEAL, PINK, SKY, LEAF)


def strip(top, bottom):
    """The whole width of the screen between two heights."""
    return f"M-400 {top}H400V{bottom}H-400Z"


def wallpaper(colour, bottom):
    stripes = "".join(flat(f"M{x} {TOP}h32V{bottom}h-32Z", WHITE, .3) for x in range(-400, 400, 64))
    hearts = "".join(flat(heart(5, x, y + x // 64 % 2 * 36), tone(colour, -.1), .7) for x in range(-352, 400, 64)
                     for y in range(TOP, bottom, 72))
    return flat(strip(TOP, bottom), colour) + stripes + inside(strip(TOP, bottom), hearts)


def tiles(colour, top, rows):
    dice, height = random.Random(3), 46
    wall = flat(strip(top, top + rows * height), tone(colour, -.1))
    for row in range(rows):
        for x in range(-432 + row % 2 * 48, 480, 96):
            y, glaze = top + (row + .5) * height, tone(colour, dice.uniform(.02, .3))
            wall += graded(rounded(92, height - 4, 7, x, y), (tone(glaze, .3), glaze)) + gloss(f"M{x - 36} {y - height * .28}h20", 3, .6)
    return wall


def rail(y, colour, height=18):
    """A moulding across the wall."""
    return (graded(strip(y, y + height * 1.6), (SHADOW + "38", SHADOW + "00"))
            + graded(strip(y - height / 2, y + height / 2), (tone(colour, .45), colour, tone(colour, -.1)))
            + edge(strip(y - height / 2, y + height / 2), tone(colour, .25), 2))


def worktop(top, colour="#edbf80"):
    """Planks from `top` to the bottom of the screen, wider as they come nearer."""
    dice = random.Random(8)
    wood, y, depth = "", top, 78
    while y < BOTTOM:
        plank = tone(colour, dice.uniform(-.02, .08))
        wood += graded(strip(y, y + depth), (tone(plank, .08), plank))
        for _ in range(9):
            x, level, run = dice.uniform(-480, 320), y + dice.uniform(.12, .88) * depth, dice.uniform(50, 130)
            wood += line(f"M{x:.0f} {level:.0f}q{run / 2:.0f} {dice.uniform(-5, 5):.0f} {run:.0f} 0t{run:.0f} 0", tone(colour, -.22), 2, .2)
        wood += line(f"M-400 {y}H400", tone(colour, -.3), 2.5, .35) + line(f"M-400 {y + 3}H400", WHITE, 2, .25)
        y, depth = y + depth, round(depth * 1.17)
    return (wood + glowing(ellipse(460, 330, -30, top + 300), ("#fff6e355", "#fff6e300"))
            + graded(strip(top, top + 70), (SHADOW + "38", SHADOW + "00")))


def drawers(top, colour):
    """The front edge of the worktop, and the cupboard under it."""
    handle = lifted(plump(rounded(74, 15, 7), CREAM, 3, 1.6), 3)
    front = plump(rounded(232, 104, 14), colour, 4, 1, line(rounded(204, 78, 8), tone(colour, -.14), 2))
    drawer = lifted(front, 2, .2) + at(0, -10, handle)
    return (flat(strip(top, BOTTOM), tone(colour, -.12)) + "".join(at(x, top + 82, drawer) for x in (-252, 0, 252))
            + rail(top + 4, WOOD, 28) + gloss(f"M-400 {top - 6}H400", 3, .45))


def cloud():
    return flat(rounded(96, 28, 14) + circle(22, -12, -14) + circle(16, 17, -11), WHITE, .95)


def tree():
    return (flat(rounded(7, 30, 3, 0, -10), tone(WOOD, -.2))
            + solid(circle(17, -12, -32) + circle(17, 12, -32) + circle(19, 0, -48), tone(LEAF, .1), 0))


def garden(width, height):
    """Sky, sun and hills, to be seen through a window of this size."""
    w, h = width / 2, height / 2
    return (graded(rounded(width, height, 0), (tone(SKY, .3), tone(SKY, .85)))
            + glowing(circle(64, w * .4, -h * .3), ("#fff8c8", "#fff8c8aa", "#fff8c800"))
            + flat(circle(25, w * .4, -h * .3), tone(SUNSHINE, .3))
            + at(-w * .35, -h * .25, cloud(), scale=.8) + at(w * .65, h * .15, cloud(), scale=.5)
            + flat(ellipse(w * 1.1, h * .6, w * .6, h), tone(LEAF, .5))
            + flat(ellipse(w * 1.2, h * .55, -w * .5, h * 1.05), tone(LEAF, .28))
            + at(-w * .3, h * .66, tree(), scale=.8) + at(w * .42, h * .6, tree(), scale=.55))


def gingham(colour, reach=400, check=12):
    """Marks to paint on cloth."""
    bands = range(-reach, reach, 2 * check)
    return (flat("".join(f"M{i} {-reach}h{check}V{reach}h{-check}Z" for i in bands), colour, .38)
            + flat("".join(f"M{-reach} {i}v{check}H{reach}v{-check}Z" for i in bands), colour, .38))


def table_checks(colour):
    """Gingham laid cornerwise on a table in the lower half of the screen."""
    return at(0, 300, at(0, 0, gingham(colour, 720, 40), 45), scale=(1, .5))


def window(width, height, curtain):
    w, h = width / 2, height / 2
    glass, checks = rounded(width - 30, height - 30, 10), gingham(tone(curtain, .15))
    drape = (f"M{-w - 16} {-h}H{-w * .42}Q{-w * .5} {h * .05} {-w + 16} {h * .32}"
             f"Q{-w + 34} {h * .6} {-w + 30} {h * .86}Q{-w} {h * .95} {-w - 18} {h * .86}Z")
    folds = line(f"M{-w * .68} {-h}Q{-w * .7} 0 {-w + 6} {h * .3}M{-w * .92} {-h}Q{-w * .9} 0 {-w - 2} {h * .3}", tone(curtain, -.2), 4,
                 .22)
    side = lifted(plump(drape, "#fff4ee", 6, 2, checks + folds), 3, .2) + at(-w, h * .32, solid(rounded(42, 12, 6), SUNSHINE, 2), 6)
    scallop = (width + 44) / 7
    pelmet = f"M{-w - 22} {-h - 18}h{width + 44}v36" + f"a{scallop / 2:.1f} 18 0 0 1 {-scallop:.1f} 0" * 7 + "Z"
    return (lifted(plump(rounded(width, height, 16), CREAM, 5, 2), 5, .2) + inside(glass, garden(width, height))
            + inner_rim(glass, SHADOW, 3, 6, 4, .25) + line(f"M0 {15 - h}V{h - 15}M{15 - w} 8H{w - 15}", CREAM, 9) + edge(glass, CREAM, 1.5)
            + side + at(0, 0, side, scale=(-1, 1)) + lifted(plump(pelmet, "#fff4ee", 6, 2, checks), 3, .2) + at(0, h, board(width + 50)))


def board(width):
    """A shelf or a sill: things stand on it at y = -8."""
    return lifted(plump(rounded(width, 17, 7), tone(WOOD, .15), 4, 2), 5, .25)


def jar(colour, height):
    """Standing on the origin, with beans or spice of the colour inside."""
    width = 48
    body = rounded(width, height, 13, 0, -height / 2)
    beans = heap([solid(ellipse(6, 4.5), tone(colour, amount), .8) for amount in (0, .2)], width * .6, height * .36, 0, 60, 2)
    contents = inside(rounded(width - 9, height - 9, 10, 0, -height / 2), flat(rounded(width, height * .7, 0, 0, -height * .35), colour)
                      + at(0, -height * .38, beans))
    return (solid(body, GLASS, 2, contents) + gloss(f"M{9 - width / 2} {16 - height}V-18", 4, .6)
            + plump(rounded(width - 8, 14, 5, 0, -height - 4), WOOD, 3, 2))


def herb_pot(colour):
    """Standing on the origin."""
    leaf = "M0 0C-15 -10 -11 -30 0 -38C11 -30 15 -10 0 0Z"
    leaves = ((-4, -58, -22), (5, -60, 20), (0, -68, 0), (-8, -42, -62), (8, -42, 62), (-5, -42, -28), (5, -42, 26), (0, -38, 0))
    return ("".join(at(x, y, solid(leaf, tone(LEAF, .04 * i - .1), 1.6, line("M0 0V-28", WHITE, 1.5, .4)), turn)
                    for i, (x, y, turn) in enumerate(leaves))
            + plump("M-23 -34H23L18 -4Q17 0 12 0H-12Q-17 0 -18 -4Z", colour, 5, 2, flat(heart(6, 0, -15), CREAM))
            + plump(rounded(54, 13, 5, 0, -36), colour, 3, 2))


def teapot(colour):
    """Standing on the origin."""
    handle = "M28 -48C60 -58 60 -12 28 -16"
    dots = "".join(flat(circle(4, x, y), CREAM) for x, y in ((-20, -34), (0, -40), (20, -34), (-10, -20), (10, -20)))
    return (edge(handle, colour, 11) + line(handle, colour, 7) + solid("M-28 -14Q-52 -20 -56 -54L-46 -56Q-42 -38 -28 -38Z", colour, 2)
            + solid(circle(6, 0, -70), SUNSHINE, 2) + solid(ellipse(19, 9, 0, -58), CREAM, 2)
            + plump("M-20 0C-48 -14 -42 -58 0 -58S48 -14 20 0Z", colour, 7, 2, dots))


def bunting():
    """Across the screen, from y = 0 at its edges."""
    flags, count, sag = "", 11, 46
    for i in range(count):
        along = 2 * (i + .5) / count - 1
        flag = solid("M-26 0H26L3 52Q0 57 -3 52Z", FLAGS[i % len(FLAGS)], 1.8, flat(circle(6, 0, 18), WHITE, .8))
        flags += at(400 * along, sag * (1 - along ** 2), flag, -along * sag * .29)
    return lifted(flags + line(f"M-400 0Q0 {2 * sag} 400 0", tone(WOOD, -.15), 3.5), 3, .2)


def sunburst(colour, y):
    """The whole screen, with rays that spread from the height y."""
    tips = ring_points(1200, 1200, 36, y=y)
    rays = "".join(polygon([(0, y), tips[i], tips[i + 1]]) for i in range(0, 36, 2))
    return (glowing(strip(TOP, BOTTOM), (tone(colour, .7), tone(colour, .25), colour), .5, (y - TOP) / (BOTTOM - TOP), .75)
            + flat(rays, WHITE, .17)
            + glowing(circle(340, 0, y), ("#fffbe0ee", "#fffbe088", "#fffbe000")))


def scalloped(top, bottom, count):
    """A strip that hangs in `count` half circles below `bottom`."""
    span = 768 / count
    return f"M-390 {top}H390V{bottom}H384" + f"a{span / 2:.1f} {span * .4:.1f} 0 0 1 {-span:.1f} 0" * count + "H-390Z"


def tablecloth(colour, back, front, marks):
    """A table top between two heights, and the cloth's lace hem hanging over its front edge."""
    top, hem, far = strip(back, front), front + 34, tone(colour, -.25)
    eyelets = "".join(circle(4, x, hem + 17) for x in range(-360, 384, 48))
    return (lifted(solid(scalloped(front, hem + 14, 16), CREAM, 2), 6) + flat(eyelets, tone(CREAM, -.22))
            + graded(strip(front, hem), (tone(colour, -.14), tone(colour, -.05))) + flat(top, colour) + inside(top, marks)
            + graded(top, (far + "70", far + "18", far + "00", far + "00"))
            + line(f"M-400 {back}H400M-400 {hem}H400", tone(colour, -.35), 2.5) + gloss(f"M-400 {front}H400", 4, .6))


def kitchen():
    """The wall is bare behind the top buttons, and misted so that it stands back from the cooking."""
    spices = board(186) + "".join(at(x, -8, jar(colour, height))
                                  for x, colour, height in ((-58, SUNSHINE, 60), (0, CORAL, 76), (58, LEAF, 54)))
    crockery = board(186) + at(-32, -8, teapot(tone(VIOLET, .25)), scale=.9) + at(58, -8, herb_pot(ORANGE), scale=.8)
    wall = (wallpaper("#ffe9bd", -230) + tiles("#c9ece4", -238, 4) + rail(-240, CREAM, 12) + at(0, -650, bunting())
            + at(0, -394, window(260, 236, CORAL)) + at(-272, -300, spices) + at(272, -300, crockery))
    return wall + flat(strip(TOP, -60), CREAM, .24) + worktop(-56) + rail(-62, tone(WOOD, .2)) + drawers(532, "#b7e3d9")
