"""From a signal to the bytes of an MP3 of a chosen loudness."""
import subprocess
import tempfile
import wave

import numpy as np

from pipeline.catalogue import asset
from sound.waves import RATE, envelope, filtered, samples

_CEILING = 10 ** (-2 / 20)  # leaves the encoder room to overshoot
_QUIET = 10 ** (-48 / 20)  # of a sound's own peak


def one_shot(name, lufs, make, *args):
    """Declares a sound that plays once: the silence round make(*args) is cut off."""
    asset(name, lambda: _mp3(_levelled(_trimmed(make(*args)), lufs)))


def loop(name, lufs, make):
    """Declares a sound whose end joins its start: every sample is kept. One row of samples, or two for stereo."""
    asset(name, lambda: _mp3(_levelled(make(), lufs)))


def _trimmed(signal):
    heard = np.flatnonzero(np.abs(signal) > _QUIET * np.abs(signal).max())
    signal = signal[heard[0]:heard[-1]]
    seconds = len(signal) / RATE
    return signal * envelope(seconds, (0, 0), (0.0005, 1), (seconds - 0.01, 1), (seconds, 0))


def _ear(frequencies):
    """The weighting that LUFS are measured with: deaf to rumble, 4 dB keener above 2 kHz."""
    shelf = (frequencies / 1680) ** 4
    return frequencies ** 2 / (frequencies ** 2 + 38 ** 2) * np.sqrt((1 + 2.51 * shelf) / (1 + shelf))


def _loudness(signal):
    """LUFS as played, through two speakers. A click counts as spread over the 0.4 s in which the ear gathers it."""
    channels = np.atleast_2d(filtered(signal, _ear))
    power = 2 * np.mean(np.sum(channels ** 2, axis=1)) / max(signal.shape[-1], samples(0.4))
    return -0.691 + 10 * np.log10(power)


def _levelled(signal, lufs):
    """At that loudness, with any peak above half the ceiling rounded off under it."""
    signal = signal * 10 ** ((lufs - _loudness(signal)) / 20)
    knee = _CEILING / 2
    rounded = np.sign(signal) * knee * (1 + np.tanh(np.abs(signal) / knee - 1))
    return np.where(np.abs(signal) > knee, rounded, signal)


def _mp3(signal):
    """Through a file, since lame must go back to write the header that gives decoders the exact length."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source, tempfile.NamedTemporaryFile() as encoded:
        with wave.open(source.name, "wb") as writer:
            writer.setparams((len(np.atleast_2d(signal)), 2, RATE, 0, "NONE", ""))
            writer.writeframes(np.round(signal.T * 32767).astype(np.int16).tobytes())
        subprocess.run(["lame", "--quiet", "-V", "2", source.name, encoded.name], check=True)
        return encoded.read()
