#!/usr/bin/env bash
# Führt ein Testprogramm in einer Kopie des Wine-Präfixes aus, die keinen Drucker kennt: CUPS und printcap
# sind für Wine unerreichbar, und Wine trägt den Drucker, den die Kopie vom Original mitbrachte, beim ersten
# Start darin aus. Das Original und die Tests daneben behalten ihren Drucker. Das Programm erkennt den Lauf an
# KV_OHNE_DRUCKER=1.
#   ohne_drucker.sh PROGRAMM [ARGUMENTE...]
set -euo pipefail
programm=$1
shift
source "$(dirname "$0")/../../scripts/env.sh"
kv_eigenes_praefix ohne-drucker
export KV_OHNE_DRUCKER=1 PRINTCAP=/dev/null CUPS_SERVER=/nonexistent/kv-ohne-drucker.sock
# Die Dienste der Kopie vorab und ohne unsere Ausgabe starten: sonst erben sie die Rohre von ctest, das dann
# auf ihr Ende wartet. Am Ende endet nur der Wine-Server der Kopie, nicht der des Originals.
trap 'wineserver -k 2>/dev/null || true' EXIT
kv_start_wine
kv_halte_desktop
set +e
bash "$(dirname "$0")/wine_lauf.sh" "$programm" "$@"
