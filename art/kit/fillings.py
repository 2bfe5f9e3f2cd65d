"""What each snack is shaped from, so that it looks the same in the mixing bowl, on the spoon and as a ball."""
from dataclasses import dataclass

from kit.shapes import circle, rounded
from kit.vegetables import COLOURS


@dataclass(frozen=True)
class Filling:
    colour: str
    bits: tuple  # (outline, colour) of each thing chopped into it
    count: int   # how many bits show on a ball

    @property
    def bit_colours(self):
        return [colour for _, colour in self.bits]


_KERNEL, _PEA, _SHRED, _DICE = rounded(9, 8, 3.2), circle(4.8), rounded(9, 2.6, 1.2), rounded(7.5, 5.5, 1.6)
_FLECK = "M-2.6 -1L0 -2.6L2.8 -.6L1 2.4L-2 1.8Z"
_GREENS = "#4aa83e"

CHEESE = Filling("#fde08a", ((_KERNEL, "#ffc21f"), (_PEA, COLOURS["pea"])), 16)
KABAB = Filling("#7fb843", ((_SHRED, "#3d8a2f"), (circle(3), "#b9de6e"), (_FLECK, "#f2e3a0")), 44)
MANCHURIAN = Filling("#f8d99c", ((_DICE, COLOURS["carrot"]), (_DICE, _GREENS), (_SHRED, COLOURS["cabbage"])), 34)
POTATO = Filling("#f7bc55", ((_FLECK, "#d63c22"), (_DICE, _GREENS)), 28)
