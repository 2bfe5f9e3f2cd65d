"""The finished dishes on the serving table. Each is moved from its picture's centre to where its bowl or plate stands."""
from kit import dishes
from kit.paint import at
from pipeline.catalogue import picture

picture("MainFood_1.png", (400, 320), lambda: at(-4, 44, dishes.cheese_rolls()))
picture("MainFood_2.png", (410, 280), lambda: at(-3, 16, dishes.kababs(), 0, (1, 1.25)))  # the scene squeezes it to 0.8 of its height
picture("MainFood_3.png", (390, 450), lambda: at(-5, -42, dishes.manchurian(), 0, .985))
picture("MainFood_4.png", (460, 300), lambda: at(26, 41, dishes.lollipops()))
