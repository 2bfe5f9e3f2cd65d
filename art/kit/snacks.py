"""The four snacks at every stage of their making. Each is centred on the origin; a ball's radius is RADIUS."""
import random

from kit.fillings import CHEESE, KABAB, MANCHURIAN
from kit.garnish import cashew, green_onion_ring, sesame_seed
from kit.liquids import BATTER
from kit.paint import at, blurred, faded, flat, gloss, glowing, graded, inner_rim, inside, lifted, line, solid
from kit.palette import CORAL, WHITE, blend, channels, shade_between, tone
from kit.shapes import blob, circle, curve, ellipse, ring_points, rounded
from kit.textures import grains, mottling, on_dome, relief

RADIUS = 40
_SEED = 1  # of the one ball that is followed from the board into the pan


def _round(wobble=.025):
    return blob(RADIUS, RADIUS * .96, _SEED, wobble, 10)


def _craggy(rx, ry, seed, crag, count=56):
    dice = random.Random(seed)
    swell = [dice.uniform(-.025, .025) for _ in range(count)]
    return curve(ring_points(rx, ry, count, lambda i: 1 + swell[i // 6] + dice.uniform(-crag, crag)))


def _bit(outline, colour):
    return solid(outline, colour, 0) + line(outline, tone(colour, -.35), .7, .7)


def _bits(filling, seed, stain=WHITE, share=0, rx=RADIUS, ry=RADIUS * .96):
    """What is chopped into the filling, each with a share of the stain that cooking gives it."""
    dice = random.Random(seed)
    marks = ""
    for x, y, turn, squash in on_dome(rx, ry, filling.count, seed, .95):
        outline, colour = dice.choice(filling.bits)
        bit = _bit(outline, blend(colour, stain, share))
        marks += at(x, y, at(0, 0, bit, dice.uniform(0, 180), dice.uniform(.8, 1.15)), turn, (squash, 1))
    return marks


def _darkness(colour):
    """A white light would turn dark food grey, so the darker the food, the more golden its highlight."""
    return 1 - max(channels(colour)) ** 3


def _modelled(outline, colour, shade, surface, line_width=2):
    """A body with its surface painted on, then lit as a ball is: bright top left, a core shadow, light bounced from below."""
    light = blend(tone(colour, .6), "#ffdf70", _darkness(colour))
    lighting = glowing(outline, (light + "b0", light + "38", shade + "00", shade + "48", shade + "a8"), .35, .27, .8)
    return (flat(outline, colour) + inside(outline, surface) + lighting + inner_rim(outline, tone(colour, .2), -1.5, -3, 1.2, .55)
            + line(outline, tone(shade, -.22), line_width))


def _mash(outline, filling, height, marks=""):
    shade = tone(blend(filling.colour, "#e0780a", .3), -.26)
    surface = relief(flat(outline, WHITE), shade, tone(filling.colour, .6), 11, height, _SEED) + _bits(filling, _SEED) + marks
    return _modelled(outline, filling.colour, shade, surface)


def _shine(opacity):
    return (blurred(3, at(-14, -20, flat(ellipse(13, 7), "#fff0c0", opacity * .45), -32))
            + gloss("M-27 -12Q-23 -23 -13 -27", 4, opacity) + flat(circle(2.2, -5, -29), WHITE, opacity))


def lump(filling):
    """A spoonful, as it falls on the board."""
    outline = curve([(-45, 18), (-41, 5), (-41, -8), (-32, -19), (-24, -29), (-9, -29), (4, -34), (19, -29), (28, -20), (39, -13), (40, 2),
                     (46, 14), (40, 27), (26, 30), (13, 37), (-3, 34), (-19, 36), (-29, 29), (-39, 28)])
    folds = "M-32 -19Q-24 -17 -21 -10M28 -20Q20 -19 16 -12M40 2Q31 4 27 13M-29 29Q-27 21 -19 18M-3 34Q0 26 8 23"
    return _mash(outline, filling, 3, line(folds, tone(filling.colour, -.4), 2, .5))


def ball(filling):
    return _mash(_round(), filling, 1.3)


def floured(filling):
    outline, flour = _round(), "#fffcf4"
    dust = (flat(outline, flour, .5) + mottling(flat(outline, WHITE), flour, 13, _SEED, .62)
            + flat(grains(RADIUS, RADIUS, 150, 1.1, _SEED), WHITE))
    return _modelled(outline, filling.colour, "#c2a273", _bits(filling, _SEED) + dust)


def battered(filling):
    """Wet from the bowl: the filling barely shows, and the batter is still running down it."""
    outline, coat = _round(.02), blend(BATTER, filling.colour, .15)
    thick = "M-45 0Q-35 -4 -33 6C-32 18 -23 20 -22 10S-12 2 -11 14S-1 31 1 19S10 5 12 13S22 21 23 10S33 -3 45 0V-45H-45Z"
    surface = (flat(outline, filling.colour, .45) + blurred(.7, faded(.4, _bits(filling, _SEED))) + lifted(flat(thick, coat, .93), 2, .35)
               + gloss("M-29 8V11M-7 14L-6 20M16 11L17 13", 2, .9))
    return _modelled(outline, coat, "#cfa559", surface) + _shine(.9)


def crumbed(cooked, seed=_SEED, spicy=False):
    """In a coat of crumbs, from 0 (raw) to 1 (deep gold). A spicy coat is redder, and specked with chilli and coriander."""
    colour = blend(shade_between(("#f1d294", "#f8c24e", "#f4a825"), cooked), "#e0560f", .38 * spicy)
    shade = blend(shade_between(("#b98a45", "#b56a17", "#9c4208"), cooked), "#7d1f04", .5 * spicy)
    light = shade_between(("#fff5d9", "#ffeaa6", "#ffdc6b"), cooked)
    outline = _craggy(RADIUS, RADIUS * .96, seed, .028)
    shape = flat(outline, WHITE)
    surface = faded(.25 + .4 * cooked, mottling(shape, tone(shade, .12), 20, seed, .3)) + relief(shape, shade, light, 5, 1.7, seed)
    layers = ((70, 1.3, blend(colour, shade, .6)), (90, 2, blend(colour, light, .35)), (60, 1.6, light))
    for layer, (count, size, tint) in enumerate(layers):
        crumbs = grains(RADIUS, RADIUS * .96, count, size, seed + 11 * layer)
        surface += at(.6, .9, flat(crumbs, shade, .55)) + flat(crumbs, tint)
    if spicy:
        surface += flat(grains(RADIUS, RADIUS, 14, 2.1, seed + 5, .92), "#b81f10")
        surface += flat(grains(RADIUS, RADIUS, 13, 2.4, seed + 8, .92), "#3a8a22")
    surface += inner_rim(outline, shade, -5, -8, 6, .2 + .3 * cooked)
    oil = at(-13, -16, flat(grains(16, 13, 12, 1.1, seed), "#fffbe6", .85 * cooked))
    return _modelled(outline, colour, shade, surface, 1.7) + oil


def broken_open():
    """A fried cheese roll with its face torn off, and the cheese running out."""
    melt = "#ffe27a"
    torn, face = _craggy(34, 29, _SEED, .06, 26), blob(29, 24, _SEED, .06, 12)
    run = "M-15 8C-9 18 -6 20 -7 28S1 38 2 30C3 24 8 23 9 29C10 36 6 38 9 42C13 47 40 46 41 40C42 35 29 36 26 30C23 23 31 12 31 2Z"
    inner = (flat(torn, "#fbd98a") + relief(flat(torn, WHITE), "#c9862a", "#fff6d6", 5, 2, _SEED) + line(torn, "#a85a12", 1.4)
             + line(face, "#dc9f2a", 2.4) + flat(face, melt))
    cheese = (inside("M-40 17L45 10V60H-40Z", line(run, "#cf8f1e", 2.6)) + graded(run, (melt, melt, "#ffd04a"))
              + glowing(ellipse(27, 23, 2, -5), ("#fffbe0", "#fff0a8", melt + "00")))
    places = ((-6, -15), (6, -19), (18, -13), (-16, -2), (6, -7), (-4, 1), (21, -1), (10, 7), (-10, 9))
    bits = "".join(at(x, y, _bit(*CHEESE.bits[i in (1, 3, 7)]) + flat(circle(1.2, -1.5, -1.5), WHITE, .8), 23 * i, .92)
                   for i, (x, y) in enumerate(places))
    return (crumbed(1) + at(3, -4, inner, -14) + cheese + bits
            + gloss("M-4 22L-3 29M14 22Q17 30 15 38M22 41H28M-19 -8Q-15 -18 -7 -21", 2.2, .85))


def kabab(cooked, seed=_SEED):
    """A patty 90 wide with a cashew pressed into it, from 0 (raw) to 1 (browned)."""
    green, sear = blend(KABAB.colour, "#559a26", .4 + .6 * cooked), "#b06a16"
    side, top = _craggy(44, 33, seed, .012, 40), blob(41, 25, seed, .025, 12, 0, -7)
    crust = relief(flat(side, WHITE), "#2c4a12", "#e0e88a", 5, 1.1 + .2 * cooked, seed)
    wall = graded(side, (green, tone(green, -.1), tone(green, -.34))) + faded(.6 * cooked, mottling(flat(side, WHITE), sear, 14, seed, .5))
    browning = (inside(top, blurred(2.5, line(top, "#e09a26", 8, 1))) + mottling(flat(top, WHITE), "#d18c22", 19, seed + 1, .14))
    face = (glowing(top, (tone(green, .3), tone(green, .1), green), .35, .25, .8)
            + inside(top, at(0, -7, _bits(KABAB, seed, sear, .15 * cooked, 41, 25))) + faded(.85 * cooked, browning))
    nut = lifted(cashew(blend("#fdf0cd", "#f8d48c", cooked)), 2, .6)
    return (wall + face + crust + blurred(.8, line("M-38 0Q-26 17 0 18T38 1", "#f0ea96", 2, .5)) + line(side, "#2f4d14", 2)
            + at(0, -8, at(0, 0, nut, -35 + (seed - 1) * 67), 0, (.95, .74)))


def manchurian(cooked, seed=_SEED):
    """From 0 (just in the oil) to 1 (deep brown)."""
    colour = shade_between((MANCHURIAN.colour, "#e09c38", "#b85f16"), cooked)
    shade = shade_between(("#a87a3a", "#94500f", "#5e2608"), cooked)
    outline = _craggy(RADIUS, RADIUS * .96, seed, .03, 30)
    shape = flat(outline, WHITE)
    surface = (faded(.6, mottling(shape, shade, 18, seed, .35)) + _bits(MANCHURIAN, seed, colour, .45 * cooked)
               + relief(shape, shade, tone(colour, .5), 9, 2.6, seed))
    return _modelled(outline, colour, shade, surface, 2.2)


def glazed(seed=_SEED):
    """A manchurian ball wet with gravy."""
    colour, shade = "#ad4312", "#521403"
    outline = _craggy(RADIUS, RADIUS * .96, seed, .03, 22)
    shape = flat(outline, WHITE)
    surface = (faded(.7, mottling(shape, "#d9752a", 20, seed, .35)) + faded(.7, _bits(MANCHURIAN, seed, colour, .6))
               + relief(shape, shade, "#f09a4c", 14, 3, seed))
    return _modelled(outline, colour, shade, surface) + _shine(.75) + gloss("M14 27Q24 22 29 12", 2.2, .35)


def garnished(seed=_SEED):
    """A glazed ball with green onion and sesame caught on it."""
    dice = random.Random(seed)
    seeds = "".join(at(x, y - 8, sesame_seed(), dice.uniform(0, 360), .85) for x, y, _, _ in on_dome(30, 22, 6, seed))
    snips = ((8, -27, 25, .8), (23, -15, -40, .66), (3, -7, -10, .7), (-17, 10, 50, .56))  # fewer would look like eyes
    onion = "".join(at(x + dice.uniform(-4, 4), y + dice.uniform(-3, 3), green_onion_ring(), turn + dice.uniform(-25, 25), size)
                    for x, y, turn, size in snips)
    return glazed(seed) + lifted(seeds + onion, 1.2, .6)


def stick(length, bead=CORAL):
    """From the origin upwards, with a bead to hold it by."""
    shaft = rounded(7, length, 3, 0, -length / 2)
    return (graded(shaft, ("#fbe6bb", "#f1cf93", "#d6a35c"), across=True) + line(shaft, "#9a6a2e", 1.4)
            + solid(circle(8, 0, -length), bead, 1.6) + flat(circle(2.2, -2.6, -length - 3), WHITE, .8))


def on_stick(head, turn=14, length=50, bead=CORAL):
    """A ball with a stick pushed into it. The stick leans, but the light on the ball stays where it is."""
    return head + at(0, 0, flat(ellipse(6, 3.2, 0, -29), "#7a3a0a", .55) + at(0, -28, stick(length, bead)), turn)


def fried_potato(cooked, seed=_SEED):
    """The head of a lollipop."""
    return crumbed(cooked, seed, spicy=True)
