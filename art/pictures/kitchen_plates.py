"""The empty plates of the cooking steps."""
from kit.plates import KITCHEN_PLATE_CANVAS, SIDE_PLATE_CANVAS, kitchen_plate, side_plate
from pipeline.catalogue import picture

picture("r1_plate.png", KITCHEN_PLATE_CANVAS, kitchen_plate)
picture("r3_plate.png", SIDE_PLATE_CANVAS, side_plate)
