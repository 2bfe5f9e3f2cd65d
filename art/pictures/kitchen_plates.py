"""The empty plates of the cooking steps."""
from kit.plates import kitchen_plate, side_plate
from pipeline.catalogue import picture

picture("r1_plate.png", (372, 180), kitchen_plate)
picture("r3_plate.png", (280, 150), side_plate)
