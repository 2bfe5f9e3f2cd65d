"""The backgrounds."""
from kit.kitchen import BACKGROUND_SIZE, TOP, board, bunting, herb_pot, jar, rail, strip, teapot, tiles, wallpaper, window, worktop
from kit.paint import at, flat
from kit.palette import CORAL, CREAM, LEAF, ORANGE, PINK, SKY, SUNSHINE, TEAL, VIOLET, WOOD, tone
from pipeline.catalogue import picture

FLAGS = (CORAL, SUNSHINE, TEAL, PINK, SKY, LEAF)


def kitchen():
    """The wall is bare behind the top buttons, and misted so that it stands back from the cooking."""
    spices = board(186) + "".join(at(x, -8, jar(colour, height)) for x, colour, height in ((-58, SUNSHINE, 60), (0, CORAL, 76), (58, LEAF, 54)))
    crockery = board(186) + at(-28, -8, teapot(tone(VIOLET, .25)), scale=.95) + at(58, -8, herb_pot(ORANGE), scale=.85)
    wall = (wallpaper("#ffe9bd", -230) + tiles("#c9ece4", -238, 4) + rail(-240, CREAM, 12) + at(0, -650, bunting(FLAGS))
            + at(10, -394, window(270, 236)) + at(-270, -300, spices) + at(282, -300, crockery))
    return wall + flat(strip(TOP, -60), CREAM, .24) + worktop(-56) + rail(-62, tone(WOOD, .2))


picture("Recepiebg.png", BACKGROUND_SIZE, kitchen)
