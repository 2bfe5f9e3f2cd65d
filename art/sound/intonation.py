"""Gives speech a new melody and leaves its words and timing alone: each pulse of the voice is cut out and laid down again."""
import numpy as np

from sound.waves import RATE, band

_LOWEST, _HIGHEST = 125, 250  # Hz: the speaker's own range


def _pulses(speech):
    """The sample at which each pulse falls, and its period: one for each cycle of the fundamental, wherever that is strong."""
    frequencies = np.fft.fftfreq(len(speech), 1 / RATE)
    in_range = np.interp(frequencies, [_LOWEST - 50, _LOWEST, _HIGHEST - 30, _HIGHEST + 40], [0, 1, 1, 0])
    fundamental = np.fft.ifft(np.fft.fft(speech) * in_range)
    # A pulse is a burst of high frequencies, and always comes at much the same point of the cycle.
    bursts = band(speech, 1000, 4000) ** 2
    phase = np.angle(fundamental / np.sum(fundamental * bursts))
    pulses = np.flatnonzero((phase[:-1] < 0) & (phase[1:] >= 0))
    pulses, periods = pulses[1:-1], (pulses[2:] - pulses[:-2]) // 2
    strong = np.abs(fundamental[pulses]) > 0.08 * np.abs(fundamental).max()
    voiced = strong & (RATE / periods > _LOWEST) & (RATE / periods < _HIGHEST)
    return pulses[voiced], periods[voiced]


def with_melody(speech, melody):
    """melody holds the wanted frequency for every sample. Unvoiced stretches pass through unchanged."""
    pulses, periods = _pulses(speech)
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
