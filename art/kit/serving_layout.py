"""How the serving table stands its layers (game/serving/servings.cpp), where more than one picture must allow for it."""

KABAB_SQUEEZE = .8      # the kabab's plate, food and garnish are shown at this share of their height
MANCHURIAN_SHRINK = .8  # the manchurian's cloth, big plate, bowl and food are shown at this scale

# The middle of a bowl's opening, down from the centre of its layers
CHEESE_ROLL_OPENING_Y, MANCHURIAN_OPENING_Y = -64, -49
