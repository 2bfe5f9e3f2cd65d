"""The hands and the arrow that show what to do, and the unseen box that judges a drag."""
from kit.hands import ROLLED_BALL, cuff, pointing_hand, rolling_hand, sleeve
from kit.paint import at, filtered, gloss, lifted, line, plump
from kit.palette import ORANGE, WHITE
from pipeline.catalogue import picture


def haloed(body):
    """Edged in white, to show against the counter and against any food."""
    return filtered('<feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 9 -.3"/>'
                    '<feComposite in="SourceGraphic"/>', body)


def down_arrow():
    outline = "M-12 -26H12V-4H25L0 24L-25 -4H-12Z"
    return lifted(line(outline, WHITE, 9) + plump(outline, ORANGE, 4, 2.4) + gloss("M-6 -20V-4", 3), 2)


# Never seen: its box decides how near its target a dragged thing must come.
picture("CloseNormal.png", (72, 72), lambda: "")
picture("handIndication.png", (110, 130), lambda: lifted(haloed(at(-26, -47, pointing_hand(), -16, .94)), 3))
picture("IndicationArrow.png", (68, 66), down_arrow)

BALL_X, BALL_Y = 6, -134  # where the scenes put the ball, from the middle of the rolling hand's canvas
# They hang the rest of the arm by its middle, this far right of that canvas's bottom left corner and 7 to 22 below it,
# so the two lengths of sleeve overlap.
EXTRA_X = 98
HAND_WIDTH, ARM_X, ARM_Y = 370, BALL_X - ROLLED_BALL[0], BALL_Y - ROLLED_BALL[1]
picture("hintHand.png", (HAND_WIDTH, 500),
        lambda: at(ARM_X, ARM_Y, lifted(rolling_hand(), 8, .4) + sleeve(30, 250) + at(2, 32, cuff(122, 32))))
picture("ExtraHand.png", (530, 500), lambda: at(ARM_X + HAND_WIDTH / 2 - EXTRA_X, 0, sleeve(-40, 250)))
