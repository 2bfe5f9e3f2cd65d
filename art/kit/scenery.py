"""Far things out of doors, seen in the garden and through the kitchen's window."""
from kit.paint import flat, inner_rim, plump
from kit.palette import LEAF, SKY, WHITE, WOOD, tone
from kit.shapes import circle, rounded


def cloud():
    outline = rounded(124, 32, 16) + circle(27, -10, -20) + circle(20, 23, -13) + circle(16, -38, -9)
    return flat(outline, WHITE) + inner_rim(outline, SKY, -3, -8, 3, .3)


def far_tree():
    crown = circle(17, -13, -28) + circle(17, 13, -28) + circle(20, 0, -45)
    return flat(rounded(7, 24, 3, 0, -8), tone(WOOD, -.1)) + plump(crown, tone(LEAF, .22), 6, 0)
