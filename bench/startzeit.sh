#!/usr/bin/env bash
# Startzeit von KvBrisolt bis zum gezeichneten Hauptfenster, gegen das kleinste Fensterprogramm
# (MiniFenster), beide gleich gestartet (FensterMessung) unter demselben Wine und Xvfb, im eigenen
# Präfix build/wineprefix-messung. Gibt beide Bestzeiten und ihr Verhältnis aus. Ziel: höchstens 1,3.
# Die beiden Programme starten abwechselnd: schwankt die Last der Nachbarn, trifft es beide gleich.
# Aufruf: bash bench/startzeit.sh [LAEUFE]
set -euo pipefail
source "$(dirname "$0")/../scripts/env.sh"
kv_feste_adressen "$@"
laeufe=${1:-9}
kv_messumgebung
# Ein Lauf vorab, damit beide mit warmem Dateicache starten.
wine FensterMessung.exe messen 1 KvRozevavuzezidozir KvBrisolt.exe >/dev/null
wine FensterMessung.exe messen 1 MiniFenster MiniFenster.exe >/dev/null
zeiten=""
for ((i = 0; i < laeufe; ++i)); do
    mini=$(wine FensterMessung.exe messen 1 MiniFenster MiniFenster.exe | tr -d '\r' | tr ',' '.')
    programm=$(wine FensterMessung.exe messen 1 KvRozevavuzezidozir KvBrisolt.exe | tr -d '\r' | tr ',' '.')
    zeiten+="$mini $programm"$'\n'
done
LC_ALL=C awk 'NF < 2 { next } !n++ || $1 < m { m = $1 + 0 } n == 1 || $2 < p { p = $2 + 0 }
     END { printf "MiniFenster: %.1f ms\nKvBrisolt:   %.1f ms\nVerhältnis:  %.2f\n", m, p, p / m }' <<<"$zeiten"
