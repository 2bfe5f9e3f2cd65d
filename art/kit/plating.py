"""Ways of setting food and its garnish down in a dish, each with the shadow that it needs."""
from kit import garnish, snacks
from kit.liquids import GRAVY
from kit.paint import at, blurred, flat, lifted, line
from kit.shapes import circle
from kit.vegetables import coriander_leaf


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
    return "".join(lifted(at(x, y, garnish.lettuce(i, (garnish.LETTUCE, "#68bd35")[i % 2]), turn, scale), 3)
                   for i, (x, y, turn, scale) in enumerate(places))


def lettuce_bed(scale, *places):
    """Lettuce lying flat at each (x, y, turn)."""
    return "".join(laid_flat(x, y, garnish.lettuce(seed), scale, turn) for seed, (x, y, turn) in enumerate(places))


def onion_rings(x, y, scale):
    return "".join(laid_flat(x + dx * scale, y + dy * scale, garnish.onion_ring(radius), scale)
                   for dx, dy, radius in ((-20, -3, 27), (4, 4, 24), (26, -2, 20)))


def tomato_slices(x, y, scale):
    return "".join(laid_flat(x + 22 * i * scale, y + 3 * i * scale, garnish.tomato_slice(), scale, 25 * i) for i in (-1, 0, 1))


def herb_tuft(x, y):
    return "".join(placed(x + dx, y + dy, coriander_leaf(), 1.35, turn) for dx, dy, turn in ((-17, -4, -62), (19, -3, 58), (0, -19, -4)))
