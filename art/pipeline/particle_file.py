"""Particle effects as the property lists that docs/asset-formats.md describes."""
import plistlib

from pipeline.catalogue import asset
from pipeline.render import png

CELL = 64  # the side of a cell, in the units that its drawing uses


def spray(drawings, **keys):
    """One kind of particle. The drawings are SVG, y downwards, each within a cell; the keys are the file's, y upwards."""
    return tuple(drawings), keys


def effect(name, design, *args, pixels=64):
    """Declares a particle file. design(*args) gives its sprays, back to front; a cell is rendered `pixels` wide."""
    asset(name, lambda: _property_list(design(*args), pixels))


def _property_list(sprays, pixels):
    cells, places = [], {}
    for drawings, _ in sprays:
        if drawings not in places:
            places[drawings] = [len(cells), len(cells) + len(drawings) - 1]
            cells += drawings
    row = "".join(f'<g transform="translate({(i - (len(cells) - 1) / 2) * pixels}) scale({pixels / CELL})">{cell}</g>'
                  for i, cell in enumerate(cells))
    return plistlib.dumps({"picture": png((len(cells) * pixels, pixels), row), "cells": len(cells),
                           "sprays": [{"cells": places[drawings], **_rounded(keys)} for drawings, keys in sprays]})


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(member) for key, member in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    return round(value, 3) if isinstance(value, float) else value
