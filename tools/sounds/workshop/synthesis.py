"""Layers made from nothing: gliding tones and shaped noise."""

import numpy as np

from .audio import RATE, frames


def glide(points, count):
    """`count` frequencies that pass through the evenly spaced `points`."""
    points = np.log(np.atleast_1d(points).astype(float))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points))


def envelope(count, attack, decay):
    """Rises smoothly for `attack` seconds, then falls to nothing: the greater `decay`, the sooner."""
    rise = min(max(frames(attack), 1), count - 1)
    return np.concatenate([np.sin(np.linspace(0, np.pi / 2, rise)) ** 2, np.linspace(1, 0, count - rise) ** decay])


def tone(random, tone, length, attack=0.004, decay=2.5, harmonics=(1,), vibrato=(0, 0)):
    """A pitched glide. `vibrato` is a rate in Hz and a depth in semitones."""
    count = frames(length)
    rate, depth = vibrato
    wobble = depth * np.sin(2 * np.pi * (rate * np.arange(count) / RATE + random.random()))
    phase = 2 * np.pi * np.cumsum(glide(tone, count) * 2 ** (wobble / 12)) / RATE
    wave = sum(weight * np.sin(phase * number) for number, weight in enumerate(harmonics, 1))
    return (wave * envelope(count, attack, decay))[:, None]


def noise(random, noise, length, width=1.0, attack=0.004, decay=2.5, grains=0):
    """Noise in a gliding band `width` octaves wide. With `grains` a second it crackles instead of hissing."""
    size, hop = 512, 128
    count = frames(length)
    source = random.standard_normal(count + 2 * size)
    if grains:
        sparks = (random.random(len(source)) < grains / RATE) * random.uniform(0.3, 1, len(source))
        source *= 0.05 + np.convolve(sparks, np.exp(-np.arange(400) / 80), "same")

    window = np.hanning(size)
    octaves = np.log2(np.fft.rfftfreq(size, 1 / RATE) + 1)
    starts = range(0, count + size, hop)
    wave = np.zeros_like(source)
    for start, centre in zip(starts, glide(noise, len(starts))):
        band = np.exp(-2 * ((octaves - np.log2(centre)) / width) ** 2)
        band /= np.linalg.norm(band)
        spectrum = np.fft.rfft(source[start : start + size] * window)
        wave[start : start + size] += np.fft.irfft(spectrum * band) * window
    return (wave[size : size + count] * envelope(count, attack, decay))[:, None]
