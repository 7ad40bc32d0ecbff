#!/usr/bin/env bash
# libcurl lädt über SFTP eine Datei von einem sshd auf 127.0.0.1, mit festgelegtem Host-Schlüssel; mit
# einem falschen Schlüssel kommt nichts an. Das Testprogramm bekommt Server und Schlüssel über die Umgebung.
set -euo pipefail
bin=$1
hier=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'bash "$hier/sshd_test.sh" stop "$tmp"; rm -rf "$tmp"' EXIT
bash "$hier/sshd_test.sh" start "$tmp"
# shellcheck disable=SC1091
source "$tmp/sshd.env"
head -c 300000 /dev/urandom > "$tmp/plan.bin"
chmod 644 "$tmp/plan.bin"

export KV_SFTP_URL="sftp://127.0.0.1:$KV_SSHD_PORT$tmp/plan.bin"
export KV_SFTP_USER=$KV_SSHD_USER KV_SFTP_HOSTKEY_SHA256=$KV_SSHD_HOSTKEY_SHA256
KV_SFTP_KEY=$(winepath -w "$KV_SSHD_KEY") KV_SFTP_PUBKEY=$(winepath -w "$KV_SSHD_PUBKEY")
KV_SFTP_ERWARTET=$(winepath -w "$tmp/plan.bin")
export KV_SFTP_KEY KV_SFTP_PUBKEY KV_SFTP_ERWARTET
ausgabe=$(wine "$bin/FremdbibliothekenTest.exe" --gtest_filter='Sftp.*' 2>&1) || { echo "$ausgabe"; exit 1; }
echo "$ausgabe"
# Ohne Server überspringt das Programm die Fälle; hier muss jeder gelaufen sein.
if grep -q SKIPPED <<<"$ausgabe"; then
    echo "SFTP-Fälle übersprungen" >&2
    exit 1
fi
