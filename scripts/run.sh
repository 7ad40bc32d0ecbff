#!/usr/bin/env bash
# Richtet ein, baut und startet KvBrisolt unter Wine. Ohne Anzeige läuft es unter Xvfb, und ein
# Bildschirmfoto landet in build/screenshot.png.
set -euo pipefail
source "$(dirname "$0")/env.sh"
bash "$ROOT/scripts/setup.sh"
kv_build
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec wine "$BUILD_DIR/bin/KvBrisolt.exe" "$@"
fi
kv_start_xvfb
trap 'wineserver -k 2>/dev/null || true; kv_stop_xvfb' EXIT
kv_start_wine
wine explorer /desktop=KvBrisolt,1280x1000 "$BUILD_DIR/bin/KvBrisolt.exe" "$@" &
sleep "${KV_SCREENSHOT_DELAY:-8}"
import -window root "$BUILD_DIR/screenshot.png"
echo "Bildschirmfoto: $BUILD_DIR/screenshot.png"
