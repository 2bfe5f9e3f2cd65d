"""The kitchen behind every cooking step, and its furnishings."""
import random

from kit.backdrops import BOTTOM, TOP, bunting, strip
from kit.garnish import mint_leaf
from kit.heaps import heap
from kit.paint import at, cord, edge, flat, gloss, glowing, graded, inner_rim, inside, lifted, line, mirrored, plump, solid
from kit.palette import CORAL, CREAM, GLASS, LEAF, ORANGE, SHADOW, SKY, SUNSHINE, VIOLET, WHITE, WOOD, tone
from kit.patterns import gingham
from kit.scenery import cloud, far_tree
from kit.shapes import circle, ellipse, heart, rounded
from kit.tables import worktop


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


def drawers(top, colour):
    """The front edge of the worktop, and the cupboard under it."""
    handle = lifted(plump(rounded(74, 15, 7), CREAM, 3, 1.6), 3)
    front = plump(rounded(232, 104, 14), colour, 4, 1, line(rounded(204, 78, 8), tone(colour, -.14), 2))
    drawer = lifted(front, 2, .2) + at(0, -10, handle)
    return (flat(strip(top, BOTTOM), tone(colour, -.12)) + "".join(at(x, top + 82, drawer) for x in (-252, 0, 252))
            + rail(top + 4, WOOD, 28) + gloss(f"M-400 {top - 6}H400", 3, .45))


def garden(width, height):
    """Sky, sun and hills, to be seen through a window of this size."""
    w, h = width / 2, height / 2
    return (graded(rounded(width, height, 0), (tone(SKY, .3), tone(SKY, .85)))
            + glowing(circle(64, w * .4, -h * .3), ("#fff8c8", "#fff8c8aa", "#fff8c800"))
            + flat(circle(25, w * .4, -h * .3), tone(SUNSHINE, .3))
            + at(-w * .35, -h * .25, cloud(), scale=.62) + at(w * .65, h * .15, cloud(), scale=.4)
            + flat(ellipse(w * 1.1, h * .6, w * .6, h), tone(LEAF, .5))
            + flat(ellipse(w * 1.2, h * .55, -w * .5, h * 1.05), tone(LEAF, .28))
            + at(-w * .3, h * .66, far_tree(), scale=.8) + at(w * .42, h * .6, far_tree(), scale=.55))


def window(width, height, curtain):
    w, h = width / 2, height / 2
    glass, checks = rounded(width - 30, height - 30, 10), gingham(tone(curtain, .15), 12, reach=max(w, h) + 40, opacity=.38)
    drape = (f"M{-w - 16} {-h}H{-w * .42}Q{-w * .5} {h * .05} {-w + 16} {h * .32}"
             f"Q{-w + 34} {h * .6} {-w + 30} {h * .86}Q{-w} {h * .95} {-w - 18} {h * .86}Z")
    folds = line(f"M{-w * .68} {-h}Q{-w * .7} 0 {-w + 6} {h * .3}M{-w * .92} {-h}Q{-w * .9} 0 {-w - 2} {h * .3}", tone(curtain, -.2), 4,
                 .22)
    side = lifted(plump(drape, "#fff4ee", 6, 2, checks + folds), 3, .2) + at(-w, h * .32, solid(rounded(42, 12, 6), SUNSHINE, 2), 6)
    scallop = (width + 44) / 7
    pelmet = f"M{-w - 22} {-h - 18}h{width + 44}v36" + f"a{scallop / 2:.1f} 18 0 0 1 {-scallop:.1f} 0" * 7 + "Z"
    return (lifted(plump(rounded(width, height, 16), CREAM, 5, 2), 5, .2) + inside(glass, garden(width, height))
            + inner_rim(glass, SHADOW, 3, 6, 4, .25) + line(f"M0 {15 - h}V{h - 15}M{15 - w} 8H{w - 15}", CREAM, 9) + edge(glass, CREAM, 1.5)
            + mirrored(side) + lifted(plump(pelmet, "#fff4ee", 6, 2, checks), 3, .2) + at(0, h, shelf(width + 50)))


def shelf(width):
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
    leaves = ((-4, -58, -22), (5, -60, 20), (0, -68, 0), (-8, -42, -62), (8, -42, 62), (-5, -42, -28), (5, -42, 26), (0, -38, 0))
    return ("".join(at(x, y, mint_leaf(tone(LEAF, .04 * i - .1)), turn, .92) for i, (x, y, turn) in enumerate(leaves))
            + plump("M-23 -34H23L18 -4Q17 0 12 0H-12Q-17 0 -18 -4Z", colour, 5, 2, flat(heart(6, 0, -15), CREAM))
            + plump(rounded(54, 13, 5, 0, -36), colour, 3, 2))


def teapot(colour):
    """Standing on the origin."""
    handle = "M28 -48C60 -58 60 -12 28 -16"
    dots = "".join(flat(circle(4, x, y), CREAM) for x, y in ((-20, -34), (0, -40), (20, -34), (-10, -20), (10, -20)))
    return (cord(handle, colour, 7, 2) + solid("M-28 -14Q-52 -20 -56 -54L-46 -56Q-42 -38 -28 -38Z", colour, 2)
            + solid(circle(6, 0, -70), SUNSHINE, 2) + solid(ellipse(19, 9, 0, -58), CREAM, 2)
            + plump("M-20 0C-48 -14 -42 -58 0 -58S48 -14 20 0Z", colour, 7, 2, dots))


def kitchen():
    """The wall is bare behind the top buttons, and misted so that it stands back from the cooking."""
    spices = shelf(186) + "".join(at(x, -8, jar(colour, height))
                                  for x, colour, height in ((-58, SUNSHINE, 60), (0, CORAL, 76), (58, LEAF, 54)))
    crockery = shelf(186) + at(-32, -8, teapot(tone(VIOLET, .25)), scale=.9) + at(58, -8, herb_pot(ORANGE), scale=.8)
    wall = (wallpaper("#ffe9bd", -230) + tiles("#c9ece4", -238, 4) + rail(-240, CREAM, 12) + at(0, -650, bunting())
            + at(0, -394, window(260, 236, CORAL)) + at(-272, -300, spices) + at(272, -300, crockery))
    return wall + flat(strip(TOP, -60), CREAM, .24) + worktop(-56) + rail(-62, tone(WOOD, .2)) + drawers(532, "#b7e3d9")
