#!/usr/bin/env bash
# Volles Neuzeichnen der größten Ansichten (Doppel-K.-o. mit 128, Rundenplan und Tabelle mit 40 Teilnehmern)
# gegen das Kopieren derselben Fläche aus einer Speicher-Bitmap, unter Wine und Xvfb im eigenen Präfix
# build/wineprefix-messung. Gibt je Ansicht Zeit, Kopie und Verhältnis aus. Ziel: höchstens 16,7 ms.
# Aufruf: bash bench/zeichenzeit.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
kv_messumgebung
wine ZeichenMessung.exe | tr -d '\r'
