#!/usr/bin/env bash
# ardour.sh PLUGIN_FOLDER: Ardour opens a session whose VST2 plug-in has a saved state that names a response, and
# exports an impulse played through it. The export must be that response.

set -euo pipefail

plugins=$1
here=$(dirname "$0")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work LXVST_PATH=$work/vst DISPLAY=none

# Ardour says a great deal, which matters only when it fails.
quietly() {
    local status=0

    timeout --signal=KILL "${patience:-120}" "$@" >"$work/log" 2>&1 </dev/null || status=$?
    ((status == 0)) || cat "$work/log" >&2
    return $status
}

register_plugin() {
    local libraries=/usr/lib/ardour7

    mkdir "$LXVST_PATH"
    cp "$plugins/Vyrmoth2.so" "$LXVST_PATH"
    touch -d '1 minute ago' "$LXVST_PATH/Vyrmoth2.so" # or Ardour takes its scan for out of date
    LD_LIBRARY_PATH=$libraries quietly "$libraries/ardour-vst-scanner" -f "$LXVST_PATH/Vyrmoth2.so"
}

# The host state: a magic number, the text's length, the text and a zero.
print_state() {
    local text="<Vyrmoth2_SETTINGS><STATE Version='2.4.0' WaveFile='$work/response.wav' Dry='0' EQEnable1='0'/>"
    text+="</Vyrmoth2_SETTINGS>"

    printf 'VC2!%b\0\0%s\0' "$(printf '\\x%02x\\x%02x' $((${#text} % 256)) $((${#text} / 256)))" "$text"
}

make_session() {
    local range='<Location id="9000" name="session" start="a0" end="a846720000" flags="IsSessionRange" locked="0"/>'

    quietly ardour7-lua "$here/ardour-session.lua" "$work/session"
    sed -i -e "s|\(<chunk[^>]*>\)[^<]*|\1$(print_state | base64 -w 0)|" \
        -e "s|<Locations/>|<Locations></Locations>|" -e "s|<Locations>|&$range|" "$work/session/session.ardour"
}

# On a busy machine Ardour can deadlock with its own disk thread as an export starts, before it plays anything.
# Only a time-out is tried again, and a plug-in that hung would hang every time.
export_session() {
    local patience status killed=137

    for patience in 15 15 15 15 15 15 30 30 30 60; do
        status=0
        quietly ardour7-export -b float -s 48000 -o "$work/export.wav" "$work/session" session || status=$?
        ((status == killed)) || break
    done

    return $status
}

# Prints the frames of a file from its first sound on, since Ardour delays the export a little.
frames_of() {
    sox -V1 "$1" -t dat - | awk '!/^;/ && (started = started || $2 * $2 > 1e-8) { print $2 + 0, $3 + 0 }'
}

compare() {
    paste <(frames_of "$work/export.wav") <(frames_of "$work/response.wav") | awk '
        { error += ($1 - $3) ^ 2 + ($2 - $4) ^ 2; energy += $3 ^ 2 + $4 ^ 2; frames++ }
        END {
            decibels = 10 * log (error / energy + 1e-30) / log (10)
            printf "Ardour exported %d frames, which differ from the response by %.0f dB\n", frames, decibels
            exit decibels > -100
        }'
}

mkdir -p "$work/Quernstone/Settings"
echo '<Vyrmoth2_GLOBAL_SETTINGS AutoGain="0"/>' >"$work/Quernstone/Settings/Vyrmoth2.vzs"
sox -R -n -r 48000 -c 2 -b 24 "$work/response.wav" synth 1 whitenoise pinknoise fade l 0 1 1 vol 0.5

register_plugin
make_session
export_session
compare
