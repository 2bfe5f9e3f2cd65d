"""From a puppet and its motions to a skeleton, its atlas and the atlas's page (docs/asset-formats.md).

Motions are written as the puppet is drawn, with y downwards; the files have y upwards.
"""
import json

from pipeline.catalogue import asset
from pipeline.render import png

GAP = 2
SHORTEST_PAGE = 508


def timeline(joint, property_name, keys, curve="smooth"):
    """Keys are {seconds: value}. The properties are "move", "turn", "scale" and "opacity"."""
    def upright(value):
        return [value[0], -value[1]] if property_name == "move" else value
    return {"bone": joint, "property": property_name,
            "keys": [{"time": round(time, 3), "value": upright(value), "curve": curve} for time, value in sorted(keys.items())]}


def skeleton(name, page, puppet, origin, animations):
    """Declares the three files. The origin is the puppet's, from the skeleton's root, y upwards.

    Animations are {name: (seconds, timelines)}.
    """
    asset(f"{name}.json", _rig, puppet, origin, animations)
    asset(f"{name}.atlas", lambda: _json({"page": page, "regions": _packed(puppet.pieces)}))
    asset(page, _page, puppet.pieces)


def _json(sections):
    return ("{" + ",\n ".join(f"{json.dumps(key)}: {json.dumps(value)}" for key, value in sections.items()) + "}\n").encode()


def _rig(puppet, origin, animations):
    bones = [{"name": joint.name, "parent": joint.parent or "root", "position": [joint.x, -joint.y], "angle": joint.turn}
             for joint in puppet.joints]
    parts = [{"bone": piece.joint, "region": piece.name, "position": [left + width / 2, -top - height / 2]}
             for piece in puppet.pieces for left, top, width, height in [piece.box]]
    return _json({"bones": [{"name": "root", "position": origin}, *bones], "parts": parts,
                  "animations": {name: {"length": length, "timelines": timelines} for name, (length, timelines) in animations.items()}})


def _packed(pieces):
    """{name: (left, top, width, height)} on the page: in columns, the widest pieces first."""
    bottom = GAP + max(SHORTEST_PAGE, *(piece.box[3] for piece in pieces))
    regions, left, right, top = {}, GAP, GAP, GAP
    for piece in sorted(pieces, key=lambda piece: -piece.box[2]):
        width, height = piece.box[2:]
        if top + height > bottom:
            left, top = right, GAP
        regions[piece.name] = (left, top, width, height)
        top, right = top + height + GAP, max(right, left + width + GAP)
    return regions


def _page(pieces):
    regions = _packed(pieces)
    page_width = GAP + max(left + width for left, _, width, _ in regions.values())
    page_height = GAP + max(top + height for _, top, _, height in regions.values())
    body = ""
    for piece in pieces:
        left, top, width, height = regions[piece.name]
        body += (f'<svg x="{left - page_width / 2}" y="{top - page_height / 2}" width="{width}" height="{height}" '
                 f'viewBox="{" ".join(map(str, piece.box))}">{piece.draw()}</svg>')
    return png((page_width, page_height), body)
