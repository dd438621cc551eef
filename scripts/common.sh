# What the scripts share. Source it; it stops on the first error.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/packages.sh"

# install_packages PACKAGE...: installs those that are missing, with sudo when not root.
install_packages() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE_OPTION...]: sets up a build folder below the project's root.
configure() {
    install_packages "${build_packages[@]}"
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}"
}

# build [TARGET...]: builds these targets, or everything, in build/.
build() {
    configure build
    cmake --build "$root/build" --target "${@:-all}"
}

# with_display COMMAND...: runs the command on a virtual display of its own, which has a window manager.
with_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 2560x1600x24 -noreset' bash -c '
        ready=$(mktemp -u)
        openbox --startup "touch $ready" >/dev/null 2>&1 &
        until [[ -e $ready ]]; do kill -0 $! && sleep 0.1 || exit 1; done
        rm "$ready"
        "$@"' with_display "$@"
}

# with_wine COMMAND...: runs the command with a fresh Wine prefix of its own in WINEPREFIX, and removes it after.
# Windows programs that the command starts see nothing of the real system's folders, install nothing, and end at
# once when they crash, with no debugger to wait for.
with_wine() {
    local status=0
    export PATH=/usr/lib/wine:$PATH WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/vyrmoth-wine.XXXXXX")

    # The tests give each of their processes a shared documents folder of its own, through this variable.
    DISPLAY= wine64 wineboot --init 2>/dev/null
    DISPLAY= wine64 reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
        /v 'Common Documents' /t REG_EXPAND_SZ /d '%VYRMOTH_TEST_DOCUMENTS%' /f >/dev/null
    wineserver --wait

    "$@" || status=$?
    wineserver --kill || true
    rm -rf "$WINEPREFIX"
    return $status
}
