"""Clicks, pops and chimes. Their notes are from the tune's key, C major, so they agree with the music."""
from sound.instruments import bell, marimba, pitch, woodblock
from sound.mastering import one_shot
from sound.waves import dice, envelope, flutter, in_room, noise, sequence, struck, tone


def _pop(start, end, seconds):
    """A round blip that slides from one note to another."""
    slide = envelope(seconds, (0, pitch(start)), (seconds / 3, pitch(end)))
    return (tone(slide) + 0.2 * tone(2 * slide)) * struck(seconds, seconds / 4)


def _run(instrument, notes, step):
    """The events of notes played one after another."""
    return [(index * step, instrument(pitch(note))) for index, note in enumerate(notes.split())]


def _echoing(*events):
    return in_room(sequence(2, *events), 0.15)


def _tap():
    return _echoing((0, _pop("C5", "G5", 0.1)), (0, 0.5 * woodblock(pitch("G6"))))


def _next_card():
    return _echoing(*_run(woodblock, "C6 G6", 0.05))


def _put_in():
    return _echoing((0, _pop("G5", "C5", 0.09)), (0.06, 0.6 * marimba(pitch("C6"))))


def _open_category():
    return _echoing((0, _pop("G4", "E5", 0.1)), (0.08, _pop("C5", "C6", 0.14)))


def _turn_card():
    """Stiff paper: a flick, a rustle through the air and a pat as it lands."""
    random = dice(2)
    rustle = noise(random, 0.3, 1200, 5500) * flutter(random, 0.3, 70, 0.4) * envelope(0.3, (0, 0), (0.17, 1), (0.3, 0)) ** 2
    return _echoing((0, noise(random, 0.04, 1800, 6000) * struck(0.04, 0.008)),
                    (0.01, 0.6 * rustle),
                    (0.27, 1.4 * noise(random, 0.08, 250, 1800) * struck(0.08, 0.015)))


def _tool_arrives():
    """A puff of air and two soft notes: it is heard more often than any other sound."""
    puff = noise(dice(3), 0.2, 700, 2800) * envelope(0.2, (0, 0), (0.07, 1), (0.2, 0)) ** 2
    return _echoing((0, 0.2 * puff), (0.06, 0.7 * marimba(pitch("D5"))), (0.14, marimba(pitch("G5"))))


def _pop_up():
    """A rubbery spring that wobbles to rest an octave and a half up."""
    seconds = 0.45
    wobble = 1 + 0.12 * tone(envelope(seconds, (0, 20), (seconds, 12))) * struck(seconds, 0.2)
    spring = envelope(seconds, (0, pitch("C4")), (0.13, pitch("G5"))) * wobble
    return _echoing((0, _pop("C4", "C5", 0.07)),
                    (0.02, (tone(spring) + 0.3 * tone(2 * spring) + 0.1 * tone(3 * spring)) * struck(seconds, 0.14, attack=0.02)))


def _chosen():
    return _echoing(*_run(lambda frequency: bell(frequency, 0.8), "C5 E5 G5 C6 D6 E6 G6 C7", 0.045))


def _sparkle():
    """Sounds together with a praise, so it is brief and keeps above the voice."""
    return _echoing(*_run(lambda frequency: bell(frequency, 0.7), "G6 C7 E7 G7 E7 C8", 0.05))


one_shot("Click1.mp3", -27, _next_card)
one_shot("Click4.mp3", -25, _tap)
one_shot("Click7.mp3", -25, _put_in)
one_shot("Click8.mp3", -24, _open_category)
one_shot("closecamera.mp3", -26, _turn_card)
one_shot("Toolcome.mp3", -26, _tool_arrives)
one_shot("PopUpSound.mp3", -23, _pop_up)
one_shot("ParticleSound1.mp3", -22, _chosen)
one_shot("ParticleSound2.mp3", -25, _sparkle)
