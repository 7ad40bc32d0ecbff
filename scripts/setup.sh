#!/usr/bin/env bash
# Richtet einen frischen Debian-12-Rechner für Bau und Tests ein. Jeder Schritt prüft zuerst,
# ob er schon erledigt ist; ein zweiter Lauf kostet nur Sekunden.
# Fremdbibliotheken und vorbereitetes Wine-Präfix liegen einmal je Rechner im Zwischenlager ($KV_CACHE), unter
# einem Schlüssel aus allem, was ihre Bytes bestimmt (Quellpaketversionen, die Bauschritte hier, Toolchain,
# Wine und Schriften): ein weiterer Klon baut sie nicht noch einmal, und eine Änderung an einem davon baut neu.
#   BUILD_DIR     Bauordner (Vorgabe: build neben diesem Skript)
#   KV_CACHE      Zwischenlager (Vorgabe: ${XDG_CACHE_HOME:-$HOME/.cache}/kvbrisolt)
#   KV_DEPS_DIR   eigener Ordner der Fremdbibliotheken statt des Zwischenlagers
set -euo pipefail

source "$(dirname "$0")/env.sh"
mkdir -p "$BUILD_DIR" "$KV_CACHE"

log() { echo "[setup] $*"; }
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake make ninja-build ccache wine wine64 xvfb xauth x11-utils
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

# Ein Schlüssel aus Texten: die ersten 16 Stellen ihres SHA-256.
schluessel() { sha256sum | cut -c1-16; }

# Legt einen Eintrag des Zwischenlagers an, wenn er fehlt: unter einer Sperre, in seinem endgültigen Ordner,
# fertig erst mit der Marke am Ende; ein abgebrochener Lauf hinterlässt keinen gültigen Eintrag.
#   im_lager ORDNER BAUFUNKTION
im_lager() {
    local ordner=$1 bau=$2
    [ -f "$ordner/.fertig" ] && return 0
    (
        flock 8
        [ -f "$ordner/.fertig" ] && exit 0
        rm -rf "$ordner"
        mkdir -p "$ordner"
        "$bau" "$ordner"
        touch "$ordner/.fertig"
    ) 8>"$ordner.lock"
}

# SQLite, mbedTLS, libssh2 und libcurl für mingw aus Debians Quellpaketen. libssh2 rechnet mit mbedTLS:
# mit WinCNG scheitert unter Wine 8 schon der Schlüsseltausch (bcrypt kennt dort weder DH noch rohes RSA).
third_party_key() {
    local pkg
    {
        declare -f build_third_party entpacke
        x86_64-w64-mingw32-gcc-posix --version | sed -n 1p
        dpkg-query -W g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
        for pkg in sqlite3 mbedtls libssh2 curl; do
            apt-cache showsrc --only-source "$pkg" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1
        done
    } | schluessel
}

build_third_party() {
    local deps=$1 prefix=$1/prefix src=$1/src
    mkdir -p "$src" "$prefix/include" "$prefix/lib"
    # Gebraucht werden die .orig-Archive, für libssh2 auch Debians Patches; fehlt einem Sicherheitsupdate
    # die .dsc, reichen die Archive.
    local pkg
    for pkg in sqlite3 mbedtls libssh2 curl; do
        ( cd "$src" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1 ) || true
        ls "$src/${pkg}"_*.orig.tar.* >/dev/null 2>&1 || { echo "Quellpaket $pkg fehlt" >&2; exit 1; }
    done
    local host=x86_64-w64-mingw32 jobs
    jobs=$(nproc)
    export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib

    # SQLite hängt von nichts ab und läuft neben der Kette mbedTLS, libssh2, libcurl: deren configure-Läufe
    # lassen den zweiten Kern sonst meist leer.
    log "SQLite"
    (
        entpacke "$src" sqlite3 sqlite
        ( cd "$src/sqlite" && CC=gcc CXX=g++ AR=ar RANLIB=ranlib ./configure -q >/dev/null && make -s sqlite3.c >/dev/null )
        $CC -O2 -c "$src/sqlite/sqlite3.c" -o "$src/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=1
        $AR rcs "$prefix/lib/libsqlite3.a" "$src/sqlite/sqlite3.o"
        cp "$src/sqlite/sqlite3.h" "$prefix/include/"
    ) &
    local sqlite=$!

    # Von mbedTLS nur die Kryptografie, die libssh2 ruft (ohne X.509 und TLS); von libssh2 nur die Bibliothek
    # (ohne Testprogramm); von libcurl nur SFTP samt HTTP für Proxys: das Programm lässt keine andere Adressart zu.
    log "mbedTLS"
    entpacke "$src" mbedtls mbedtls
    make -s -C "$src/mbedtls/library" -j"$jobs" CC="$CC" AR="$AR" WINDOWS_BUILD=1 libmbedcrypto.a >/dev/null
    cp -r "$src/mbedtls/include/mbedtls" "$prefix/include/"
    cp "$src/mbedtls/library/libmbedcrypto.a" "$prefix/lib/"

    log "libssh2 (mbedTLS)"
    entpacke "$src" libssh2 libssh2
    tar -xf "$(ls "$src"/libssh2_*.debian.tar.* | head -1)" -C "$src/libssh2"
    local patch
    while read -r patch; do
        case $patch in ''|\#*) continue ;; esac
        patch -s -p1 -d "$src/libssh2" < "$src/libssh2/debian/patches/$patch"
    done < "$src/libssh2/debian/patches/series"
    ( cd "$src/libssh2" && ./configure -q --host=$host --prefix="$prefix" --with-crypto=mbedtls \
          --with-libmbedcrypto-prefix="$prefix" --disable-shared --enable-static --disable-examples-build \
          --disable-dependency-tracking >/dev/null \
      && make -s -j"$jobs" -C src >/dev/null && make -s -C src install >/dev/null \
      && cp include/*.h "$prefix/include/" )
    # Rutscht doch WinCNG hinein, scheitert später jede SFTP-Verbindung unter Wine: lieber hier.
    if $host-nm "$prefix/lib/libssh2.a" | grep BCrypt >/dev/null; then
        echo "libssh2 enthält WinCNG (BCrypt) statt mbedTLS" >&2
        exit 1
    fi

    log "libcurl"
    entpacke "$src" curl curl
    ( cd "$src/curl" && ./configure -q --host=$host --prefix="$prefix" --with-libssh2="$prefix" --with-schannel \
          --disable-shared --enable-static --disable-ldap --without-zlib --without-brotli --without-zstd \
          --without-libidn2 --without-nghttp2 --without-libpsl --disable-manual --disable-dependency-tracking \
          --disable-dict --disable-file --disable-ftp --disable-gopher --disable-imap --disable-mqtt --disable-pop3 \
          --disable-rtsp --disable-smb --disable-smtp --disable-telnet --disable-tftp \
          CPPFLAGS="-isystem $prefix/include" LDFLAGS="-L$prefix/lib" \
          LIBS="-lmbedcrypto -lbcrypt -ladvapi32 -lcrypt32 -lws2_32" >/dev/null )
    if ! grep -q '^#define USE_LIBSSH2 1' "$src/curl/lib/curl_config.h"; then
        echo "libcurl fand libssh2 nicht (kein SFTP)" >&2
        exit 1
    fi
    ( cd "$src/curl" && make -s -j"$jobs" -C lib >/dev/null && make -s -C lib install >/dev/null \
      && make -s -C include install >/dev/null )
    wait "$sqlite" || { echo "SQLite ließ sich nicht bauen" >&2; exit 1; }
    # Gebraucht wird nur, was installiert ist.
    rm -rf "$src"
}

# Packt das .orig-Archiv eines Quellpakets frisch nach QUELLEN/ORDNER aus.
#   entpacke QUELLEN PAKET ORDNER
entpacke() {
    local src=$1
    rm -rf "${src:?}/$3" && mkdir -p "$src/$3"
    tar -xf "$(ls "$src/$2"_*.orig.tar.* | grep -v -e www -e '\.asc$' | head -1)" -C "$src/$3" --strip-components=1
}

# Die Fremdbibliotheken: aus dem Zwischenlager (build/deps zeigt darauf) oder, mit eigenem KV_DEPS_DIR, dort.
provide_third_party() {
    add_deb_src
    if [ -n "${KV_DEPS_EIGEN:-}" ]; then
        im_lager "$KV_DEPS_DIR" build_third_party
        return
    fi
    local eintrag
    eintrag=$KV_CACHE/deps-$(third_party_key)
    im_lager "$eintrag" build_third_party
    if [ "$(readlink "$KV_DEPS_DIR" 2>/dev/null)" != "$eintrag" ]; then
        rm -rf "$KV_DEPS_DIR"
        ln -s "$eintrag" "$KV_DEPS_DIR"
    fi
}

# Ein Wine-Präfix nur für dieses Projekt, mit Schriften, Codepage 1252 und Drucker.
wine_prefix_key() {
    {
        declare -f prepare_wine_prefix
        dpkg-query -W wine wine64 libwine fonts-wine fonts-liberation fonts-dejavu-core
    } | schluessel
}

prepare_wine_prefix() {
    export WINEPREFIX=$1
    log "Wine-Präfix"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp -n /usr/share/wine/fonts/*.ttf "$fonts"/ 2>/dev/null || true
    cp -n /usr/share/fonts/truetype/liberation/*.ttf "$fonts"/ 2>/dev/null || true
    cp -n /usr/share/fonts/truetype/dejavu/*.ttf "$fonts"/ 2>/dev/null || true
    # "Managed"="N": ohne Fenstermanager wartet Wine beim Verstecken oder Zerstören jedes verwalteten Fensters
    # (Titelleiste, aktiviert) bis zu zwei Sekunden auf ihn; unverwaltete Fenster schließen sofort.
    local reg=$WINEPREFIX/../prefix-$$.reg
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
    rm -f "$reg"
    # Der Server des Lagerpräfixes endet hier: jeder Lauf arbeitet in seiner eigenen Kopie.
    wineserver -w || true
}

# Das Präfix der Tests (build/wineprefix) ist eine Kopie des Lagerpräfixes; Kopien davon (Bahnen, run.sh)
# folgen, wenn es neu ist.
setup_wine_prefix() {
    local eintrag
    eintrag=$KV_CACHE/wineprefix-$(wine_prefix_key)
    im_lager "$eintrag" prepare_wine_prefix
    kv_praefix_kopie "$eintrag" "$BUILD_DIR/wineprefix"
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
provide_third_party &
fremd=$!
setup_wine_prefix
wait "$fremd" || { echo "Die Fremdbibliotheken ließen sich nicht bauen" >&2; exit 1; }
setup_printer
log "fertig"
