"""The window's icon: the little chef's face on a round badge, in shapes bold enough to pick out at 32 pixels."""
from kit.buttons import RIM
from kit.chef import CHEF
from kit.paint import at, edge, filtered, glowing, lifted, plump
from kit.palette import INK, TEAL, tone
from kit.puppet import Puppet
from kit.shapes import circle
from pipeline.catalogue import picture

FACE = Puppet(CHEF.joints, tuple(piece for piece in CHEF.pieces
                                 if piece.name in ("left pigtail", "right pigtail", "head", "eyes", "mouth", "hat")))
DROOP = {"left pigtail": -38, "right pigtail": 38, "hat": 3}  # within the badge: pigtails closer to the face, the toque straighter


def contour(width, colour, body):
    """A thick line round the whole outside of the body, which stays visible when the picture is shrunk."""
    return filtered(f'<feMorphology in="SourceAlpha" operator="dilate" radius="{width}" result="grown"/>'
                    f'<feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/>', body, 10)


def badge(radius):
    ground = circle(radius - 9)
    return (lifted(plump(circle(radius), RIM, 4, 0), 3, .35) + edge(circle(radius), tone(TEAL, -.1), 5)
            + glowing(ground, (tone(TEAL, .35), TEAL, tone(TEAL, -.2)), .36, .3, .8) + edge(ground, TEAL, 3))


def icon():
    return badge(118) + contour(5, INK, at(0, 194, FACE.posed(DROOP), scale=.66))


picture("icon.png", (256, 256), icon)
