"""What the pictures need to know about each recipe."""
from dataclasses import dataclass

from kit import fillings
from kit.palette import CORAL, SKY, TEAL, VIOLET


@dataclass(frozen=True)
class Recipe:
    title: str
    colour: str  # of its name board and its cards
    prefix: str  # of its cooking pictures' names: not its number in the menu
    filling: fillings.Filling


CHEESE_ROLL = Recipe("Cheese Roll", CORAL, "r1", fillings.CHEESE)
KABAB = Recipe("Harabhara Kabab", TEAL, "r3", fillings.KABAB)
MANCHURIAN = Recipe("Manchurian", VIOLET, "r4", fillings.MANCHURIAN)
LOLLIPOP = Recipe("Potato Lollipop", SKY, "r2", fillings.POTATO)
RECIPES = (CHEESE_ROLL, KABAB, MANCHURIAN, LOLLIPOP)  # in the menu's order
