"""The cards that open a recipe: the dish, and under it what goes into it."""
from kit import dishes, garnish, powders, recipes
from kit.bowls import Bowl
from kit.lettering import PRINT, headline, label
from kit.liquids import KETCHUP, SOY_SAUCE, VINEGAR, pool
from kit.motifs import dot
from kit.paint import around, at, edge, flat, glowing, graded, inside, lifted, line
from kit.palette import CHERRY, CORAL, CREAM, LEAF, ORANGE, SKY, TEAL, VIOLET, WHITE, tone
from kit.patterns import gingham
from kit.plates import Plate
from kit.plating import placed
from kit.shapes import rounded, star
from kit.signs import ribbon
from kit.whole_vegetables import whole
from pipeline.catalogue import picture

SIZE = (720, 860)  # under the top buttons when shown, and off the screen when parked
ROW_HEIGHT = 178


def in_bowl(dish, colour):
    bowl = Bowl(colour, dishes.BOWL.radius, 150)
    return at(0, 14, bowl.back_on_shadow() + dish() + bowl.front())


def on_plate(dish, colour):
    return at(0, 30, Plate(colour, rim_marks=around(dot(3), 30, 90), well_share=.8).draw(250, 112) + dish())


def powder(name, colour):
    return at(0, -4, Bowl(colour, 54, 52).whole(at(0, 6, powders.mound(name, 48, 14, 46))))


def sauce(liquid, colour):
    return at(0, -14, Bowl(colour, 56, 56).whole(at(0, 3, pool(liquid, 50, 16))))


def cashews():
    return "".join(placed(x, y, garnish.cashew(), 1.5, turn) for x, y, turn in ((0, -24, 170), (-26, 14, 30), (28, 18, -35)))


POWDER_BOWLS = {"flour": SKY, "cornflour": VIOLET, "salt": CORAL, "pepper": ORANGE, "chat masala": TEAL, "breadcrumbs": CORAL,
                "chilli powder": TEAL, "coriander powder": CHERRY, "turmeric": VIOLET, "garam masala": SKY}
SAUCES = {"tomato sauce": (KETCHUP, LEAF), "soya sauce": (SOY_SAUCE, ORANGE), "vinegar": (VINEGAR, TEAL)}


def ingredient(name):
    """Within about 120 by 110."""
    if name in POWDER_BOWLS:
        return powder(name, POWDER_BOWLS[name])
    if name in SAUCES:
        return sauce(*SAUCES[name])
    if name == "cashews":
        return cashews()
    return lifted(whole({"peas": "pea"}.get(name, name)), 3)


def tile(name, width, colour):
    words = name.capitalize().split() if len(name) * 13.4 > width else [name.capitalize()]
    frame = rounded(width, ROW_HEIGHT - 12, 22)
    return (lifted(flat(frame, WHITE), 2, .25) + line(frame, tone(colour, .55), 2.5)
            + at(0, -24, ingredient(name), 0, min(.96, width / 138))
            + "".join(label(word, 25 if len(words) == 1 else 22, 0, 55 + 20 * (i - (len(words) - 1) / 2)) for i, word in enumerate(words)))


def row(names, colour):
    step = min(200, 616 / len(names))
    return "".join(at(step * (i - (len(names) - 1) / 2), 0, tile(name, step - 10, colour)) for i, name in enumerate(names))


def paper(colour):
    border, page = rounded(690, 826, 48), rounded(646, 782, 32)
    return (lifted(flat(border, tone(colour, .75)), 6, .4) + inside(border, at(0, 0, gingham(colour, 5.5), 0, 4)) + edge(border, colour, 4)
            + graded(page, ("#fffdf6", CREAM)) + edge(page, colour, 2.5))


def card(title, colour, dish, heading, rows):
    """The dish takes whatever room the rows of ingredients leave."""
    top_of_rows = 376 - ROW_HEIGHT * len(rows)
    room = top_of_rows - 66 + 290
    sunburst = glowing(star(190, 150, 20), ("#ffe17a", "#ffe9a0", "#fff6e300"))
    return (paper(colour) + at(0, -290 + room / 2, at(0, 0, sunburst, 0, (1.55, 1.05)) + dish(), 0, room / 370)
            + headline(title, 66, colour, 0, -338) + at(0, top_of_rows - 36, ribbon(heading, 440, colour, PRINT), scale=.72)
            + "".join(at(0, top_of_rows + ROW_HEIGHT * (i + .5), row(names, colour)) for i, names in enumerate(rows)))


def cards(recipe, dish, *pages):
    for number, rows in enumerate(pages, 1):
        heading = "And also" if number > 1 else "You will need"
        picture(f"{recipe.prefix}_info_{number}.png", SIZE, card, recipe.title, recipe.colour, dish, heading, rows)


cards(recipes.CHEESE_ROLL, lambda: in_bowl(dishes.cheese_rolls, TEAL),
      [("corn", "peas", "cheese", "potato")],
      [("flour", "chat masala", "breadcrumbs"), ("salt", "pepper")])
cards(recipes.KABAB, lambda: on_plate(dishes.kababs, CORAL),
      [("spinach", "green chilli", "capsicum", "green onion")],
      [("peas", "potato", "cheese"), ("coriander", "cornflour", "breadcrumbs")],
      [("chilli powder", "coriander powder", "turmeric"), ("garam masala", "salt", "cashews")])
cards(recipes.MANCHURIAN, lambda: in_bowl(dishes.manchurian, CHERRY),
      [("cabbage", "carrot", "capsicum", "flour", "salt")],
      [("cornflour", "tomato sauce", "soya sauce", "vinegar"), ("green chilli", "onion", "garlic", "green onion")])
cards(recipes.LOLLIPOP, lambda: on_plate(dishes.lollipops, VIOLET),
      [("potato", "garlic", "onion", "green chilli")],
      [("coriander", "coriander powder", "garam masala"), ("breadcrumbs", "salt", "flour")])
