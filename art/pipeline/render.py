"""From SVG to the bytes of a PNG."""
import os
import subprocess

_WOULD_BAND = (98, 99)  # pngquant's statuses for "no smaller" and "below the quality asked for"
# The catalogue already makes a picture on every core, where the tools' own threads would only spin waiting for each other.
_ONE_THREAD = {**os.environ, "OMP_NUM_THREADS": "1", "RAYON_NUM_THREADS": "1"}


def rasterise(size, body):
    """Full colour. The body's origin is the centre of the picture."""
    width, height = size
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{-width / 2} {-height / 2} {width} {height}" color-interpolation-filters="sRGB">{body}</svg>')
    return subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), stdout=subprocess.PIPE, env=_ONE_THREAD, check=True).stdout


def png(size, body):
    """With a palette where that looks the same, in full colour where it would band."""
    full = rasterise(size, body)
    small = subprocess.run(["pngquant", "--quality=82-100", "--speed=3", "--skip-if-larger", "--strip", "-"],
                           input=full, stdout=subprocess.PIPE, env=_ONE_THREAD)
    if small.returncode in _WOULD_BAND:
        return full
    small.check_returncode()
    return small.stdout


def png_size(data):
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
