#!/usr/bin/env bash
# qtractor.sh PLUGIN_FOLDER: Qtractor's scanner must load both plug-ins, and see their ports, parameters and editor.

set -euo pipefail

plugins=$1
scanner=$(dpkg -L qtractor | grep '/qtractor_plugin_scan$')

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home DISPLAY=none

# The scanner exits with 0 whether or not a plug-in loads, so what it prints is checked.
for request in "CLAP:$plugins/Vyrmoth2.clap" "VST2:$plugins/Vyrmoth2.so"; do
    found=$(timeout 120 "$scanner" <<<"$request")
    echo "$found"

    if [[ $found != *"|Vyrmoth 2|2:2|0:0|121:0|GUI"* ]]; then
        echo "Qtractor does not recognise $request" >&2
        exit 1
    fi
done
