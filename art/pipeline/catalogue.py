"""Every asset the game loads, by name, with the function that makes its bytes."""
import fnmatch
import importlib
import multiprocessing
from pathlib import Path

from pipeline.render import png

SOURCE_FOLDERS = ("pictures", "particles", "skeletons", "sound")

_makers = {}


def asset(name, make, *args):
    """Declares a file whose bytes are make(*args). Nothing is made until the file is asked for."""
    if name in _makers:
        raise ValueError(f"{name} is declared twice")
    _makers[name] = lambda: make(*args)


def picture(name, size, draw, *args):
    """Declares a PNG of size (width, height). draw(*args) gives its SVG: origin at the centre, y downwards."""
    asset(name, lambda: png(size, draw(*args)))


def matching(patterns):
    """The declared names that match any of the shell patterns, in the patterns' order."""
    art = Path(__file__).resolve().parent.parent
    for folder in SOURCE_FOLDERS:
        for source in sorted((art / folder).rglob("*.py")):
            importlib.import_module(".".join(source.relative_to(art).with_suffix("").parts))
    return list(dict.fromkeys(name for pattern in patterns for name in sorted(_makers) if fnmatch.fnmatchcase(name, pattern)))


def make(names, folder):
    folder.mkdir(parents=True, exist_ok=True)
    with multiprocessing.get_context("fork").Pool() as pool:
        pool.map(_write, [folder / name for name in names], chunksize=1)


def _write(path):
    path.write_bytes(_makers[path.name]())
