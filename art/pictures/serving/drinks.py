"""The drinks, which all four tables share."""
from kit.drinks import chocolate_milk, lemonade, orange_juice, pineapple_punch, strawberry_shake, watermelon_cooler
from kit.paint import at
from kit.palette import SKY
from pictures.serving.choices import button, layers, thumbnails

DRINKS = (orange_juice, strawberry_shake, lemonade, watermelon_cooler, chocolate_milk, pineapple_punch)
FOOT_Y = 74  # how far below the layer's centre a glass must stand to be on the table


def _small(drink):
    return at(0, 48, drink, scale=.385)


layers("usejuice_{}.png", (158, 420), lambda drink: at(0, FOOT_Y, drink), DRINKS)
thumbnails("paneljuice_{}.png", _small, DRINKS, SKY)
for name in ("R1_mainbtn4.png", "R2_mainbtn6.png", "R3_mainbtn6.png", "R4_mainbtn4.png"):
    button(name, lambda drink: at(0, 42, drink, scale=.34), orange_juice, SKY)
