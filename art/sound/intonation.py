"""Gives speech a new melody and leaves its words and timing alone: each pulse of the voice is cut out and laid down again."""
import numpy as np

from sound.waves import RATE, band, samples

_SHORTEST, _LONGEST = samples(1 / 280), samples(1 / 145)  # the periods the speaker's own voice can have


def _period(speech, at):
    """In samples; None in a hiss or a pause."""
    here = speech[at - _LONGEST:at + _LONGEST]
    later = np.lib.stride_tricks.sliding_window_view(speech[at - _LONGEST + _SHORTEST:at + 2 * _LONGEST], len(here))
    likeness = later @ here / (np.linalg.norm(later, axis=1) * np.linalg.norm(here) + 1e-9)
    return _SHORTEST + likeness.argmax() if likeness.max() > 0.6 else None


def _pulses(speech):
    """Each pulse as (sample, period). A pulse shows as a burst of high frequencies."""
    bursts = np.convolve(band(speech, 1500, 6000) ** 2, np.hanning(samples(0.0015)), "same")
    at = _LONGEST
    while at < len(speech) - 3 * _LONGEST:
        period = _period(speech, at)
        if period:
            earliest = at + period * 3 // 4
            at = earliest + bursts[earliest:earliest + period * 3 // 4].argmax()
            yield at, period
        else:
            at += _SHORTEST


def with_melody(speech, melody):
    """melody holds the wanted frequency for every sample. Unvoiced stretches pass through unchanged."""
    pulses, periods = np.array(list(_pulses(speech))).T
    sung, voiced = np.zeros(len(speech)), np.zeros(len(speech))
    at = float(pulses[0])
    while at < pulses[-1]:
        nearest = np.abs(pulses - at).argmin()
        if abs(pulses[nearest] - at) < periods[nearest]:
            reach = np.arange(-periods[nearest], periods[nearest] + 1)
            window = np.hanning(len(reach))
            sung[round(at) + reach] += speech[pulses[nearest] + reach] * window
            voiced[round(at) + reach] += window
        at += RATE / melody[round(at)]
    return sung / np.sqrt(np.maximum(voiced, 1)) + speech * np.maximum(1 - voiced, 0)
