"""The chef on the title screen.

The scene cuts from one animation to the other, 1.5 s or 3 s into "Idle", so both pass through the pose at rest every BEAT.
"""
from kit.chef import CHEF, WAVING
from pipeline.skeleton import skeleton, timeline

FROM_ROOT = (514, 262)  # the scene stands the root at (-130, 113); this brings the bowl to the middle of the stall's table
BEAT = 1.5
IDLE_SECONDS, WAVE_SECONDS = 3, 3.5


def swinging(joint, degrees, start, end, swings):
    """From rest to one side, to the other, and so on back to rest."""
    step = (end - start) / swings
    return timeline(joint, "turn", {start: 0, end: 0} | {start + (i + .5) * step: degrees * (-1) ** i for i in range(swings)})


def blinking(*times):
    return timeline("eyes", "scale", {time + delay: (1, height) for time in times for delay, height in ((0, 1), (.08, .08), (.2, 1))})


def stirring(seconds, strokes):
    """The wrist undoes most of the arm's turn, which keeps the spoon's tip in the batter."""
    return [swinging(joint, degrees, 0, seconds, strokes) for joint, degrees in (("left arm", -11), ("left forearm", 4), ("left hand", -2))]


def idle():
    breath = {i * BEAT / 2: (1 + i % 2 * .012, 1 + i % 2 * .025) for i in range(5)}
    sway = (("body", 1.6), ("head", 3), ("hat", 2), ("left pigtail", -9), ("right pigtail", -9))
    return [timeline("body", "scale", breath), blinking(.9, 2.3), *stirring(IDLE_SECONDS, 4),
            *(timeline(joint, "turn", {0: 0, .75: degrees, BEAT: 0, 2.25: -degrees, IDLE_SECONDS: 0}) for joint, degrees in sway)]


def wave():
    raised, lowered, rested = .55, 2.65, 3.3

    def waving(joint, reach):
        flaps = {raised + i * .3: WAVING[joint] + reach * (-1) ** i for i in range(8)}
        return timeline(joint, "turn", {0: 0, **flaps, rested: 0})

    return [waving("right arm", 4), waving("right forearm", 11), waving("right hand", 15), waving("head", -1.5),
            timeline("body", "move", {0: (0, 0), .15: (0, 5), .45: (0, -9), .8: (0, -3), lowered: (0, -3), rested: (0, 0)}),
            timeline("body", "turn", {0: 0, raised: -2.5, lowered: -2.5, rested: 0}),
            timeline("hat", "move", {.25: (0, 0), .5: (0, -12), .75: (0, 2), .9: (0, 0)}),
            timeline("mouth", "scale", {0: (1, 1), raised: (1.15, 1.22), lowered: (1.15, 1.22), rested: (1, 1)}),
            swinging("left pigtail", 10, .2, rested, 6), swinging("right pigtail", -10, .2, rested, 6), blinking(1.5, 3)]


skeleton("new main", "chef.png", CHEF, FROM_ROOT, {"Idle": (IDLE_SECONDS, idle()), "start": (WAVE_SECONDS, wave())})
