"""Samples as arrays of frames x channels: measuring them, and moving them in and out of files."""

import subprocess

import numpy as np

RATE = 44100
RAW = ["-t", "f32", "-r", RATE]


class SoundError(Exception):
    pass


def run(*command, stdin=None):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode:
        raise SoundError(f"{command[0]} failed: {(result.stderr + result.stdout).decode(errors='replace')}")
    return result.stdout


def frames(seconds):
    return round(seconds * RATE)


def amplitude(level):
    return 10 ** (level / 20)


def decibels(value):
    return 20 * np.log10(value)


def peak(samples):
    return np.abs(samples).max(initial=0)


def loudness(samples):
    """The RMS of the loudest fifth of a second: about how loud a short sound seems."""
    window = frames(0.2)
    energy = np.cumsum(np.pad((samples**2).mean(axis=1), window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def trim_tail(samples, below=-54):
    """Cuts off what is `below` dB under the peak at the end, and fades out."""
    audible = np.flatnonzero(np.abs(samples).max(axis=1) > peak(samples) * amplitude(below))
    if not audible.size:
        raise SoundError("the sound is silent")
    samples = samples[: audible[-1] + 1].copy()
    fade = min(frames(0.03), len(samples) // 4)
    samples[len(samples) - fade :] *= np.linspace(1, 0, fade)[:, None]
    return samples


def read(path, channels=1, effects=()):
    data = run("sox", "-R", path, *RAW, "-c", channels, "-", *effects)
    return np.frombuffer(data, np.float32).astype(float).reshape(-1, channels)


def write_ogg(path, samples, loops):
    # -R fixes the stream's serial number, so an unchanged recipe gives an unchanged file.
    # The LOOP tag tells the content test which seams to check.
    run("sox", "-R", *RAW, "-c", samples.shape[1], "-", "-C", 2, "--comment", f"LOOP={int(loops)}", path,
        stdin=samples.astype(np.float32).tobytes())


def draw_spectrogram(sound, picture):
    run("sox", sound, "-n", "remix", "-", "rate", 20000, "spectrogram", "-x", 700, "-y", 257, "-z", 70, "-Z", -15,
        "-t", sound.stem, "-o", picture)
