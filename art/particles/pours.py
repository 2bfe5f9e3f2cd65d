"""What falls from jugs, bottles and shakers. Each emitter is turned against its vessel, so that down is down while it pours."""
import math

from kit.greens import PASTE
from kit.liquids import GRAVY, KETCHUP, SOY_SAUCE, VINEGAR, WATER
from kit.paint import flat, line, solid
from kit.palette import WHITE, tone
from kit.shapes import circle, ellipse, polygon, rounded
from pipeline.particle_file import effect, spray

GRAVITY = 900


def arc(across, down):
    """The flight that leaves the mouth a little downwards and ends so far across and down."""
    sink = 45
    seconds = (math.sqrt(sink ** 2 + 2 * GRAVITY * down) - sink) / GRAVITY
    return {"life": seconds, "direction": math.degrees(math.atan2(across / seconds, -sink)), "speed": math.hypot(across / seconds, sink),
            "gravity": (0, -GRAVITY), "aligned": True}


def stream(colour, width, across, down):
    """Close-set beads in three coats (edge, body, light) merge into one rope; glints run down it.

    It lands `across` and `down` from the mouth: in the bowl or pan that the scene holds the vessel over.
    """
    flight = arc(across, down)
    taper = (.8, 1.05, 1, .9, .82, .76)

    def coat(paint, size, rate=220, **keys):
        return spray([flat(circle(30), paint)], rate=rate, size=size, sizeOverLife=taper, **flight, **keys)

    edge, light = tone(colour, -.32), tone(colour, .22)
    glints = spray([flat(ellipse(7, 28), WHITE, .85)], rate=13, size=(width * .8, width * 1.3), position=(-width * .15, 0),
                   opacityOverLife=(0, 1, 1, 1, 0), **flight)
    rope = [coat(edge, width + 3.5), coat(colour, width), coat(light, width * .42, rate=400, position=(-width * .13, 0)), glints]
    landing = {"position": (across, -down), "delay": flight["life"]}
    ripples = spray([line(ellipse(28, 9), tone(colour, .45), 2.4)], rate=5, life=.6, size=width * 3 + 26, sizeOverLife=(.25, .75, 1),
                    opacityOverLife=(1, .8, 0), **landing)
    puddle = spray([flat(ellipse(28, 10), colour)], rate=12, life=.35, size=width * 2.4, sizeOverLife=(.5, 1),
                   opacityOverLife=(1, 1, 0), **landing)
    droplets = spray([solid(circle(26), colour, 6) + flat(circle(7, -8, -9), WHITE, .8)], rate=24, life=(.2, .3), direction=(-55, 55),
                     speed=(90, 160), gravity=(0, -GRAVITY), size=(5, 9), sizeOverLife=(1, 1, .5), **landing)
    return [ripples, *rope, puddle, droplets]


def grains(drawings):
    return [spray(drawings, rate=150, life=(.42, .52), area=(24, 20), oval=True, direction=(192, 242), speed=(60, 160),
                  gravity=(0, -GRAVITY * .8), size=(5, 10), angle=(0, 90), spin=(-400, 400), opacityOverLife=(1, 1, 1, 1, 1, 0))]


def salt():
    crystal = rounded(40, 40, 8)
    return grains([flat(crystal, WHITE) + line(crystal, "#9fb4c6", 7)])


def pepper():
    flake = polygon(((-24, -12), (2, -25), (25, -4), (13, 23), (-17, 19)))
    return grains([flat(flake, colour) for colour in ("#352a26", "#5c4a3e", "#352a26", "#a08a70")])


effect("saltParticle.plist", salt, pixels=16)
effect("blackpepperParticle.plist", pepper, pixels=16)
effect("waterParticle.plist", stream, WATER, 17, -32, 106, pixels=48)
effect("tomatosauceParticle.plist", stream, KETCHUP, 14, 45, 108, pixels=48)
effect("soyasauceParticle.plist", stream, SOY_SAUCE, 10, 55, 108, pixels=48)
effect("vinagerParticle.plist", stream, tone(VINEGAR, .3), 10, 48, 108, pixels=48)
effect("greenjuiceParticle.plist", stream, PASTE, 22, 40, 112, pixels=48)
effect("gravyParticle.plist", stream, GRAVY, 19, -55, 108, pixels=48)
