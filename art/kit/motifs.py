"""Small ornaments for china, cloth and signs. Each is centred on the origin."""
from kit.paint import around, at, cord, flat, line, mirrored, plump, solid
from kit.palette import INK, PINK, SUNSHINE, WHITE
from kit.shapes import circle, ellipse, four_rays, heart, star


def dot(size, colour=WHITE):
    return flat(circle(size), colour)


def little_heart(size, colour=WHITE):
    return flat(heart(size), colour)


def little_star(size, colour=SUNSHINE):
    return flat(star(size, size * .5), colour) + line(star(size, size * .5), colour, size * .25)


def cut_star(size, colour):
    """A star with a body of its own and soft points."""
    outline = star(size, size * .54)
    return cord(outline, colour, 4, 2, -.45) + plump(outline, colour, size * .15, 0)


def petal(size, colour=WHITE):
    """A drop with its point up."""
    return flat(f"M0 {-size}C{size * .9} {-size * .1} {size * .75} {size} 0 {size}S{-size * .9} {-size * .1} 0 {-size}Z", colour)


def daisy(size, colour=WHITE, eye=SUNSHINE, petals=6):
    return around(flat(ellipse(size * 1.9 / petals, size * .42), colour), petals, size * .6) + dot(size * .3, eye)


def sprig(size, colour):
    """Two leaves on one stalk."""
    return "".join(at(side * size * .5, 0, petal(size * .6, colour), side * 55) for side in (-1, 1))


def face(size, cheeks=PINK):
    """Eyes, cheeks and a smile, 2 * size wide."""
    eye = flat(ellipse(11, 13), INK) + flat(circle(4.5, -3, -5) + circle(2, 4, 5), WHITE)
    return at(0, 0, at(-46, -10, eye) + at(46, -10, eye) + mirrored(flat(ellipse(16, 10, 76, 10), cheeks, .7))
              + line("M-15 10Q0 27 15 10", INK, 5), scale=size / 100)


def twinkle(size, colour=WHITE):
    return flat(four_rays(size), colour) + flat(circle(size * .3), colour)


def bow(width, colour):
    """Tied at the origin. Its outline thins less than it does, so that a small bow still has one."""
    scale = width / 114
    pen = 2.6 / scale ** .35
    half = solid("M3 4L30 52L36 38L50 40Z", colour, pen) + plump("M0 0C22 -42 62 -28 56 0S24 32 0 0Z", colour, 5, pen)
    return at(0, 0, mirrored(half) + plump(circle(12), colour, 4, pen), scale=scale)
