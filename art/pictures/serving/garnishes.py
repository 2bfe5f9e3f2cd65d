"""The garnish round the kababs."""
import math

from kit.chopped_vegetables import chopped
from kit.garnish import (carrot_flower, cashew, cherry_tomato, coriander_sprig, cucumber_slice, lemon_slice, mint_sprig, onion_ring,
                         tomato_slice)
from kit.heaps import heap
from kit.motifs import cut_star
from kit.paint import at, flat, gloss, lifted, solid
from kit.palette import LEAF
from kit.shapes import circle, ellipse
from pictures.serving.choices import button, layers, thumbnails

RIM_X, RIM_Y, RIM_RX, RIM_RY = -3, 18, 219, 121  # the ellipse of the plate's rim, from the centre of the garnish's layer
# Degrees clockwise from the front of the plate. The garnish is drawn last, so it keeps clear of the dip and of the far kababs.
RIM_PLACES = (-132, -110, -88, 128, 78, 60, 44, 29, 14, -1, -16, -31)


def _cheese_star():
    return cut_star(29, "#ffd84a") + flat(circle(4, -6, -3) + circle(3, 7, 6) + circle(2.4, 2, -14), "#eab02a")


def _pomegranate_seeds():
    seed = solid(ellipse(7, 9), "#d81e45", 1.4) + gloss("M-3 -1L-2 -4", 2.2, .9)
    return heap([seed], 17, 15, 4, 7, seed=2)


# A garnish is the pieces that take turns along the rim.
def tomato_and_cucumber():
    return tomato_slice(), cucumber_slice()


def lemon_and_mint():
    return lemon_slice(), mint_sprig()


def onion_and_coriander():
    return at(-7, -3, onion_ring(23)) + at(9, 5, onion_ring(17)), coriander_sprig()


def carrot_flowers():
    return carrot_flower(), heap(chopped("pea"), 14, 12, 3, 4, seed=1, scale=1.1)


def cheese_stars():
    return _cheese_star(), at(0, 0, cherry_tomato(), scale=1.15)


def pomegranate_and_cashews():
    return _pomegranate_seeds(), at(0, 0, cashew(), scale=1.3)


def _along_rim(pieces):
    """Taller than it will look, since the table squeezes it with the plate."""
    return lifted("".join(at(RIM_X - RIM_RX * math.sin(angle), RIM_Y + RIM_RY * math.cos(angle), pieces[i % 2], scale=.98)
                          for i, angle in enumerate(map(math.radians, RIM_PLACES))), 3.5, .35)


def _posy(pieces, scale):
    first, second = pieces
    return lifted(at(0, 0, at(26, -25, second) + at(-25, -24, first) + at(-26, 26, second) + at(24, 24, first), scale=scale), 2)


GARNISHES = (tomato_and_cucumber, lemon_and_mint, onion_and_coriander, carrot_flowers, cheese_stars, pomegranate_and_cashews)

layers("R2_usetopping_{}.png", (540, 370), _along_rim, GARNISHES)
thumbnails("R2_paneltopping_{}.png", lambda pieces: _posy(pieces, .8), GARNISHES, LEAF)
button("R2_mainbtn4.png", lambda pieces: _posy(pieces, .64), tomato_and_cucumber, LEAF)
