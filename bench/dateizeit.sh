#!/usr/bin/env bash
# Speichern und Öffnen jedes Dateiformats (DateiMessung) gegen rohes Schreiben und Lesen derselben Bytes, unter
# Wine im eigenen Präfix build/wineprefix-messung. Der OpenligaDB-Plan kommt wie im Programm aus den Abrufen
# einer Saison, hier vom Ersatzserver mit den Echtdaten (bench/DateiMessung.server.json). Ziel: höchstens 2.
# Aufruf: bash bench/dateizeit.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
kv_feste_adressen "$@"
kv_messumgebung
bash "$ROOT/tests/scripts/mit_openliga_server.sh" "$ROOT/bench/DateiMessung.server.json" DateiMessung.exe | tr -d '\r'
