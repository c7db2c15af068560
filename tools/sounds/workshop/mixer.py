"""Turns a recipe into finished samples: layers, room, loop, loudness."""

import zlib

import numpy as np

from . import audio, instruments, speech, synthesis

# The field that names a layer's kind, and what makes it. The layer's other fields are that function's arguments.
SOURCES = {
    "tone": synthesis.tone,
    "noise": synthesis.noise,
    "play": instruments.play,
    "score": instruments.score,
    "say": speech.say,
}

LOUDNESS = -17
# Encoding overshoots a little, and the files must stay under -3 dBFS.
CEILING = -4.5


def render(recipe):
    # Seeded by name, so that editing one recipe changes no other sound.
    return finish(np.random.default_rng(zlib.crc32(recipe.name.encode())), **recipe.fields)


def finish(random, layers=None, room=0.0, loop=None, level=0, **only_layer):
    if layers and only_layer:
        raise audio.SoundError(f"unknown fields beside layers: {', '.join(only_layer)}")
    samples = mix([part for layer in layers or [only_layer] for part in place(random, **layer)])
    if room:
        samples = reverberate(random, samples, room)
    if loop:
        samples = fold(samples, audio.frames(loop))
    else:
        samples = audio.trim_tail(samples)
        samples[:64] *= np.linspace(0, 1, 64)[:, None]
    return samples * min(audio.amplitude(LOUDNESS + level) / audio.loudness(samples),
                         audio.amplitude(CEILING) / audio.peak(samples))


def place(random, at=0, every=0, times=1, gain=0, pitch=0, vary=0, **source):
    """Yields (first frame, samples) for each time that a layer sounds."""
    kinds = [kind for kind in SOURCES if kind in source]
    if len(kinds) != 1:
        raise audio.SoundError(f"a layer needs exactly one of: {', '.join(SOURCES)}")
    for repeat in range(times):
        for start in np.atleast_1d(at):
            semitones, level = random.uniform(-vary, vary, 2)
            samples = transpose(SOURCES[kinds[0]](random, **source), pitch + semitones)
            yield audio.frames(start + repeat * every), samples * audio.amplitude(gain + level) / audio.peak(samples)


def transpose(samples, semitones):
    """Plays the samples faster or slower, like a tape."""
    positions = np.arange(0, len(samples), 2 ** (semitones / 12))
    return np.column_stack([np.interp(positions, np.arange(len(samples)), channel) for channel in samples.T])


def mix(parts):
    total = np.zeros((max(start + len(part) for start, part in parts), max(part.shape[1] for _, part in parts)))
    for start, part in parts:
        total[start : start + len(part)] += part
    return total


def reverberate(random, samples, wet):
    """Adds the echo of a small soft room, a different one in each channel."""
    echoes = [synthesis.noise(random, [1800, 500], 1.3, width=3.5, attack=0.02, decay=5) for _ in samples.T]
    response = np.hstack(echoes)
    response *= wet / np.linalg.norm(response, axis=0) / 2
    response[0] += 1
    count = len(samples) + len(response)
    size = 1 << count.bit_length()
    spectrum = np.fft.rfft(samples, size, axis=0) * np.fft.rfft(response, size, axis=0)
    return np.fft.irfft(spectrum, size, axis=0)[:count]


def fold(samples, count):
    """Wraps whatever rings past the loop's end onto its start, so that the seam is like any other moment."""
    padded = np.pad(samples, ((0, -len(samples) % count), (0, 0)))
    return padded.reshape(-1, count, samples.shape[1]).sum(axis=0)
