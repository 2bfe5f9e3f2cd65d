"""The kitchen's tune: a skipping theme on the marimba, the theme again with bells, and an answer on the ocarina.

A bar is its chord (or two, for half a bar each) and eight swung quavers: a note, "-" to hold it, "." to rest.
"""
import numpy as np

from sound import instruments
from sound.instruments import pitch
from sound.mastering import loop
from sound.waves import add, dice, in_room, silence

BEAT = 60 / 120
SWING = 0.62  # the share of a beat that its first quaver takes

OPENING = [("C", "G4 C5 E5 G5 . E5 G5 ."),
           ("Am", "A5 . G5 E5 - . C5 ."),
           ("Dm", "D5 E5 F5 A5 . F5 D5 ."),
           ("G7", "G5 . F5 D5 - . . .")]
THEME = OPENING + [("C", "G4 C5 E5 G5 . E5 G5 ."),
                   ("F", "A5 . C6 A5 - . F5 ."),
                   ("D7", "F#5 . A5 F#5 D5 . E5 F#5"),
                   ("G7", "G5 . G4 . G5 . . .")]
THEME_AGAIN = OPENING + [("C7", "G4 C5 E5 G5 . E5 Bb5 ."),
                         ("F", "A5 . C6 A5 - . F5 ."),
                         ("G7", "G5 F5 E5 D5 . B4 D5 ."),
                         ("C", "C5 . G4 . C5 . . .")]
ANSWER = [("F", "A5 - - G5 F5 - A5 -"),
          ("C", "G5 - E5 - C5 - - ."),
          ("G7", "D5 - - E5 F5 - B4 -"),
          ("C", "C5 - D5 D#5 E5 - - ."),
          ("F", "A5 - - G5 F5 - C6 -"),
          ("Em A7", "B5 - G5 - E5 - C#5 -"),
          ("Dm", "D5 - F5 - A5 - F5 -"),
          ("G7", "G5 - - . F5 D5 B4 .")]

# The bass's root and fifth, then the ukulele's four strings.
CHORDS = {"C": "C3 G2 G3 C4 E4 G4", "C7": "C3 G2 Bb3 C4 E4 G4", "Dm": "D3 A2 A3 D4 F4 A4", "D7": "D3 A2 A3 C4 D4 F#4",
          "Em": "E3 B2 G3 B3 E4 G4", "F": "F2 C3 A3 C4 F4 A4", "G7": "G2 D3 G3 B3 D4 F4", "Am": "A2 E3 A3 C4 E4 A4",
          "A7": "A2 E3 A3 C#4 E4 G4"}


def _time(quaver):
    return (quaver // 2 + quaver % 2 * SWING) * BEAT


def _notes(melody):
    """Each note of a bar as (quaver, frequency, seconds)."""
    marks = melody.split() + ["."]
    for quaver, mark in enumerate(marks):
        if mark not in "-.":
            end = next(later for later in range(quaver + 1, len(marks)) if marks[later] != "-")
            yield quaver, pitch(mark), _time(end) - _time(quaver)


# A player takes a bar and yields what it plays as (time in the bar, sound).

def _marimba(bar, random):
    for quaver, frequency, _ in _notes(bar[1]):
        yield _time(quaver), instruments.marimba(frequency) * random.uniform(0.85, 1)


def _bells(bar, _):
    for quaver, frequency, _ in _notes(bar[1]):
        if quaver % 2 == 0:
            yield _time(quaver), instruments.bell(2 * frequency)


def _ocarina(bar, _):
    for quaver, frequency, seconds in _notes(bar[1]):
        yield _time(quaver), instruments.ocarina(frequency, seconds)


def _chord(bar, quaver):
    names = bar[0].split()
    return [pitch(note) for note in CHORDS[names[quaver * len(names) // 8]].split()]


def _ripple(bar, _):
    """The marimba picks out the chord while the ocarina has the tune."""
    for quaver, string in ((1, 3), (3, 4), (5, 5), (7, 4)):
        yield _time(quaver), instruments.marimba(_chord(bar, quaver)[string])


def _ukulele(bar, random):
    """Down on the second and fourth beats, and a light flick back up after the second."""
    for quaver, direction, strength, seconds in ((2, 1, 1, 0.28), (3, -1, 0.5, 0.16), (6, 1, 1, 0.36)):
        for order, frequency in enumerate(_chord(bar, quaver)[2:][::direction]):
            yield _time(quaver) + 0.007 * order, instruments.ukulele(frequency, seconds) * strength * random.uniform(0.8, 1)


def _bass(bar, _):
    (root, fifth), (next_root, _) = _chord(bar, 0)[:2], _chord(bar, 4)[:2]
    yield _time(0), instruments.bass(root, 0.9 * BEAT)
    yield _time(4), instruments.bass(fifth if next_root == root else next_root, 0.9 * BEAT)
    yield _time(7), instruments.bass(next_root, 0.3 * BEAT) * 0.5


def _drums(_, random):
    for quaver in (0, 4):
        yield _time(quaver), instruments.drum()
        yield _time(quaver + 2), instruments.brush(random) * 0.25


def _shaker(_, random):
    for quaver in range(8):
        yield _time(quaver), instruments.shaker(random) * (0.6 if quaver % 2 else 1)


def _woodblocks(bar, _):
    """Tick-tock, wherever the melody rests for the last beat."""
    if bar[1].endswith(". ."):
        yield _time(6), instruments.woodblock(pitch("D6"))
        yield _time(7), instruments.woodblock(pitch("G5"))


def _tune():
    # (player, level, place from 0 on the left to 1 on the right)
    backing = [(_ukulele, 0.4, 0.3), (_bass, 0.5, 0.5), (_drums, 0.4, 0.5), (_shaker, 0.07, 0.75), (_woodblocks, 0.5, 0.25)]
    sections = [(THEME, [(_marimba, 0.9, 0.55)]),
                (THEME_AGAIN, [(_marimba, 0.85, 0.55), (_bells, 0.17, 0.7)]),
                (ANSWER, [(_ocarina, 0.41, 0.5), (_ripple, 0.3, 0.7)])]
    bars = [(bar, leads + backing) for section, leads in sections for bar in section]

    random = dice(1)
    track = np.stack([silence(len(bars) * 4 * BEAT)] * 2)
    for number, (bar, players) in enumerate(bars):
        for player, level, place in players:
            for time, sound in player(bar, random):
                add(track, number * 4 * BEAT + time, np.outer(level * np.sqrt([1 - place, place]), sound))
    return np.stack([in_room(channel, 0.22, seed) for seed, channel in enumerate(track)])


loop("BG.mp3", -15, _tune)  # the game plays it at 0.3, which is 10 dB lower
