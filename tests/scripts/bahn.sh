#!/usr/bin/env bash
# Führt einen Test, der Eingabefokus braucht, auf einer freien Bahn aus: einer eigenen Anzeige mit eigenem
# Wine-Server in einer Kopie des Präfixes (kv_start_bahnen in scripts/env.sh; test.sh startet sie). Dort nimmt
# kein anderer Test dem Dialog das aktive Fenster. Eine Bahn gehört dem, der ihre Sperre hält; sind alle
# belegt, wartet der Test auf die erste, die frei wird. Mit --druck nur die Druckbahn (KV_DRUCKBAHN), sonst
# die Fokusbahnen (KV_BAHNEN).
# Ohne Bahnen (ctest von Hand) teilen sich diese Tests die gewöhnliche Anzeige und warten aufeinander.
#   bahn.sh [--druck] BEFEHL [ARGUMENTE...]
set -euo pipefail
bahnen=${KV_BAHNEN:-}
if [ "${1:-}" = --druck ]; then
    bahnen=${KV_DRUCKBAHN:-}
    shift
fi
sperre() { echo "${TMPDIR:-/tmp}/kv-fokus-$(id -u)-${1#:}.lock"; }
# Der Befehl selbst erbt die Sperre nicht (9>&-): ein Wine-Dienst, den er startet, hielte sie sonst fest.
if [ -n "$bahnen" ]; then
    while :; do
        for bahn in $bahnen; do
            anzeige=KV_BAHN${bahn}_DISPLAY
            exec 9>"$(sperre "${!anzeige}")"
            if flock -n 9; then
                praefix=KV_BAHN${bahn}_PREFIX
                export DISPLAY=${!anzeige} WINEPREFIX=${!praefix}
                set +e
                "$@" 9>&-
                exit $?
            fi
            exec 9>&-
        done
        sleep 0.2
    done
fi
exec 9>"$(sperre "$DISPLAY")"
flock 9
set +e
"$@" 9>&-
