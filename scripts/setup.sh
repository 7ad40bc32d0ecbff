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
          openssh-server openssl libodbc2 libsqliteodbc python3 ghostscript poppler-utils dpkg-dev tcl xz-utils locales)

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

# SQLite, mbedTLS, libssh2 und libcurl für mingw aus Debians Quellpaketen. libssh2 rechnet mit mbedTLS:
# mit WinCNG scheitert unter Wine 8 schon der Schlüsseltausch (bcrypt kennt dort weder DH noch rohes RSA).
# Jeder Schritt hinterlässt eine eigene Marke; ein älterer Ordner mit WinCNG-libssh2 wird so neu gebaut.
build_third_party() {
    local prefix=$KV_DEPS_DIR/prefix src=$KV_DEPS_DIR/src marke=$KV_DEPS_DIR/.fertig-mbedtls
    [ -f "$marke" ] && return 0
    exec 9>"$KV_DEPS_DIR/.lock"
    flock 9
    [ -f "$marke" ] && { flock -u 9; return 0; }
    add_deb_src
    mkdir -p "$src" "$prefix/include" "$prefix/lib"
    # Gebraucht werden die .orig-Archive, für libssh2 auch Debians Patches; fehlt einem Sicherheitsupdate
    # die .dsc, reichen die Archive.
    local pkg
    for pkg in sqlite3 mbedtls libssh2 curl; do
        ls "$src/${pkg}"_*.orig.tar.* >/dev/null 2>&1 && ls "$src/${pkg}"_*.debian.tar.* >/dev/null 2>&1 && continue
        ( cd "$src" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1 ) || true
        ls "$src/${pkg}"_*.orig.tar.* >/dev/null 2>&1 || { echo "Quellpaket $pkg fehlt" >&2; exit 1; }
    done
    local host=x86_64-w64-mingw32 jobs
    jobs=$(nproc)
    export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib

    # SQLite hängt von nichts ab und läuft neben der Kette mbedTLS, libssh2, libcurl: deren configure-Läufe
    # lassen den zweiten Kern sonst meist leer.
    local sqlite=
    if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
        log "SQLite"
        (
            entpacke sqlite3 sqlite
            rm -f "$prefix/lib/libsqlite3.a.neu"
            ( cd "$src/sqlite" && CC=gcc CXX=g++ AR=ar RANLIB=ranlib ./configure -q >/dev/null && make -s sqlite3.c >/dev/null )
            $CC -O2 -c "$src/sqlite/sqlite3.c" -o "$src/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=1
            $AR rcs "$prefix/lib/libsqlite3.a.neu" "$src/sqlite/sqlite3.o"
            cp "$src/sqlite/sqlite3.h" "$prefix/include/"
            mv "$prefix/lib/libsqlite3.a.neu" "$prefix/lib/libsqlite3.a"
        ) &
        sqlite=$!
    fi

    if [ ! -f "$KV_DEPS_DIR/.mbedtls" ]; then
        log "mbedTLS"
        entpacke mbedtls mbedtls
        make -s -C "$src/mbedtls/library" -j"$jobs" CC="$CC" AR="$AR" WINDOWS_BUILD=1 static >/dev/null
        rm -rf "$prefix/include/mbedtls" && cp -r "$src/mbedtls/include/mbedtls" "$prefix/include/"
        cp "$src/mbedtls/library/libmbedcrypto.a" "$prefix/lib/"
        rm -f "$KV_DEPS_DIR/.libssh2-mbedtls"
        touch "$KV_DEPS_DIR/.mbedtls"
    fi

    if [ ! -f "$KV_DEPS_DIR/.libssh2-mbedtls" ]; then
        log "libssh2 (mbedTLS)"
        entpacke libssh2 libssh2
        tar -xf "$(ls "$src"/libssh2_*.debian.tar.* | head -1)" -C "$src/libssh2"
        local patch
        while read -r patch; do
            case $patch in ''|\#*) continue ;; esac
            patch -s -p1 -d "$src/libssh2" < "$src/libssh2/debian/patches/$patch"
        done < "$src/libssh2/debian/patches/series"
        rm -f "$prefix/lib/libssh2.a" "$prefix/lib/libssh2.la"
        ( cd "$src/libssh2" && ./configure -q --host=$host --prefix="$prefix" --with-crypto=mbedtls \
              --with-libmbedcrypto-prefix="$prefix" --disable-shared --enable-static --disable-examples-build >/dev/null \
          && make -s -j"$jobs" >/dev/null && make -s install >/dev/null )
        # Rutscht doch WinCNG hinein, scheitert später jede SFTP-Verbindung unter Wine: lieber hier.
        if $host-nm "$prefix/lib/libssh2.a" | grep BCrypt >/dev/null; then
            echo "libssh2 enthält WinCNG (BCrypt) statt mbedTLS" >&2
            exit 1
        fi
        rm -f "$KV_DEPS_DIR/.curl-mbedtls"
        touch "$KV_DEPS_DIR/.libssh2-mbedtls"
    fi

    if [ ! -f "$KV_DEPS_DIR/.curl-mbedtls" ]; then
        log "libcurl"
        entpacke curl curl
        rm -f "$prefix/lib/libcurl.a" "$prefix/lib/libcurl.la"
        ( cd "$src/curl" && ./configure -q --host=$host --prefix="$prefix" --with-libssh2="$prefix" --with-schannel \
              --disable-shared --enable-static --disable-ldap --without-zlib --without-brotli --without-zstd \
              --without-libidn2 --without-nghttp2 --without-libpsl --disable-manual \
              CPPFLAGS="-isystem $prefix/include" LDFLAGS="-L$prefix/lib" \
              LIBS="-lmbedcrypto -lbcrypt -ladvapi32 -lcrypt32 -lws2_32" >/dev/null )
        if ! grep -q '^#define USE_LIBSSH2 1' "$src/curl/lib/curl_config.h"; then
            echo "libcurl fand libssh2 nicht (kein SFTP)" >&2
            exit 1
        fi
        ( cd "$src/curl" && make -s -j"$jobs" -C lib >/dev/null && make -s -C lib install >/dev/null \
          && make -s -C include install >/dev/null )
        touch "$KV_DEPS_DIR/.curl-mbedtls"
    fi
    if [ -n "$sqlite" ]; then
        wait "$sqlite" || { echo "SQLite ließ sich nicht bauen" >&2; exit 1; }
    fi
    touch "$marke"
    flock -u 9
}

# Packt das .orig-Archiv eines Quellpakets frisch nach $src/ORDNER aus.
entpacke() {
    local src=$KV_DEPS_DIR/src
    rm -rf "${src:?}/$2" && mkdir -p "$src/$2"
    tar -xf "$(ls "$src/$1"_*.orig.tar.* | grep -v -e www -e '\.asc$' | head -1)" -C "$src/$2" --strip-components=1
}

# Ein Wine-Präfix nur für dieses Projekt, mit Schriften, Codepage 1252 und Drucker.
setup_wine_prefix() {
    export WINEPREFIX=$BUILD_DIR/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    [ -f "$WINEPREFIX/.fertig-3" ] && return 0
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
    # "Managed"="N": ohne Fenstermanager wartet Wine beim Verstecken oder Zerstören jedes verwalteten Fensters
    # (Titelleiste, aktiviert) bis zu zwei Sekunden auf ihn; unverwaltete Fenster schließen sofort.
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

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Nls\CodePage]
"ACP"="1252"
"OEMCP"="850"
REG
    wine regedit /S "$reg" >/dev/null 2>&1
    wineserver -w || true
    touch "$WINEPREFIX/.fertig-3"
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
# Das Wine-Präfix wartet meist auf wineboot: es entsteht neben den Fremdbibliotheken.
build_third_party &
fremd=$!
setup_wine_prefix
wait "$fremd" || { echo "Die Fremdbibliotheken ließen sich nicht bauen" >&2; exit 1; }
setup_printer
log "fertig"
