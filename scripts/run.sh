#!/usr/bin/env bash
# Richtet ein, baut und startet KvBrisolt unter Wine, in einem eigenen Präfix (build/wineprefix-run): so
# laufen run.sh und test.sh nacheinander oder nebeneinander, ohne einander den Wine-Server zu beenden.
# Ohne Anzeige läuft es unter Xvfb; sobald das Hauptfenster gezeichnet ist, landet ein Bildschirmfoto in
# build/screenshot.png.
set -euo pipefail
source "$(dirname "$0")/env.sh"
kv_feste_adressen "$@"
bash "$ROOT/scripts/setup.sh"
kv_build
kv_eigenes_praefix run
cd "$BUILD_DIR/bin"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec wine KvBrisolt.exe "$@"
fi
kv_start_xvfb
trap 'wineserver -k 2>/dev/null || true; kv_stop_xvfb' EXIT
kv_start_wine
marke=$BUILD_DIR/run-fertig.marke
rm -f "$marke"
wine explorer /desktop=KvBrisolt,1280x1000 FensterMessung.exe starten "$(winepath -w "$marke")" \
    KvRozevavuzezidozir KvBrisolt.exe "$@" >/dev/null 2>&1 &
# Warten, bis FensterMessung das gezeichnete Hauptfenster meldet (höchstens eine Minute).
for _ in $(seq 1 600); do
    [ -e "$marke" ] && break
    sleep 0.1
done
if [ ! -e "$marke" ]; then
    echo "Das Hauptfenster von KvBrisolt erschien nicht." >&2
    exit 1
fi
import -window root "$BUILD_DIR/screenshot.png"
echo "Bildschirmfoto: $BUILD_DIR/screenshot.png"
