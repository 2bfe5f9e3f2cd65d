"""The little chef, stirring her bowl: a puppet whose pieces are each drawn about their own joint."""
from kit.bowls import HEARTS, Bowl
from kit.paint import at, edge, flat, flipped, gloss, glowing, graded, inside, line, plump, solid
from kit.palette import CHERRY, CORAL, INK, PINK, SHADOW, SKIN, SUNSHINE, TEAL, WHITE, WOOD, tone
from kit.puppet import Joint, Piece, Puppet
from kit.shapes import circle, ellipse, heart, rounded

HAIR, LINEN, CAKE_MIX = "#8a4a24", "#f6f7fd", "#ffdf8a"
BOWL = Bowl(CORAL, 128, 104, decoration=HEARTS)


def jacket():
    apron = "M-44 -92Q0 -84 44 -92L52 -56Q66 -48 82 -48V20H-82V-48Q-66 -48 -52 -56Z"
    straps = line("M-38 -90L-46 -140M38 -90L46 -140", TEAL, 13)
    buttons = solid(circle(6, -35, -79) + circle(6, 35, -79), SUNSHINE, 1.6)
    knot = (solid("M0 -118Q-26 -112 -30 -88Q-8 -92 0 -118Q8 -92 30 -88Q26 -112 0 -118Z", CHERRY, 2.4)
            + solid(circle(9, 0, -116), CHERRY, 2.4))
    return (plump("M-76 14C-84 -60 -82 -142 -30 -146H30C82 -142 84 -60 76 14Z", LINEN, 12, 3, straps + solid(apron, TEAL, 2.4) + buttons)
            + solid("M-44 -146Q0 -156 44 -146Q40 -118 0 -114Q-40 -118 -44 -146Z", CHERRY, 2.4) + knot)


def head():
    """The origin is the neck."""
    face = "M0 4C-72 4 -112 -30 -112 -84C-112 -150 -66 -186 0 -186S112 -150 112 -84C112 -30 72 4 0 4Z"
    fringe = ("M-116 -84C-132 -160 -76 -198 0 -198S132 -160 116 -84Q100 -100 92 -130Q58 -124 30 -150Q30 -136 36 -128Q4 -130 -16 -152"
              "Q-44 -124 -92 -128Q-100 -100 -116 -84Z")
    cheeks = "".join(glowing(ellipse(31, 23, x, -46), ("#ff7f7fb0", "#ff7f7f70", "#ff7f7f00")) for x in (-70, 70))
    freckles = flat("".join(circle(1.8, side * x, y) for side in (-1, 1) for x, y in ((62, -50), (72, -44), (77, -53))),
                    tone(SKIN, -.38), .7)
    ears = "".join(solid(ellipse(16, 20, x, -72), SKIN) + flat(ellipse(6, 10, x * 1.04, -72), tone(SKIN, -.15)) for x in (-112, 112))
    return (ears + plump(face, SKIN, 10, 3, cheeks + freckles + at(0, 7, flat(fringe, SHADOW, .14))) + plump(fringe, HAIR, 6)
            + line("M-92 -150Q-76 -142 -56 -148M62 -148Q76 -142 92 -148", tone(HAIR, .4), 4, .6)
            + line("M-62 -114Q-47 -123 -32 -116M62 -114Q47 -123 32 -116", HAIR, 4.5) + line("M-7 -55Q0 -48 7 -55", tone(SKIN, -.32), 3.5))


def eyes():
    iris = ellipse(16, 21, 0, 1)
    eye = (flat(ellipse(21, 24), WHITE) + graded(iris, (tone(INK, -.3), INK, "#c07a36")) + flat(ellipse(9, 12), tone(INK, -.55))
           + flat(circle(6.5, -6, -9) + circle(3, 7, 9), WHITE))
    lashes = line("M-21 -2C-20 -30 19 -30 22 -4M19 -13l9 -6M21 -6l9 -2", INK, 4)
    return at(46, 0, eye + lashes) + at(-46, 0, eye + flipped(lashes))


def mouth():
    """The origin is the upper lip, so that stretching it opens the mouth."""
    smile = "M-27 -2Q0 6 27 -2C26 34 -26 34 -27 -2Z"
    return (flat(smile, "#9c2f2f") + inside(smile, flat(ellipse(17, 11, 0, 23), PINK) + flat(rounded(38, 16, 6), WHITE))
            + line(smile, "#8a3a26", 2.6))


def hat():
    """The origin is the middle of the band."""
    puff = "M-78 -16C-150 -22 -146 -112 -72 -104C-58 -156 50 -160 70 -106C146 -116 152 -22 78 -16Z"
    pleats = line("M-72 -104Q-70 -84 -58 -74M70 -106Q70 -86 58 -74M-42 -24L-48 -52M0 -26V-60M42 -24L48 -52", tone(LINEN, -.2), 4)
    band = "M-86 -24Q0 -44 86 -24L92 18Q0 -4 -92 18Z"
    return plump(puff, LINEN, 14) + pleats + plump(band, LINEN, 6) + solid(heart(12, 0, -14), CORAL, 2)


def pigtail():
    """Hangs to the right of its bobble."""
    return (plump("M-6 -10C34 -36 70 0 56 40Q52 58 66 70C24 84 -4 50 -6 10Z", HAIR, 7)
            + line("M20 -6Q44 4 42 30M16 18Q20 46 38 60", tone(HAIR, .35), 3.5, .6)
            + at(4, 0, solid(rounded(17, 36, 8), SUNSHINE, 2.4), -12))


def upper_arm():
    return plump(rounded(46, 108, 23, 0, 33), LINEN, 7)


def forearm():
    return (plump(rounded(32, 76, 16, 0, 34), SKIN, 5) + plump(rounded(43, 50, 20, 0, 6), LINEN, 6)
            + solid(rounded(48, 15, 7, 0, 27), TEAL, 2.4))


def palm():
    """Hanging from the wrist, fingers spread."""
    outline = ("M15 -2C22 6 25 16 26 26L29 38C31 49 18 52 15 43L14 38L14 50C14 61 0 61 0 51V41L-2 53C-4 63 -18 60 -16 50L-14 38"
               "L-18 46C-24 55 -35 48 -30 39L-23 26C-28 30 -42 28 -39 18C-37 10 -22 12 -15 -2")
    return flat(circle(14), SKIN) + flat(outline, SKIN) + glowing(circle(17, 0, 20), ("#ff9f8a70", "#ff9f8a00")) + edge(outline, SKIN, 2.8)


def fist_and_spoon():
    """The spoon hangs straight down, its tip under the batter."""
    wood = tone(WOOD, -.05)
    ripple = flat(ellipse(27, 9, 0, 94), tone(CAKE_MIX, .3)) + line("M-27 94A27 9 0 0 0 27 94", tone(CAKE_MIX, -.25), 2.4)
    spoon = solid("M-7 -42A7 7 0 0 1 7 -42V56Q22 68 21 94Q0 102 -21 94Q-22 68 -7 56Z", wood, 2.4,
                  flat(ellipse(13, 24, 0, 92), tone(wood, -.15)))
    return (at(14, 0, ripple + spoon) + plump(rounded(48, 46, 20, 12, 0), SKIN, 5)
            + line("M20 -8H35M20 3H36M20 13H33", tone(SKIN, -.3), 2.2)
            + at(10, -19, solid(rounded(28, 14, 7), SKIN, 2.4), -12))


def batter():
    swirl = "M-84 12C-70 -20 80 -22 84 10C80 34 -50 34 -48 10C-40 -6 44 -6 44 10C36 20 -10 20 -12 10"
    return (BOWL.back_on_shadow()
            + inside(BOWL.opening, solid(ellipse(114, 40, 0, 14), CAKE_MIX, 1.5) + line(swirl, tone(CAKE_MIX, -.18), 5)
                     + at(-1, -3, gloss(swirl, 3))))


# Left and right are the viewer's. The origin is the middle of the bowl's opening.
CHEF = Puppet(
    joints=(Joint("bowl"), Joint("body"), Joint("head", "body", 0, -138), Joint("hat", "head", 0, -172, -5),
            Joint("eyes", "head", 0, -80), Joint("mouth", "head", 0, -38),
            Joint("left pigtail", "head", -116, -112), Joint("right pigtail", "head", 116, -112),
            Joint("left arm", "body", -60, -116, 58), Joint("left forearm", "left arm", 0, 68, -148),
            Joint("left hand", "left forearm", 0, 62, 78),
            Joint("right arm", "body", 60, -116, -54), Joint("right forearm", "right arm", 0, 68, 78),
            Joint("right hand", "right forearm", 0, 60)),
    pieces=(Piece("left pigtail", (-76, -30, 90, 112), lambda: flipped(pigtail())),
            Piece("right pigtail", (-14, -30, 90, 112), pigtail),
            Piece("left arm", (-28, -26, 56, 118), upper_arm), Piece("right arm", (-28, -26, 56, 118), upper_arm),
            Piece("body", (-86, -158, 172, 178), jacket), Piece("head", (-134, -204, 268, 214), head),
            Piece("eyes", (-82, -30, 164, 60), eyes), Piece("mouth", (-32, -8, 64, 40), mouth), Piece("hat", (-140, -150, 280, 174), hat),
            Piece("right forearm", (-28, -24, 56, 100), forearm), Piece("right hand", (-36, -18, 80, 84), lambda: flipped(palm())),
            Piece("bowl", (-134, -52, 268, 182), batter, "batter"),
            Piece("left forearm", (-28, -24, 56, 100), forearm), Piece("left hand", (-18, -54, 64, 162), fist_and_spoon),
            Piece("bowl", (-134, -6, 268, 118), BOWL.front)))

WAVING = {"right arm": -20, "right forearm": -140, "right hand": -8, "head": -5}  # turns from the pose at rest
