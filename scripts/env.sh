# Gemeinsame Umgebung der Skripte: Bauordner, Wine-Präfix, Locale mit Codepage 1252.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$ROOT/build}
# Zwischenlager außerhalb des Checkouts, für alle Klone dieses Rechners: Fremdbibliotheken, Wine-Präfix,
# Compiler-Cache (scripts/setup.sh, kv_build).
export KV_CACHE=${KV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kvbrisolt}
# Ein eigener KV_DEPS_DIR wird dort gebaut; sonst zeigt build/deps ins Zwischenlager.
[ -n "${KV_DEPS_DIR:-}" ] && [ "$KV_DEPS_DIR" != "$BUILD_DIR/deps" ] && export KV_DEPS_EIGEN=1
export KV_DEPS_DIR=${KV_DEPS_DIR:-$BUILD_DIR/deps}
export WINEPREFIX=$BUILD_DIR/wineprefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=de_DE.UTF-8
# Öffentliche Echtdaten für Tests (nicht im Repository), neben dem Hauptcheckout. Ein weiterer Worktree liegt
# woanders: er findet den Hauptcheckout über den gemeinsamen Git-Ordner.
if [ -z "${KV_REALDATA:-}" ]; then
    KV_REALDATA=$ROOT/../shared/realdata
    if [ ! -d "$KV_REALDATA" ]; then
        kv_git=$(git -C "$ROOT" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
        [ -n "$kv_git" ] && [ -d "$kv_git/../../shared/realdata" ] && KV_REALDATA=$(cd "$kv_git/../../shared/realdata" && pwd)
    fi
fi
export KV_REALDATA

# Debians Wine kommt ohne Vorlader (wine64-preloader), der die festen Adressen der Windows-Seite freihält. Der Lader
# liegt fest bei 0x7d000000, sein Heap aber bei zufälliger Lage irgendwo im Gigabyte darüber; trifft er die
# gemeinsamen Benutzerdaten bei 0x7ffe0000 (gemessen etwa jeder 7000. Start), endet Wine vor dem ersten Befehl des
# Programms mit 1 ("failed to map the shared user data", eine Meldung, die WINEDEBUG=-all verschluckt). Ohne
# Zufallslage beginnt der Heap direkt hinter dem Lader. Ein Einstiegsskript ruft gleich nach env.sh
# kv_feste_adressen "$@" auf: es startet sich einmal neu unter setarch -R, und jeder Prozess darunter erbt das.
kv_feste_adressen() {
    [ -n "${KV_FESTE_ADRESSEN:-}" ] && return 0
    export KV_FESTE_ADRESSEN=1
    setarch "$(uname -m)" -R true 2>/dev/null || return 0
    exec setarch "$(uname -m)" -R "$BASH" "$0" "$@"
}

# Baut mit ccache (scripts/setup.sh installiert ihn) im Zwischenlager: ein weiterer Klon übersetzt nur, was sich
# geändert hat. Pfade unter dem Checkout zählen relativ, so treffen Klone in anderen Ordnern denselben Eintrag;
# die Vorköpfe verlangen die Nachsicht pch_defines und time_macros.
# KV_JOBS begrenzt die Übersetzer, wenn mehrere Klone zugleich bauen.
kv_build() {
    local starter=""
    if command -v ccache >/dev/null; then
        starter="env;CCACHE_DIR=$KV_CACHE/ccache;CCACHE_BASEDIR=$ROOT;CCACHE_NOHASHDIR=1;CCACHE_MAXSIZE=8G"
        starter="$starter;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache"
    fi
    # Ein Bauordner aus der Zeit vor Ninja wird neu eingerichtet.
    if grep -qs '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$BUILD_DIR/CMakeCache.txt"; then
        rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
    fi
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
          -DKV_DEPS_DIR="$KV_DEPS_DIR" -DCMAKE_C_COMPILER_LAUNCHER="$starter" \
          -DCMAKE_CXX_COMPILER_LAUNCHER="$starter" -Wno-dev >/dev/null
    local ziele=()
    [ -n "${KV_NUR_TESTS:-}" ] && mapfile -t ziele < <(kv_testziele "$KV_NUR_TESTS")
    cmake --build "$BUILD_DIR" -j"${KV_JOBS:-$(nproc)}" ${ziele[@]:+--target "${ziele[@]}"}
}

# Die Bauziele der ctest-Einträge, deren Name auf MUSTER passt (ctest -R), dazu was jeder Lauf braucht: ein Lauf
# über wenige Tests baut nur ihre Programme, nicht alle.
#   kv_testziele MUSTER
kv_testziele() {
    local ziele
    ziele=$(ninja -C "$BUILD_DIR" -t targets all 2>/dev/null | sed -n 's/^\([A-Za-z0-9_]*\): phony$/\1/p' | sort -u)
    {
        (cd "$BUILD_DIR" && ctest -N -R "$1") | sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p' |
            sed -e 's/_Fokus$//' -e 's/_OhneDrucker$//'
        printf '%s\n' KvBrisolt DesktopHalter ProbeInstaller SpeicherProbe
    } | sort -u | comm -12 - <(printf '%s\n' "$ziele")
}

# Startet Xvfb auf einer freien Anzeige und setzt DISPLAY; kv_stop_xvfb beendet ihn.
# Xvfb sucht sich die Nummer selbst (-displayfd) und meldet sie, sobald er Verbindungen annimmt: zwei
# Läufe, die zugleich starten, können so nie an dieselbe Anzeige geraten.
kv_start_xvfb() {
    local datei n
    datei=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$datei" >/dev/null 2>&1 &
    KV_XVFB_PID=$!
    for _ in $(seq 1 100); do
        if [ -s "$datei" ]; then
            n=$(head -n1 "$datei")
            rm -f "$datei"
            export DISPLAY=:$n
            xdpyinfo >/dev/null 2>&1 && return 0
            break
        fi
        kill -0 "$KV_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$datei"
    kill "$KV_XVFB_PID" 2>/dev/null
    echo "Xvfb startet nicht" >&2
    return 1
}
kv_stop_xvfb() { [ -n "${KV_XVFB_PID:-}" ] && kill "$KV_XVFB_PID" 2>/dev/null; wait "$KV_XVFB_PID" 2>/dev/null || true; }

# Wine-Dienste vorab starten, ohne Verbindung zu unserer Ausgabe: sonst erben sie die Rohre von ctest, und
# ctest wartet bis zum Zeitlimit auf deren Ende.
kv_start_wine() {
    wineserver -p >/dev/null 2>&1 </dev/null || true
    wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# Den Desktop (explorer.exe) für einen Testlauf halten: sonst startet ihn der erste Test mit einem Fenster und
# vererbt ihm sein Ausgaberohr, und ctest zählt diesem Test die Zeit bis zum Schließen des Desktops zu. Der
# Halter lebt bis zum Ende des Wine-Servers (wineserver -k am Ende des Laufs).
kv_halte_desktop() {
    local halter=$BUILD_DIR/bin/DesktopHalter.exe
    [ -f "$halter" ] || { echo "DesktopHalter.exe fehlt ($halter)" >&2; return 1; }
    wine "$halter" >/dev/null 2>&1 </dev/null &
    wine "$halter" warte >/dev/null 2>&1 </dev/null || { echo "Der Desktop-Halter meldet sich nicht" >&2; return 1; }
}

# Bahnen für Tests, die Eingabefokus brauchen (tests/scripts/bahn.sh): je eine eigene Anzeige und ein eigener
# Wine-Server in der Kopie "bahnN" des Präfixes, ohne andere Tests daneben. Bahnen 1..KV_FOKUSBAHNEN (Vorgabe 2)
# nehmen die Fokusfälle (KV_BAHNEN), die letzte nur die Drucke über Menü und Dialoge (KV_DRUCKBAHN). DISPLAY und
# WINEPREFIX bleiben die der übrigen Tests; ctest erbt KV_BAHN<N>_DISPLAY und KV_BAHN<N>_PREFIX.
# kv_stop_bahnen beendet alles.
kv_start_bahnen() {
    local anzeige=$DISPLAY praefix=$WINEPREFIX xvfb=${KV_XVFB_PID:-} fokus=${KV_FOKUSBAHNEN:-2} n
    KV_BAHN_XVFB_PIDS=""
    KV_BAHN_ANZAHL=$((fokus + 1))
    for n in $(seq 1 "$KV_BAHN_ANZAHL"); do
        kv_start_xvfb || return 1
        KV_BAHN_XVFB_PIDS="$KV_BAHN_XVFB_PIDS $KV_XVFB_PID"
        export "KV_BAHN${n}_DISPLAY=$DISPLAY"
        kv_eigenes_praefix "bahn$n"
        export "KV_BAHN${n}_PREFIX=$WINEPREFIX"
        kv_start_wine
        kv_halte_desktop || return 1
    done
    export KV_BAHNEN KV_DRUCKBAHN=$KV_BAHN_ANZAHL
    KV_BAHNEN=$(seq -s ' ' 1 "$fokus")
    export DISPLAY=$anzeige WINEPREFIX=$praefix
    KV_XVFB_PID=$xvfb
}
kv_stop_bahnen() {
    local n pid name
    for n in $(seq 1 "${KV_BAHN_ANZAHL:-0}"); do
        name=KV_BAHN${n}_PREFIX
        [ -n "${!name:-}" ] && { WINEPREFIX=${!name} wineserver -k 2>/dev/null || true; }
        unset "KV_BAHN${n}_DISPLAY" "KV_BAHN${n}_PREFIX"
    done
    unset KV_BAHNEN KV_DRUCKBAHN
    for pid in ${KV_BAHN_XVFB_PIDS:-}; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null || true
    done
    KV_BAHN_XVFB_PIDS=""
}

# Kopiert ein vorbereitetes Präfix nach ZIEL, wenn dort keine Kopie liegt oder das Original seit der letzten
# Kopie neu vorbereitet wurde (seine Marke .fertig ist jünger). Zwei, die dieselbe Kopie zugleich wollen,
# kopieren nacheinander.
#   kv_praefix_kopie ORIGINAL ZIEL
kv_praefix_kopie() {
    local basis=$1 ziel=$2
    (
        flock 9
        if [ ! -f "$ziel/.kopie" ] || [ "$basis/.fertig" -nt "$ziel/.kopie" ]; then
            WINEPREFIX=$ziel wineserver -k 2>/dev/null || true
            rm -rf "$ziel"
            cp -a "$basis" "$ziel"
            touch "$ziel/.kopie"
        fi
    ) 9>"$ziel.lock"
}

# Ein eigenes Präfix (eine Kopie des vorbereiteten) für alles, was neben den Tests laufen soll: run.sh,
# die Messung, die Bahnen. Jeder beendet am Ende nur seinen eigenen Wine-Server.
kv_eigenes_praefix() {
    kv_praefix_kopie "$BUILD_DIR/wineprefix" "$BUILD_DIR/wineprefix-$1"
    export WINEPREFIX=$BUILD_DIR/wineprefix-$1
}

# Für die Messprogramme (bench/): gebaut, im eigenen Präfix "messung", mit eigener Anzeige und bereitem
# Wine, im Ordner der Programme. Am Ende enden Wine-Server und Anzeige der Messung.
kv_messumgebung() {
    kv_build >/dev/null
    kv_eigenes_praefix messung
    kv_start_xvfb
    trap 'wineserver -k 2>/dev/null || true; kv_stop_xvfb' EXIT
    kv_start_wine
    cd "$BUILD_DIR/bin"
}
