#!/usr/bin/env bash
# Die Ergebnisimporte (ImportMessung): je Import die Zeit je Zeile bei n und 10·n Zeilen und ihr Wachstum
# t(10n) / (10 · t(n)), unter Wine im eigenen Präfix build/wineprefix-messung. Ziel: jedes Wachstum höchstens 1,5.
# Aufruf: bash bench/importzeit.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
kv_feste_adressen "$@"
kv_messumgebung
wine ImportMessung.exe | tr -d '\r'
