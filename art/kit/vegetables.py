"""The colours of the vegetables (and cheese and lemon) by name, and the leaves and pods that several drawings share."""
from kit.paint import cord, gloss, line, plump, solid
from kit.palette import tone
from kit.shapes import curve

COLOURS = {
    "pea": "#72c73c", "corn": "#ffcb2b", "potato": "#f9dc8a", "cheese": "#ffd75e", "carrot": "#ff8a24",
    "cabbage": "#c6e88e", "onion": "#c65fa5", "garlic": "#fdf7e8", "green chilli": "#3fa535", "capsicum": "#2f9e44",
    "green onion": "#7fd04e", "coriander": "#46b23f", "spinach": "#2f9440", "tomato": "#ee3f2c", "lemon": "#ffd92e",
}
STALK, PITH, ONION_FLESH, PEEL = "#5da535", "#eef8cf", "#fbeaf5", "#d6a262"
FINE = 1.3  # the outline of a chopped piece


def coriander_leaf(colour=COLOURS["coriander"], width=FINE):
    """About 24 across, its stalk end at (0, 10)."""
    half = [(3, 5), (9, 5), (12, 1), (10, -1), (11, -5), (7, -5), (4, -3), (6, -8), (3, -9)]
    outline = curve([(0, 10), *half, (0, -13), *((-x, y) for x, y in reversed(half))])
    return solid(outline, colour, width) + line("M0 8V-7M0 4L7-1M0 4L-7-1", tone(colour, .5), .9)


def spinach_leaf(colour):
    """About 50 by 110, its stalk end at (0, 54)."""
    veins = line("M0 30V-40M0 16Q10 10 17-2M0 16Q-10 10-17-2M0-2Q8-8 13-20M0-2Q-8-8-13-20M0-19L7-32M0-19L-7-32", tone(colour, .45), 1.8)
    return (cord("M0 20Q2 40 0 54", tone(colour, .35), 5)
            + plump("M0 28C-38 30-30-36 0-52C30-36 38 30 0 28Z", colour, 5, 2.4, veins))


def chilli(colour):
    """One pod, about 110 long, its stalk on the left."""
    return (cord("M-42-14Q-52-18-50-30", STALK, 4) + plump("M-42-20C-16-24 4 12 56-6C26 34-30 14-46-6Z", colour, 4, 2.4)
            + solid("M-38-23Q-34-14-44-3Q-54-16-38-23Z", tone(STALK, .2), 2) + gloss("M-28-12Q-10-4 6 3", 3))
