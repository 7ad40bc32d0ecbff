#!/usr/bin/env bash
# Führt einen Test, der Eingabefokus braucht, auf seiner Bahn aus: Bahn 1 ist die gewöhnliche Anzeige mit dem
# Wine-Server des Präfixes, Bahn 2 eine zweite Anzeige mit eigenem Wine-Server in einer Kopie des Präfixes
# (kv_start_bahn2 in scripts/env.sh; test.sh startet sie). Dort nimmt kein anderer Test dem Dialog das aktive
# Fenster, und beide Bahnen laufen nebeneinander.
# Läuft keine Bahn 2 (ctest von Hand), teilen sich beide Bahnen die Anzeige und warten aufeinander.
#   bahn.sh 1|2 BEFEHL [ARGUMENTE...]
set -euo pipefail
bahn=$1
shift
if [ -n "${KV_BAHN2_DISPLAY:-}" ] && [ -n "${KV_BAHN2_PREFIX:-}" ]; then
    if [ "$bahn" = 2 ]; then
        export DISPLAY=$KV_BAHN2_DISPLAY WINEPREFIX=$KV_BAHN2_PREFIX
    fi
    exec "$@"
fi
sperre=${TMPDIR:-/tmp}/kv-fokus-$(id -u)-${DISPLAY#:}.lock
exec 9>"$sperre"
flock 9
set +e
"$@"
