"""Spoken layers: a synthesised sentence, recast in a character's voice."""

import tempfile
from pathlib import Path

from . import audio

SPEAKERS = {"Russian": "voice_msu_ru_nsh_clunits", "English": "voice_cmu_us_slt_arctic_hts"}

# Pitch and formants move separately: raising both together would give a sped-up tape, not a child.
RECAST = """random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: "plain.wav"
Scale peak: 0.5
Change gender: 65, 320, {formants}, {hertz}, {melody}, 1 / {pace}
Save as WAV file: "recast.wav"
"""

TRIM_START = ["silence", 1, 0.005, "0.3%", "fade", 0.005]


def say(_random, say, language="Russian", hertz=220, formants=1.2, melody=1.0, pace=1.0):
    """`hertz` is the middle pitch, `formants` how small the speaker sounds, `melody` how far the pitch ranges."""
    if language not in SPEAKERS:
        raise audio.SoundError(f"nobody speaks {language}")
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        audio.run("text2wave", "-eval", f"({SPEAKERS[language]})", "-o", folder / "plain.wav", stdin=say.encode())
        script = folder / "recast.praat"
        script.write_text(RECAST.format(formants=formants, hertz=hertz, melody=melody, pace=pace))
        audio.run("praat", "--no-pref-files", "--run", script)
        effects = ["highpass", 90, "reverse", *TRIM_START, "reverse", *TRIM_START]
        return audio.read(folder / "recast.wav", effects=effects)
