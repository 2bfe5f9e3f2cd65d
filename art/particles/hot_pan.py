"""Hot oil. The game draws it over whatever is being fried, which floats a little right of the emitter."""
from kit.liquids import OIL, bubbles
from kit.paint import at, blurred, flat, gloss, glowing, inside, line
from kit.palette import WHITE, tone
from kit.shapes import circle, ellipse
from pipeline.particle_file import effect, spray

FOAM = "#fff6c8"
LAP_WIDTH = 128  # a ball is about 78 wide


def lapping(seed):
    """Oil that covers the foot of a ball, with a collar of foam. In an empty pan it is only a ripple."""
    waterline = "M-32-12C-22-12-22 0 0 0S22-12 32-12"
    oil = inside(waterline + "V32H-32Z", blurred(1.6, flat(ellipse(28, 13, 0, 2), tone(OIL, .06), .7)))
    collar = "M-22-8C-17-3-12 0 0 0S17-3 22-8"
    foam = "".join(at(x, y, bubbles(FOAM, 9, 1, 3, seed + x), scale=.46)
                   for x, y in ((-21, -5), (-14, 0), (-5, 2), (5, 2), (14, 0), (21, -5)))
    return oil + line(collar, FOAM, 1.6, .8) + foam


def bubbling():
    surface = {"position": (3, -12), "area": (250, 70), "oval": True}
    dome = "M-26 8A26 27 0 0 1 26 8A26 10 0 0 1 -26 8Z"
    bubble = (glowing(dome, (FOAM + "44", FOAM + "88", FOAM + "ee"), y=.6, reach=.6) + line(dome, tone(OIL, -.35), 3.5, .7)
              + gloss("M-16 -2Q-13 -11 -4 -13", 6, .95))
    steam = glowing(circle(30), ("#ffffffff", "#ffffff88", "#ffffff00"))
    round_the_ball = (((-82, -8), (92, 56)), ((92, -8), (84, 56)), ((5, -36), (170, 22)))
    return [
        spray(map(lapping, (1, 2, 3)), rate=6, life=.7, size=LAP_WIDTH, position=(7, -15), area=(4, 3), sizeOverLife=(.96, 1.04),
              opacityOverLife=(0, 1, 1, 0)),
        spray([line(ellipse(28, 10), WHITE, 3)], rate=8, life=(.4, .6), size=(26, 44), sizeOverLife=(.3, 1), opacityOverLife=(.9, 0),
              position=(5, -32), area=(190, 24), oval=True),
        *(spray([bubble], rate=26, life=(.4, .9), size=(10, 26), sizeOverLife=(.1, .6, .85, 1, 1.1), opacityOverLife=(1,) * 7 + (0,),
                position=position, area=area, oval=True) for position, area in round_the_ball),
        spray([flat(circle(24), FOAM)], rate=22, life=(.25, .4), size=(4, 7), direction=(-25, 25), speed=(130, 240), gravity=(0, -900),
              **surface),
        spray([steam], rate=7, life=(1.4, 2), size=(70, 110), direction=(-14, 14), speed=(55, 90), sizeOverLife=(.35, 1, 1.3),
              opacityOverLife=(0, .14, .24, .14, 0), **surface),
    ]


effect("OilParticle.plist", bubbling, pixels=128)
