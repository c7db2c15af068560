"""Remakes effects, tunes and voice lines from the *.recipe files under content/."""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase
from pathlib import Path

from . import audio, mixer, recipes

CONTENT = Path(__file__).resolve().parents[3] / "content"


def make(recipe, pictures):
    """Writes one Ogg file and says whether that went well."""
    try:
        samples = mixer.render(recipe)
        audio.write_ogg(recipe.output, samples, loops="loop" in recipe.fields)
        if pictures:
            audio.draw_spectrogram(recipe.output, pictures / f"{recipe.name}.png")
    except (audio.SoundError, TypeError, ValueError) as error:
        print(f"{recipe.file}: {recipe.name}: {error}", file=sys.stderr)
        return False
    print(f"{recipe.name:28}{len(samples) / audio.RATE:6.2f} s   peak {audio.decibels(audio.peak(samples)):5.1f} dB"
          f"   loudness {audio.decibels(audio.loudness(samples)):5.1f} dB")
    return True


def select(everything, patterns):
    chosen = {}
    for pattern in patterns or ["*"]:
        found = [r for r in everything if fnmatchcase(r.name, pattern) or r.file.name == Path(pattern).name]
        if not found:
            raise audio.SoundError(f"no recipe matches '{pattern}'")
        chosen.update((recipe.output, recipe) for recipe in found)
    return chosen.values()


def main():
    parser = argparse.ArgumentParser(prog="make.sh", description=__doc__)
    parser.add_argument("names", nargs="*", help="sound names, patterns or recipe files (default: everything)")
    parser.add_argument("--pictures", type=Path, metavar="DIR", help="also draw each sound's spectrogram there")
    parser.add_argument("-j", "--jobs", type=int, default=3, help="sounds made at once")
    options = parser.parse_args()
    if options.pictures:
        options.pictures.mkdir(parents=True, exist_ok=True)
    try:
        chosen = select(recipes.load_all(CONTENT), options.names)
    except audio.SoundError as error:
        sys.exit(error)
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda recipe: make(recipe, options.pictures), chosen))
    sys.exit(0 if all(results) else 1)


main()
