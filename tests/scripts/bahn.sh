#!/usr/bin/env bash
# Führt einen Test, der Eingabefokus braucht, auf einer Bahn aus: einer eigenen Anzeige mit eigenem Wine-Server
# in einer Kopie des Präfixes (kv_start_bahnen in scripts/env.sh; test.sh startet sie). Dort nimmt kein anderer
# Test dem Dialog das aktive Fenster. Welche Bahn frei ist, sagt ctest über seine Ressourcen ("bahn",
# "druckbahn"; die Datei dazu schreibt test.sh): CTEST_RESOURCE_GROUP_0_<ART>=id:N,slots:1.
# Ohne Bahnen (ctest von Hand) teilen sich diese Tests die gewöhnliche Anzeige und warten aufeinander.
#   bahn.sh BEFEHL [ARGUMENTE...]
set -euo pipefail
art=${CTEST_RESOURCE_GROUP_0:-}
zuteilung=CTEST_RESOURCE_GROUP_0_${art^^}
if [ -n "$art" ] && [[ ${!zuteilung:-} =~ id:([0-9]+) ]]; then
    bahn=${BASH_REMATCH[1]}
    anzeige=KV_BAHN${bahn}_DISPLAY
    praefix=KV_BAHN${bahn}_PREFIX
    if [ -n "${!anzeige:-}" ] && [ -n "${!praefix:-}" ]; then
        export DISPLAY=${!anzeige} WINEPREFIX=${!praefix}
        exec "$@"
    fi
fi
sperre=${TMPDIR:-/tmp}/kv-fokus-$(id -u)-${DISPLAY#:}.lock
exec 9>"$sperre"
flock 9
set +e
"$@"
