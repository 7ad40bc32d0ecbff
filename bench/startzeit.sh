#!/usr/bin/env bash
# Startzeit von KvBrisolt bis zum gezeichneten Hauptfenster, gegen das kleinste Fensterprogramm
# (MiniFenster), beide gleich gestartet (FensterMessung) unter demselben Wine und Xvfb, im eigenen
# Präfix build/wineprefix-messung. Gibt beide Bestzeiten und ihr Verhältnis aus. Ziel: höchstens 1,3.
# Aufruf: bash bench/startzeit.sh [LAEUFE]
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
laeufe=${1:-7}
kv_messumgebung
# Ein Lauf vorab, damit beide mit warmem Dateicache starten.
wine FensterMessung.exe messen 1 KvRozevavuzezidozir KvBrisolt.exe >/dev/null
wine FensterMessung.exe messen 1 MiniFenster MiniFenster.exe >/dev/null
mini=$(wine FensterMessung.exe messen "$laeufe" MiniFenster MiniFenster.exe | tr -d '\r')
programm=$(wine FensterMessung.exe messen "$laeufe" KvRozevavuzezidozir KvBrisolt.exe | tr -d '\r')
awk -v m="$mini" -v p="$programm" 'BEGIN {
    printf "MiniFenster: %.1f ms\nKvBrisolt:   %.1f ms\nVerhältnis:  %.2f\n", m, p, p / m }'
