"""Bursts of stars and sparkles: for a job well done, a ball on its plate, and a choice made."""
from kit import trinkets
from kit.palette import CHERRY, CONFETTI, CORAL, LEAF, ORANGE, PINK, SKY, SUNSHINE, TEAL, VIOLET
from pipeline.particle_file import effect, spray

POP = (.2, 1.15, 1, 1, 1, .95, .7, 0)  # swells at once, and shrinks away
TWINKLE = (0, 1, .45, .9, 0)


def shock_wave(colour, width):
    return spray([trinkets.halo(colour)], burst=1, life=.45, size=width, sizeOverLife=(.15, .6, .85, .96, 1),
                 opacityOverLife=(1, .9, .5, 0))


def glitter(colours, area, rate, duration=.7):
    return spray(map(trinkets.sparkle, colours), rate=rate, duration=duration, life=(.45, .75), area=area, oval=True,
                 speed=(10, 50), direction=(-40, 40), size=(28, 60), spin=(-60, 60), sizeOverLife=TWINKLE)


def fan(drawings, count, directions, speeds, sizes, gap=0, **keys):
    """One spray to a trinket, evenly spread, since chance would leave clumps and holes. They take the speeds and sizes in turn."""
    first, last = directions
    return [spray([drawings[i % len(drawings)]], burst=1, delay=gap * (i * 4 % count), direction=first + (last - first) * i / count,
                  speed=speeds[i % len(speeds)], size=sizes[i % len(sizes)], sizeOverLife=POP, **keys) for i in range(count)]


# The ways in which trinkets fly. Each takes their drawings and about how far they should get, and gives a list of sprays.
# Those that rise lean to the left, since the plates stand at the right edge of the screen.

def firework(drawings, reach, count=15, sizes=(58, 40, 48)):
    return fan(drawings, count, (0, 360), (reach * 4.8, reach * 2.7, reach * 3.8), sizes, life=(1, 1.35), drag=4, gravity=(0, -200),
               angle=(-25, 25), spin=(-90, 90))


def wreath(drawings, reach):
    return fan(drawings, 10, (0, 360), (reach * 4.5,), (48, 60), life=1.1, drag=4.5, angle=-35, spin=70)


def fountain(drawings, reach):
    return fan(drawings, 13, (-34, 20), (reach * 5.8, reach * 4.2, reach * 5), (60, 44, 52), gap=.03, life=1.15, drag=.8,
               gravity=(0, -reach * 7), spin=(-120, 120))


def floating(drawings, reach, sizes=(66, 48, 56)):
    return fan(drawings, 11, (-90, 70), (reach * 4.4, reach * 2, reach * 3.2), sizes, gap=.025, life=(1.2, 1.5), drag=3,
               gravity=(0, reach * 3), angle=(-18, 18), spin=(-20, 20))


def balloons(drawings, reach):
    return floating(drawings, reach, sizes=(92, 70, 80))


def grand_firework(drawings, reach):
    return firework(drawings, reach, 27, sizes=(88, 54, 68))


def burst(trinket, colours, flight, reach):
    return [shock_wave(colours[0], reach * 1.9), *flight([trinket(colour) for colour in colours], reach),
            glitter((SUNSHINE, colours[0]), (reach * 2, reach * 1.7), 26)]


def well_done():
    """The three big stars fly high, clear of the ball that rises out of the batter."""
    trio = [spray([trinkets.smiling_star(SUNSHINE)], burst=1, life=1.4, direction=lean, speed=1400, drag=4, gravity=(0, -120),
                  size=size, angle=lean / 2, sizeOverLife=POP) for lean, size in ((-24, 88), (24, 88), (0, 116))]
    return [shock_wave(SUNSHINE, 400), *firework([trinkets.plain_star(colour) for colour in CONFETTI], 230, 21), *trio,
            glitter((SUNSHINE, PINK), (460, 380), 44)]


def chosen(colours, area):
    """Mostly glitter, which does not hide the thing that was chosen."""
    stars = spray(map(trinkets.plain_star, colours), burst=5, rate=26, duration=.35, life=(.7, 1), area=area, oval=True,
                  direction=(-50, 50), speed=(120, 260), drag=2.5, size=(28, 44), spin=(-140, 140), sizeOverLife=POP)
    return [stars, glitter(colours, area, 70, .55)]


BALL_PRAISE = (
    (trinkets.smiling_star, (SUNSHINE, ORANGE), fountain),
    (trinkets.love_heart, (PINK, CHERRY, CORAL), floating),
    (trinkets.flower, (PINK, SUNSHINE, VIOLET, SKY), firework),
    (trinkets.butterfly, (VIOLET, ORANGE, SKY, PINK), floating),
    (trinkets.plain_star, CONFETTI, wreath),
    (trinkets.wrapped_sweet, (CORAL, TEAL, VIOLET, SUNSHINE), fountain),
    (trinkets.balloon, CONFETTI, balloons),
    (trinkets.gem, (SKY, PINK, LEAF, VIOLET), firework),
    (trinkets.music_note, (TEAL, CORAL, VIOLET), floating),
    (trinkets.love_heart, (CHERRY, SUNSHINE), wreath),
)

for number, row in enumerate(BALL_PRAISE, 1):
    effect(f"r1_ballParticle{number}.plist", burst, *row, 140, pixels=80)
effect("ToolCompleteParticle.plist", well_done, pixels=96)
effect("LSClick.plist", burst, trinkets.smiling_star, CONFETTI[1:], grand_firework, 310, pixels=96)
effect("SelectPar1.plist", chosen, (SKY, PINK, SUNSHINE), (150, 240))  # round a glass
effect("SelectPar2.plist", chosen, (SUNSHINE, CORAL, TEAL), (380, 200))  # round a plate or a bowl
effect("SelectPar3.plist", chosen, (SUNSHINE, PINK, VIOLET), (260, 150))
