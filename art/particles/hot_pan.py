"""A pan on the boil. It serves for oil and for water, so its bubbles are nearly clear."""
from kit.paint import flat, gloss, glowing, line
from kit.palette import WHITE
from kit.shapes import circle, ellipse
from pipeline.particle_file import effect, spray


def bubbling():
    surface = {"position": (3, -12), "area": (250, 70), "oval": True}
    dome = "M-26 8A26 27 0 0 1 26 8A26 10 0 0 1 -26 8Z"
    bubble = (glowing(dome, ("#ffffff33", "#fffbe666", "#fffbe6dd"), y=.6, reach=.6) + line(dome, "#8f7440", 3.5, .55)
              + gloss("M-16 -2Q-13 -11 -4 -13", 6, .95))
    steam = glowing(circle(30), ("#ffffffff", "#ffffff88", "#ffffff00"))
    return [
        spray([line(ellipse(28, 10), WHITE, 3)], rate=12, life=(.4, .6), size=(26, 44), sizeOverLife=(.3, 1), opacityOverLife=(.9, 0),
              **surface),
        spray([bubble], rate=70, life=(.4, .9), size=(10, 28), sizeOverLife=(.1, .6, .85, 1, 1.1), opacityOverLife=(1,) * 7 + (0,),
              **surface),
        spray([flat(circle(24), "#fffbe6")], rate=14, life=(.25, .4), size=(4, 7), direction=(-25, 25), speed=(130, 220), gravity=(0, -900),
              **surface),
        spray([steam], rate=7, life=(1.4, 2), size=(70, 110), direction=(-14, 14), speed=(55, 90), sizeOverLife=(.35, 1, 1.3),
              opacityOverLife=(0, .26, .2, .1, 0), **surface),
    ]


effect("OilParticle.plist", bubbling, pixels=48)
