"""Shakers and sauce bottles. Each has its mouth at the top of its canvas, where the game puts its stream."""
from kit.glassware import far_glass, near_glass
from kit.lettering import label
from kit.liquids import KETCHUP, SOY_SAUCE, VINEGAR, drop
from kit.paint import at, flat, gloss, graded, inside, lifted, line, plump, shadow, solid
from kit.palette import CHERRY, CREAM, IRON, LEAF, NAVY, SKY, STEEL, SUNSHINE, TEAL, WHITE, tone
from kit.powders import POWDERS, mound, sprinkle
from kit.shapes import ellipse, rounded
from kit.whole_vegetables import whole
from pipeline.catalogue import picture

SHAKER, BOTTLE, TALL_BOTTLE = (82, 210), (86, 220), (80, 250)


def _wrapper(rx, top, bottom, colour, words, size, sign):
    """A label round a bottle, with a picture for those who cannot read the word."""
    paper = f"M{-rx} {top}Q0 {top + 14} {rx} {top}V{bottom}Q0 {bottom + 14} {-rx} {bottom}Z"
    borders = line(f"M{-rx} {top + 2}q{rx} 14 {2 * rx} 0M{-rx} {bottom - 2}q{rx} 14 {2 * rx} 0", colour, 6)
    return solid(paper, CREAM, 1.8, borders) + at(0, (top + bottom) / 2 - 2, sign) + label(words, size, 0, bottom - 9, tone(colour, -.4))


def _cap(width, height, y, colour):
    ribs = "".join(line(f"M{x} {y - height / 2 + 4}v{height - 8}", tone(colour, -.25), 1.5)
                   for x in range(6 - width // 2, width // 2 - 3, 6))
    return plump(rounded(width, height, 5, 0, y), colour, 3, 2.2, ribs)


def shaker(name, cap, colour):
    glass = "M-25-58C-24-30-36 10-36 78C-36 102 36 102 36 78C36 10 24-30 25-58Z"
    powder = flat("M-40-26Q0-40 40-30V104H-40Z", POWDERS[name].colour) + at(0, 34, sprinkle(name, 40, 68, 300))
    holes = "".join(flat(ellipse(2.4, 1.9, x, y), tone(cap, -.7)) for x, y in ((0, -93), (-11, -89), (11, -89), (-17, -81), (-6, -83),
                                                                             (6, -83), (17, -81)))
    sign = at(0, 7, mound(name, 20, 5, 19))
    return lifted(far_glass(glass) + inside(glass, powder) + near_glass(glass, 2.4) + _wrapper(35, 14, 70, colour, name.title(), 19, sign)
                  + gloss("M-17-44Q-18-20-24 4", 5, .8) + plump("M-28-64C-30-112 30-112 28-64Z", cap, 5, 2.4, holes)
                  + _cap(60, 16, -62, cap), 2)


def ketchup():
    body = "M-20-58C-22-44-38-42-38-16V84C-38 106 38 106 38 84V-16C38-42 22-44 20-58Z"
    return (plump("M-11-70L-4-105H4L11-70Z", WHITE, 3, 2.2) + plump(body, KETCHUP, 9, 2.6) + _cap(48, 22, -64, WHITE)
            + _wrapper(38, -8, 72, LEAF, "Tomato", 18, at(0, 0, whole("tomato"), scale=.48)) + gloss("M-16-42Q-28-34-29-16", 5))


def soya_sauce():
    body = "M-14-76C-14-30-38-18-38 22V84C-38 106 38 106 38 84V22C38-18 14-30 14-76Z"
    return (far_glass(body) + inside(body, plump(rounded(90, 160, 4, 0, 30), SOY_SAUCE, 8, 0)) + near_glass(body, 2.2)
            + solid(rounded(13, 18, 3, 0, -97), CHERRY, 2) + _cap(38, 22, -82, CHERRY)
            + _wrapper(38, 10, 76, SUNSHINE, "Soya", 21, at(0, 6, drop(SOY_SAUCE, 11))) + gloss("M-8-44Q-14-22-25-2", 4, .6))


def vinegar():
    body = "M-12-104V-66C-12-42-35-42-35-12V100C-35 120 35 120 35 100V-12C35-42 12-42 12-66V-104Z"
    liquid = graded(rounded(80, 170, 0, 0, 35), (tone(VINEGAR, .3), VINEGAR, tone(VINEGAR, -.16)))
    liquid += flat(ellipse(22, 4, 0, -50), tone(VINEGAR, .7))
    return (far_glass(body) + inside(body, liquid) + near_glass(body, 2.4)
            + solid(rounded(12, 16, 3, 0, -114), TEAL, 2) + _cap(32, 20, -101, TEAL)
            + _wrapper(35, 6, 82, TEAL, "Vinegar", 17, at(0, 6, drop(tone(VINEGAR, -.1), 12))) + gloss("M-12-38Q-25-28-26-6", 4.5, .85))


def standing(size, draw):
    width, height = size
    return shadow(width / 2 - 5, 8, 1, height / 2 - 13, .5) + draw()


for file in ("r1_panelTool_6", "r2_panelTool_9", "r2_v1_moveTool_9", "r4_V1_PanelTool_5"):
    picture(f"{file}.png", SHAKER, shaker, "salt", SKY, NAVY)
picture("r1_panelTool_7.png", SHAKER, shaker, "pepper", tone(STEEL, -.3), IRON)

for number, (size, draw) in enumerate(((BOTTLE, ketchup), (BOTTLE, soya_sauce), (TALL_BOTTLE, vinegar)), 1):
    picture(f"r4_V4_useTool_{number}.png", size, draw)
    picture(f"r4_V4_panelTool_{number}.png", size, standing, size, draw)
