"""Spinach and fried vegetables. The same pictures lie on a side plate and in the pan, so most show the food alone."""
import random

from kit.greens import boiled_spinach, fresh_leaf, fried_vegetables, raw_spinach
from kit.liquids import WATER, bubbles
from kit.paint import at
from kit.plates import SIDE_PLATE_CANVAS, side_plate
from pipeline.catalogue import picture

FALL = ((-50, -22), (20, -4), (90, 30), (136, 90), (160, 156), (170, 214))  # from the tipped plate down into the pan


def boiled(seed=1):
    return at(4, 0, boiled_spinach(90, 28, 24, seed))


def fried():
    return at(4, 0, fried_vegetables(90, 28, 26))


def falling(frame):
    dice = random.Random(frame)
    stretch = FALL[(0, 2, 3)[frame]:][:3]
    return "".join(at(x + dice.uniform(-38, 38), y + dice.uniform(-26, 26), fresh_leaf(dice), dice.uniform(70, 220), .62)
                   for x, y in stretch for _ in range(6))


picture("r3_platespinch.png", SIDE_PLATE_CANVAS, lambda: at(4, -4, raw_spinach(110, 34, 16)))
picture("r3_platedonespinch_1.png", SIDE_PLATE_CANVAS, lambda: boiled(2) + bubbles(WATER, 96, 30, 14))
picture("r3_platedonespinch_2.png", SIDE_PLATE_CANVAS, boiled)
picture("r3_doneplate.png", SIDE_PLATE_CANVAS, fried)
picture("r3_doneplateleaf.png", SIDE_PLATE_CANVAS, lambda: side_plate() + boiled())
picture("r3_doneplatepeas.png", SIDE_PLATE_CANVAS, lambda: side_plate() + fried())
for frame in range(3):
    picture(f"spinch_anim_{frame + 1}.png", (500, 560), falling, frame)
