"""Pouring, stirring and frying. Loops are short, since a decoded second costs 176 kB."""
import numpy as np

from sound.instruments import ringing
from sound.mastering import loop, one_shot
from sound.waves import band, clock, dice, envelope, flutter, noise, scatter, sequence, struck, tone, unit


def _bubbles(random, seconds, per_second, low, high):
    """A bubble rings at a pitch set by its size, and rises as it nears the surface."""
    def bubble():
        frequency = low * (high / low) ** random.uniform()
        life = 50 / frequency
        return tone(frequency * (1 + random.uniform(0.3, 1) * clock(life) / life)) * struck(life, life / 4, attack=life / 30)
    return scatter(random, seconds, per_second, bubble)


def _grains(random, seconds, per_second, low, high):
    """Tiny dry ticks: crystals landing, or fat spitting."""
    return unit(band(scatter(random, seconds, per_second, lambda: random.standard_normal(88) * struck(0.002, 0.0006, 0.0001)), low, high))


def _pouring_water():
    random, seconds = dice(10), 2
    return (_bubbles(random, seconds, 130, 550, 2400) + 0.5 * _bubbles(random, seconds, 14, 300, 600)
            + 0.35 * noise(random, seconds, 900, 5000) * flutter(random, seconds, 18, 0.3))


def _boiling_water():
    random, seconds = dice(11), 3.5
    return (_bubbles(random, seconds, 30, 190, 620) + 0.35 * _bubbles(random, seconds, 60, 650, 1700)
            + 0.25 * noise(random, seconds, 100, 450) * flutter(random, seconds, 9, 0.3) + 0.06 * noise(random, seconds, 2000, 6000))


def _sizzling_oil():
    random, seconds = dice(12), 3.5
    return (0.7 * noise(random, seconds, 2500, 7500) * flutter(random, seconds, 25, 0.2) + _grains(random, seconds, 700, 1800, 8000)
            + 0.35 * _grains(random, seconds, 45, 800, 4000) + 0.25 * _bubbles(random, seconds, 70, 900, 3200))


def _gas_flame():
    random, seconds = dice(13), 3
    return noise(random, seconds, 110, 550) * flutter(random, seconds, 14, 0.18) + 0.28 * noise(random, seconds, 900, 3800)


def _stirring():
    """Four turns of a spoon through batter, each with a knock on the side of the bowl."""
    random, turn, seconds = dice(14), 0.55, 2.2
    push = 0.2 + np.sin(np.pi * (clock(seconds) / turn + 0.2)) ** 4
    squelch = _bubbles(random, seconds, 110, 260, 1100) + 0.8 * noise(random, seconds, 400, 2200) * flutter(random, seconds, 45, 0.45)
    bowl = [(1, 1, 0.04), (2.3, 0.6, 0.03), (4.1, 0.3, 0.015)]
    knocks = sequence(seconds, *(((index + 0.5) * turn, random.uniform(2, 3.5) * ringing(random.uniform(690, 720), 0.2, bowl))
                                 for index in range(4)))
    return squelch * push + knocks


def _mixer_motor():
    """The motor labours a little twice a loop. Its hum makes a whole number of cycles, so the ends meet."""
    random, seconds = dice(15), 2
    speed = 196 * (1 + 0.02 * np.sin(2 * np.pi * clock(seconds)))
    hum = unit(sum(tone(harmonic * speed) * random.uniform(0.5, 1) / harmonic ** 0.9 for harmonic in range(1, 15)))
    blades = noise(random, seconds, 500, 3500) * (1 + 0.5 * tone(speed / 4))
    return hum + 0.6 * blades + 0.4 * _bubbles(random, seconds, 60, 250, 900)


def _pouring_powder():
    """Dies away just before the pour ends, 1.5 s on, and the game cuts it off."""
    random, seconds = dice(16), 1.45
    stream = noise(random, seconds, 900, 4200) * flutter(random, seconds, 12, 0.15) + 0.5 * _grains(random, seconds, 900, 2000, 7000)
    heap = 0.5 * noise(random, seconds, 150, 500)
    return (stream + heap) * envelope(seconds, (0, 0), (0.12, 1), (0.8, 0.8), (seconds, 0))


def _salt_shaker():
    """Seven shakes in 1.4 s: the salt hits the lid, then falls back more softly."""
    random = dice(17)

    def rattle(strength, low):
        return strength * _grains(random, 0.1, 6000, low, 8500) * struck(0.1, 0.03, attack=0.012)
    return sequence(1.4, *(event for shake in range(7) for event in
                           ((0.2 * shake, rattle(random.uniform(0.8, 1), 3200)), (0.2 * shake + 0.1, rattle(0.35, 2200)))))


loop("water.mp3", -24, _pouring_water)
loop("waterboil.mp3", -25, _boiling_water)
loop("OilHotSound.mp3", -27, _sizzling_oil)
loop("StoveSound.mp3", -32, _gas_flame)
loop("MixSound.mp3", -25, _stirring)
loop("MixtureRun.mp3", -25, _mixer_motor)
one_shot("pwdersound.mp3", -26, _pouring_powder)
one_shot("SaltSound.mp3", -28, _salt_shaker)
