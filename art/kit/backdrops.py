"""What all backgrounds share. They are drawn about the middle of the screen, which is the scene's point (384, 512)."""
from kit.paint import at, flat, glowing, lifted, line, solid
from kit.palette import CORAL, LEAF, PINK, SKY, SUNSHINE, TEAL, WHITE, WOOD, tone
from kit.shapes import circle, polygon, ring_points

SCREEN_WIDTH = 768
TOP, BOTTOM = -700, 700  # enough to cover the screen under any banner
BACKGROUND_SIZE = (SCREEN_WIDTH, BOTTOM - TOP)
FLAGS = (CORAL, SUNSHINE, TEAL, PINK, SKY, LEAF)


def strip(top, bottom):
    """The whole width of the screen between two heights."""
    return f"M-400 {top}H400V{bottom}H-400Z"


def valance(top, bottom, count):
    """A strip that hangs in `count` half circles below `bottom`."""
    span = SCREEN_WIDTH / count
    return f"M-390 {top}H390V{bottom}H384" + f"a{span / 2:.1f} {span * .4:.1f} 0 0 1 {-span:.1f} 0" * count + "H-390Z"


def bunting():
    """Across the screen, from y = 0 at its edges."""
    flags, count, sag = "", 11, 46
    for i in range(count):
        along = 2 * (i + .5) / count - 1
        flag = solid("M-26 0H26L3 52Q0 57 -3 52Z", FLAGS[i % len(FLAGS)], 1.8, flat(circle(6, 0, 18), WHITE, .8))
        flags += at(400 * along, sag * (1 - along ** 2), flag, -along * sag * .29)
    return lifted(flags + line(f"M-400 0Q0 {2 * sag} 400 0", tone(WOOD, -.15), 3.5), 3, .2)


def sunburst(colour, y):
    """The whole screen, with rays that spread from the height y."""
    tips = ring_points(1200, 1200, 36, y=y)
    rays = "".join(polygon([(0, y), tips[i], tips[i + 1]]) for i in range(0, 36, 2))
    return (glowing(strip(TOP, BOTTOM), (tone(colour, .7), tone(colour, .25), colour), .5, (y - TOP) / (BOTTOM - TOP), .75)
            + flat(rays, WHITE, .17)
            + glowing(circle(340, 0, y), ("#fffbe0ee", "#fffbe088", "#fffbe000")))
