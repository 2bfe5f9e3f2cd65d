"""The questions the game asks, their answers, and the badges on what is still locked."""
from kit import symbols
from kit.backdrops import BACKGROUND_SIZE, BOTTOM, TOP, strip
from kit.buttons import embossed, icon_button, sweet
from kit.chef import CHEF, WAVING
from kit.kitchen import kitchen
from kit.lettering import headline, label, outlined
from kit.motifs import cut_star, twinkle
from kit.paint import at, blurred, flat, glowing, lifted
from kit.palette import CORAL, CREAM, LEAF, ORANGE, PINK, SKY, SUNSHINE, TEAL, VIOLET, tone
from kit.shapes import circle
from kit.signs import padlock, panel, ribbon, video_screen
from pipeline.catalogue import picture

DUSK = "#3a1f4a"
ANSWER_SIZE = (192, 116)
QUESTION_Y = 212  # where the scene puts the question, down from the middle of the screen
DONE_BUTTONS_Y, DONE_BUTTONS_APART = 535, 143  # where the game puts the three buttons, from the middle of the done pop-up
YES, NO = (LEAF, symbols.TICK), (CORAL, symbols.CROSS)


def shade():
    """What lies behind a pop-up: dimmed evenly, so that none of it looks as if it would still answer a tap, yet not so
    much that the finished dish under the done pop-up stops looking good to eat."""
    return flat(strip(TOP, BOTTOM), DUSK, .44)


def kitchen_out_of_focus():
    room = kitchen()  # also drawn sharp underneath, since a blur fades out at the canvas's edge
    return room + blurred(8, room) + glowing(strip(TOP, BOTTOM), (CREAM + "00", CREAM + "20", CREAM + "90"), y=.42, reach=.8)


def chef_over_card():
    marks = "".join(at(x, y, headline("?", size, colour), turn) for x, y, size, colour, turn in (
        (-262, -250, 120, SUNSHINE, -16), (258, -300, 100, PINK, 14), (-286, -96, 70, SKY, -10)))
    return (glowing(circle(350, 0, -150), ("#fffbe0ff", "#fffbe0a0", "#fffbe000")) + marks + at(0, QUESTION_Y, panel(690, 240, TEAL))
            + at(0, -2, CHEF.posed({**WAVING, "head": -7, "left pigtail": 8}), scale=1.02))


def leave_question():
    answers = ((YES, "Yes: choose another recipe", 16), (NO, "No: keep cooking", 66))
    key = "".join(at(-206, y, icon_button(52, *answer)) + label(words, 35, -170, y - 2, anchor="start") for answer, words, y in answers)
    return label("Leave this recipe?", 62, y=-52) + key


def captioned_button(colour, symbol, words):
    return at(0, 4, icon_button(132, colour, symbol)) + outlined(words, 32, colour, y=88)


def answer_button(colour, symbol, word, meaning):
    face = at(-42, -17, embossed(symbol, colour), scale=.8) + outlined(word, 44, colour, 22, -17) + outlined(meaning, 29, colour, y=22)
    return sweet(*ANSWER_SIZE, colour, face, 36)


def video_offer(title):
    """Told in pictures as well: a video opens the lock. The buttons go at y = 100."""
    keyhole = flat(circle(11, 0, -8) + "M-5 -4H5L9 22H-9Z", tone(SUNSHINE, -.55))
    story = (at(-104, 0, video_screen(), scale=.8) + at(0, 4, embossed(symbols.FORWARD, ORANGE))
             + at(104, 4, padlock(keyhole, is_open=True), 8, .66) + at(160, -26, twinkle(13, ORANGE)) + at(164, 22, twinkle(8, ORANGE)))
    return (at(-2, 10, panel(456, 348, SKY)) + at(0, -160, ribbon(title, 330, CORAL)) + at(0, -60, story)
            + label("Watch a video to unlock?", 34, y=16))


def recipe_lock():
    """Hung to the right of its picture's centre and below it, where both locked dishes have crockery and no food."""
    return lifted(at(128, 62, padlock(icon_button(76, VIOLET, symbols.CAMERA)), 10, 1.05), 5, .45)


def well_done():
    """Praise above the table and a tray below it, with the dish in view between them."""
    stars = "".join(at(x, y, lifted(cut_star(size, SUNSHINE), 3), turn)
                    for x, y, size, turn in ((10, -104, 32, -16), (186, -104, 32, 16), (98, -116, 43, 0)))
    praise = (at(-2, 0, panel(616, 212, CORAL)) + stars + at(-200, 82, CHEF.posed(WAVING), scale=.47)
              + headline("Well done!", 63, CORAL, 98, -12) + label("Your snack is ready", 35, 98, 54))
    captions = "".join(label(words, 34, i * DONE_BUTTONS_APART, DONE_BUTTONS_Y - 70)
                       for i, words in enumerate(("Recipes", "Again", "Next"), -1))
    return at(0, -436, praise) + at(-2, DONE_BUTTONS_Y - 20, panel(616, 206, CORAL)) + captions


picture("blank.png", BACKGROUND_SIZE, shade)

picture("blur_bg.png", BACKGROUND_SIZE, kitchen_out_of_focus)
picture("blur_transport.png", (730, 1010), chef_over_card)
picture("blur_txt.png", (620, 200), leave_question)
picture("blur_yes.png", (184, 224), captioned_button, *YES, "Yes, leave")
picture("blur_no.png", (184, 224), captioned_button, *NO, "No, stay")
picture("AdP_blur_moreG.png", (200, 224), captioned_button, VIOLET, symbols.MORE_GAMES, "More games")

picture("WVidAdPopupL.png", (480, 400), video_offer, "New recipe!")
picture("WVidAdPopup.png", (480, 400), video_offer, "More to try!")
picture("WVidAdPopBtnY.png", ANSWER_SIZE, answer_button, *YES, "Yes", "watch it")
picture("WVidAdPopBtnN.png", ANSWER_SIZE, answer_button, *NO, "No", "not now")
picture("videoadbtnL.png", (420, 310), recipe_lock)
# The game centres this on a thumbnail, so the badge is drawn in the corner.
picture("m_videobutton.png", (106, 106), lambda: at(30, -29, icon_button(48, VIOLET, symbols.CAMERA)))

picture("donepopup.png", (644, 1270), well_done)
