"""The backgrounds of the cooking and the serving."""
from kit.backdrops import BACKGROUND_SIZE, BOTTOM, strip
from kit.kitchen import kitchen
from kit.paint import at, blurred, flat, gloss, glowing, graded, inside, line
from kit.palette import SHADOW, WHITE, WOOD, tone
from kit.party_garden import DEEP_GREEN, HEDGE_FOOT, party_garden
from kit.patterns import stitches
from kit.shapes import ellipse
from kit.tables import tablecloth, worktop
from pipeline.catalogue import picture

TABLE_BACK, TABLE_FRONT = HEDGE_FOOT, 350
FAR_EDGE = f"M-420 {TABLE_BACK + 64}Q0 {TABLE_BACK - 64} 420 {TABLE_BACK + 64}"
CLOTH = "#d9effa"


def lace_border():
    """Follows the far edge of the table."""
    places = [(x, TABLE_BACK + 64 * (x / 420) ** 2 + 26) for x in range(-403, 420, 26)]
    return (flat("".join(ellipse(14, 9, x, y) for x, y in places), WHITE) + at(0, 21, line(FAR_EDGE, WHITE, 10))
            + flat("".join(ellipse(3.5, 2.2, x, y + 1) for x, y in places), tone(CLOTH, -.15)) + at(0, 9, stitches(FAR_EDGE, WHITE)))


def serving_table():
    """A pale cloth, on which every plate and napkin shows, and dark wood behind the row of buttons."""
    dots = "".join(ellipse(7 + row * .35, 3.6 + row * .22, (column + row % 2 / 2) * (62 + row * 3), TABLE_BACK + 16 + row * (30 + row * .9))
                   for row in range(1, 14) for column in range(-7, 7))
    marks = flat(dots, WHITE, .75) + glowing(ellipse(440, 300, 10, 60), ("#fffdf0d0", "#fffdf000"))
    table = f"{FAR_EDGE}V{BOTTOM + 60}H-420Z"
    return (party_garden() + blurred(7, line(FAR_EDGE, tone(DEEP_GREEN, -.4), 22, .55)) + worktop(TABLE_FRONT + 26, tone(WOOD, -.12))
            + graded(strip(TABLE_FRONT, BOTTOM), (SHADOW + "10", SHADOW + "50"))
            + inside(table, tablecloth(CLOTH, TABLE_BACK - 4, TABLE_FRONT, marks) + lace_border())
            + at(0, 3, gloss(FAR_EDGE, 4)) + line(FAR_EDGE, tone(CLOTH, -.35), 2))


picture("Recepiebg.png", BACKGROUND_SIZE, kitchen)
picture("decorationbg.png", BACKGROUND_SIZE, serving_table)
