"""The praises and the names of the dishes: festival's "slt" voice, made younger and given a delighted melody."""
import subprocess
import tempfile

import numpy as np

from sound.intonation import with_melody
from sound.mastering import one_shot
from sound.waves import RATE, band, clock, envelope

LOUDNESS = -18
YOUTH = 1.04  # played this much faster, the speaker sounds smaller and livelier
PACE = 0.85  # of festival's own, which gabbles a single word
LOW_NOTE = 180  # Hz

# Each line with its melody in semitones above the low note: one for each syllable, and one to end on.
# Praises can follow each other after a second, so they are short. The eighth also greets the finished dish.
PRAISES = [("Well done!", (5, 10, 1)),
           ("Great job!", (9, 7, 0)),
           ("Yummy!", (10, 5, 1)),
           ("Fantastic!", (4, 11, 3, 1)),
           ("Very nice!", (7, 6, 10, 1)),
           ("Wonderful!", (10, 7, 2, 0)),
           ("Delicious!", (3, 11, 3, 0)),
           ("Good for you!", (8, 6, 11, 2)),
           ("Amazing!", (3, 10, 4, 0)),
           ("Excellent!", (11, 6, 2, 0)),
           ("Way to go!", (8, 6, 10, 1)),
           ("Beautiful!", (10, 7, 2, 0)),
           ("Keep it up!", (8, 6, 10, 3)),
           ("Brilliant!", (10, 4, 0)),
           ("Looks tasty!", (5, 10, 4, 1)),
           ("That's great!", (5, 10, 2))]
DISHES = [("Cheese Roll!", (8, 6, 0)),
          ("Harabhara Kabab!", (5, 5, 4, 4, 2, 8, 0)),
          ("Manchurian!", (4, 10, 6, 2, 0)),
          ("Potato Lollipop!", (1, 6, 3, 8, 5, 1, 0))]

# Words that festival would say wrongly: each syllable's phonemes, and 1 if it is stressed.
PRONUNCIATIONS = {"harabhara": "((hh aa) 1) ((r ax) 0) ((b aa) 1) ((r ax) 0)",
                  "kabab": "((k ax) 0) ((b aa b) 1)",
                  "manchurian": "((m ae n) 0) ((ch uh) 1) ((r iy) 0) ((ax n) 0)"}


def _spoken(text):
    """The samples, and each phoneme as (start, end, name)."""
    with tempfile.NamedTemporaryFile("r") as labels, tempfile.NamedTemporaryFile() as wave:
        entries = " ".join(f"(lex.add.entry '(\"{word}\" nil ({syllables})))" for word, syllables in PRONUNCIATIONS.items())
        setup = (f"(begin (voice_cmu_us_slt_arctic_hts) {entries}"
                 f" (set! hts_engine_params (cons '(\"-r\" {PACE}) hts_engine_params))"
                 f" (set! after_synth_hooks (lambda (utt) (utt.save.segs utt \"{labels.name}\") utt)))")
        subprocess.run(["text2wave", "-eval", setup, "-o", wave.name], input=text.encode(), check=True)
        raw = subprocess.run(["sox", "-t", "wav", wave.name, "-t", "f32", "-", "gain", "-6", "speed", str(YOUTH), "rate", str(RATE)],
                             stdout=subprocess.PIPE, check=True).stdout
        rows = [line.split() for line in labels.read().splitlines()[1:]]
    ends = [float(row[0]) / YOUTH for row in rows]
    return np.frombuffer(raw, np.float32).astype(float), list(zip([0] + ends, ends, (row[2] for row in rows)))


def _exclaimed(text, notes):
    speech, phonemes = _spoken(text)
    seconds, begins, ends = len(speech) / RATE, phonemes[0][1], phonemes[-1][0]  # a pause stands at either end
    syllables = [start + 0.4 * (end - start) for start, end, name in phonemes if name[0] in "aeiou"]
    semitones = np.interp(clock(seconds), [begins, *syllables, ends], [notes[0] - 3, *notes])
    sung = with_melody(speech, LOW_NOTE * 2 ** (semitones / 12))
    crisp = band(sung, 130, 12000) + 0.6 * band(sung, 2500, 8000)
    return crisp * envelope(seconds, (begins - 0.04, 0), (begins - 0.02, 1), (ends + 0.01, 1), (ends + 0.05, 0))


for number, line in enumerate(PRAISES, 1):
    one_shot(f"vac_snd_{number}.mp3", LOUDNESS, _exclaimed, *line)
for number, line in enumerate(DISHES, 1):
    one_shot(f"Recepienm_{number}.mp3", LOUDNESS, _exclaimed, *line)
