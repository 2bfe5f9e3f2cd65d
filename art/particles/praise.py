"""Bursts of stars and sparkles: for a job well done, a ball on its plate, and a choice made."""
from kit import trinkets
from kit.palette import CHERRY, CORAL, LEAF, ORANGE, PINK, SKY, SUNSHINE, TEAL, VIOLET
from kit.trinkets import RAINBOW
from pipeline.particle_file import effect, spray

POP = (.2, 1.15, 1, 1, 1, .95, .7, 0)  # swells at once, and shrinks away
TWINKLE = (0, 1, .45, .9, 0)


def shock_wave(colour, width):
    return spray([trinkets.halo(colour)], burst=1, life=.45, size=width, sizeOverLife=(.15, .6, .85, .96, 1), opacityOverLife=(1, .9, .5, 0))


def glitter(colours, area, rate, duration=.7):
    return spray(map(trinkets.sparkle, colours), rate=rate, duration=duration, life=(.45, .75), area=area, oval=True,
                 speed=(10, 50), direction=(-40, 40), size=(24, 52), spin=(-60, 60), sizeOverLife=TWINKLE)


# The ways in which trinkets fly. Each takes their drawings and about how far they should get, and gives a list of sprays.

def firework(drawings, reach, count=18):
    """A spray to each third of the circle, or chance would leave gaps."""
    return [spray(drawings, burst=count // 3, life=(.95, 1.35), direction=(start, start + 120), speed=(reach * 2, reach * 4.4), drag=4,
                  gravity=(0, -220), size=(34, 58), angle=(-25, 25), spin=(-110, 110), sizeOverLife=POP) for start in (-60, 60, 180)]


def fountain(drawings, reach):
    return [spray(drawings, burst=4, rate=36, duration=.4, life=(.9, 1.1), direction=(-32, 26), speed=(reach * 3.4, reach * 4.8), drag=.8,
                  gravity=(0, -reach * 7), size=(36, 56), spin=(-160, 160), sizeOverLife=POP)]


def floating(drawings, reach, size=(42, 66), **keys):
    return [spray(drawings, burst=5, rate=22, duration=.45, life=(1, 1.4), direction=(-85, 85), speed=(reach * 1.4, reach * 3), drag=3,
                  gravity=(0, reach * 3), size=size, angle=(-18, 18), spin=(-20, 20), sizeOverLife=POP, **keys)]


def wreath(drawings, reach, count=10):
    """An even ring."""
    return [spray([drawings[i % len(drawings)]], burst=1, life=1.1, direction=360 * i / count, speed=reach * 4.5, drag=4.5,
                  size=54 if i % 2 else 44, spin=90, sizeOverLife=POP) for i in range(count)]


def balloons(drawings, reach):
    return floating(drawings, reach, size=(62, 84))


def burst(trinket, colours, flight, reach):
    return [shock_wave(colours[0], reach * 1.9), *flight([trinket(colour) for colour in colours], reach),
            glitter((SUNSHINE, colours[0]), (reach * 2, reach * 1.7), 26)]


def well_done():
    fan = [spray([trinkets.smiling_star(SUNSHINE)], burst=1, life=1.4, direction=lean, speed=900, drag=4, gravity=(0, -120),
                 size=size, angle=lean / 3, sizeOverLife=POP) for lean, size in ((-36, 88), (36, 88), (0, 116))]
    return [shock_wave(SUNSHINE, 400), *firework([trinkets.plain_star(colour) for colour in RAINBOW], 220, 24), *fan,
            glitter((SUNSHINE, PINK), (460, 380), 44)]


def chosen(colours, area):
    """Mostly glitter, which does not hide the thing that was chosen."""
    stars = spray(map(trinkets.plain_star, colours), rate=30, duration=.35, life=(.7, 1), area=area, oval=True, direction=(-50, 50),
                  speed=(120, 260), drag=2.5, size=(24, 38), spin=(-140, 140), sizeOverLife=POP)
    return [stars, glitter(colours, area, 60, .55)]


BALL_PRAISE = (
    (trinkets.smiling_star, (SUNSHINE, ORANGE), fountain),
    (trinkets.love_heart, (PINK, CHERRY, CORAL), floating),
    (trinkets.flower, (PINK, SUNSHINE, VIOLET, SKY), firework),
    (trinkets.butterfly, (VIOLET, ORANGE, SKY, PINK), floating),
    (trinkets.plain_star, RAINBOW, wreath),
    (trinkets.wrapped_sweet, (CORAL, TEAL, VIOLET, SUNSHINE), fountain),
    (trinkets.balloon, RAINBOW, balloons),
    (trinkets.gem, (SKY, PINK, LEAF, VIOLET), firework),
    (trinkets.music_note, (TEAL, CORAL, VIOLET), floating),
    (trinkets.love_heart, (CHERRY, SUNSHINE), wreath),
)

for number, row in enumerate(BALL_PRAISE, 1):
    effect(f"r1_ballParticle{number}.plist", burst, *row, 130, pixels=80)
effect("ToolCompleteParticle.plist", well_done, pixels=96)
effect("LSClick.plist", burst, trinkets.smiling_star, RAINBOW[1:], lambda drawings, reach: firework(drawings, reach, 36), 330, pixels=80)
effect("SelectPar1.plist", chosen, (SKY, PINK, SUNSHINE), (150, 240))  # round a glass
effect("SelectPar2.plist", chosen, (SUNSHINE, CORAL, TEAL), (380, 200))  # round a plate or a bowl
effect("SelectPar3.plist", chosen, (SUNSHINE, PINK, VIOLET), (260, 150))
