#!/usr/bin/env bash
# Führt einen Test, der Eingabefokus braucht, auf seiner Bahn aus: einer eigenen Anzeige mit eigenem
# Wine-Server in einer Kopie des Präfixes (kv_start_bahnen in scripts/env.sh; test.sh startet beide Bahnen).
# Dort nimmt kein anderer Test dem Dialog das aktive Fenster, und die zwei Bahnen laufen nebeneinander.
# Laufen keine Bahnen (ctest von Hand), teilen sich die Tests beider Bahnen die gewöhnliche Anzeige und warten
# aufeinander.
#   bahn.sh 1|2 BEFEHL [ARGUMENTE...]
set -euo pipefail
bahn=$1
shift
anzeige=KV_BAHN${bahn}_DISPLAY
praefix=KV_BAHN${bahn}_PREFIX
if [ -n "${!anzeige:-}" ] && [ -n "${!praefix:-}" ]; then
    export DISPLAY=${!anzeige} WINEPREFIX=${!praefix}
    exec "$@"
fi
sperre=${TMPDIR:-/tmp}/kv-fokus-$(id -u)-${DISPLAY#:}.lock
exec 9>"$sperre"
flock 9
set +e
"$@"
