"""Outlines, as SVG path data. Outlines can be joined with +."""
import math
import random


def ellipse(rx, ry, x=0, y=0):
    return f"M{x - rx:.1f} {y:.1f}a{rx:.1f} {ry:.1f} 0 1 1 {2 * rx:.1f} 0a{rx:.1f} {ry:.1f} 0 1 1 {-2 * rx:.1f} 0Z"


def circle(r, x=0, y=0):
    return ellipse(r, r, x, y)


def near_arc(rx, ry, y=0):
    """The near half of a level circle, from left to right: a rim, or a hoop round a vessel."""
    return f"M{-rx} {y}A{rx} {ry} 0 0 0 {rx} {y}"


def near_band(rx, ry, lip, y=0):
    """The near half of a rim that is `lip` wide at the sides."""
    return f"{near_arc(rx, ry, y)}H{rx - lip}A{rx - lip} {ry - lip * .75} 0 0 1 {lip - rx} {y}Z"


def open_topped(rx, ry):
    """Everything above a near arc: a clip for what stands in a vessel."""
    return f"{near_arc(rx, ry)}V-999H{-rx}Z"


def rounded(width, height, radius, x=0, y=0):
    """A rectangle with round corners, centred on (x, y)."""
    across, down, r = width - 2 * radius, height - 2 * radius, radius
    corner = f"a{r} {r} 0 0 1"
    return (f"M{x - across / 2:.1f} {y - height / 2:.1f}h{across}{corner} {r} {r}v{down}{corner} {-r} {r}"
            f"h{-across}{corner} {-r} {-r}v{-down}{corner} {r} {-r}Z")


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def curve(points, closed=True):
    """A smooth line through the points."""
    count = len(points)

    def point(i):
        return points[i % count] if closed else points[min(max(i, 0), count - 1)]

    path = "M%.1f %.1f" % tuple(points[0])
    for i in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (point(i + step) for step in (-1, 0, 1, 2))
        path += f"C{bx + (cx - ax) / 6:.1f} {by + (cy - ay) / 6:.1f} {cx - (dx - bx) / 6:.1f} {cy - (dy - by) / 6:.1f} {cx:.1f} {cy:.1f}"
    return path + ("Z" if closed else "")


def ring_points(rx, ry, count, reach=lambda i: 1, x=0, y=0):
    """Points round an ellipse, clockwise from the top; reach(i) moves each in or out."""
    return [(x + rx * reach(i) * math.sin(math.tau * i / count), y - ry * reach(i) * math.cos(math.tau * i / count)) for i in range(count)]


def blob(rx, ry, seed, wobble=.08, lumps=9, x=0, y=0):
    """An ellipse made by hand."""
    dice = random.Random(seed)
    reaches = [1 + dice.uniform(-wobble, wobble) for _ in range(lumps)]
    return curve(ring_points(rx, ry, lumps, reaches.__getitem__, x, y))


def star(outer, inner, rays=5, x=0, y=0):
    return polygon(ring_points(outer, outer, 2 * rays, lambda i: inner / outer if i % 2 else 1, x, y))


def heart(r, x=0, y=0):
    return (f"M{x:.1f} {y + r:.1f}c{-1.7 * r:.1f} {-1.1 * r:.1f} {-.8 * r:.1f} {-2.4 * r:.1f} 0 {-1.45 * r:.1f}"
            f"c{.8 * r:.1f} {-.95 * r:.1f} {1.7 * r:.1f} {.35 * r:.1f} 0 {1.45 * r:.1f}Z")


def four_rays(reach, waist=0):
    """A glint of light."""
    r, w = reach, waist
    return f"M0 {-r}Q{w} {-w} {r} 0Q{w} {w} 0 {r}Q{-w} {w} {-r} 0Q{-w} {-w} 0 {-r}Z"
