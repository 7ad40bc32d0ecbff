#!/usr/bin/env bash
# Ein OpenSSH-Server nur für Tests, auf 127.0.0.1 an einem freien Port, mit eigenen Schlüsseln in ORDNER.
#   sshd_test.sh start ORDNER   startet ihn und schreibt ORDNER/sshd.env (zum Einlesen mit source):
#       KV_SSHD_PORT, KV_SSHD_USER        Port und Testkonto (als root das eigene Konto "kvsftp", sonst
#                                         der Benutzer, unter dem die Tests laufen)
#       KV_SSHD_HOSTKEY_SHA256            Fingerabdruck des Host-Schlüssels (Base64 ohne "SHA256:")
#       KV_SSHD_HOSTKEY_MD5               derselbe als 32 Hex-Ziffern
#       KV_SSHD_KEY, KV_SSHD_PUBKEY       ECDSA-Schlüsselpaar, mit dem sich das Testkonto anmeldet
#   sshd_test.sh stop ORDNER    beendet ihn wieder.
# Angemeldet wird nur mit dem Schlüssel aus ORDNER; das Konto bekommt nur SFTP, keine Shell.
set -euo pipefail

befehl=${1:?start oder stop}
ordner=$(cd "${2:?Ordner fehlt}" && pwd)

stop() {
    [ -f "$ordner/sshd.pid" ] || return 0
    local pid
    pid=$(cat "$ordner/sshd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$ordner/sshd.pid"
}

# Als root meldet sich nie root an, sondern ein Konto ohne Rechte, ohne Shell und ohne Kennwort. "*" statt
# "!" als Kennwort: sshd ohne PAM weist gesperrte Konten auch bei Schlüsselanmeldung ab.
testkonto() {
    if [ "$(id -u)" != 0 ]; then
        id -un
        return
    fi
    # Mehrere Tests können gleichzeitig starten; nur einer legt das Konto an.
    exec 8>/run/lock/kvsftp-konto.lock
    flock 8
    if ! id kvsftp >/dev/null 2>&1; then
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin kvsftp
        usermod -p '*' kvsftp
    fi
    echo kvsftp
}

start() {
    local benutzer port
    benutzer=$(testkonto)
    [ "$(id -u)" = 0 ] && mkdir -p /run/sshd
    rm -f "$ordner"/host_ecdsa* "$ordner"/client_ecdsa*
    ssh-keygen -q -t ecdsa -b 256 -N '' -f "$ordner/host_ecdsa"
    ssh-keygen -q -t ecdsa -b 256 -N '' -f "$ordner/client_ecdsa"
    cp "$ordner/client_ecdsa.pub" "$ordner/authorized_keys"
    chmod 755 "$ordner"
    chmod 644 "$ordner/authorized_keys"
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat > "$ordner/sshd_config" <<CONF
ListenAddress 127.0.0.1
Port $port
HostKey $ordner/host_ecdsa
PidFile $ordner/sshd.pid
AuthorizedKeysFile $ordner/authorized_keys
AllowUsers $benutzer
PermitRootLogin no
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
DisableForwarding yes
PermitTTY no
Subsystem sftp internal-sftp
ForceCommand internal-sftp
CONF
    /usr/sbin/sshd -D -e -f "$ordner/sshd_config" >"$ordner/sshd.log" 2>&1 </dev/null &
    local pid=$!
    echo "$pid" > "$ordner/sshd.pid"
    # Bereit, sobald der Port Verbindungen annimmt.
    for _ in $(seq 1 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            cat "$ordner/sshd.log" >&2
            echo "sshd startet nicht" >&2
            exit 1
        fi
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
        sleep 0.1
    done
    local sha256 md5
    sha256=$(ssh-keygen -l -E sha256 -f "$ordner/host_ecdsa.pub" | awk '{print $2}')
    md5=$(ssh-keygen -l -E md5 -f "$ordner/host_ecdsa.pub" | awk '{print $2}')
    cat > "$ordner/sshd.env" <<ENV
KV_SSHD_PORT=$port
KV_SSHD_USER=$benutzer
KV_SSHD_HOSTKEY_SHA256=${sha256#SHA256:}
KV_SSHD_HOSTKEY_MD5=$(echo "${md5#MD5:}" | tr -d :)
KV_SSHD_KEY=$ordner/client_ecdsa
KV_SSHD_PUBKEY=$ordner/client_ecdsa.pub
ENV
}

case $befehl in
    start) stop; start ;;
    stop) stop ;;
    *) echo "unbekannter Befehl: $befehl" >&2; exit 2 ;;
esac
