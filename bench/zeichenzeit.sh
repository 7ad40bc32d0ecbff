#!/usr/bin/env bash
# Volles Neuzeichnen der größten Ansichten (Doppel-K.-o. mit 128, Rundenplan und Tabelle mit 40 Teilnehmern)
# gegen das Kopieren derselben Fläche aus einer Speicher-Bitmap, unter Wine und Xvfb im eigenen Präfix
# build/wineprefix-messung. Gibt je Ansicht Zeit, Kopie und Verhältnis aus. Ziel: höchstens 16,7 ms.
# Aufruf: bash bench/zeichenzeit.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
kv_build >/dev/null
kv_eigenes_praefix messung
kv_start_xvfb
trap 'wineserver -k 2>/dev/null || true; kv_stop_xvfb' EXIT
kv_start_wine
cd "$BUILD_DIR/bin"
wine ZeichenMessung.exe | tr -d '\r'
