#!/usr/bin/env bash
# Richtet einen frischen Debian-12-Rechner für Bau und Tests ein. Jeder Schritt prüft zuerst,
# ob er schon erledigt ist; ein zweiter Lauf kostet nur Sekunden.
#   BUILD_DIR     Bauordner (Vorgabe: build neben diesem Skript)
#   KV_DEPS_DIR   Zwischenlager der Fremdbibliotheken (Vorgabe: $BUILD_DIR/deps)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
KV_DEPS_DIR=${KV_DEPS_DIR:-$BUILD_DIR/deps}
mkdir -p "$BUILD_DIR" "$KV_DEPS_DIR"

log() { echo "[setup] $*"; }
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake make wine wine64 xvfb xauth x11-utils
          imagemagick fonts-wine fonts-liberation fonts-dejavu-core googletest cups printer-driver-cups-pdf
          openssh-server python3 ghostscript poppler-utils dpkg-dev tcl xz-utils locales)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "Pakete: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

add_deb_src() {
    if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
        return 0
    fi
    log "deb-src-Einträge"
    as_root tee /etc/apt/sources.list.d/kvbrisolt-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    as_root apt-get update -qq
}

# SQLite, libssh2 und libcurl für mingw aus Debians Quellpaketen.
build_third_party() {
    local prefix=$KV_DEPS_DIR/prefix src=$KV_DEPS_DIR/src
    [ -f "$KV_DEPS_DIR/.fertig" ] && return 0
    exec 9>"$KV_DEPS_DIR/.lock"
    flock 9
    [ -f "$KV_DEPS_DIR/.fertig" ] && { flock -u 9; return 0; }
    add_deb_src
    mkdir -p "$src" "$prefix/include" "$prefix/lib"
    # Nur die .orig-Archive werden gebraucht; fehlt einem Sicherheitsupdate die .dsc, reicht das Archiv.
    local pkg
    for pkg in sqlite3 libssh2 curl; do
        ls "$src/${pkg}"_*.orig.tar.* >/dev/null 2>&1 && continue
        ( cd "$src" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1 ) || true
        ls "$src/${pkg}"_*.orig.tar.* >/dev/null 2>&1 || { echo "Quellpaket $pkg fehlt" >&2; exit 1; }
    done
    local host=x86_64-w64-mingw32 jobs
    jobs=$(nproc)
    export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib

    if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
        log "SQLite"
        rm -rf "$src/sqlite" && mkdir -p "$src/sqlite"
        tar -xf "$(ls "$src"/sqlite3_*.orig.tar.* | grep -v www)" -C "$src/sqlite" --strip-components=1
        ( cd "$src/sqlite" && CC=gcc CXX=g++ AR=ar RANLIB=ranlib ./configure -q >/dev/null && make -s sqlite3.c >/dev/null )
        $CC -O2 -c "$src/sqlite/sqlite3.c" -o "$src/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=1
        $AR rcs "$prefix/lib/libsqlite3.a" "$src/sqlite/sqlite3.o"
        cp "$src/sqlite/sqlite3.h" "$prefix/include/"
    fi

    if [ ! -f "$prefix/lib/libssh2.a" ]; then
        log "libssh2"
        rm -rf "$src/libssh2" && mkdir -p "$src/libssh2"
        tar -xf "$(ls "$src"/libssh2_*.orig.tar.* | grep -v "\.asc$" | head -1)" -C "$src/libssh2" --strip-components=1
        ( cd "$src/libssh2" && ./configure -q --host=$host --prefix="$prefix" --with-crypto=wincng \
              --disable-shared --enable-static --disable-examples-build >/dev/null \
          && make -s -j"$jobs" >/dev/null && make -s install >/dev/null )
    fi

    if [ ! -f "$prefix/lib/libcurl.a" ]; then
        log "libcurl"
        rm -rf "$src/curl" && mkdir -p "$src/curl"
        tar -xf "$(ls "$src"/curl_*.orig.tar.* | grep -v "\.asc$" | head -1)" -C "$src/curl" --strip-components=1
        ( cd "$src/curl" && ./configure -q --host=$host --prefix="$prefix" --with-libssh2="$prefix" --with-schannel \
              --disable-shared --enable-static --disable-ldap --without-zlib --without-brotli --without-zstd \
              --without-libidn2 --without-nghttp2 --without-libpsl --disable-manual >/dev/null \
          && make -s -j"$jobs" -C lib >/dev/null && make -s -C lib install >/dev/null && make -s -C include install >/dev/null )
    fi
    touch "$KV_DEPS_DIR/.fertig"
    flock -u 9
}

# Ein Wine-Präfix nur für dieses Projekt, mit Schriften, Codepage 1252 und Drucker.
setup_wine_prefix() {
    export WINEPREFIX=$BUILD_DIR/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    [ -f "$WINEPREFIX/.fertig-2" ] && return 0
    log "Wine-Präfix"
    # Ein dauerhaft laufender Server (wineserver -p aus einem früheren Lauf) ließe "-w" ewig warten.
    wineserver -k >/dev/null 2>&1 || true
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp -n /usr/share/wine/fonts/*.ttf "$fonts"/ 2>/dev/null || true
    cp -n /usr/share/fonts/truetype/liberation/*.ttf "$fonts"/ 2>/dev/null || true
    cp -n /usr/share/fonts/truetype/dejavu/*.ttf "$fonts"/ 2>/dev/null || true
    local reg=$BUILD_DIR/prefix.reg
    cat > "$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
"Microsoft Sans Serif"="Tahoma"
"MS Sans Serif"="Tahoma"
"MS Shell Dlg"="Tahoma"
"MS Shell Dlg 2"="Tahoma"
"Verdana"="DejaVu Sans"
"Segoe UI"="Tahoma"

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Nls\CodePage]
"ACP"="1252"
"OEMCP"="850"
REG
    wine regedit /S "$reg" >/dev/null 2>&1
    wineserver -w || true
    touch "$WINEPREFIX/.fertig-2"
}

setup_printer() {
    if ! pgrep -x cupsd >/dev/null; then
        log "cupsd"
        as_root cupsd || true
        for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
    fi
    if ! lpstat -p PDF >/dev/null 2>&1; then
        log "PDF-Drucker"
        as_root lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
    fi
    lpstat -d 2>/dev/null | grep -q 'PDF' || as_root lpoptions -d PDF >/dev/null
}

setup_locale() {
    locale -a 2>/dev/null | grep -qi '^de_DE.utf8$' && return 0
    log "Locale de_DE.UTF-8"
    as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
}

install_packages
setup_locale
build_third_party
setup_wine_prefix
setup_printer
log "fertig"
