#!/usr/bin/env bash
# Remakes sounds from their recipes, installing the instruments first if they are missing. See README.md.
set -euo pipefail
here=$(dirname "$(realpath "$0")")

source "$here/../packages.sh"
install_packages sox abcmidi fluidsynth fluidr3mono-gm-soundfont festival festvox-ru festvox-us-slt-hts praat \
    python3-numpy python3-yaml

# Debian's own interpreter is the one that sees the packages above.
PYTHONPATH=$here exec /usr/bin/python3 -B -m workshop "$@"
