#!/usr/bin/env bash
# Ein Testprogramm druckt über den Standarddrucker in eine PostScript-Datei; daraus wird ein PDF, das die
# erwarteten Texte trägt. Legt das Programm neben die Druckdatei "<druck>.erwartet" mit Zeilen
# "seite wort ... x y" (Punkt, von links oben), muss auf jeder Seite das erste Wort dort stehen.
# Aufruf: druck_pdf.sh BIN PROGRAMM FILTER [TEXT ...]
set -euo pipefail
bin=$1
programm=$2
filter=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
KV_DRUCKDATEI=$(winepath -w "$tmp/druck.ps") bash "$(dirname "$0")/wine_lauf.sh" "$bin/$programm" --gtest_filter="$filter"
ps2pdf "$tmp/druck.ps" "$tmp/druck.pdf"
text=$(pdftotext "$tmp/druck.pdf" -)
echo "PDF-Text: $text"
for erwartet in "$@"; do
    grep -q "$erwartet" <<<"$text" || { echo "fehlt im PDF: $erwartet"; exit 1; }
done
if [ -f "$tmp/druck.ps.erwartet" ]; then
    pdftotext -bbox "$tmp/druck.pdf" "$tmp/druck.html"
    python3 - "$tmp/druck.html" "$tmp/druck.ps.erwartet" <<'PY'
import re, sys
html = open(sys.argv[1], encoding="utf-8").read()
seiten = [re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>', s)
          for s in re.split(r"<page ", html)[1:]]
erwartet = [z.split() for z in open(sys.argv[2]) if z.strip()]
if len(seiten) != len({z[0] for z in erwartet}):
    sys.exit(f"{len(seiten)} Seiten im PDF, erwartet {len({z[0] for z in erwartet})}")
for z in erwartet:
    seite, woerter, x, y = int(z[0]), z[1:-2], float(z[-2]), float(z[-1])
    worte = seiten[seite - 1]
    treffer = [i for i in range(len(worte) - len(woerter) + 1)
               if [w[2] for w in worte[i:i + len(woerter)]] == woerter]
    if not treffer:
        sys.exit(f"Seite {seite}: {' '.join(woerter)} fehlt ({worte})")
    wx, wy = float(worte[treffer[0]][0]), float(worte[treffer[0]][1])
    print(f"Seite {seite}: {' '.join(woerter)} bei {wx:.1f}, {wy:.1f} pt, erwartet {x:.1f}, {y:.1f}")
    if abs(wx - x) > 3 or abs(wy - y) > 6:
        sys.exit(f"Seite {seite}: {' '.join(woerter)} steht nicht am Rand")
PY
fi
echo "1 passed, 0 failed"
