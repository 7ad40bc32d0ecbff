#!/usr/bin/env bash
# Richtet ein, baut und führt alle Tests unter Wine und Xvfb aus. Weitere Argumente gehen an ctest.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
kv_build
kv_start_xvfb
trap 'wineserver -k 2>/dev/null || true; kv_stop_bahnen; kv_stop_xvfb' EXIT
kv_start_wine
kv_start_bahnen
cd "$BUILD_DIR"
# Kein zweiter Versuch: ein Test, der nur manchmal grün wird, ist ein Fehler im Test oder im Programm.
# Tests, die Fokus oder Drucker brauchen, laufen über RESOURCE_LOCK nacheinander (tests/CMakeLists.txt), die
# mit Fokus auf zwei eigenen Bahnen (tests/scripts/bahn.sh).
ctest -j"$(nproc)" --output-on-failure "$@"
