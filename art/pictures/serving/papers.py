"""What lies under the crockery: place mats, cloths, coasters and napkins."""
from dataclasses import replace

from kit.contours import CUSHION, DIAMOND, HEART, OBLONG, ROUND, laid, pointed, scalloped, sided, turned, wavy
from kit.mats import Mat
from kit.motifs import daisy, dot, little_heart, little_star, petal, sprig
from kit.paint import around, at, flat, line, mirrored, solid
from kit.palette import CHERRY, CORAL, CREAM, INK, LEAF, NAVY, ORANGE, PINK, RAINBOW, SKY, SUNSHINE, TEAL, VIOLET, WHITE, tone
from kit.patterns import all_over, chequers, fish_scales, gingham, rings, segments, sprinkles, stitches, stripes, tartan
from kit.shapes import circle, ellipse, rounded
from pictures.serving.choices import button, layers, thumbnails

EYELET = "#e6a9bd"  # a hole in lace


def _fringe(colour):
    return mirrored(line("".join(f"M{88 + y * .08:.1f} {y}h15" for y in range(-84, 85, 12)), colour, 6))


def picnic_check():
    return Mat(WHITE, CUSHION, gingham(CHERRY, 15, 45), CHERRY)


def lace_doily():
    return Mat(WHITE, scalloped(20, 11), around(daisy(6.5, EYELET, WHITE), 20, 88) + around(dot(1.8, EYELET), 60, 76)
               + around([petal(8, EYELET), little_heart(4, EYELET)], 28, 63) + stitches(circle(49), EYELET) + daisy(36, EYELET, WHITE, 10))


def rainbow_braid():
    return Mat(CORAL, ROUND, rings(RAINBOW + (PINK, CREAM), 100, 11)
               + "".join(stitches(circle(r), "#ffffff90", 1.4) for r in range(95, 30, -11)))


def sunflower():
    return Mat(SUNSHINE, scalloped(14, 24), around(line("M0 -16V16", "#d98a12", 1.4), 14, 62, .5) + around(petal(17, "#ffa51f"), 14, 66)
               + dot(52, "#8a5228") + around(dot(3, "#d09a55"), 18, 43) + around(dot(3, "#d09a55"), 12, 28)
               + around(dot(3, "#d09a55"), 6, 13))


def starry_night():
    return Mat(NAVY, sided(8), all_over([little_star(8), dot(2), little_star(5, WHITE)], 26), SUNSHINE)


def daisy_meadow():
    return Mat(LEAF, wavy(10, 10), all_over([daisy(12), sprig(7, tone(LEAF, -.3))], 31), tone(LEAF, .5))


def rangoli():
    return Mat("#d6338a", pointed(12, 18), around(petal(13, SUNSHINE), 12, 78) + around(dot(3.5), 12, 74, .5) + rings((WHITE, TEAL), 62, 3)
               + around(petal(13, CREAM), 8, 42) + daisy(26, ORANGE, CHERRY, 8))


def orange_slice():
    return Mat(ORANGE, ROUND, dot(91, CREAM) + segments("#ffa733", CREAM, 84, 10))


def betel_leaf():
    veins = "".join(f"M{x} 0q6 {side * reach * .6} 30 {side * reach}" for x, reach in ((-56, 72), (-26, 62), (4, 42), (34, 20))
                    for side in (-1, 1))
    return Mat("#4fb548", turned(HEART, -90, .92), line(veins + "M-60 0H84", "#c4ee9a", 3.5),
               trimmings=line("M-50 0Q-84 -2 -98 16", "#3f8f35", 8))


def spotted_kerchief():
    return Mat(SKY, DIAMOND, all_over(dot(6.5), 26), WHITE)


def gold_star():
    rays = pointed(5, 36)
    return Mat(SUNSHINE, rays, flat(laid(rays, 80), tone(SUNSHINE, .5)) + stitches(laid(rays, 89), CORAL, 2.4))


def peacock_fan():
    eye = petal(22, LEAF) + at(0, 5, rings((SUNSHINE, SKY, NAVY), 11, 3))
    return Mat(TEAL, scalloped(10, 18), around(at(0, 0, eye, 180), 10, 72) + daisy(44, NAVY, SUNSHINE, 10))


def bamboo_mat():
    slats = stripes(("#f3d896", "#e9c678", "#f8e4ae"), 7.5, 9)
    return Mat("#bf9448", OBLONG, slats + stitches("M-110 -66H110M-110 66H110", CHERRY, 3))


def festival_red():
    tassel = line("M0 0V10", SUNSHINE, 2.5) + at(0, 16, petal(10, SUNSHINE))
    corners = mirrored(at(94, 92, tassel, -50, .8) + at(80, -92, tassel, -120, .8))
    return Mat(CHERRY, OBLONG, all_over(line(circle(8), SUNSHINE, 1.8) + flat(rounded(5, 5, 1), SUNSHINE), 30), SUNSHINE, corners)


def cherry_blossom():
    return Mat("#ffd3e2", scalloped(14, 10), all_over([daisy(12, WHITE, CORAL, 5), petal(4, PINK), daisy(10, "#f76fa3", WHITE, 5)], 27),
               PINK)


def ocean_waves():
    return Mat(WHITE, CUSHION, fish_scales("#3d8fdc", "#e6f5ff", 22), NAVY)


def fringed_tartan():
    return Mat(TEAL, OBLONG, tartan(NAVY, SUNSHINE), trimmings=_fringe(tone(TEAL, .4)))


def pompom_stripes():
    pompoms = around([solid(circle(6), colour, 1) for colour in (SUNSHINE, CORAL, TEAL)], 30, 101)
    return Mat(VIOLET, ROUND, stripes((CREAM, PINK), 9, 20, turn=35), VIOLET, pompoms)


def diner_chequers():
    return Mat(WHITE, DIAMOND, chequers(TEAL, 20, 45))


def fluffy_cloud():
    return Mat("#e4f4ff", scalloped(8, 24), stitches(laid(scalloped(8, 24), 88), SKY, 2.6) + all_over(petal(5, tone(SKY, .35)), 36), WHITE)


def kiwi_slice():
    return Mat("#96693a", ROUND, rings(("#74bd2f", "#8fd23f"), 93, 9) + around(line("M0 -22V22", "#c9ec86", 3), 26, 62)
               + dot(52, "#c9ec86") + around(petal(5, INK), 18, 66, .5) + dot(34, "#f8fbd8"))


def ladybird():
    head = flat(ellipse(40, 62, -104), INK) + "".join(flat(circle(9, -81, y), WHITE) + flat(circle(4.5, -83, y), INK) for y in (-19, 19))
    spots = "".join(circle(13, x, side * y) for x, y in ((-36, 62), (14, 74), (60, 50), (-6, 28), (76, 17)) for side in (-1, 1))
    return Mat("#f0432e", ROUND, flat(spots, INK) + line("M-100 0H100", INK, 4) + head)


def party_confetti():
    return Mat(CREAM, pointed(26, 9), sprinkles(RAINBOW, 110, 2, 8))


def love_heart():
    return Mat(PINK, HEART, all_over(little_heart(6), 26), "#f0508a")


MATS = (picnic_check, lace_doily, rainbow_braid, sunflower, starry_night, daisy_meadow)
KABAB_COASTERS = (spotted_kerchief, rangoli, orange_slice, betel_leaf, gold_star, peacock_fan)
CLOTHS = (bamboo_mat, festival_red, cherry_blossom, ocean_waves, fringed_tartan, pompom_stripes)
LOLLIPOP_COASTERS = (diner_chequers, fluffy_cloud, kiwi_slice, ladybird, party_confetti, love_heart)


def _napkin(cloth):
    """The same cloth, folded, with a plain middle on which any chopsticks show up."""
    marks = at(0, 0, cloth.marks, scale=(1, 1.7)) + flat(rounded(220, 116, 0), CREAM, .94)
    folded = replace(cloth, contour=OBLONG, trimmings="", marks=marks).draw(128, 52)
    return at(0, 14, at(3, 6, folded) + folded, -10)


def _on_lace(mat):
    """A coaster. The lace parts it from the matching mat that it overlaps, and dresses it when it lies alone."""
    lace = Mat(WHITE, scalloped(22, 9), around(dot(2.6, EYELET), 22, 91))
    return at(-2, 0, lace.draw(100, 60) + at(0, -1, replace(mat, contour=ROUND if mat.contour is CUSHION else mat.contour).draw(82, 47)))


layers("R1_usebowlpaper_{}.png", (520, 290), lambda mat: at(0, -16, mat.draw(236, 110)), MATS)
layers("R1_usedishpaper_{}.png", (216, 140), _on_lace, MATS)
layers("R2_usepaper_{}.png", (216, 140), lambda mat: at(-2, 0, mat.draw(99, 58)), KABAB_COASTERS)
layers("R3_usecloth_{}.png", (790, 420), lambda mat: at(10, 8, mat.draw(330, 165)), CLOTHS)
layers("R3_usepaper_{}.png", (296, 200), _napkin, CLOTHS)
layers("R4_usepaper_{}.png", (270, 160), lambda mat: at(5, 0, mat.draw(120, 66)), LOLLIPOP_COASTERS)

for name, designs, button_name in (("R1_panelbowl_{}.png", MATS, "R1_mainbtn1.png"),
                                   ("R2_panelpaper_{}.png", KABAB_COASTERS, "R2_mainbtn1.png"),
                                   ("R3_panelpaper_{}.png", CLOTHS, "R3_mainbtn3.png"),
                                   ("R4_panelpaper_{}.png", LOLLIPOP_COASTERS, "R4_mainbtn1.png")):
    thumbnails(name, lambda mat: mat.draw(47, 44), designs, VIOLET)
    button(button_name, lambda mat: at(0, 0, mat.draw(37, 33), -12), designs[0], VIOLET)
