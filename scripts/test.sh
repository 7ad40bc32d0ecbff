#!/usr/bin/env bash
# Richtet ein, baut und führt alle Tests unter Wine und Xvfb aus. Weitere Argumente gehen an ctest.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
kv_build
kv_start_xvfb
trap 'wineserver -k 2>/dev/null || true; kv_stop_xvfb' EXIT
kv_start_wine
cd "$BUILD_DIR"
# Ein zweiter Lauf nur für einen fehlgeschlagenen Test: alle Fenster teilen sich eine Anzeige, und ein
# paralleler Test kann einem anderen den Vordergrund nehmen. Was reproduzierbar fehlschlägt, bleibt rot.
ctest -j"$(nproc)" --output-on-failure --repeat until-pass:2 "$@"
