"""Vegetables, cheese and lemon uncut, for cards and labels, by the names in vegetables.py."""
from kit.chopped_vegetables import chopped
from kit.paint import at, cord, flat, flipped, gloss, line, mirrored, plump, solid
from kit.palette import tone
from kit.shapes import blob, circle, curve, ellipse, ring_points, rounded
from kit.vegetables import COLOURS, PEEL, STALK, chilli, coriander_leaf, spinach_leaf


def whole(name):
    """Uncut, within about 120 by 110."""
    return _WHOLES[name](COLOURS[name])


def _pod(colour):
    shell = tone(colour, -.15)
    peas = "".join(at(x, y, chopped("pea")[i], scale=size) for i, (x, y, size) in
                   enumerate(((-36, -3, 1.1), (37, -3, 1.1), (-19, 0, 1.35), (20, 0, 1.35), (0, 1, 1.45))))
    return at(0, 0, cord("M-54-6Q-62-10-60-20", STALK, 4) + solid("M-56-6Q0-34 58-8Q0 36-56-6Z", tone(colour, -.4), 2.4) + peas
              + plump("M-56-6Q0 20 58-8C38 34-36 34-56-6Z", shell, 4, 2.4) + gloss("M-32 12Q-18 18-4 18", 2.5, .5), -24)


def _cob(colour):
    kernels = "".join(solid(rounded(9, 9, 3.5, column * (9 - max(0, -row) ** 2 * .07), row * 9 + column ** 2 * -.5), colour, 1)
                      for row in range(-6, 5) for column in (-2, 2, -1, 1, 0))
    husk = plump("M2 50C-26 48-24 14-36-12C-10-4 8 22 2 50Z", "#7fcb4a", 4, 2.4, line("M-2 46Q-12 14-30-6", "#b9e88a", 1.6))
    return at(0, 0, cord("M0 46V57", STALK, 8) + solid("M0-56C26-56 26 44 0 44S-26-56 0-56Z", colour, 2.4, kernels)
              + flipped(husk) + husk, 32)


def _potatoes(_):
    def potato(seed):
        eyes = "".join(line(f"M{x} {y}q3 2 6 0", tone(PEEL, -.35), 2) for x, y in ((-24, 2), (-2, -12), (16, 8), (-8, 15), (22, -8)))
        return plump(blob(43, 30, seed, .07, 8), PEEL, 7, 2.4, eyes) + gloss("M-28-12Q-20-21-8-22", 3.5, .45)
    return at(18, -16, potato(2), 24, .85) + at(-10, 14, potato(5), -14)


def _cheese_wedge(colour):
    holes = "".join(flat(circle(r, x, y), tone(colour, -.3)) + flat(circle(r * .8, x + 1, y + 1.5), tone(colour, -.14))
                    for x, y, r in ((-30, 16, 7), (0, 26, 9), (26, 10, 6), (50, 28, 8), (-8, 4, 4)))
    return (solid("M-52-2L50-6V34Q0 40-52 34Z", colour, 2.4, holes)
            + solid("M-52-2L14-38Q44-30 50-6Z", tone(colour, .4), 2.4,
                    flat(ellipse(8, 4, 12, -20) + ellipse(5, 2.5, -14, -10), tone(colour, -.1))))


def _carrot(colour):
    tops = "".join(at(0, -28, cord("M0 0V-18", STALK, 3, 1.6) + at(0, -24, coriander_leaf("#5cbf3f", 1.6), scale=1.15), turn)
                   for turn in (-36, 36, 0))
    creases = line("M-18-12h13M17 2H5M-13 16h10M10 32H2", tone(colour, -.3), 2)
    return at(-2, 2, tops + plump("M0-32C30-32 16 14 4 58Q0 64-4 58C-16 14-30-32 0-32Z", colour, 5, 2.4, creases)
              + gloss("M-10-22Q-12-18-11-16", 3), 40)


def _cabbage(colour):
    def leaf(outline, shade, veins):
        return plump(outline, tone(colour, shade), 5, 2.4, line(veins, "#f3fbdc", 2.2))
    outer = leaf("M4 46C-40 52-62 12-52-18C-42-24-36-14-30-12C-10-4 8 16 4 46Z", -.25,
                 "M0 44Q-26 26-44-10M-18 29L-42 22M-18 29L-16 6M-32 11L-48 4")
    return (leaf(circle(42, 0, -4), .15, "M6 30Q14-10-4-42M10 0L26-22")
            + leaf("M14 36C-30 50-56-16-20-41C4-34 20 0 14 36Z", 0, "M4 34Q-16 4-20-34M-10 6L2-12M-15-8L-32-16")
            + flipped(outer) + outer)


def _bulb(colour, ribs):
    outline = "M-6-48L0-42L7-49C8-26 44-26 44 8C44 34 20 42 0 42S-44 34-44 8C-44-26-8-26-6-48Z"
    marks = line("M-3-36C-34-6-36 26-12 42M3-36C34-6 36 26 12 42M-1-34Q-16 8-4 42M1-34Q16 8 4 42", ribs, 1.8)
    return (line("M-7 41L-11 49M0 42V51M7 41L11 49", tone(PEEL, -.1), 2.6) + plump(outline, colour, 7, 2.4, marks)
            + gloss("M-33 4Q-31-9-20-16", 4))


def _garlic(colour):
    clove = plump("M-20 10C-22-10 2-8 14-24C26-2 14 24-20 10Z", tone(colour, -.04), 4, 2.4)
    return at(-10, -2, _bulb(colour, "#cdb2a8"), scale=.92) + at(34, 28, clove)


def _chillies(colour):
    return at(4, -12, chilli(tone(colour, -.08)), 4, .92) + at(-2, 20, chilli(tone(colour, .12)), 12)


def _capsicum(colour):
    side = plump("M-6-30C-50-50-56 6-34 38Q-20 52-4 36Z", tone(colour, -.06), 6, 2.4)
    return (plump(ellipse(26, 14, 0, -30), tone(colour, -.15), 4, 2.4) + mirrored(side)
            + cord("M0-28Q-2-44 10-49", tone(STALK, .2), 7)
            + plump("M0-26C34-36 26 48 0 48S-34-36 0-26Z", tone(colour, .08), 6, 2.4) + gloss("M-11-14Q-14 0-11 12M-35-18Q-40-8-38 2", 4))


def _green_onions(colour):
    leaves = "".join(at(0, 12, solid("M-5 0L-5-66Q0-76 4-66L5 0Z", tone(colour, shade), 2), turn)
                     for turn, shade in ((-11, -.3), (11, -.2), (0, -.1)))
    one = (line("M-4 52L-8 60M0 53V62M4 52L8 60", tone(PEEL, .1), 2) + leaves
           + solid("M-7 4H7C6 30 13 36 11 46Q0 60-11 46C-13 36-6 30-7 4Z", "#fbfdf0", 2, flat(rounded(20, 30, 0, 0, 6), colour, .55)))
    return at(-12, -4, one, 22, .95) + at(10, 4, one, 42, .95)


def _coriander_sprig(colour):
    tips = ((-36, -8, -55), (36, -10, 55), (-20, -32, -22), (18, -34, 20), (0, -4, 0))
    return ("".join(cord(f"M0 50Q0 {y + 30} {x} {y}", tone(colour, .3), 2.4, 1.4) for x, y, _ in tips)
            + "".join(at(x, y, coriander_leaf(tone(colour, i * .05 - .1), 1.1), turn, 1.75) for i, (x, y, turn) in enumerate(tips)))


def _spinach_bunch(colour):
    return "".join(at(0, 44, at(0, -46, spinach_leaf(tone(colour, shade))), turn, .88)
                   for turn, shade in ((-28, -.08), (28, -.04), (0, .1)))


def _tomato(colour):
    calyx = curve(ring_points(25, 13, 10, lambda i: .3 if i % 2 else 1, 0, -29))
    return (plump("M0-32C56-50 66 42 0 42S-56-50 0-32Z", colour, 8, 2.4) + solid(calyx, STALK, 2) + cord("M0-30Q0-40 6-44", STALK, 4, 2)
            + gloss("M-35 2Q-35-12-25-19", 5))


def _lemon(colour):
    pores = "".join(flat(circle(1.2, x, y), tone(colour, -.25)) for x, y in ((18, 14), (26, 6), (10, 22), (28, 15), (19, 23)))
    return at(0, 4, solid("M30-20Q26-52-6-48Q2-22 30-20Z", STALK, 2.2)
              + plump("M-46-7C-30-44 30-44 46-7Q58 0 46 7C30 44-30 44-46 7Q-58 0-46-7Z", colour, 7, 2.4, pores)
              + gloss("M-30-10Q-22-22-6-24", 4.5), -16)


_WHOLES = {
    "pea": _pod, "corn": _cob, "potato": _potatoes, "cheese": _cheese_wedge, "carrot": _carrot, "cabbage": _cabbage, "garlic": _garlic,
    "onion": lambda colour: _bulb(colour, tone(colour, .45)), "green chilli": _chillies, "capsicum": _capsicum,
    "green onion": _green_onions, "coriander": _coriander_sprig, "spinach": _spinach_bunch, "tomato": _tomato, "lemon": _lemon,
}
