#!/usr/bin/env python3
"""Maße des Codes: dynamic_cast unter app/ (auch die auf TurnierFrame), Funktionen über 80 Zeilen im ganzen
Produkt (app/, gantrel/, kvcrypt/; ohne Tests und Messprogramme) und die Rumpfzeilen je Dokumentklasse unter
app/ (Zeilen zwischen den Klammern ihrer Klasse::Funktion-Definitionen), gezählt am Text. Eine Klasse, die im
Dokument deklariert ist, zählt mit: DELDok::XyzImport::Lies und der Rumpf von class DELDok::XyzImport { … }
zählen für DELDok (und für XyzImport). Aufruf: codemasse.py [Wurzel]
"""
import os, re, sys, collections
wurzel = sys.argv[1] if len(sys.argv) > 1 else '.'
PRODUKT = ('app', 'gantrel', 'kvcrypt')
dateien = []
for oben in PRODUKT:
    for d, _, fs in os.walk(os.path.join(wurzel, oben)):
        for f in fs:
            if f.endswith(('.cpp', '.h')) and not f.endswith('Test.cpp'):
                dateien.append(os.path.join(d, f))
casts = 0; rahmen = 0
KLASSE = re.compile(r'^(?:class|struct)\s+((?:\w+::)+)(\w+)\b(?!.*;\s*$)')
lang = []; rumpf = collections.Counter()


def ende(zeilen, j):
    """Die Zeile, in der die Klammer schließt, die in Zeile j aufgeht."""
    tiefe = 0; k = j
    while k < len(zeilen):
        s = re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'|//.*', '', zeilen[k])
        tiefe += s.count('{') - s.count('}')
        if tiefe <= 0 and k >= j: break
        k += 1
    return k


for p in sorted(dateien):
    text = open(p, encoding='utf-8', errors='replace').read()
    rel = os.path.relpath(p, wurzel).replace(os.sep, '/')
    if rel.startswith('app/'):
        casts += len(re.findall(r'dynamic_cast\s*<', text))
        rahmen += len(re.findall(r'dynamic_cast\s*<\s*(const\s+)?TurnierFrame\b', text))
    if not p.endswith('.cpp'): continue
    zeilen = text.split('\n')
    i = 0
    while i < len(zeilen):
        z = zeilen[i]
        km = KLASSE.match(z)
        if km and rel.startswith('app/'):
            # Eine außerhalb definierte, im Dokument deklarierte Klasse: ihr Rumpf zählt für jede umgebende.
            j = i
            while j < len(zeilen) and '{' not in zeilen[j]: j += 1
            k = ende(zeilen, j)
            for klasse in km.group(1).rstrip(':').split('::') + [km.group(2)]:
                rumpf[klasse] += max(0, k - j - 1)
            i = k + 1; continue
        m = re.match(r'^(?!\s)(?!.*;\s*$)(?:[\w:<>,\*&~\s]+\s)?[\*&]?((?:\w+::)*)(~?\w+)\s*\(', z)
        if m and not z.startswith(('#', '//', 'namespace', 'static_assert', 'return', 'if', 'for', 'while', 'switch')):
            # Kopf bis zur öffnenden Klammer des Rumpfs
            j = i; gefunden = False
            while j < len(zeilen) and j < i + 12:
                if '{' in zeilen[j] and not zeilen[j].rstrip().endswith(';'):
                    gefunden = True; break
                if zeilen[j].rstrip().endswith(';'): break
                j += 1
            if gefunden:
                k = ende(zeilen, j)
                n = k - i + 1
                name = (m.group(1) or '') + m.group(2)
                if n > 80: lang.append((n, rel, name))
                if m.group(1) and rel.startswith('app/'):
                    for klasse in m.group(1).rstrip(':').split('::'):
                        rumpf[klasse] += max(0, k - j - 1)
                i = k + 1; continue
        i += 1
print('dynamic_cast in app/:', casts, '(davon auf TurnierFrame:', rahmen, ')')
print('Funktionen über 80 Zeilen (app, gantrel, kvcrypt):', len(lang))
for n, p, name in sorted(lang, reverse=True): print(f'  {n:4d}  {name}  ({p})')
print('Rumpfzeilen der Dokumentklassen mit ihren geschachtelten Klassen (ab 600):')
for k, n in rumpf.most_common():
    if k.endswith(('Dok', 'DokBasis')) and n > 600: print(f'  {n:5d}  {k}')
