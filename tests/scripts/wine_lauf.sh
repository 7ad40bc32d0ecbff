#!/usr/bin/env bash
# Führt ein Testprogramm unter Wine aus. Endet es nicht mit 0, nennt eine Zeile danach Rückgabe, Laufzeit und
# die Lage des Rechners: ein Programm, das endet, bevor es eine Zeile schreibt (WINEDEBUG=-all verschweigt
# Wines eigene Meldungen), hinterließe sonst nur "Failed" ohne Ausgabe.
#   wine_lauf.sh PROGRAMM [ARGUMENTE...]
set -uo pipefail
beginn=$(date +%s%N)
wine "$@"
rc=$?
if [ "$rc" -ne 0 ]; then
    ms=$((($(date +%s%N) - beginn) / 1000000))
    # Der Wine-Server des Präfixes lauscht in server-GERÄT-INODE (hexadezimal) unter /tmp/.wine-UID oder, bei
    # Debians Wine, unter dem /tmp-Ordner, den die Datei "wineserver" im Präfix nennt.
    server=unbekannt
    if [ -d "${WINEPREFIX:-}" ]; then
        ordner=/tmp/.wine-$(id -u)
        [ -r "$WINEPREFIX/wineserver" ] && ordner=/tmp/$(cat "$WINEPREFIX/wineserver")
        read -r geraet inode < <(stat -c '%d %i' "$WINEPREFIX")
        socket=$ordner/$(printf 'server-%x-%x' "$geraet" "$inode")/socket
        server=fehlt
        [ -S "$socket" ] && server=da
    fi
    echo "[Lauf] $(basename "$1") endete mit $rc nach $ms ms (WINEPREFIX=${WINEPREFIX:-}, DISPLAY=${DISPLAY:-}," \
         "Server-Socket $server, $(ps -eL --no-headers | wc -l) Threads," \
         "$(awk '/MemAvailable/ { printf "%d MiB frei", $2 / 1024 }' /proc/meminfo), Last $(cut -d' ' -f1-3 /proc/loadavg))" >&2
fi
exit "$rc"
