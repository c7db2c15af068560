# Sourced by play.sh and test.sh: the Debian 12 packages that they need, and a way to install the missing ones.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgl1 libegl1 libgl1-mesa-dri
    libopenal-dev libvorbis-dev libbox2d-dev libglm-dev libfmt-dev libcli11-dev
    nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libzip-dev libssl-dev
    librsvg2-dev libcairo2-dev libpng-dev libyaml-cpp-dev fonts-sil-andika
)
# The last four check the install and the Debian package.
test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev clang-format xvfb xauth xdotool
    desktop-file-utils appstream dpkg-dev lintian)
# For tools/try_package.sh, which installs the package on a fresh Debian root.
trial_packages=(debootstrap)
# For tools/contact_sheet.sh.
tool_packages=(imagemagick)
benchmark_packages=(xvfb python3)
# For tools/code_order/run.sh.
code_order_packages=(valgrind xvfb python3)

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Install your system's forms of these packages, then build with" >&2
        echo "'cmake --preset release && cmake --build --preset release':" >&2
        echo "  $*" >&2
        exit 1
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
