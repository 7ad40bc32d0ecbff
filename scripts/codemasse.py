#!/usr/bin/env python3
"""Maße des Codes unter app/: dynamic_cast (auch die auf TurnierFrame), Funktionen über 80 Zeilen und die
Rumpfzeilen je Dokumentklasse (Zeilen zwischen den Klammern ihrer Klasse::Funktion-Definitionen), gezählt am
Text. Aufruf: codemasse.py [Wurzel]
"""
import os, re, sys, collections
wurzel = sys.argv[1] if len(sys.argv) > 1 else '.'
app = os.path.join(wurzel, 'app')
dateien = []
for d, _, fs in os.walk(app):
    for f in fs:
        if f.endswith(('.cpp', '.h')):
            dateien.append(os.path.join(d, f))
casts = 0; rahmen = 0
kopf = re.compile(r'^([A-Za-z_][\w:<>,\s\*&~]*?)\b([A-Z]\w*)::(~?\w+)\s*\(')
lang = []; rumpf = collections.Counter()
for p in dateien:
    text = open(p, encoding='utf-8', errors='replace').read()
    casts += len(re.findall(r'dynamic_cast\s*<', text))
    rahmen += len(re.findall(r'dynamic_cast\s*<\s*(const\s+)?TurnierFrame\b', text))
    if not p.endswith('.cpp'): continue
    zeilen = text.split('\n')
    i = 0
    while i < len(zeilen):
        z = zeilen[i]
        m = re.match(r'^(?!\s)(?!.*;\s*$)(?:[\w:<>,\*&~\s]+\s)?[\*&]?((?:\w+::)*)(~?\w+)\s*\(', z)
        if m and not z.startswith(('#', '//', 'namespace', 'static_assert', 'return', 'if', 'for', 'while', 'switch')):
            # Kopf bis zur öffnenden Klammer des Rumpfs
            j = i; tiefe = 0; gefunden = False
            while j < len(zeilen) and j < i + 12:
                if '{' in zeilen[j] and not zeilen[j].rstrip().endswith(';'):
                    gefunden = True; break
                if zeilen[j].rstrip().endswith(';'): break
                j += 1
            if gefunden:
                tiefe = 0; k = j
                while k < len(zeilen):
                    s = re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'|//.*', '', zeilen[k])
                    tiefe += s.count('{') - s.count('}')
                    if tiefe <= 0 and k >= j: break
                    k += 1
                n = k - i + 1
                klasse = m.group(1).rstrip(':').split('::')[-1] if m.group(1) else ''
                name = (m.group(1) or '') + m.group(2)
                if n > 80: lang.append((n, os.path.relpath(p, wurzel), name))
                if klasse: rumpf[klasse] += max(0, k - j - 1)
                i = k + 1; continue
        i += 1
print('dynamic_cast in app/:', casts, '(davon auf TurnierFrame:', rahmen, ')')
print('Funktionen über 80 Zeilen:', len(lang))
for n, p, name in sorted(lang, reverse=True): print(f'  {n:4d}  {name}  ({p})')
print('Rumpfzeilen der Dokumentklassen (ab 600):')
for k, n in rumpf.most_common():
    if k.endswith(('Dok', 'DokBasis')) and n > 600: print(f'  {n:5d}  {k}')
