"""The side salad of the manchurian."""
from kit.chopped_vegetables import pile
from kit.garnish import (LETTUCE, TOMATO, carrot_flower, cherry_tomato, coriander_sprig, cucumber_slice, lemon_slice, lemon_wedge, lettuce,
                         melon_wedge, mint_sprig, onion_ring, tomato_slice)
from kit.heaps import heap
from kit.motifs import dot, face
from kit.paint import around, at, cord, gloss, lifted, line, mirrored, plump, solid
from kit.palette import LEAF, ORANGE, SUNSHINE, tone
from kit.shapes import circle
from pictures.serving.choices import button, layers, thumbnails

LIME = "#8fd23f"


def _radish():
    return solid(circle(24), "#e8386d", 2) + dot(20, "#fff8fa") + around(line("M0 0V-11", "#f8c4d4", 1.6), 10, 4)


def _grape():
    return plump(circle(13), "#9a55c9", 3, 1.6) + gloss("M-7 -2Q-6 -6 -3 -7", 2.4, .8)


def _lying(*placed):
    """(x, y, piece) from back to front, each leaning on the one behind."""
    return "".join(lifted(at(x, y, piece, scale=(1, .8)), 2.5) for x, y, piece in placed)


def _bed(colour=LETTUCE):
    leaves = "".join(at(0, 0, at(0, -50, lettuce(i, colour), scale=.72), turn) for i, turn in enumerate((0, -50, 50, -100, 100, -155, 155)))
    return at(0, 12, leaves, scale=(1, .48))


def garden_salad():
    return _bed() + _lying((-30, -12, tomato_slice()), (22, -16, tomato_slice()), (-48, 14, cucumber_slice()), (48, 10, cucumber_slice()),
                           (0, 16, tomato_slice()), (-2, -12, onion_ring(19)))


def sweetcorn_salad():
    return (_bed() + lifted(at(0, 14, pile("corn", 58, 20, 34)), 2.5)
            + _lying((-54, 24, cherry_tomato()), (54, 22, cherry_tomato()), (0, -34, mint_sprig())))


def coleslaw():
    shreds = [cord("M-18 0Q0 -9 18 0", colour, 4.4, 1.3, -.4) for colour in ("#a94fb8", "#c97ad6", ORANGE, "#eaf7c8", "#a94fb8")]
    return lifted(at(0, 16, heap(shreds, 68, 24, 44, 190, seed=3))) + _lying((0, -32, coriander_sprig()))


def cucumber_caterpillar():
    feelers = mirrored(line("M8 -22L15 -42", tone(LEAF, -.4), 3) + solid(circle(6, 15, -42), TOMATO, 1.4))
    head = feelers + plump(circle(28), SUNSHINE, 5, 2) + at(0, 2, face(27))
    body = ((-66, 14), (-46, 2), (-24, 2), (-4, 14), (18, 20), (40, 14))
    return (_bed("#5cb540") + _lying(*((x, y, at(0, 0, cucumber_slice(), scale=.88)) for x, y in body)) + lifted(at(58, -8, head), 2.5))


def fruit_salad():
    grapes = heap([_grape()], 24, 10, 18, 9, seed=5)
    melon = at(-18, -14, melon_wedge(), -14) + at(22, -12, melon_wedge(), 16)
    return (_lying((-52, 2, lemon_slice(ORANGE)), (52, 4, lemon_slice(LIME))) + lifted(melon, 2.5) + lifted(at(-24, 28, grapes), 2.5)
            + _lying((36, 30, lemon_wedge(ORANGE))))


def flower_salad():
    return _bed("#b04a86") + _lying((-24, -12, _radish()), (26, -14, carrot_flower()), (-54, 10, carrot_flower()), (56, 12, _radish()),
                                    (-18, 24, _radish()), (20, 22, carrot_flower()), (-2, -6, at(0, 0, mint_sprig(), scale=.75)))


SALADS = (garden_salad, cucumber_caterpillar, sweetcorn_salad, fruit_salad, coleslaw, flower_salad)

layers("R3_usesalad_{}.png", (240, 160), lambda salad: at(8, 2, salad), SALADS)
thumbnails("R3_paneltopping_{}.png", lambda salad: at(0, -2, salad, scale=(.55, .68)), SALADS, LEAF)
button("R3_mainbtn1.png", lambda salad: at(0, -4, salad, scale=(.48, .6)), garden_salad, LEAF)
