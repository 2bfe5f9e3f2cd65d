"""Panels, ribbons and badges: what the game's messages are written on."""
from kit import symbols
from kit.buttons import embossed
from kit.lettering import SCRIPT, outlined
from kit.paint import at, cord, edge, gloss, glowing, inner_rim, lifted, line, mirrored, plump, solid
from kit.palette import CREAM, SHADOW, SKY, STEEL, SUNSHINE, VIOLET, WHITE, tone
from kit.patterns import stitches
from kit.shapes import circle, rounded


def panel(width, height, colour):
    """Cream paper in a padded frame. Its shadow needs 14 more to the right and below."""
    paper = rounded(width - 40, height - 40, 28)
    return (lifted(plump(rounded(width, height, 46), colour, 7), 5, .4)
            + stitches(rounded(width - 20, height - 20, 37), tone(colour, .65), 3)
            + glowing(paper, (WHITE, CREAM, "#ffe9bd"), reach=.8) + inner_rim(paper, SHADOW, 2, 5, 3, .25) + edge(paper, colour, 2))


def ribbon(words, width, colour, font=SCRIPT):
    """70 high, with tails that reach 40 beyond its width."""
    w = width / 2
    tail = solid(f"M{w - 30} -16H{w + 40}L{w + 22} 13L{w + 40} 42H{w - 30}Z", tone(colour, -.16), 2.5)
    band = plump(rounded(width, 68, 14), colour, 6, 2.5)
    return lifted(mirrored(tail) + band, 3) + outlined(words, 42, colour, y=-2, font=font)


def padlock(face, is_open=False):
    """110 wide and 140 high when shut."""
    shackle = "M-30 -14V-48A30 30 0 0 1 30 -48V-42" if is_open else "M-30 -14V-32A30 30 0 0 1 30 -32V-14"
    return (cord(shackle, STEEL, 15, 3) + at(-2, -2, gloss(shackle, 3))
            + plump(rounded(108, 88, 22, 0, 24), SUNSHINE, 8) + gloss("M-43 14V4Q-43 -8 -30 -9", 4) + at(0, 24, face))


def video_screen():
    """A little television showing a play sign, 110 by 120."""
    aerial = line("M-20 -56L0 -36L20 -56", tone(STEEL, -.4), 5) + solid(circle(6, -21, -57) + circle(6, 21, -57), SUNSHINE, 2)
    return (aerial + line("M-30 40L-36 54M30 40L36 54", tone(VIOLET, -.45), 8) + plump(rounded(110, 84, 22, 0, 4), VIOLET, 6)
            + solid(rounded(88, 62, 14, 0, 4), tone(SKY, .3), 2) + at(-2, 3, embossed(symbols.PLAY, SKY), scale=.9))
