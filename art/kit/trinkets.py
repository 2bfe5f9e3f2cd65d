"""The small bright things that fly about when the child has done well. Each is drawn in one colour, within 30 of the origin."""
from kit.paint import at, flat, gloss, glowing, graded, line, solid
from kit.palette import CORAL, INK, SUNSHINE, WHITE, tone
from kit.shapes import circle, ellipse, four_rays, heart, ring_points, rounded, star


def _sweet(outline, colour, shine=""):
    """Round-cornered and rimmed with white, so that it stands out on any background."""
    return (line(outline, WHITE, 11) + line(outline, tone(colour, -.25), 6.5) + line(outline, colour, 2.5)
            + graded(outline, (tone(colour, .4), colour, colour)) + gloss(shine, 3.2, .85))


def plain_star(colour):
    return _sweet(star(24, 12.5, y=1), colour, "M-13 -4L-6 -5.5L-2.5 -12")


def smiling_star(colour):
    eyes = flat(ellipse(1.9, 2.6, -5, -1) + ellipse(1.9, 2.6, 5, -1), INK)
    cheeks = flat(circle(2.6, -9, 4) + circle(2.6, 9, 4), CORAL, .55)
    return _sweet(star(24, 14, y=1), colour, "M-4 -9L-1.5 -14") + cheeks + eyes + line("M-4 5Q0 10 4 5", INK, 1.9)


def love_heart(colour):
    return _sweet(heart(23, y=-1), colour, "M-16 -6Q-16 -13 -9 -13")


def flower(colour):
    petals = "".join(circle(9.5, x, y) for x, y in ring_points(14, 14, 5))
    return _sweet(petals, colour) + solid(circle(7.5), WHITE if colour == SUNSHINE else SUNSHINE, 1.2)


def gem(colour):
    facets = line("M-22 -5H22M-8 -5L0 21L8 -5L0 -17Z", WHITE, 1.6, .75)
    return _sweet("M-12 -17H12L23 -5L0 22L-23 -5Z", colour) + facets


def wrapped_sweet(colour):
    stripes = line("M-5 -9Q-1 0 -7 8M5 -9Q9 0 3 9", WHITE, 3, .9)
    return _sweet("M-10 0L-23 -9V9L-10 0H10L23 -9V9L10 0Z" + ellipse(14, 11), colour) + stripes


def music_note(colour):
    return _sweet(ellipse(10, 8, -8, 15) + "M-2 15V-23Q16 -19 18 -3Q11 -10 2 -11V15Z", colour, "M-14 14Q-13 11 -9 10.5")


def butterfly(colour):
    wings = "M0 0C-8 -24 -27 -22 -23 -7Q-21 1 -12 2C-25 10 -11 28 0 8C11 28 25 10 12 2Q21 1 23 -7C27 -22 8 -24 0 0Z"
    spots = flat("".join(circle(3.6, 14 * side, -9) + circle(2.4, 9 * side, 11) for side in (-1, 1)), WHITE, .9)
    return _sweet(wings, colour) + spots + line("M0 -5V11", INK, 4.5) + line("M-4 -14L0 -5L4 -14", INK, 1.4)


def balloon(colour):
    skin = _sweet(ellipse(14, 17) + "M0 16L2 20H-2Z", colour, "M-8 -3Q-8 -10 -3 -11")
    return line("M0 14Q-5 20 0 24T-1 29", WHITE, 1.8) + at(0, -8, skin)


def sparkle(colour):
    rays = four_rays(29, 3.5)
    return glowing(circle(26), (colour + "dd", colour + "55", colour + "00")) + flat(rays, WHITE) + line(rays, colour, 1.8)


def halo(colour):
    light = tone(colour, .5)
    return glowing(circle(30), (light + "00",) * 9 + (light + "55", light + "cc", WHITE, light + "00"))


def paper_slip(colour):
    return graded(rounded(30, 50, 5), (tone(colour, .3), colour)) + line(rounded(30, 50, 5), tone(colour, -.18), 2.5)


def paper_dot(colour):
    return flat(circle(19), colour) + line(circle(19), tone(colour, -.18), 2.5)


def streamer(colour):
    curl = "M-4 -26C16 -20 12 -11 0 -9S-16 3 0 6S14 20 -3 26"
    return line(curl, tone(colour, -.18), 8) + line(curl, tone(colour, .15), 5.5)
