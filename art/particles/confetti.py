"""Paper that fills the screen: at the end of a step, and over the finished dish."""
from kit import trinkets
from kit.palette import CONFETTI
from pipeline.particle_file import effect, spray


def confetti(amount, **flight):
    """Sprays of every kind of paper. amount(share) gives the keys that say how much there is of a kind."""
    kinds = ((trinkets.paper_slip, .45, (28, 42), (240, 620)), (trinkets.paper_dot, .25, (22, 32), (200, 500)),
             (trinkets.streamer, .15, (44, 66), 0), (trinkets.plain_star, .15, (34, 58), 0))
    return [spray(map(draw, CONFETTI), size=size, tumble=tumble, angle=(0, 360), spin=(-200, 200), **amount(share), **flight)
            for draw, share, size, tumble in kinds]


def party_popper():
    """Wide enough to fill the screen from off its centre, and quick: the next step slides in after a second."""
    return confetti(lambda share: {"burst": round(300 * share)}, life=(1.7, 2.3), position=(-50, 110), area=(260, 260), oval=True,
                    direction=(0, 360), speed=(450, 2700), drag=3.8, gravity=(0, -520), sizeOverLife=(.7, 1, 1, 1, 1, 1, 1, 0))


def rain():
    """It starts 195 above the screen. A first handful is flung down, so that nobody waits for it."""
    fall = {"life": 7.5, "position": (0, -70), "area": (820, 40), "direction": (160, 200), "drag": 1.6, "gravity": (0, -340)}
    return (confetti(lambda share: {"burst": round(70 * share)}, speed=(200, 1300), **fall)
            + confetti(lambda share: {"rate": 22 * share}, speed=(100, 500), **fall))


effect("FullSComp.plist", party_popper)
effect("popupparticle.plist", rain)
