"""The round buttons, and the one that starts the game."""
from kit import symbols
from kit.buttons import embossed, icon_button, sweet
from kit.lettering import SCRIPT, outlined
from kit.paint import at
from kit.palette import CORAL, LEAF, ORANGE, SKY, TEAL, VIOLET
from pipeline.catalogue import picture


def play_button():
    return sweet(290, 130, LEAF, at(-88, -2, embossed(symbols.PLAY, LEAF), scale=1.3) + outlined("Play", 70, LEAF, 32, -6, SCRIPT))


for name, diameter, colour, symbol in (
        ("level", 98, CORAL, symbols.RECIPE_BOOK), ("moregames", 98, VIOLET, symbols.MORE_GAMES), ("home", 98, ORANGE, symbols.HOME),
        ("next", 98, LEAF, symbols.FORWARD), ("prev", 98, LEAF, symbols.BACK), ("refresh", 98, SKY, symbols.AGAIN),
        ("close", 80, CORAL, symbols.CROSS), ("mainscreen_moregames", 128, VIOLET, symbols.MORE_GAMES),
        ("mainscreen_sound", 128, TEAL, symbols.SOUND_ON), ("mainscreen_mute", 128, "#9aa5b8", symbols.SOUND_OFF)):
    picture(f"{name}.png", (diameter, diameter), icon_button, diameter, colour, symbol)
picture("mainscreen_play.png", (290, 130), play_button)
