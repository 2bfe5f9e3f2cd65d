"""How a category of the serving table becomes files. A category is six designs; a design is a function, called only when it is drawn."""
from kit.buttons import TILE_SIZE, category_button, thumbnail_tile
from pipeline.catalogue import picture


def layers(name, size, draw, designs):
    """One picture for each design, numbered from 1 at the {} in the name. draw is given what the design returns."""
    for number, design in enumerate(designs, 1):
        picture(name.format(number), size, lambda design=design: draw(design()))


def thumbnails(name, draw, designs, colour):
    layers(name, TILE_SIZE, lambda thing: thumbnail_tile(draw(thing), colour), designs)


def button(name, draw, design, colour):
    picture(name, TILE_SIZE, lambda: category_button(draw(design()), colour))
