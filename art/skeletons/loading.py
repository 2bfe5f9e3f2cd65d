"""The loading screen: a merry pot tosses its lid and its vegetables while others hop about it. The top is left free for an advert."""
import math

from kit.backdrops import BOTTOM, TOP, sunburst
from kit.chopped_vegetables import chopped
from kit.lettering import headline
from kit.paint import at, cord, edge, flat, gloss, hollow, inside, lifted, plump, shadow, solid
from kit.palette import CORAL, CREAM, INK, PINK, SUNSHINE, TEAL, WHITE, tone
from kit.puppet import Joint, Piece, Puppet
from kit.shapes import circle, ellipse, near_arc, near_band, rounded
from kit.tables import table_checks, tablecloth, worktop
from kit.whole_vegetables import whole
from pipeline.skeleton import skeleton, timeline

FROM_ROOT = (0, 637)  # the scene stands the root on the bottom edge of the screen, this far below its middle
SECONDS = 1.5
RIM = -206  # above the pot's foot
TOSSED = (("carrot", -112, 190, -360), ("corn", 112, 180, 360), ("capsicum", 0, 140, -360))  # how far aside, how high, what spin
HOPPERS = (("tomato", -280, 262, 0), ("onion", 284, 262, .375))  # where, and when in the loop
DOTS = ("first dot", "second dot", "third dot")


def backdrop():
    return (sunburst("#ffb93d", -40) + worktop(540) + tablecloth("#fffaf2", 110, 520, table_checks(tone(CORAL, .45)))
            + shadow(190, 46, 10, 182)
            + "".join(shadow(52, 13, x + 4, y - 4) for _, x, y, _ in HOPPERS))


def face():
    """For a body about 100 across."""
    eyes = "".join(flat(ellipse(5.5, 7, x, 0), INK) + flat(circle(2.2, x - 1.5, -2.6), WHITE)
                   + flat(ellipse(6.5, 4, x * 1.55, 11), PINK, .85)
                   for x in (-17, 17))
    smile = "M-9 7Q0 10 9 7C8 22 -8 22 -9 7Z"
    return eyes + flat(smile, "#8c2a2a") + inside(smile, flat(circle(6, 0, 20), PINK))


def pot_back():
    bubbles = "".join(solid(ellipse(size, size * .7, x, y), "#ffc877", 1.2)
                      for x, y, size in ((-104, 10, 9), (-78, 22, 6), (-44, 2, 7), (6, 22, 10), (52, 0, 6), (84, 18, 8), (116, 8, 5)))
    soup = solid(ellipse(146, 34, 0, 16), "#ffa63d", 0) + bubbles
    return at(0, RIM, flat(ellipse(166, 48), CREAM) + edge(ellipse(166, 48), TEAL) + hollow(ellipse(154, 39), tone(TEAL, -.3), 10, soup))


def pot_front():
    wall = f"{near_arc(162, 46, RIM)}C180 -110 172 -50 140 -26C90 12 -90 12 -140 -26C-172 -50 -180 -110 -162 {RIM}Z"
    handles = "M-160 -168C-226 -186 -226 -112 -164 -122M160 -168C226 -186 226 -112 164 -122"
    lip = near_band(166, 48, 12, RIM)
    return (cord(handles, CORAL, 17, 3) + plump(wall, TEAL, 18, 3.5) + flat(lip, CREAM)
            + edge(near_arc(166, 48, RIM), TEAL) + gloss("M-142 -146Q-148 -100 -132 -66", 9, .5)
            + at(0, -100, face(), scale=2.9))


def lid():
    dots = "".join(flat(ellipse(11, 8, x, y), CREAM)
                   for x, y in ((-112, -4), (-58, 14), (0, 20), (58, 14), (112, -4), (-56, -34), (56, -34), (0, -20)))
    return (plump(ellipse(172, 50), CREAM, 6) + plump("M-156 -4C-140 -96 140 -96 156 -4C140 50 -140 50 -156 -4Z", CORAL, 14, 3, dots)
            + solid(rounded(22, 26, 8, 0, -66), tone(SUNSHINE, -.15)) + plump(ellipse(32, 20, 0, -86), SUNSHINE, 6))


def steam():
    return flat(circle(26, -22, 6) + circle(32, 6, -8) + circle(22, 30, 12) + circle(22, 2, 18), WHITE, .9)


def hopper(name):
    return at(0, -54, whole(name) + at(0, 8, face()), scale=1.3)


def pea():
    return lifted(at(0, 0, chopped("pea")[0], scale=2.05), 2)


POT = Puppet(
    joints=(Joint("backdrop"), Joint("pot", "", 0, 206), Joint("lid", "pot", 0, RIM - 4), Joint("word", "", 0, 376),
            Joint("left steam", "", -150, -30), Joint("right steam", "", 150, -30),
            *(Joint(name, "pot", 0, RIM + 110) for name, *_ in TOSSED), *(Joint(name, "", x, y) for name, x, y, _ in HOPPERS),
            *(Joint(name, "", 56 * (i - 1), 490) for i, name in enumerate(DOTS))),
    pieces=(Piece("backdrop", (-386, TOP, 772, BOTTOM - TOP), backdrop),
            *(Piece(f"{side} steam", (-52, -44, 108, 88), steam) for side in ("left", "right")),
            Piece("pot", (-170, RIM - 52, 340, 104), pot_back, "pot back"),
            *(Piece(name, (-76, -76, 152, 152), lambda name=name: at(0, 0, whole(name), scale=1.15)) for name, *_ in TOSSED),
            Piece("pot", (-226, RIM - 6, 452, 222), pot_front), Piece("lid", (-176, -110, 352, 164), lid),
            *(Piece(name, (-76, -126, 152, 146), lambda name=name: hopper(name)) for name, *_ in HOPPERS),
            Piece("word", (-270, -90, 540, 200), lambda: lifted(headline("Loading", 116, TEAL), 4)),
            *(Piece(name, (-22, -22, 46, 48), pea) for name in DOTS)))


def sampled(joint, property_name, value_at):
    """A timeline that follows value_at(seconds) through the loop."""
    return timeline(joint, property_name, {i * SECONDS / 36: value_at(i * SECONDS / 36) for i in range(37)}, "linear")


def flight(time, start, seconds, every=SECONDS):
    """The height, from 0 to 1, of something thrown at `start` that lands `seconds` later."""
    share = min(1, (time - start) % every / seconds)
    return round(4 * share * (1 - share), 2)


def tossed(name, aside, height, spin):
    """It waits behind the pot's wall, and strays aside only once it is clear of the rim."""
    def place(time):
        up = flight(time, .26, .92)
        return round(aside * up ** 2), round(-(height + 90) * up)
    return [sampled(name, "move", place), timeline(name, "turn", {.26: 0, 1.18: spin})]


def hopping(name, start):
    def stretch(time):
        grounded = flight(time, start + .55, .2, SECONDS / 2)
        return round(1 + .16 * grounded, 2), round(1 - .2 * grounded, 2)
    return [sampled(name, "move", lambda time: (0, round(-84 * flight(time, start, .55, SECONDS / 2)))), sampled(name, "scale", stretch)]


def puffing(name, side):
    return [timeline(name, "move", {.15: (0, 0), 1.3: (side * 130, -190)}, "linear"),
            timeline(name, "scale", {.15: (.4, .4), 1.3: (1.4, 1.4)}),
            timeline(name, "opacity", {.15: 0, .35: 1, .8: .9, 1.3: 0})]


def boiling():
    squash = {0: (1, 1), .12: (1.07, .9), .3: (.96, 1.06), .55: (1, 1), 1.25: (1, 1), 1.35: (1.05, .94), SECONDS: (1, 1)}
    timelines = [timeline("pot", "scale", squash), sampled("lid", "move", lambda time: (0, round(-300 * flight(time, .125, 1.17)))),
                 timeline("lid", "turn", {.12: 0, .5: -11, .95: 9, 1.29: 0}),
                 sampled("word", "turn", lambda time: round(2 * math.sin(math.tau * time / SECONDS), 2)),
                 *puffing("left steam", -1), *puffing("right steam", 1)]
    for vegetable in TOSSED:
        timelines += tossed(*vegetable)
    for name, _, _, start in HOPPERS:
        timelines += hopping(name, start)
    return timelines + [sampled(name, "move", lambda time: (0, round(-24 * flight(time, i / 8, .375, SECONDS / 2))))
                        for i, name in enumerate(DOTS)]


skeleton("Loading", "loading_pot.png", POT, FROM_ROOT, {"Loading": (SECONDS, boiling())})
