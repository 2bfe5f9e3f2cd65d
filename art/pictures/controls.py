"""The round buttons, and what points at things."""
from kit import symbols
from kit.buttons import icon_button
from kit.hands import pointing_hand
from kit.paint import at, lifted
from kit.palette import CORAL, LEAF, ORANGE, SKY, TEAL, VIOLET
from pipeline.catalogue import picture

for name, diameter, colour, symbol in (
        ("level", 98, CORAL, symbols.RECIPE_BOOK), ("moregames", 98, VIOLET, symbols.MORE_GAMES), ("home", 98, ORANGE, symbols.HOME),
        ("next", 98, LEAF, symbols.FORWARD), ("prev", 98, LEAF, symbols.BACK), ("refresh", 98, SKY, symbols.AGAIN),
        ("close", 80, CORAL, symbols.CROSS), ("mainscreen_moregames", 128, VIOLET, symbols.MORE_GAMES),
        ("mainscreen_sound", 128, TEAL, symbols.SOUND_ON), ("mainscreen_mute", 128, "#9aa5b8", symbols.SOUND_OFF)):
    picture(f"{name}.png", (diameter, diameter), icon_button, diameter, colour, symbol)

# Never seen: its box decides how near its target a dragged thing must come.
picture("CloseNormal.png", (72, 72), lambda: "")
picture("handIndication.png", (110, 130), lambda: lifted(at(-26, -47, pointing_hand(), -16, .94), 3))
