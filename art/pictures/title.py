"""The title screen: a snack stall under an awning. The chef, her bowl and the buttons stand in front of it."""
from kit import drinks, snacks
from kit.backdrops import BACKGROUND_SIZE, BOTTOM, SCREEN_WIDTH, TOP, strip, sunburst, valance
from kit.lettering import icing_under, shiny
from kit.motifs import twinkle
from kit.paint import at, flat, graded, inside, lifted, line, plump
from kit.palette import CORAL, CREAM, ORANGE, SHADOW, SKY, SUNSHINE, TEAL, VIOLET, WHITE, WOOD, tone
from kit.plates import Plate
from kit.plating import lettuce_bed
from kit.shapes import rounded
from kit.tables import table_checks, tablecloth
from kit.whole_vegetables import whole
from pipeline.catalogue import picture

TABLE_BACK, TABLE_FRONT = 118, 544


def awning():
    hem, count = -590, 9
    span = SCREEN_WIDTH / count
    canvas = valance(TOP - 9, hem, count)
    stripes = flat("".join(rounded(span, 400, 0, i * 2 * span, hem) for i in range(-2, 3)), CORAL)
    shading = graded(strip(TOP, hem + 40), (SHADOW + "50", WHITE + "30", SHADOW + "20"))
    return lifted(flat(canvas, CREAM) + inside(canvas, stripes + shading) + line(canvas, tone(CORAL, -.4), 3), 9)


def flying_vegetables():
    places = (("tomato", -296, -250, -14, .85), ("pea", -306, -120, -20, .85), ("carrot", 296, -256, 32, 1), ("corn", 312, -116, 18, .85))
    sparks = ((-214, -250, 13), (-352, -158, 10), (-236, -24, 11), (212, -270, 10), (356, -160, 12), (250, -162, 8), (-350, -470, 12),
              (350, -480, 14))
    return ("".join(lifted(at(x, y, whole(name), turn, size), 6, .2) for name, x, y, turn, size in places)
            + "".join(at(x, y, twinkle(size)) for x, y, size in sparks))


def platter(colour, snack, places):
    """snack(seed) at each place, on lettuce."""
    leaves = lettuce_bed(.7, (-56, -4, -80), (56, -4, 80), (0, 14, 180))
    return Plate(colour).draw(122) + leaves + "".join(lifted(at(x, y, snack(seed), scale=.76), 3) for seed, (x, y) in enumerate(places))


def feast():
    pile = ((-28, -26), (32, -26), (-58, -4), (60, -4), (2, -60), (0, 2))
    row = ((-30, -24), (34, -24), (-60, -2), (62, -2), (0, 6))

    def lollipop(seed):
        return snacks.on_stick(snacks.fried_potato(1, seed), row[seed][0] * .3)

    return (at(-318, 146, drinks.strawberry_shake(), scale=.72) + at(320, 146, drinks.orange_juice(), scale=.72)
            + at(-260, 240, platter(SUNSHINE, lambda seed: snacks.crumbed(.85, seed), pile), scale=.92)
            + at(262, 240, platter(VIOLET, lollipop, row), scale=.92)
            + at(4, 462, platter(CORAL, lambda seed: snacks.kabab(.8, seed), row), scale=1.05))


def stall():
    planks = "".join(plump(rounded(96, 300, 6, x, BOTTOM - 60), tone(WOOD, -.05), 5, 2) for x in range(-336, 384, 96))
    table = tablecloth("#f4fbff", TABLE_BACK, TABLE_FRONT, table_checks(tone(SKY, .35)))
    return (sunburst(TEAL, -70) + flying_vegetables() + awning() + planks + table + feast())


def logo():
    """High on its canvas, to leave room for the chef's hat."""
    snack, kitchen = ("Snack", 142, 10, -194), ("Kitchen", 156, 10, -56)
    return lifted(at(0, 0, icing_under([snack, kitchen]) + shiny(*snack, ORANGE) + shiny(*kitchen, CORAL), -3), 7, .35)


picture("mainscreenbg.png", BACKGROUND_SIZE, stall)
picture("title.png", (720, 620), logo)
