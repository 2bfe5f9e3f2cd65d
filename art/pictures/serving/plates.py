"""The plates of the kabab, the manchurian and the lollipop."""
import math

from kit.contours import CUSHION, OBLONG, ROUND, laid, pointed, scalloped, sided, traced, wavy
from kit.motifs import daisy, dot, little_heart, little_star, petal, sprig
from kit.paint import around, at, flat, flipped, line, mirrored, solid
from kit.palette import (BRASS, CHERRY, CHINA, CORAL, CREAM, FUR, INK, IRON, LEAF, NAVY, ORANGE, PINK, RAINBOW, SKY, SUNSHINE, TEAL, VIOLET,
                         WHITE, WOOD, tone)
from kit.patterns import all_over, leaf_veins, rings, sprinkles, wood_grain
from kit.plates import Plate
from kit.shapes import circle, ellipse, rounded
from pictures.serving.choices import button, layers, thumbnails

PEN = 1.3  # of trimmings, which are enlarged with the plate


def _eye(x, y, size):
    return at(x, y, flat(ellipse(size * .72, size), WHITE) + flat(ellipse(size * .45, size * .64), INK)
              + flat(circle(size * .2, -1, -size * .25), WHITE))


def cornflower_china():
    return Plate(CHINA, wavy(16, 3), around([daisy(8, "#3d7fdc"), sprig(5, TEAL)], 28, 87) + line(laid(wavy(16, 3), 98), NAVY, 2), CREAM)


def banana_leaf():
    green = "#2fa862"
    blade = [(x * 1.04, y * (1 - .55 * abs(x / 100) ** 4) * (1 - .035 * (x // 17 % 2))) for x, y in ROUND]
    return Plate(green, blade, leaf_veins(green), well_share=0, trimmings=solid("M98 -6L117 -9V7L98 6Z", tone(green, .3), PEN))


def brass_thali():
    return Plate(BRASS, rim_marks=around(dot(1.6, tone(BRASS, .7)), 72, 95) + around(petal(5.5, tone(BRASS, -.25)), 36, 86),
                 well_colour=tone(BRASS, .45), well_share=.78, well_marks=daisy(60, tone(BRASS, .25), tone(BRASS, .45), 12))


def pink_flower():
    return Plate(PINK, scalloped(10, 20), around(line("M0 0V-14", tone(PINK, -.2), 1.4), 10, 70, .5) + around(dot(4.5), 10, 88), "#fff0a8",
                 well_share=.75)


def wooden_board():
    grip = solid(rounded(44, 34, 16, 94), WOOD, PEN) + solid(ellipse(4, 7, 107), tone(WOOD, -.45), 0)
    return Plate(WOOD, [(x * .97, y * .96) for x, y in CUSHION], wood_grain(WOOD), tone(WOOD, .4), CUSHION, .82,
                 wood_grain(tone(WOOD, .3), 2), grip)


def blue_fish():
    fin = solid("M88 0Q100 -52 117 -56Q109 0 117 56Q100 52 88 0Z", ORANGE, PEN, line("M96 -10L111 -36M98 0H110M96 10L111 36", CREAM, 1.5))
    back = solid("M-34 -90Q-6 -126 42 -116Q32 -100 44 -84Z", ORANGE, PEN)
    scales = all_over(line("M0 -6Q7 0 0 6", WHITE, 1.4, .7), 14)
    head = flat(ellipse(36, 70, -104), tone(SKY, .3)) + _eye(-85, -16, 11) + line("M-98 10Q-92 24 -84 18", INK, 2)
    return Plate(SKY, rim_marks=scales + head, well_colour="#e6f6ff", well_share=.75, trimmings=fin + back)


def jade_octagon():
    key = line("M-6 4V-4H6V4H-1V0H2", WHITE, 1.5)
    return Plate("#45c19a", sided(8), around(key, 32, 86), "#e4f8ec", sided(8), .74)


def black_lacquer():
    return Plate(IRON, OBLONG, line(laid(OBLONG, 91), SUNSHINE, 1.8), "#e0483c", OBLONG, .82, all_over(daisy(6, SUNSHINE, CHERRY, 5), 34))


def blazing_sun():
    return Plate(ORANGE, pointed(18, 18), around(petal(8, SUNSHINE), 18, 84), "#ffe680", well_share=.74)


def lily_pad():
    notched = traced(lambda angle: min(98.5 + 1.5 * math.cos(9 * angle), 72 + 190 * abs(angle - 2.63)))
    lily = around(solid("M0 -12Q8 0 0 10Q-8 0 0 -12Z", "#ffb7d0", .8), 8, 11) + dot(5, SUNSHINE)
    return Plate("#5cbf55", notched, around(line("M0 0V-92", "#b5e88f", 1.6), 14, 0) + at(-56, 50, lily, scale=(1, 1.3)), well_share=0)


def willow_china():
    return Plate(NAVY, scalloped(24, 5), around(rings((WHITE, NAVY, WHITE, NAVY), 10, 2.4), 28, 80),
                 well_marks=around(sprig(6, SKY), 16, 62))


def violet_petals():
    return Plate(VIOLET, scalloped(6, 18), around(little_heart(7), 6, 85) + around(dot(2.4, SUNSHINE), 6, 78, .5), "#f1ecff", well_share=.7)


def sprinkled_icing():
    icing = flat(laid(wavy(13, 5), 98), PINK) + sprinkles((WHITE, SUNSHINE, SKY, LEAF), 260, 5, 4)
    return Plate("#eab36a", rim_marks=icing, well_colour="#fff3f6", well_share=.74)


def teddy_bear():
    ears = mirrored(solid(ellipse(24, 36, 68, -82), FUR, PEN) + flat(ellipse(14, 22, 69, -86), "#ffd9b0"))
    features = mirrored(flat(ellipse(5, 9, 28, -16), INK) + flat(ellipse(9, 8, 50, 12), PINK, .7) + line("M0 10Q2 32 15 24", INK, 2.2))
    paw = flat(ellipse(4.4, 3.6, 0, 2) + circle(1.7, -5, -2.6) + circle(1.8, -1.8, -5) + circle(1.8, 1.8, -5) + circle(1.7, 5, -2.6),
               "#ffe9cc")
    return Plate(FUR, rim_marks=around(paw, 20, 88), well_colour="#ffe9cc", well_share=.78,
                 well_marks=features + flat(ellipse(9, 8, 0, 8), INK), trimmings=ears)


def watermelon():
    rind = around(flat(ellipse(4, 12), "#2c8a3c"), 26, 97) + dot(87, "#eefad2")
    return Plate(LEAF, rim_marks=rind, well_colour="#ff6b78", well_share=.81,
                 well_marks=around(petal(5, INK), 14, 66) + around(petal(5, INK), 7, 36))


def rainbow_rim():
    return Plate(CORAL, rim_marks=rings(RAINBOW, 100, 4.4), well_share=.74)


def star_tray():
    stars = all_over([little_star(4.5), dot(1.3), little_star(3, WHITE)], 14)
    return Plate(NAVY, CUSHION, stars, "#cfe4ff", CUSHION, .78)


def sea_turtle():
    skin = "#a5dc6a"
    flippers = mirrored(at(72, -76, solid(ellipse(13, 32), skin, PEN), 36) + at(72, 78, solid(ellipse(13, 32), skin, PEN), -36))
    head = solid(ellipse(19, 36, -99), skin, PEN) + _eye(-108, -14, 7.5) + _eye(-108, 14, 7.5) + solid("M96 -10L107 2L96 10Z", skin, PEN)
    return Plate(TEAL, rim_marks=around(flat(rounded(24, 15, 5), tone(TEAL, .45)), 18, 88), well_colour="#dcf7ee",
                 trimmings=flippers + flipped(head),
                 well_marks=line(laid(sided(6), 36), TEAL, 1.4, .4) + around(line("M0 -40V-80", TEAL, 1.4, .4), 6, 0, .5))


KABAB = (cornflower_china, banana_leaf, brass_thali, pink_flower, wooden_board, blue_fish)
MANCHURIAN = (jade_octagon, blazing_sun, black_lacquer, lily_pad, willow_china, violet_petals)
LOLLIPOP = (rainbow_rim, teddy_bear, watermelon, sprinkled_icing, star_tray, sea_turtle)

# The table squeezes the kabab's plate to 0.8 of its height and shrinks the manchurian's big plate to 0.8.
layers("R2_useplate_{}.png", (640, 400), lambda plate: at(0, -5, plate.draw(266, 148)), KABAB)
layers("R3_usebig_Plate_{}.png", (610, 330), lambda plate: at(0, 4, plate.draw(282, 128)), MANCHURIAN)
layers("R3_usesmall_Plate_{}.png", (280, 160), lambda plate: plate.draw(128, 60), MANCHURIAN)
layers("R4_useplate_{}.png", (620, 300), lambda plate: at(0, -4, plate.draw(254, 112)), LOLLIPOP)

for recipe, designs, category in ((2, KABAB, 2), (3, MANCHURIAN, 2), (4, LOLLIPOP, 3)):
    thumbnails(f"R{recipe}_panelplate_{{}}.png", lambda plate: at(0, -1, plate.draw(92, 80), scale=.46 if plate.trimmings else .53),
               designs, TEAL)
    button(f"R{recipe}_mainbtn{category}.png", lambda plate: at(0, -2, plate.draw(86, 62), scale=.5), designs[0], TEAL)
