"""The bowls of the cheese roll and the manchurian. All are painted at one size, and scaled to their table."""
from dataclasses import dataclass

from kit import dishes
from kit.bowls import Bowl, band_of
from kit.motifs import bow, daisy, dot, face, little_star, petal
from kit.paint import at, cord, flat, line, mirrored, plump, shadow, solid
from kit.palette import CHERRY, CHINA, CORAL, CREAM, INK, IRON, LEAF, NAVY, ORANGE, PINK, SUNSHINE, TEAL, WHITE, WOOD, tone
from kit.patterns import fish_scales
from kit.serving_layout import CHEESE_ROLL_OPENING_Y, MANCHURIAN_OPENING_Y, MANCHURIAN_SHRINK
from kit.shapes import circle, ellipse, near_arc, rounded
from pictures.serving.choices import button, layers, thumbnails
from pipeline.catalogue import picture

RADIUS = DEPTH = dishes.BOWL.radius
COPPER = "#e08548"


@dataclass(frozen=True)
class PaintedBowl:
    """Everything has its origin in the middle of the opening. The near wall shows between y = 68 and 183."""
    colour: str
    marks: str
    lining: str = CREAM
    behind: str = ""  # handles and wings
    before: str = ""  # ears and bows, which may stand above the near rim

    def back(self):
        return self.behind + self._bowl.back()

    def front(self):
        return self._bowl.front() + self.before

    def whole(self):
        return _shadow() + self.back() + self.front()

    @property
    def _bowl(self):
        return Bowl(self.colour, RADIUS, DEPTH, self.lining, lambda _: self.marks)


PLAIN = Bowl(CHINA, RADIUS, DEPTH)


def _shadow():
    """Darkest close under the foot, which keeps the bowl from seeming to hover."""
    return shadow(150, 36, 12, DEPTH - 24, .26) + shadow(100, 24, 3, DEPTH - 17, .45)


def _row(motif, count, drop):
    return band_of(lambda _: motif, count, drop)(PLAIN)


def _hoop(colour, drop, width):
    return line(near_arc(200, 70, drop), colour, width)


def _ribs(colour, width, count, wobble):
    shares = [2 * (i + .5) / count - 1 for i in range(count)]
    return line("".join(f"M{s * 195:.0f} 10Q{s * 190 + wobble:.0f} 70 {s * 155:.0f} 105T{s * 60:.0f} 190" for s in shares), colour, width)


def _handles(colour, path):
    return mirrored(cord(path, colour, 13, 3) + at(-1, -2, line(path, WHITE, 3, .5)))


def pink_cat():
    ears = mirrored(plump("M96 72Q122 14 162 -6Q184 26 170 66Q136 84 96 72Z", PINK, 6, 3)
                    + flat("M120 62Q134 30 157 15Q167 38 160 58Z", CREAM))
    whiskers = mirrored(line("M96 116L140 104M96 128L132 130", INK, 3))
    marks = (flat(ellipse(46, 32, 0, 140), CREAM) + line("M0 70V94M-22 70V88M22 70V88", tone(PINK, -.18), 9)
             + at(0, 122, face(112, "#f0508a")))
    return PaintedBowl(PINK, marks + flat("M-9 120H9L0 131Z", CORAL) + whiskers, before=ears)


def half_watermelon():
    return PaintedBowl("#8fd455", _ribs("#2f9440", 20, 8, 14), "#ff8590")


def daisy_chain():
    return PaintedBowl(TEAL, _hoop(CREAM, 18, 5) + _row(daisy(27), 5, .3) + _row(dot(5, SUNSHINE), 4, .3) + _hoop(CREAM, 100, 5))


def picnic_basket():
    weave = "".join(_row(solid(rounded(40, 19, 9), tone(WOOD, .25), 1.8), 11 + row % 2, .07 + row * .095) for row in range(7))
    return PaintedBowl(tone(WOOD, -.2), weave, tone(WOOD, .5), _handles(WOOD, "M178 -12C226 -44 236 34 180 30"),
                       at(0, 84, bow(114, CHERRY)))


def strawberry():
    sepal = solid("M-34 -50H34Q30 6 0 26Q-30 6 -34 -50Z", LEAF, 3)
    pip = at(0, 0, petal(8, "#ffeaa0"), 180)
    return PaintedBowl("#f5404f", _row(pip, 8, .34) + _row(pip, 7, .5) + _row(sepal, 7, .1), "#ffdfe0")


def starlight():
    moon = flat("M8 -30A31 31 0 1 0 30 14A25 25 0 0 1 8 -30Z", SUNSHINE)
    marks = at(0, 122, moon) + _row(little_star(17), 4, .26) + _row(little_star(9, WHITE), 4, .5) + _row(dot(3), 9, .12)
    return PaintedBowl(NAVY, marks, "#dbe9ff", _handles(SUNSHINE, "M180 22C240 4 232 104 146 106"))


def blue_waves():
    sea = "".join(at(x, 210, fish_scales("#3d7fdc", WHITE, 22), scale=.9) for x in (-120, 0, 120))
    return PaintedBowl(CHINA, at(0, -14, sea) + _hoop(NAVY, 14, 9), CHINA)


def panda():
    patches = mirrored(at(52, 112, flat(ellipse(25, 31), IRON), -32) + flat(circle(11, 49, 108), WHITE) + flat(circle(6.5, 48, 108), INK)
                       + flat(ellipse(17, 10, 96, 130), PINK, .8) + line("M0 138Q4 156 19 148", IRON, 4))
    return PaintedBowl(CHINA, patches + flat(ellipse(14, 9, 0, 132), IRON), "#d6f0c4",
                       before=mirrored(plump(circle(35, 150, 40), IRON, 6, 3)))


def red_lanterns():
    lantern = (line("M0 -40V34", SUNSHINE, 3) + flat(rounded(18, 48, 3), "#ffe9a0") + flat(ellipse(24, 20), SUNSHINE)
               + line(ellipse(11, 20) + "M0 -20V20", CORAL, 2))
    return PaintedBowl(CHERRY, _hoop(SUNSHINE, 14, 8) + _row(lantern, 5, .3))


def lotus():
    def petals(colour, count, drop):
        return _row(solid("M0 -52Q60 0 22 70H-22Q-60 0 0 -52Z", colour, 2.6, line("M0 -26V50", WHITE, 3, .5)), count, drop)
    return PaintedBowl("#f0609a", petals(PINK, 6, .3) + petals("#ffc4da", 5, .52), "#fff0c0")


def copper_kadai():
    dents = "".join(_row(flat(ellipse(11, 8), tone(COPPER, -.15)) + flat(ellipse(9, 6, 1, 2), tone(COPPER, .35)), 11 + row % 2,
                         .14 + row * .115)
                    for row in range(5))
    return PaintedBowl(COPPER, dents, "#e4eaf0", _handles(SUNSHINE, "M170 -22C218 -78 252 -4 184 20"))


def chick():
    wings = mirrored(plump("M170 40Q214 22 234 34Q234 52 220 58Q226 76 204 82Q198 106 140 112Z", SUNSHINE, 6, 3))
    beak = solid("M-22 124Q0 104 22 124Q0 156 -22 124Z", "#ff8a2a", 2.6) + line("M-20 124Q0 132 20 124", tone(ORANGE, -.45), 2)
    return PaintedBowl(SUNSHINE, at(0, 116, face(116, CORAL)) + beak, behind=wings)


CHEESE_ROLL = (pink_cat, half_watermelon, daisy_chain, picnic_basket, strawberry, starlight)
MANCHURIAN = (blue_waves, panda, red_lanterns, lotus, copper_kadai, chick)


def _for_cheese_roll(part):
    return at(0, CHEESE_ROLL_OPENING_Y, part)


def _for_manchurian(part):
    """With a radius of 150 once the table has shrunk it."""
    return at(0, MANCHURIAN_OPENING_Y, part, scale=150 / MANCHURIAN_SHRINK / RADIUS)


layers("R1_bowl{}_bc.png", (490, 300), lambda bowl: _for_cheese_roll(bowl.back()), CHEESE_ROLL)
layers("R1_bowl{}_up.png", (490, 300), lambda bowl: _for_cheese_roll(bowl.front()), CHEESE_ROLL)
picture("R1bowl_shadow.png", (490, 330), lambda: _for_cheese_roll(_shadow()))
layers("R3_use_bowl_down_{}.png", (490, 350), lambda bowl: _for_manchurian(_shadow() + bowl.back()), MANCHURIAN)
layers("R3_use_bowl_up_{}.png", (490, 350), lambda bowl: _for_manchurian(bowl.front()), MANCHURIAN)

for name, designs, button_name in (("R1_panelplate_{}.png", CHEESE_ROLL, "R1_mainbtn2.png"),
                                   ("R3_panelbowl_{}.png", MANCHURIAN, "R3_mainbtn5.png")):
    thumbnails(name, lambda bowl: at(0, -7, bowl.whole(), scale=.25), designs, ORANGE)
    button(button_name, lambda bowl: at(0, -11, bowl.whole(), scale=.22), designs[2], ORANGE)
