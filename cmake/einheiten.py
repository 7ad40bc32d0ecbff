#!/usr/bin/env python3
"""Teilt die Quelldateien eines Ziels in Einheiten (Sammelübersetzungen, cmake/Einheiten.cmake).

Eine Einheit fasst bis zu GROESSE Dateien desselben Ordners zusammen, die keinen Namen auf Dateiebene teilen:
was in der ersten Spalte definiert wird (Funktionen, Typen, Konstanten, Variablen, Makros, auch im anonymen
Namensraum), darf in einer Einheit nur einmal vorkommen, sonst stieße es in der Sammelübersetzung zusammen.
Die Suche ist vorsichtig: ein gemeinsamer Name zu viel trennt nur zwei Dateien, die gut zusammengepasst hätten.
"using namespace N;" auf Dateiebene gälte auch für die folgenden Dateien der Einheit: solche Dateien stehen am Ende
ihrer Einheit, und eine Einheit holt nur Namensräume gleicher Art herein. "using a::Name;" verträgt sich mit
demselben using anderer Dateien, nicht mit einer Definition von Name.
Dateien mit Köpfen, die sich nicht teilen lassen (EIGENE_KOEPFE), oder mit "KV_EINZELN" in einem Kommentar
übersetzen allein.

Aufruf: einheiten.py GROESSE WURZEL DATEI...
Ausgabe je Zeile: "EINHEIT <name> <datei> <datei>..." (Pfade relativ zu WURZEL) oder "EINZELN <datei>".
"""
import os
import re
import sys

TYP = re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)")
AUFZAEHLUNG = re.compile(r"^enum\b[^{;]*\{(.*)")
MAKRO = re.compile(r"^#\s*define\s+(\w+)")
ALIAS = re.compile(r"^(?:template\s*<.*>\s*)?using\s+(\w+)\s*=")
TYPEDEF = re.compile(r"^typedef\b.*?(\w+)\s*(?:\[.*\])?\s*;")
OHNE = re.compile(r"^(?:namespace\b|using\b|extern\s+\"C\"|TEST|TYPED_TEST|INSTANTIATE_|REGISTER_|GTEST_|return\b|"
                  r"public\b|private\b|protected\b|case\b|default\b|else\b|if\b|for\b|while\b|do\b|switch\b)")
STOPP = re.compile(r"[(={\[;]")
BEZEICHNER = re.compile(r"(::)?\s*(~?\w+)\W*$")
# Köpfe, deren Makros spätere Dateien der Einheit träfen (windowsx.h: SelectFont und Verwandte), oder die vor
# windows.h kommen müssen.
EIGENE_KOEPFE = re.compile(r"^\s*#\s*include\s*[<\"](?:winsock2\.h|ws2tcpip\.h|curl/curl\.h|windowsx\.h)[>\"]", re.M)


ERSETZBAR = re.compile(r"^[^\s/#].*\boperator\s+(?:new|delete)\b", re.M)
NAMENSRAUM = re.compile(r"^using\s+namespace\s+([\w:]+)\s*;", re.M)
DEKLARATION = re.compile(r"^using\s+[\w:]*::(\w+)\s*;", re.M)


def namen(text, nur_eigene=False):
    """Die Namen, die eine Datei auf Dateiebene definiert (erste Spalte); nur_eigene: nur die im anonymen
    Namensraum oder mit static, die kein Kopf deklariert."""
    gefunden = set()
    in_aufzaehlung = False
    anonym = None  # Klammertiefe beim Öffnen des anonymen Namensraums
    tiefe = 0
    for zeile in text.splitlines():
        vorher = tiefe
        tiefe += zeile.count("{") - zeile.count("}")
        if re.match(r"^namespace\s*\{", zeile):
            anonym = vorher
            continue
        if anonym is not None and tiefe <= anonym:
            anonym = None
        if nur_eigene and anonym is None and not zeile.startswith("static "):
            continue
        zeile = re.sub(r"^template\s*<.*?>\s*", "", zeile)
        if not zeile:
            continue
        if in_aufzaehlung:
            zeile = re.sub(r"//.*", "", zeile)
            gefunden.update(re.findall(r"^\s*(\w+)\s*(?:=[^,}]*)?(?:,|}|$)", zeile))
            in_aufzaehlung = "}" not in zeile
            continue
        if not zeile or zeile[0] in " \t}/)\"'" or zeile.startswith(("//", "#include", "#pragma", "#if", "#e", "#u")):
            continue
        zeile = re.sub(r"//.*", "", zeile)
        # Die Werte einer Aufzählung in einer Zeile stehen auf Dateiebene, auch ohne Namen der Aufzählung.
        m = AUFZAEHLUNG.match(zeile)
        if m:
            gefunden.update(re.findall(r"(\w+)\s*(?:=[^,}]*)?(?:[,}]|$)", m.group(1)))
            in_aufzaehlung = "}" not in m.group(1)
        for muster in (MAKRO, TYP, ALIAS, TYPEDEF):
            m = muster.match(zeile)
            if m:
                gefunden.add(m.group(1))
                break
        else:
            if zeile.startswith(("#", "enum")) or OHNE.match(zeile):
                continue
            kopf = STOPP.split(zeile, 1)[0]
            if kopf == zeile and not zeile.rstrip().endswith((",", ">")):
                continue
            m = BEZEICHNER.search(kopf)
            if m and not m.group(1) and not re.fullmatch(r"\d+|const|override|noexcept|operator|static_assert|decltype", m.group(2)):
                gefunden.add(m.group(2))
    return gefunden


def raum_namen(wurzel, raum, lager={}):
    """Was die Köpfe des Projekts im Namensraum raum deklarieren; None, wenn keiner ihn öffnet (ein fremder)."""
    if not lager:
        for ordner in ("app", "gantrel", "kvcrypt", "tests"):
            for pfad, _, dateien in os.walk(os.path.join(wurzel, ordner)):
                for datei in dateien:
                    if not datei.endswith(".h"):
                        continue
                    with open(os.path.join(pfad, datei), encoding="utf-8", errors="replace") as f:
                        text = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
                    for m in re.finditer(r"^namespace\s+([\w:]+)\s*\{", text, re.M):
                        tiefe, ende = 0, m.start()
                        for ende in range(m.end() - 1, len(text)):
                            tiefe += {"{": 1, "}": -1}.get(text[ende], 0)
                            if tiefe == 0:
                                break
                        lager.setdefault(m.group(1), set()).update(namen(text[m.end():ende]))
    # Systemräume deklariert ein Kopf des Projekts höchstens vorab (class Gdiplus::Brush;), nie ganz.
    return None if raum.split("::")[0] in ("std", "Gdiplus", "testing") else lager.get(raum)


def kopf_namen(wurzel, lager=set()):
    """Alle Namen, die Köpfe des Projekts auf Dateiebene deklarieren."""
    if not lager:
        for ordner in ("app", "gantrel", "kvcrypt", "tests"):
            for pfad, _, dateien in os.walk(os.path.join(wurzel, ordner)):
                for datei in dateien:
                    if datei.endswith(".h"):
                        with open(os.path.join(pfad, datei), encoding="utf-8", errors="replace") as f:
                            lager |= namen(ohne_namensraeume(re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)))
    return lager


def ohne_namensraeume(text):
    """Der Text ohne die Rümpfe benannter Namensräume: was dort steht, trifft eigene Namen nur über using."""
    while True:
        m = re.search(r"^namespace\s+[\w:]+\s*\{", text, re.M)
        if not m:
            return text
        tiefe, ende = 0, len(text) - 1
        for ende in range(m.end() - 1, len(text)):
            tiefe += {"{": 1, "}": -1}.get(text[ende], 0)
            if tiefe == 0:
                break
        text = text[:m.start()] + text[ende + 1:]


def main():
    groesse, wurzel, dateien = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    ordner = {}
    for datei in dateien:
        ordner.setdefault(os.path.dirname(datei), []).append(datei)
    for pfad in sorted(ordner):
        einheiten = []  # je Einheit: [Dateien, Namen]
        for datei in sorted(ordner[pfad]):
            with open(datei, encoding="utf-8", errors="replace") as f:
                text = f.read()
            # Ein eigenes operator new (NothrowAnlegen) muss ein Objekt für sich bleiben: die Testhilfe ersetzt es, und
            # der Binder nähme es sonst mit dem Rest der Einheit doch.
            if EIGENE_KOEPFE.search(text) or "KV_EINZELN" in text or ERSETZBAR.search(text):
                print("EINZELN", datei)
                continue
            text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
            eigene = namen(text)
            genutzt = set(DEKLARATION.findall(text))
            raeume = frozenset(NAMENSRAUM.findall(text))
            # Ein "using namespace" holt die Namen des Raums herein; einen fremden Raum kennt die Suche nicht.
            fremd = False
            for raum in raeume:
                inhalt = raum_namen(wurzel, raum)
                fremd = fremd or inhalt is None
                genutzt |= inhalt or set()
            # Ein eigener Name, den ein Kopf des Projekts anders deklariert, träfe diesen Kopf, sobald eine spätere
            # Datei der Einheit ihn einbindet (im Anonymen Namensraum "Liga()" gegen struct Liga).
            if fremd or namen(text, nur_eigene=True) & kopf_namen(wurzel):
                print("EINZELN", datei)
                continue
            for e in einheiten:
                if (len(e["dateien"]) < groesse and not (e["namen"] & (eigene | genutzt)) and not (e["genutzt"] & eigene)
                        and (not raeume or e["raeume"] in (None, raeume))):
                    break
            else:
                e = {"dateien": [], "namen": set(), "genutzt": set(), "raeume": None}
                einheiten.append(e)
            e["dateien"].append((bool(raeume), datei))
            e["namen"] |= eigene
            e["genutzt"] |= genutzt
            if raeume:
                e["raeume"] = raeume
        stamm = os.path.relpath(pfad, wurzel).replace(os.sep, "_").replace(".", "_")
        for n, e in enumerate(einheiten, 1):
            mitglieder = [datei for _, datei in sorted(e["dateien"], key=lambda x: x[0])]
            if len(mitglieder) == 1:
                print("EINZELN", mitglieder[0])
            else:
                print("EINHEIT", f"{stamm}_{n}", *(os.path.relpath(d, wurzel).replace(os.sep, "/") for d in mitglieder))


if __name__ == "__main__":
    main()
