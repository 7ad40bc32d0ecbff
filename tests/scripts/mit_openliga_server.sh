#!/usr/bin/env bash
# Startet den OpenligaDB-Ersatzserver (openliga_server.py) mit einem Szenario, führt ein Testprogramm unter
# Wine aus und beendet den Server wieder. Das Programm findet die Adressen in KV_OPENLIGA_HTTP,
# KV_OPENLIGA_HTTPS (Zertifikat einer Test-CA, der nur das Wine-Präfix des Projekts vertraut) und
# KV_OPENLIGA_HTTPS_FREMD (selbst signiert, ohne Vertrauen: dort muss jeder Abruf scheitern).
#   mit_openliga_server.sh SZENARIO PROGRAMM [ARGUMENTE...]
set -euo pipefail
szenario=$1
programm=$2
shift 2
hier=$(cd "$(dirname "$0")" && pwd)
export KV_REALDATA=${KV_REALDATA:-$hier/../../../shared/realdata}
: "${WINEPREFIX:?WINEPREFIX fehlt (scripts/env.sh)}"

# Ein Szenario mit Echtdaten ohne die Echtdaten: der Server antwortete 404, und Tests warteten auf Daten, die
# nie kommen. Unter CI=true ist das ein Fehler, sonst ein übersprungener Test (Rückgabe 77).
if { grep -qE '"datei"|"/realdata/"' "$szenario" && [ ! -d "$KV_REALDATA/openligadb" ]; } ||
   { grep -q '"openfootball"' "$szenario" && [ ! -d "$KV_REALDATA/openfootball" ]; } ||
   { grep -q '"pwhl"' "$szenario" && [ ! -d "$KV_REALDATA/hockey" ]; }; then
    echo "Echtdaten fehlen (KV_REALDATA=$KV_REALDATA)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

# Wine folgt sonst einem Proxy der Umgebung, auch für 127.0.0.1.
unset http_proxy HTTP_PROXY https_proxy HTTPS_PROXY no_proxy NO_PROXY

# Test-CA und Serverzertifikat einmal je Präfix; der Server nennt sich 127.0.0.1 als DNS-Name und als
# IP-Adresse, denn Wine beachtet nur den Namen.
tls=$WINEPREFIX/kv-openliga-tls-2
mkdir -p "$tls"
(
    flock 9
    if [ ! -f "$tls/.fertig" ]; then
        cd "$tls"
        openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 3650 -subj "/CN=KvBrisolt Test-CA" \
            -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
        openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
        printf 'subjectAltName=DNS:127.0.0.1,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >ext.cnf
        openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 3650 \
            -extfile ext.cnf 2>/dev/null
        cat server.pem ca.pem >kette.pem
        openssl req -x509 -newkey rsa:2048 -nodes -keyout fremd.key -out fremd.pem -days 3650 -subj "/CN=127.0.0.1" \
            -addext "subjectAltName=DNS:127.0.0.1,IP:127.0.0.1" 2>/dev/null
        # Die CA in den Stamm-Speicher des Rechners: Schlüssel ist der SHA-1 des DER, der Wert ein
        # Blob aus Eigenschafts-ID 32, 1, Länge und dem DER.
        read -r sha1 blob < <(python3 - <<'PY'
import hashlib, ssl, struct
der = ssl.PEM_cert_to_DER_cert(open("ca.pem").read())
print(hashlib.sha1(der).hexdigest().upper(), (struct.pack("<III", 32, 1, len(der)) + der).hex())
PY
)
        wine reg add "HKLM\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\$sha1" \
            /v Blob /t REG_BINARY /d "$blob" /f >/dev/null 2>&1 </dev/null
        touch .fertig
    fi
) 9>"$tls/.lock"

portdatei=$(mktemp -u)
python3 "$hier/openliga_server.py" --szenario "$szenario" --portdatei "$portdatei" \
    --tls "$tls/kette.pem" "$tls/server.key" --tls-fremd "$tls/fremd.pem" "$tls/fremd.key" >/dev/null 2>&1 </dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$portdatei"' EXIT
for _ in $(seq 1 100); do
    [ -s "$portdatei" ] && break
    kill -0 "$server" 2>/dev/null || { echo "Der OpenligaDB-Ersatzserver startet nicht" >&2; exit 1; }
    sleep 0.1
done
read -r http https fremd <"$portdatei"
export KV_OPENLIGA_HTTP=http://127.0.0.1:$http
export KV_OPENLIGA_HTTPS=https://127.0.0.1:$https
export KV_OPENLIGA_HTTPS_FREMD=https://127.0.0.1:$fremd
set +e
bash "$hier/wine_lauf.sh" "$programm" "$@"
rc=$?
exit $rc
