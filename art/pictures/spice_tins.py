"""Open tins of flour and spice. Each is labelled with what its powder is made from, for a cook who cannot read."""
from kit.bowls import Bowl
from kit.paint import around, at, flat, gloss, line, plump, shadow, solid
from kit.palette import CHERRY, CREAM, LEAF, NAVY, ORANGE, PINK, SKY, TEAL, VIOLET, WOOD, tone
from kit.powders import mound
from kit.shapes import circle, curve, ellipse, near_arc, ring_points
from kit.vegetables import chilli
from kit.whole_vegetables import whole
from pipeline.catalogue import picture

CANVAS, RADIUS = (176, 200), 77
# (y of the opening, height). The scenes rest a spice spoon on a tin's middle and a flour spoon well above it.
LOW, TALL = (4, 50), (-34, 72)


def wheat():
    grain = solid("M0 0Q-13-14 0-30Q13-14 0 0Z", "#efb73e", 3)
    ear = "".join(at(0, y, grain, turn) for y in (-14, 6, 26) for turn in (-42, 42))
    return at(0, 2, line("M0-20V54", tone(WOOD, -.25), 5) + at(0, -24, grain) + ear, 24)


def bread():
    outline = "M-36 42V-6C-58-20-40-46 0-46S58-20 36-6V42Z"
    holes = flat(ellipse(5, 4, -12, -14) + ellipse(4, 3, 14, 4) + ellipse(4, 3, -8, 20), "#e6c384")
    return solid(outline, "#d38c3a", 4) + at(0, 0, flat(outline, "#fdebbf") + holes, scale=.8)


def turmeric_root():
    outline = curve(((-52, 16), (-26, -6), (-26, -34), (-8, -32), (0, -12), (26, -26), (46, -22), (26, 6), (-6, 20), (-38, 34)))
    return (plump(outline, "#d9923f", 6, 3.5, line("M-32 2L-22 24M-8-8L0 16M16-18L26 4", "#9c5d22", 3))
            + solid(circle(19, 30, 26), "#ffa00f", 3.5))


def star_anise():
    pod = solid("M0 0Q-20-28 0-52Q20-28 0 0Z", "#96532a", 3) + flat(ellipse(4.5, 9, 0, -29), "#f0bd78")
    return around(pod, 7)


# The tin's colour, its shape and its label
TINS = {
    "flour": (SKY, TALL, wheat),
    "cornflour": (LEAF, TALL, lambda: whole("corn")),
    "chat masala": (VIOLET, LOW, lambda: whole("lemon")),
    "breadcrumbs": (tone(NAVY, .25), LOW, bread),
    "chilli powder": (tone(ORANGE, .1), LOW, lambda: at(0, 0, chilli(CHERRY), 20)),
    "coriander powder": (PINK, LOW, lambda: whole("coriander")),
    "turmeric": (VIOLET, LOW, turmeric_root),
    "garam masala": (TEAL, LOW, star_anise),
}


def tin(powder):
    colour, (opening_y, height), label = TINS[powder]
    top = Bowl(colour, RADIUS, height)
    r, ry, foot = RADIUS, top.ry, RADIUS - 6
    wall = f"{near_arc(r, ry)}L{foot} {height}A{foot} {ry} 0 0 1 {-foot} {height}Z"
    stripe = line(near_arc(foot + 1, ry, height - 9), CREAM, 3.5, .8)
    badge = height * .43
    scallops = curve(ring_points(badge * 1.15, badge, 24, lambda i: 1 + i % 2 * .07))
    return at(0, opening_y, shadow(r * .95, ry * .8, 3, height + 9) + top.back() + top.holding(at(0, 9, mound(powder, 70, 22, 48)))
              + plump(wall, colour, 8, 2.5, stripe) + top.near_lip() + gloss(f"M{-r * .8} {ry}L{-foot * .8} {height + 2}", 4, .5)
              + at(0, ry + height / 2, solid(scallops, CREAM, 1.5) + at(0, 0, label(), scale=badge / 58)))


for powder, files in {
    "cornflour": ("r1_smallbowcorn",),
    "chat masala": ("r1_panelTool_5",),
    "breadcrumbs": ("r3_v2_PanelTool_bread-crumbs", "r2_panelTool_8"),
    "chilli powder": ("r3_v2_PanelTool_chilli_powder",),
    "coriander powder": ("r3_v2_PanelTool_corianderpowder", "r2_panelTool_4"),
    "turmeric": ("r3_v2_PanelTool_turmeric",),
    "garam masala": ("r3_v2_PanelTool_garammasala", "r2_panelTool_6"),
}.items():
    for file in files:
        picture(f"{file}.png", CANVAS, tin, powder)

# These stand at the very edge of the screen, so they are drawn further in, under their spoon.
INSET = 32
for file, powder in (("r3_v2_PanelTool_corn", "cornflour"), ("r4_V1_PanelTool_4", "cornflour"), ("r4_V1_PanelTool_6", "flour")):
    picture(f"{file}.png", (CANVAS[0] + 2 * INSET, CANVAS[1]), lambda powder: at(-INSET, 0, tin(powder)), powder)

# The kabab's flour is picked by its tin while the hint points at the spoon, so the canvas reaches up over that.
picture("r1_panelTool_4.png", (CANVAS[0], 330), tin, "flour")
