#!/usr/bin/env bash
# Remakes sounds from their recipes, installing the instruments first if they are missing. See README.md.
set -euo pipefail

packages=(sox abcmidi fluidsynth fluidr3mono-gm-soundfont festival festvox-ru festvox-us-slt-hts praat
          python3-numpy python3-yaml)
missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's own interpreter is the one that sees the packages above.
PYTHONPATH=$(dirname "$(realpath "$0")") exec /usr/bin/python3 -B -m workshop "$@"
