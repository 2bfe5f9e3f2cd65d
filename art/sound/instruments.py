"""The band. Each instrument gives one note; pitched ones take a frequency, held ones a length as well."""
import numpy as np

from sound.waves import clock, envelope, noise, struck, tone


def pitch(note):
    """The frequency of a note written as C5, F#4 or Bb3."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def ringing(frequency, seconds, partials, attack=0.002):
    """A struck body. Each partial is (multiple of the frequency, strength, decay)."""
    time = clock(seconds)
    return sum(strength * np.sin(2 * np.pi * frequency * multiple * time) * struck(seconds, decay, attack)
               for multiple, strength, decay in partials if frequency * multiple < 15000)


def marimba(frequency):
    return ringing(frequency, 0.8, [(1, 1, 0.2), (2, 0.1, 0.1), (4, 0.3, 0.05), (9.9, 0.07, 0.012)])


def bell(frequency, seconds=1.0):
    return ringing(frequency, seconds, [(1, 1, seconds / 4), (1.003, 0.3, seconds / 4), (2, 0.15, seconds / 7),
                                        (2.76, 0.2, seconds / 12), (5.4, 0.07, seconds / 30)])


def ukulele(frequency, seconds):
    """Plucked a fifth of the way along the string; high harmonics die first."""
    return ringing(frequency, seconds, [(n, np.sin(n * np.pi / 5) / n ** 1.3, 0.3 / n ** 0.7) for n in range(1, 14)])


def bass(frequency, seconds):
    """Rich in harmonics, so that a phone's speaker still carries the line."""
    return ringing(frequency, seconds, [(n, 1 / n ** 1.1, 0.4 / n ** 0.8) for n in range(1, 9)], attack=0.008)


def ocarina(frequency, seconds):
    """Scoops up to the note, and adds vibrato as it is held."""
    time = clock(seconds)
    vibrato = 0.006 * np.sin(2 * np.pi * 5.5 * time) * np.minimum(1, time / 0.35)
    sung = frequency * (1 - 0.03 * np.exp(-time / 0.025) + vibrato)
    breath = envelope(seconds, (0, 0), (0.03, 1), (seconds - 0.06, 0.75), (seconds, 0))
    return (tone(sung) + 0.18 * tone(2 * sung) + 0.1 * tone(3 * sung)) * breath


def woodblock(frequency):
    return ringing(frequency, 0.12, [(1, 1, 0.02), (1.58, 0.45, 0.012), (2.7, 0.3, 0.007), (4.3, 0.15, 0.003)], attack=0.0006)


def drum():
    return tone(58 + 80 * np.exp(-clock(0.2) / 0.02)) * struck(0.2, 0.055)


def brush(random):
    return noise(random, 0.16, 1200, 6000) * struck(0.16, 0.035)


def shaker(random):
    return noise(random, 0.09, 5000, 9000) * struck(0.09, 0.02, attack=0.012)
