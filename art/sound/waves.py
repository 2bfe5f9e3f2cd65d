"""Signals as arrays of samples, and the few things every sound is shaped with. Times in seconds, frequencies in Hz.

Filtering, reverberation and `add` all treat a signal as a circle, so whatever is built from them loops without a seam.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def silence(seconds):
    return np.zeros(samples(seconds))


def dice(seed):
    """Random numbers that stay the same from one numpy to the next."""
    return np.random.RandomState(seed)


def tone(frequencies):
    """A sine whose frequency is given sample by sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def envelope(seconds, *points):
    """Straight lines through (time, value) points."""
    return np.interp(clock(seconds), *zip(*points))


def struck(seconds, decay, attack=0.002):
    """The envelope of something hit: falls to a third in `decay`, and is silent at its end."""
    return np.exp(-clock(seconds) / decay) * envelope(seconds, (0, 0), (attack, 1), (seconds * 0.8, 1), (seconds, 0))


def filtered(signal, response):
    """response(frequencies) gives the gain at each."""
    length = signal.shape[-1]
    return np.fft.irfft(np.fft.rfft(signal) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def band(signal, low, high):
    """Falls by 12 dB an octave on either side."""
    return filtered(signal, lambda f: (f / low) ** 2 / np.sqrt((1 + (f / low) ** 4) * (1 + (f / high) ** 4)))


def unit(signal):
    """Scaled to a power of one, so that layers can be mixed by plain factors."""
    return signal / np.sqrt(np.mean(signal ** 2))


def noise(random, seconds, low, high):
    return unit(band(random.standard_normal(samples(seconds)), low, high))


def flutter(random, seconds, rate, depth):
    """A gain that wanders round one, about `rate` times a second."""
    return np.exp(depth * noise(random, seconds, rate / 4, rate))


def add(track, time, sound):
    """Mixes a sound into a track. What runs past the end comes round to the start."""
    track[..., (samples(time) + np.arange(sound.shape[-1])) % track.shape[-1]] += sound


def sequence(seconds, *events):
    """A track of (time, sound) events."""
    track = silence(seconds)
    for time, sound in events:
        add(track, time, sound)
    return track


def scatter(random, seconds, per_second, make):
    """A track of many make() at random times: a few loud, most faint."""
    times = random.uniform(0, seconds, round(seconds * per_second))
    return unit(sequence(seconds, *((time, make() * random.uniform(0.4, 1) ** 3) for time in times)))


def in_room(signal, wet, seed=0):
    """With the echo of a small bright room. Another seed gives the other ear's."""
    echo = noise(dice(seed), 0.6, 300, 5000) * struck(0.6, 0.11, attack=0.02)
    return signal + wet * filtered(signal, lambda _: np.fft.rfft(echo / np.linalg.norm(echo), len(signal)))
