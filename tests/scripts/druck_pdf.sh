#!/usr/bin/env bash
# Eine über den Standarddrucker gedruckte Seite wird zum PDF und trägt ihren Text.
set -euo pipefail
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
KV_DRUCKDATEI=$(winepath -w "$tmp/probe.ps") wine "$bin/PraefixTest.exe" --gtest_filter='Praefix.SeiteUeber*'
ps2pdf "$tmp/probe.ps" "$tmp/probe.pdf"
text=$(pdftotext "$tmp/probe.pdf" -)
echo "PDF-Text: $text"
grep -q "Spielplan Probeseite" <<<"$text"
echo "1 passed, 0 failed"
