"""How outlines become things: light from the top left, a line in the thing's own darker tone, a gloss, a soft shadow.

Every function returns SVG, and pictures are made by adding these up from back to front.
"""
import hashlib

from kit.palette import SHADOW, WHITE, tone
from kit.shapes import ellipse

_OUTLINE = -.48  # the tone of a thing's outline


def define(tag, attributes, body):
    """A gradient, clip or filter named after its content, so that pieces never clash. Returns (definition, url)."""
    name = "d" + hashlib.sha1((tag + attributes + body).encode()).hexdigest()[:10]
    return f'<{tag} id="{name}" {attributes}>{body}</{tag}>', f"url(#{name})"


def at(x, y, body, turn=0, scale=1):
    """Moved, turned clockwise in degrees, and scaled by a number or an (x, y) pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({sx:.3f} {sy:.3f})">{body}</g>'


def flipped(body):
    return at(0, 0, body, scale=(-1, 1))


def mirrored(half):
    return half + flipped(half)


def around(motifs, count, radius=0, phase=0):
    """A motif, or a list of them in turn, standing round a circle with their tops outwards."""
    motifs = [motifs] if isinstance(motifs, str) else motifs
    return "".join(at(0, 0, at(0, -radius, motifs[i % len(motifs)]), 360 * (i + phase) / count) for i in range(count))


def faded(opacity, body):
    return f'<g opacity="{opacity:.2f}">{body}</g>'


def inside(outline, body):
    clip, url = define("clipPath", "", f'<path d="{outline}"/>')
    return f'{clip}<g clip-path="{url}">{body}</g>'


def filtered(effects, body, margin=50):
    """Through SVG filter primitives, with room round the body's box in percent."""
    room = f'x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" height="{100 + 2 * margin}%"'
    definition, url = define("filter", room, effects)
    return f'{definition}<g filter="{url}">{body}</g>'


def blurred(radius, body):
    return filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', body, margin=100)


def flat(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-opacity="{opacity:.2f}"/>'


def line(path, colour, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" stroke-opacity="{opacity:.2f}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def _gradient(tag, attributes, outline, colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>' for i, colour in enumerate(colours))
    definition, url = define(tag, attributes, stops)
    return f'{definition}<path d="{outline}" fill="{url}"/>'


def graded(outline, colours, across=False):
    """Filled with the colours from top to bottom, or from left to right. A colour may carry its opacity: #rrggbbaa."""
    return _gradient("linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', outline, colours)


def glowing(outline, colours, x=.5, y=.5, reach=.5):
    """Filled with the colours outwards from a point, given in shares of the outline's box."""
    return _gradient("radialGradient", f'cx="{x}" cy="{y}" r="{reach}"', outline, colours)


def edge(outline, colour, width=3):
    return line(outline, tone(colour, _OUTLINE), width) if width else ""


def cord(path, colour, thickness, width=2.4, shade=_OUTLINE):
    """A stalk, a handle or a rope of sauce: a thick line, with an outline `width` wide on either side."""
    return line(path, tone(colour, shade), thickness + 2 * width) + line(path, colour, thickness)


def solid(outline, colour, width=3, marks=""):
    """A lit and outlined shape; marks are painted on it and cut to it. Cheap enough for a heap of hundreds."""
    return (glowing(outline, (tone(colour, .4), colour, tone(colour, -.2)), .32, .22, .95)
            + (inside(outline, marks) if marks else "") + edge(outline, colour, width))


def inner_rim(outline, colour, dx, dy, softness, opacity):
    """A soft band inside the outline, on the side away from (dx, dy): what makes a shape bulge or hollow."""
    band = (f'<feOffset in="SourceAlpha" dx="{dx:.1f}" dy="{dy:.1f}"/><feGaussianBlur stdDeviation="{softness:.1f}" result="core"/>'
            '<feComposite in="SourceGraphic" in2="core" operator="out"/>')
    return faded(opacity, filtered(band, flat(outline, colour), margin=25))


def plump(outline, colour, depth=8, width=3, marks=""):
    """A solid with real roundness: a shaded underside `depth` thick and a bright upper edge, over its marks too."""
    return (solid(outline, colour, 0, marks) + inner_rim(outline, tone(colour, -.42), -depth * .6, -depth, depth * .55, .42)
            + inner_rim(outline, WHITE, depth * .35, depth * .55, depth * .25, .5) + edge(outline, colour, width))


def hollow(outline, colour, depth=8, marks=""):
    """A dip in a surface: shaded under its upper left edge."""
    return (graded(outline, (tone(colour, -.08), colour)) + (inside(outline, marks) if marks else "")
            + inner_rim(outline, tone(colour, -.5), depth * .5, depth, depth * .6, .5))


def gloss(path, width, opacity=.65):
    return line(path, WHITE, width, opacity)


def shadow(rx, ry, x=0, y=0, opacity=.3):
    """What a thing casts on the counter."""
    return blurred(min(6, ry * .35), flat(ellipse(rx, ry, x, y), SHADOW, opacity))


def lifted(body, height=4, opacity=.3):
    """The body over a soft shadow of its own shape."""
    return filtered(f'<feOffset in="SourceAlpha" dx="{height * .5}" dy="{height}"/>'
                    f'<feGaussianBlur stdDeviation="{height * .6}" result="cast"/>'
                    f'<feFlood flood-color="{SHADOW}" flood-opacity="{opacity}"/><feComposite in2="cast" operator="in"/>'
                    '<feComposite in="SourceGraphic"/>', body)
