#!/usr/bin/env bash
# Alles, was die Tests der Update-Prüfung brauchen, für die Dauer eines Testprogramms: ein sshd auf
# 127.0.0.1 (sshd_test.sh) mit einem Ordner, den er ausliefert, ein Server, der Verbindungen annimmt und
# schweigt, ein Signaturschlüsselpaar (openssl, ECDSA P-256) und zwei Signaturen des Probe-Installers, eine
# mit diesem Schlüssel und eine mit einem fremden. Das Programm findet alles in der Umgebung (KV_UPD_...);
# ein übersprungener Fall gilt hier als Fehler.
#   mit_update_server.sh BIN PROGRAMM [ARGUMENTE...]
set -euo pipefail
bin=$1
programm=$2
shift 2
hier=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:?WINEPREFIX fehlt (scripts/env.sh)}"

tmp=$(mktemp -d)
still=
aufraeumen() {
    [ -n "$still" ] && { kill "$still" 2>/dev/null || true; wait "$still" 2>/dev/null || true; }
    bash "$hier/sshd_test.sh" stop "$tmp"
    rm -rf "$tmp"
}
trap aufraeumen EXIT
bash "$hier/sshd_test.sh" start "$tmp"
# shellcheck disable=SC1091
source "$tmp/sshd.env"

# Nimmt an und antwortet nie: der SSH-Handschlag wartet auf das Versionsbanner. Die Zahl der angenommenen
# Verbindungen steht in still.anzahl; so sieht ein Test, ob überhaupt eine Verbindung versucht wurde.
python3 - "$tmp/still" >/dev/null 2>&1 </dev/null <<'PY' &
import os, socket, sys
def schreibe(name, text):
    with open(sys.argv[1] + name + ".neu", "w") as f:
        f.write(text)
    os.rename(sys.argv[1] + name + ".neu", sys.argv[1] + name)
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
schreibe(".anzahl", "0")
schreibe(".port", str(s.getsockname()[1]))
offen = []
while True:
    offen.append(s.accept()[0])
    schreibe(".anzahl", str(len(offen)))
PY
still=$!
for _ in $(seq 1 100); do
    [ -s "$tmp/still.port" ] && break
    kill -0 "$still" 2>/dev/null || { echo "Der schweigende Server startet nicht" >&2; exit 1; }
    sleep 0.1
done

openssl ecparam -name prime256v1 -genkey -noout -out "$tmp/signatur.pem" 2>/dev/null
openssl ecparam -name prime256v1 -genkey -noout -out "$tmp/fremd.pem" 2>/dev/null
openssl dgst -sha256 -sign "$tmp/signatur.pem" -out "$tmp/probe.sig" "$bin/ProbeInstaller.exe"
openssl dgst -sha256 -sign "$tmp/fremd.pem" -out "$tmp/fremd.sig" "$bin/ProbeInstaller.exe"
openssl ec -in "$tmp/signatur.pem" -pubout -outform DER -out "$tmp/signatur.der" 2>/dev/null
openssl ec -in "$tmp/fremd.pem" -pubout -outform DER -out "$tmp/fremd.der" 2>/dev/null

# Der ausgelieferte Ordner gehört root, das Testkonto darf lesen.
mkdir -p "$tmp/srv/download"
chmod 755 "$tmp/srv" "$tmp/srv/download"

# Wine sieht das Wurzelverzeichnis als Laufwerk Z:.
winpfad() { local p=$1; echo "Z:${p//\//\\}"; }
export KV_UPD_PORT=$KV_SSHD_PORT KV_UPD_KONTO=$KV_SSHD_USER KV_UPD_HOSTSCHLUESSEL=$KV_SSHD_HOSTKEY_SHA256
KV_UPD_SCHLUESSEL=$(winpfad "$KV_SSHD_KEY")
KV_UPD_OEFFENTLICH=$(winpfad "$KV_SSHD_PUBKEY")
KV_UPD_WURZEL=$tmp/srv
KV_UPD_WURZEL_WIN=$(winpfad "$tmp/srv")
KV_UPD_STILL_PORT=$(cat "$tmp/still.port")
KV_UPD_STILL_ANZAHL=$(winpfad "$tmp/still.anzahl")
KV_UPD_SIGNATURSCHLUESSEL=$(base64 -w0 "$tmp/signatur.der")
KV_UPD_SIGNATUR_DER=$(winpfad "$tmp/signatur.der")
KV_UPD_FREMD_DER=$(winpfad "$tmp/fremd.der")
KV_UPD_PROBE=$(winpfad "$bin/ProbeInstaller.exe")
KV_UPD_PROBE_SIG=$(winpfad "$tmp/probe.sig")
KV_UPD_FREMD_SIG=$(winpfad "$tmp/fremd.sig")
export KV_UPD_SCHLUESSEL KV_UPD_OEFFENTLICH KV_UPD_WURZEL KV_UPD_WURZEL_WIN KV_UPD_STILL_PORT KV_UPD_STILL_ANZAHL \
    KV_UPD_SIGNATURSCHLUESSEL KV_UPD_SIGNATUR_DER KV_UPD_FREMD_DER KV_UPD_PROBE KV_UPD_PROBE_SIG KV_UPD_FREMD_SIG

set +e
ausgabe=$(bash "$hier/wine_lauf.sh" "$programm" "$@" 2>&1)
rc=$?
set -e
echo "$ausgabe"
[ $rc -eq 0 ] || exit $rc
if grep -q SKIPPED <<<"$ausgabe"; then
    echo "Fälle übersprungen: ohne Server darf hier nichts übersprungen werden" >&2
    exit 1
fi
