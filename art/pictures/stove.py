"""The gas stove, its flame and its knob."""
import math
import random

from kit.paint import at, blurred, flat, gloss, glowing, graded, hollow, line, plump, shadow, solid
from kit.palette import CHERRY, CREAM, IRON, ORANGE, STEEL, SUNSHINE, TEAL, WHITE, tone
from kit.shapes import circle, ellipse, ring_points, rounded
from pipeline.catalogue import picture

MIDDLE = 14  # the game puts the pan and the knob this far right of the stove's centre
BURNER_Y, KNOB_Y = -22, 94
FLAME_RISE = 20  # the flame's picture stands this far above the stove's
TONGUE = "M0 0C-15 0-16-16-9-27C-5-34 1-38 0-50C10-40 14-26 13-14C12-5 8 0 0 0Z"


def _burner():
    def arm(x, y):
        path = f"M{x} {y}Q{x * 1.06:.1f} {y - 44} {x * .94:.1f} {y - 66}"
        return line(path, tone(IRON, -.45), 15) + line(path, tone(IRON, .15), 11) + at(-1.5, -1.5, line(path, tone(IRON, .55), 2.5))

    jets = "".join(flat(ellipse(2.6, 3.4, x, y), "#5a3a14") for x, y in ring_points(84, 25, 30, y=4) if y > 4)
    return (solid(ellipse(158, 56, 0, 2), STEEL, 2.4) + hollow(ellipse(148, 50, 0, 2), tone(IRON, .06), 9)
            + solid(ellipse(92, 30, 0, 6), "#e3ae4a", 2.4, jets) + solid(ellipse(84, 24, 0, -4), IRON, 2.4)
            + "".join(arm(x, y) for x, y in ((-138, 4), (138, 4), (-100, 38), (100, 38))))


def _flame_sign(colour, core):
    return flat(TONGUE, colour) + at(0, -2, flat(TONGUE, core), scale=.5)


def stove():
    body = "M-168-92H168Q190-92 194-72L214 44V108Q214 130 192 130H-192Q-214 130-214 108V44L-194-72Q-190-92-168-92Z"
    top = "M-168-92H168Q190-92 194-72L213 36Q216 56 192 56H-192Q-216 56-213 36L-194-72Q-190-92-168-92Z"
    feet = "".join(solid(rounded(50, 24, 9, x, 129), IRON, 2.4) for x in (-160, 160))
    vents = "".join(line(f"M{x} {y}h76", tone(TEAL, -.36), 6) + line(f"M{x} {y + 4}h76", tone(TEAL, .45), 1.6)
                    for x in (-176, 100) for y in (77, 93, 109))
    knob = (hollow(circle(27), tone(TEAL, -.2), 4) + plump(circle(24), CREAM, 5, 2.4) + plump(rounded(12, 42, 6), WHITE, 3, 2)
            + flat(circle(3, 0, -13), CHERRY))
    signs = at(-58, 106, _flame_sign(CREAM, TEAL), scale=.44) + at(58, 110, _flame_sign(CREAM, TEAL), scale=.68)
    return at(MIDDLE, 0, shadow(222, 24, 4, 128, .4) + feet + plump(body, TEAL, 10, 3.2, vents) + signs + plump(top, "#f3f6fa", 7, 3)
              + gloss("M-198 22L-184-62", 5, .9) + at(0, BURNER_Y, _burner()) + at(-1, KNOB_Y, knob))


def lit_knob():
    """Wider than the stove's own knob, which it must hide although the steps place it a few pixels apart."""
    return (blurred(3, flat(circle(38), "#fff2a0", .8)) + solid(circle(33), SUNSHINE, 2.4) + plump(circle(26), CHERRY, 5, 2.2)
            + at(0, 17, _flame_sign(CREAM, ORANGE), scale=.72) + gloss("M-19-7Q-16-16-9-19", 3))


def flame(seed):
    """A ring of tongues that lean outwards, so that they show round the pan that is drawn over them."""
    dice = random.Random(seed)
    tongue = (graded(TONGUE, ("#ff4f26", ORANGE, SUNSHINE)) + line(TONGUE, "#e2471c", 1.2, .7)
              + at(0, -1, graded(TONGUE, ("#ffe45c", "#fffbd8")), scale=.66)
              + at(0, 1, graded(TONGUE, ("#9fe6ff", "#2f8df0")), scale=(.72, .36)))
    tongues = ""
    for i, (x, y) in sorted(enumerate(ring_points(108, 30, 22)), key=lambda place: place[1][1]):
        side = x / 108
        height = (.9 + .5 * side ** 2 + .5 * side ** 6) * (1.14 if (i + seed) % 2 else .88)
        tongues += at(x, y + 6, tongue, math.copysign(side ** 2, x) * 50 + dice.uniform(-6, 6), (dice.choice((-1.1, 1.1)), height))
    return at(MIDDLE + 2, BURNER_Y + FLAME_RISE, glowing(ellipse(150, 52, 0, -6), ("#ffc040", "#ff7a20dd", "#ff502000")) + tongues)


picture("r1_v4_stove.png", (510, 330), stove)
picture("r1_v4_onbutton.png", (96, 96), lit_knob)
for frame in (1, 2):
    picture(f"r1_v4_stovefire{frame}.png", (430, 200), flame, frame)
