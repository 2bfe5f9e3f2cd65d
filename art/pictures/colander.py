"""The colander that lifts food out of the pan: empty, and with each thing that it lifts."""
import math

from kit import snacks
from kit.bowls import TILT
from kit.greens import boiled_spinach, fried_vegetables
from kit.paint import at, edge, flat, gloss, hollow, inside, lifted, line, plump
from kit.palette import IRON, STEEL, TEAL, WHITE, tone
from kit.shapes import circle, ellipse, near_arc, rounded
from pipeline.catalogue import picture

CANVAS, BASKET = (360, 190), (-96, 8)
RX = 78
RY = RX * (TILT + .06)
NEAR_RIM = near_arc(RX, RY)


def _holes(rows, side):
    """Rows of (reach, y, count) that follow the far wall (side -1) or the near one (1)."""
    angles = ((reach, y, (i - (count - 1) / 2) * 2.6 / count) for reach, y, count in rows for i in range(count))
    return "".join(flat(ellipse(1.4 + 1.9 * math.cos(a), 3, reach * math.sin(a), y + side * reach * .42 * math.cos(a)), IRON, .8)
                   for reach, y, a in angles)


def _handle():
    grip = plump(rounded(124, 28, 14, 132), TEAL, 5, 2.6) + hollow(circle(5.5, 178), tone(TEAL, -.4), 2) + gloss("M88-6H156", 3.5)
    return at(RX - 4, -4, plump(rounded(84, 13, 5, 38), STEEL, 3, 2.2) + grip, -7)


def _rim(path):
    return line(path, tone(STEEL, -.5), 10) + line(path, tone(STEEL, .4), 6) + at(0, -1, line(path, WHITE, 2))


def colander(food=""):
    wall = f"{NEAR_RIM}C{RX} 46 44 68 0 68S{-RX} 46 {-RX} 0Z"
    far = hollow(ellipse(RX, RY), STEEL, 10, _holes(((70, 10, 10), (60, 20, 9), (48, 29, 7), (30, 35, 4)), -1)) + _rim(ellipse(RX, RY))
    near = plump(wall, STEEL, 7, 0, _holes(((72, 14, 11), (58, 31, 8)), 1)) + edge(wall, STEEL, 2.6) + _rim(NEAR_RIM)
    return at(*BASKET, _handle() + far + inside(NEAR_RIM + f"h20V-200H{-RX - 20}V0Z", food) + near)


def _snack(piece, scale):
    return at(0, -8, lifted(piece, 3), scale=scale)


for file, food in (
    ("r1_v4_colander_bc", lambda: ""),
    ("r1_v4_colanderdone", lambda: _snack(snacks.crumbed(1), 1.1)),
    ("r2_v4_colanderdone", lambda: _snack(snacks.on_stick(snacks.fried_potato(1)), 1.05)),
    ("r3_v4_colanderdone", lambda: _snack(snacks.kabab(1), 1.1)),
    ("r4_v3_colanderdone", lambda: _snack(snacks.manchurian(1), 1.06)),
    ("r3_coriander", lambda: at(0, 6, boiled_spinach(62, 22, 36))),
    ("r3_corianderDoneMix", lambda: at(0, 6, fried_vegetables(63, 22, 38))),
):
    picture(f"{file}.png", CANVAS, lambda food=food: colander(food()))
