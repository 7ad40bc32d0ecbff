#!/usr/bin/env bash
# Führt ein Testprogramm in einer Kopie des Wine-Präfixes aus, die keinen Drucker kennt: CUPS und printcap
# sind für Wine unerreichbar, und Wine trägt den Drucker, den die Kopie vom Original mitbrachte, beim ersten
# Start darin aus. Das Original und die Tests daneben behalten ihren Drucker. Das Programm erkennt den Lauf an
# KV_OHNE_DRUCKER=1.
#   ohne_drucker.sh PROGRAMM [ARGUMENTE...]
set -euo pipefail
programm=$1
shift
: "${WINEPREFIX:?WINEPREFIX fehlt (scripts/env.sh)}"
original=$WINEPREFIX
kopie=$original-ohne-drucker
# Neu kopiert wird, wenn setup.sh das Original seit der letzten Kopie weitergebracht hat.
(
    flock 9
    marke=$(ls -t "$original"/.fertig-* 2>/dev/null | head -1)
    if [ ! -f "$kopie/.kopie" ] || { [ -n "$marke" ] && [ "$marke" -nt "$kopie/.kopie" ]; }; then
        WINEPREFIX=$kopie wineserver -k 2>/dev/null || true
        rm -rf "$kopie"
        cp -a "$original" "$kopie"
        touch "$kopie/.kopie"
    fi
) 9>"$original.ohne-drucker.lock"
export WINEPREFIX=$kopie KV_OHNE_DRUCKER=1 PRINTCAP=/dev/null CUPS_SERVER=/nonexistent/kv-ohne-drucker.sock
# Die Dienste der Kopie vorab und ohne unsere Ausgabe starten: sonst erben sie die Rohre von ctest, das dann
# auf ihr Ende wartet. Am Ende endet nur der Wine-Server der Kopie, nicht der des Originals.
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
set +e
wine "$programm" "$@"
