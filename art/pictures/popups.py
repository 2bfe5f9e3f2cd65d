"""The questions the game asks, their answers, and the badges on what is still locked."""
from kit import symbols
from kit.buttons import embossed, icon_button, sweet
from kit.chef import CHEF, WAVING
from kit.kitchen import BACKGROUND_SIZE, BOTTOM, TOP, kitchen, strip
from kit.lettering import headline, label, outlined
from kit.paint import at, blurred, flat, glowing, lifted, line, plump
from kit.palette import CORAL, LEAF, ORANGE, PINK, SKY, SUNSHINE, TEAL, VIOLET, WHITE, tone
from kit.shapes import circle, star
from kit.signs import padlock, panel, ribbon, twinkle, video_screen
from pipeline.catalogue import picture

DUSK = "#3d1248"
YES, NO = (LEAF, symbols.TICK), (CORAL, symbols.CROSS)


def kitchen_out_of_focus():
    room = kitchen()  # also drawn sharp underneath, since a blur fades out at the canvas's edge
    return room + blurred(8, room) + glowing(strip(TOP, BOTTOM), (CORAL + "00", CORAL + "18", CORAL + "90"), y=.42, reach=.8)


def chef_over_card():
    """The card is centred 212 below the middle, where the question is put."""
    marks = "".join(at(x, y, headline("?", size, colour), turn) for x, y, size, colour, turn in (
        (-262, -250, 120, SUNSHINE, -16), (258, -300, 100, PINK, 14), (-286, -96, 70, SKY, -10)))
    return (glowing(circle(350, 0, -150), ("#fffbe0ff", "#fffbe0a0", "#fffbe000")) + marks + at(0, 212, panel(690, 240, TEAL))
            + at(0, -2, CHEF.posed({**WAVING, "head": -7, "left pigtail": 8}), scale=1.02))


def leave_question():
    answers = ((YES, "Yes: choose another recipe", 16), (NO, "No: keep cooking", 66))
    key = "".join(at(-206, y, icon_button(52, *answer)) + label(words, 35, -170, y - 2, anchor="start") for answer, words, y in answers)
    return label("Leave this recipe?", 62, y=-52) + key


def captioned_button(colour, symbol, words):
    return at(0, 4, icon_button(132, colour, symbol)) + outlined(words, 32, colour, y=88)


def answer_button(colour, symbol, word):
    return sweet(176, 86, colour, at(-44, -1, embossed(symbol, colour), scale=.8) + outlined(word, 42, colour, 22, -1))


def video_offer(title, prize):
    """Told in pictures as well: a video opens the lock. The buttons go at y = 100."""
    keyhole = flat(circle(11, 0, -8) + "M-5 -4H5L9 22H-9Z", tone(SUNSHINE, -.55))
    story = (at(-104, 0, video_screen(), scale=.76) + at(0, 4, embossed(symbols.FORWARD, ORANGE))
             + at(104, 4, padlock(keyhole, is_open=True), 8, .64) + at(160, -26, twinkle(13, ORANGE)) + at(164, 22, twinkle(8, ORANGE)))
    return (at(-2, 10, panel(452, 348, SKY)) + at(0, -160, ribbon(title, 330, CORAL)) + at(0, -68, story)
            + label("Watch a video to unlock", 31, y=4) + label(prize, 31, y=36)
            + label("watch and unlock", 18, -100, 150) + label("not now", 18, 100, 150))


def recipe_lock():
    halo = glowing(circle(104), (WHITE, WHITE + "c0", WHITE + "00"))
    return halo + lifted(at(0, -4, padlock(icon_button(76, VIOLET, symbols.CAMERA)), scale=1.2), 4)


def gold_star(size):
    outline = star(size, size * .54)
    return line(outline, tone(SUNSHINE, -.45), 9) + line(outline, SUNSHINE, 4) + plump(outline, SUNSHINE, size * .15, 0)


def well_done():
    """The buttons go at y = 110, 143 apart."""
    stars = "".join(at(x, y, lifted(gold_star(size), 3), turn)
                    for x, y, size, turn in ((0, -150, 32, -16), (176, -150, 32, 16), (88, -160, 43, 0)))
    captions = "".join(label(words, 21, x, 163) for words, x in (("Recipes", -143), ("Again", 0), ("Next", 143)))
    return (at(-2, 22, panel(616, 352, CORAL)) + stars + at(-198, 4, CHEF.posed(WAVING), scale=.45)
            + headline("Well done!", 64, ORANGE, 88, -62, WHITE) + label("Your snack is ready", 33, 90, 14) + captions)


picture("blank.png", BACKGROUND_SIZE, flat, strip(TOP, BOTTOM), DUSK, .55)

picture("blur_bg.png", BACKGROUND_SIZE, kitchen_out_of_focus)
picture("blur_transport.png", (730, 1010), chef_over_card)
picture("blur_txt.png", (620, 200), leave_question)
picture("blur_yes.png", (184, 224), captioned_button, *YES, "Yes, leave")
picture("blur_no.png", (184, 224), captioned_button, *NO, "No, stay")
picture("AdP_blur_moreG.png", (200, 224), captioned_button, VIOLET, symbols.MORE_GAMES, "More games")

picture("WVidAdPopupL.png", (480, 400), video_offer, "New recipe!", "this recipe?")
picture("WVidAdPopup.png", (480, 400), video_offer, "More to try!", "this whole row?")
picture("WVidAdPopBtnY.png", (176, 86), answer_button, *YES, "Yes")
picture("WVidAdPopBtnN.png", (176, 86), answer_button, *NO, "No")
picture("videoadbtnL.png", (210, 210), recipe_lock)
picture("m_videobutton.png", (106, 106), lambda: at(27, -26, icon_button(54, VIOLET, symbols.CAMERA)))

picture("donepopup.png", (644, 420), well_done)
