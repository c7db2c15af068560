"""Layers played on the sound font: a few notes, or a whole score."""

import re
import struct
import tempfile
from pathlib import Path

import numpy as np

from . import audio

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"

# How long notes may ring after they are let go: left alone, a harp would go on for seconds.
RING = 1.2

# General MIDI programs, counted from 0. A recipe may give any other by its number.
PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "tubular bells": 14, "accordion": 21, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 48,
    "trumpet": 56, "tuba": 58, "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73, "pan flute": 75,
    "whistle": 78, "ocarina": 79, "kalimba": 108, "tinkle bell": 112, "steel drum": 114, "woodblock": 115,
}


def key_number(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise audio.SoundError(f"'{note}' is not a note such as C4, F#5 or Bb3")
    letter, sign, octave = match.groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[sign]


def midi_file(events):
    """A one-track file from (seconds, message) pairs, at a millisecond a tick."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: round(event[0] * 1000)):
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(midi, channels):
    wave = midi.with_suffix(".wav")
    audio.run("fluidsynth", "-niq", "-R0", "-C0", "-g", 0.3, "-r", audio.RATE, "-O", "float",
              "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi)
    return audio.trim_tail(audio.read(wave, channels), below=-70)


def play(_random, play, notes, step=0.08, hold=0.5, velocity=85):
    """Notes `step` seconds apart, each held for `hold`: "C5 - E5+G5" is a note, a rest and a chord."""
    program = PROGRAMS.get(play, play)
    if not isinstance(program, int):
        raise audio.SoundError(f"unknown instrument '{play}'")
    events = [(0, [0xC0, program])]
    chords = notes.split()
    for index, chord in enumerate(chords):
        for key in map(key_number, chord.split("+") if chord != "-" else []):
            events += [(index * step, [0x90, key, velocity]), (index * step + hold, [0x80, key, 0])]
    release = (len(chords) - 1) * step + hold
    events.append((release + RING, [0xFF, 0x2F, 0]))
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "notes.mid")
        midi.write_bytes(midi_file(events))
        samples = perform(midi, channels=1)
    damper = np.interp(np.arange(len(samples)) / audio.RATE, [release, release + RING], [1, 0])
    return samples * damper[:, None]


def score(_random, score):
    """A tune in ABC notation, in stereo."""
    with tempfile.TemporaryDirectory() as folder:
        text, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        text.write_text(f"X:1\n{score}", encoding="utf-8")
        report = audio.run("abc2midi", text, "-o", midi).decode()
        # A bar of the wrong length is only a warning there, but it would put the voices out of step.
        if re.search("Error|Warning", report):
            raise audio.SoundError(report)
        return perform(midi, channels=2)
