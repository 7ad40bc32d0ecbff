#!/usr/bin/env bash
# Volles Neuzeichnen der größten Ansicht jeder Turnierart samt ihrer Tabelle gegen das Kopieren derselben
# Fläche aus einer Speicher-Bitmap, unter Wine und Xvfb im eigenen Präfix build/wineprefix-messung. Den Plan
# aus OpenligaDB (die Bundesliga 2023 mit 34 Spieltagen aus den Echtdaten) liefert der Ersatzserver der Tests.
# Gibt je Ansicht Zeit, Kopie und Verhältnis aus. Ziel: höchstens 16,7 ms.
# Aufruf: bash bench/zeichenzeit.sh
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/../scripts/env.sh"
kv_feste_adressen "$@"
kv_messumgebung
bash "$hier/../tests/scripts/mit_openliga_server.sh" "$hier/zeichenzeit.server.json" ZeichenMessung.exe | tr -d '\r'
