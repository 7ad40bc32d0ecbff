#!/usr/bin/env bash
# Richtet ein, baut und führt alle Tests unter Wine und Xvfb aus. Weitere Argumente gehen an ctest.
# Am Ende stehen die Zeiten der Phasen und die langsamsten Tests; KV_KOSTEN=1 schreibt die Laufzeiten dieses
# Laufs nach tests/testkosten.txt (ctest startet danach die teuren Tests zuerst, auch in einem frischen Klon).
set -euo pipefail
source "$(dirname "$0")/env.sh"
kv_feste_adressen "$@"
kv_uhr_start=$(date +%s)
kv_phasen=""
kv_phase() { local jetzt; jetzt=$(date +%s); kv_phasen="$kv_phasen$1 $((jetzt - kv_phase_start)) s, "; kv_phase_start=$jetzt; }
kv_phase_start=$kv_uhr_start

# Was die Lage eines Laufs bestimmt und von innen sonst niemand sieht: Grenzen des Prozesses und seiner cgroup,
# die Standardeingabe. Ein Lauf, der anderswo anders ausgeht, lässt sich so vergleichen.
#   kv_grenze REGLER DATEI_V1 DATEI_V2: der Wert der eigenen cgroup (v1 oder v2), "?" ohne Angabe
kv_grenze() {
    local pfad
    pfad=$(awk -F: -v r="$1" '$2 == r { print $3 }' /proc/self/cgroup 2>/dev/null)
    [ -n "$pfad" ] && [ -r "/sys/fs/cgroup/$1$pfad/$2" ] && { cat "/sys/fs/cgroup/$1$pfad/$2"; return; }
    pfad=$(awk -F: '$1 == "0" { print $3 }' /proc/self/cgroup 2>/dev/null)
    [ -r "/sys/fs/cgroup$pfad/$3" ] && { cat "/sys/fs/cgroup$pfad/$3"; return; }
    echo "?"
}
echo "Umgebung: $(nproc) Kerne, $(awk '/MemTotal/ { printf "%d MiB", $2 / 1024 }' /proc/meminfo)," \
     "ulimit -n $(ulimit -n) -u $(ulimit -u), cgroup pids $(kv_grenze pids pids.max pids.max)" \
     "memory $(kv_grenze memory memory.limit_in_bytes memory.max), Eingabe $(readlink /proc/$$/fd/0 2>/dev/null || echo geschlossen)," \
     "Adressen $( (( 16#$(cat /proc/$$/personality) & 0x40000 )) && echo fest || echo zufällig) (kv_feste_adressen)"

bash "$ROOT/scripts/setup.sh"
kv_phase Einrichten
# Mit -R baut der Lauf nur die Programme der gewählten Tests.
kv_muster=""
for ((i = 1; i <= $#; ++i)); do
    [ "${!i}" = -R ] && { j=$((i + 1)); kv_muster=${!j:-}; }
done
KV_NUR_TESTS=$kv_muster kv_build
kv_phase Bauen

kv_start_xvfb
trap 'wineserver -k 2>/dev/null || true; kv_stop_bahnen; kv_stop_xvfb' EXIT
kv_start_wine
kv_halte_desktop
kv_start_bahnen
# Die Kopie ohne Drucker (tests/scripts/ohne_drucker.sh) entsteht vor den Tests: kopiert, während sie laufen,
# verschwinden Dateien aus dem Temp-Ordner des Originals unter cp, und der Test scheitert vor seinem Start.
kv_praefix_kopie "$BUILD_DIR/wineprefix" "$BUILD_DIR/wineprefix-ohne-drucker"
cd "$BUILD_DIR"
# Kein zweiter Versuch: ein Test, der nur manchmal grün wird, ist ein Fehler im Test oder im Programm.
# Tests, die Drucker brauchen, laufen über RESOURCE_LOCK nacheinander (tests/CMakeLists.txt), die mit Fokus
# auf einer freien Bahn (tests/scripts/bahn.sh).
set +e
ctest -j"$(nproc)" --output-on-failure "$@" | tee "$BUILD_DIR/ctest.log"
rc=${PIPESTATUS[0]}
set -e
kv_phase Tests

# Die Zeilen "12/258 Test #34: Name ....   Passed   12.34 sec" nach Dauer.
kv_laufzeiten() {
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$BUILD_DIR/ctest.log" |
        LC_ALL=C sort -rn
}
echo "Die 15 langsamsten Tests:"
# awk liest bis zum Ende: mit head endete der Leser früh, sort bekam SIGPIPE, und pipefail beendete den Lauf mit
# 141, obwohl alle Tests bestanden hatten.
kv_laufzeiten | LC_ALL=C awk 'NR <= 15 { printf "  %8.1f s  %s\n", $1, $2 }'
if [ "${KV_KOSTEN:-}" = 1 ] && [ "$rc" = 0 ]; then
    kv_laufzeiten | awk '{ print $2, $1 }' | LC_ALL=C sort >"$ROOT/tests/testkosten.txt"
    echo "Laufzeiten nach tests/testkosten.txt geschrieben"
fi
# Meldungen des Kerns aus der Zeit des Laufs (OOM, Abstürze): nur wenn etwas scheiterte.
if [ "$rc" != 0 ]; then
    echo "Letzte Meldungen des Kerns:"
    dmesg 2>/dev/null | tail -n 8 || true
fi
gesamt=$(($(date +%s) - kv_uhr_start))
echo "Zeiten: ${kv_phasen}gesamt $gesamt s ($(nproc) Kerne, Last $(cut -d' ' -f1-3 /proc/loadavg))"
# CI bricht nach 30 Minuten ab; ab 80 % davon eine Warnung, kein Fehler.
if [ "$gesamt" -gt $((30 * 60 * 80 / 100)) ]; then
    echo "WARNUNG: $gesamt s sind mehr als 80 % der 30 Minuten, die CI einem Lauf lässt"
fi
exit "$rc"
