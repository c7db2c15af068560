#!/usr/bin/env bash
# Tries the Debian package as a new family would: on a fresh Debian 12 root it is installed with apt, a new user
# starts the game by its launcher's Exec line under Xvfb from a folder of their own, a picture of the screen is taken,
# and the package is removed, checking that nothing of it is left but the player's progress.
#
#     tools/try_package.sh [ROOT]     as root, after 'cpack -G DEB' in build/release; ROOT is /var/tmp/pimlo-trial
#
# The root is made once with debootstrap and kept; each run starts from a copy of it. It prints what it does, and
# leaves its pictures in build/release/packages/.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
source "$checkout/tools/packages.sh"
install_packages "${trial_packages[@]}" xvfb imagemagick

base=${1:-/var/tmp/pimlo-trial}
packages=$checkout/build/release/packages
package=$(ls "$packages"/pimlo_*.deb | tail -1)
id=com.bramlo.pimlo

if [ ! -e "$base/.made" ]; then
    echo "== A fresh Debian 12 root in $base"
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian >"$base.log" 2>&1 ||
        { tail "$base.log"; exit 1; }
    touch "$base/.made"
fi
trial=$base.run
rm -rf "$trial"
cp -a "$base" "$trial"
inside() { chroot "$trial" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

mount -t proc proc "$trial/proc"
cleanup() {
    [ -z "${display:-}" ] || kill "$display" 2>/dev/null || true
    umount "$trial/proc" 2>/dev/null || true
}
trap cleanup EXIT

# The display stands for the family's desktop: it is not part of what the package brings.
echo "== The desktop's display"
inside apt-get update -qq
inside env DEBIAN_FRONTEND=noninteractive apt-get -o Dpkg::Use-Pty=0 install -y -qq --no-install-recommends xvfb xauth xdotool >/dev/null
inside useradd --create-home --shell /bin/bash child
listing() {
    (cd "$trial" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache/apt -o -path ./var/lib/apt \
        -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./home \) -prune -o -print | sort)
}
listing >"$packages/trial-before.txt"

echo "== apt install ./$(basename "$package")"
cp "$package" "$trial/tmp/"
inside env DEBIAN_FRONTEND=noninteractive apt-get -o Dpkg::Use-Pty=0 install -y --no-install-recommends "/tmp/$(basename "$package")" |
    grep -E "^(Setting up|The following NEW|  )" || true

launcher=$(sed -n 's/^Exec=//p' "$trial/usr/share/applications/$id.desktop")
echo "== As the user child, from ~/Desktop, the launcher's line: $launcher"
mkdir -p "$trial/tmp/screen"
# Other displays may run on this machine, and their sockets are seen from inside: the server picks a free number.
inside Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir /tmp/screen -nolisten tcp 3>"$trial/tmp/display" >/dev/null 2>&1 &
display=$!
for _ in $(seq 50); do [ -s "$trial/tmp/display" ] && break; sleep 0.1; done
number=$(cat "$trial/tmp/display")
set +e
inside runuser -u child -- bash -c "mkdir -p ~/Desktop && cd ~/Desktop && pwd && DISPLAY=:$number timeout 30 $launcher" \
    >"$packages/trial-game.txt" 2>&1 &
game=$!
# The title screen, then a tap on its Play button, which leads to the selection screen.
sleep 12
convert "xwd:$trial/tmp/screen/Xvfb_screen0" "$packages/trial.png"
inside env DISPLAY=:$number xdotool mousemove 640 530 click 1
sleep 6
convert "xwd:$trial/tmp/screen/Xvfb_screen0" "$packages/trial-played.png"
wait "$game"
status=$?
set -e
kill "$display"
display=
cat "$packages/trial-game.txt"
echo "The game ran until it was stopped (124 is timeout's): $status."
echo "Its pictures: $packages/trial.png (the title screen), $packages/trial-played.png (after Play)"

echo "== apt remove pimlo, and what it brought"
inside env DEBIAN_FRONTEND=noninteractive apt-get -o Dpkg::Use-Pty=0 remove -y --purge --autoremove pimlo | grep -E "^(Removing|Purging)" || true
listing >"$packages/trial-after.txt"
echo "In the player's home folder, which is the player's to keep:"
(cd "$trial/home/child" && find . -type f | cut -d/ -f2-4 | sort | uniq -c)
if diff "$packages/trial-before.txt" "$packages/trial-after.txt" >"$packages/trial-left.txt"; then
    echo "Outside the home folders, the system is as it was before the install."
else
    echo "These differ from before the install:"
    cat "$packages/trial-left.txt"
    exit 1
fi
