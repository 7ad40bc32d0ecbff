#!/usr/bin/env python3
"""Prüft die #include-Zeilen gegen die Schichten des Projekts: eine Schicht bindet nur ein, was unter ihr
liegt (gantrel/base <- gantrel/window <- kvcrypt <- app/shell <- app/dialogs <- app/openliga <- app/modes).
Arten, Ansichten und Speicher der Shell (app/shell/kinds, app/shell/views, app/shell/store) kennen das
Programm nicht (app/shell/program): was sie vom Rahmen brauchen, bekommen sie als Schnittstelle gereicht
(ArtRahmen, AnsichtsRahmen). Ebenso die Arten in app/modes/<familie> und der OpenligaDB-Teil (app/openliga):
das Programm kennt nur die Zusammensetzung direkt in app/modes.

In app/modes steht jede Familie von Arten für sich (app/modes/<familie>): sie bindet ihren eigenen Ordner und
die gemeinsamen Schichten ein, dazu die Anmeldung (*Anmeldung.h) einer Familie nur, wenn sie deren Phase
einbettet (WIRT_PHASEN). Die Dateien direkt in app/modes setzen die Arten zusammen und dürfen die Anmeldung
jeder Art nennen; dort steht auch der Einstieg des Programms.

Dazu kein Einbindungskreis in app/: eine Klassenfamilie (X.h und X.cpp zählen als eine Einheit) erreicht
sich nicht über andere wieder selbst. Wo zwei Familien einander kennen, gehören sie zusammen, oder eine
bekommt eine kleine Schnittstelle.

Dazu bleibt die Karte (docs/architecture.md) kurz (höchstens KARTE_ZEILEN Zeilen zu höchstens KARTE_BREITE
Zeichen) und wahr: was sie in
Backquotes nennt, gibt es im Code (app, gantrel, kvcrypt, tests, scripts, bench, cmake, die CMake-Dateien). Ein Pfad (mit "/" oder einer Dateiendung) steht als
Datei oder Ordner da, auch ohne Endung (X für X.h und X.cpp) oder als bloßer Dateiname; jedes Wort außerhalb
runder Klammern (dort stehen Parameter) steht als ganzes Wort in den Quellen. Ein Befehl wird so über seinen
Pfad geprüft ("bash scripts/test.sh"); ein Platzhalter (<Dok>Import.cpp, app/modes/<familie>, OnCtColor…)
steht für einen Teil eines Namens. Texte der Oberfläche stehen in Anführungszeichen, nicht in Backquotes.

Aufruf: pruefe_schichten.py [Wurzel]   (ohne Wurzel: der Ordner über scripts/)
Ergebnis 0, wenn alles stimmt; sonst 1 und je falscher Zeile eine Meldung mit Datei, Zeile und Ziel (in der
Karte: mit dem Namen, den es nicht gibt).
"""
import os
import posixpath
import re
import sys

# Je Schicht (längster passender Ordner gewinnt), was ihre Dateien einbinden dürfen.
GANTREL = ["gantrel/base", "gantrel/window", "gantrel/resources"]
UNTER_APP = GANTREL + ["kvcrypt", "app/resources"]
# Die Shell ohne das Programm: das dürfen ihre Arten, Ansichten und ihr Speicher einbinden.
SHELL_OHNE_PROGRAMM = ["app/shell/" + o for o in
                       ("kinds", "records", "standings", "store", "update", "views", "wizard")]
SCHICHTEN = {
    "gantrel/base": ["gantrel/base"],
    "gantrel/window": ["gantrel/base", "gantrel/window", "gantrel/resources"],
    "gantrel": GANTREL,
    "kvcrypt": GANTREL + ["kvcrypt"],
    "app/resources": ["app/resources"],
    "app/shell": UNTER_APP + ["app/shell"],
    "app/shell/kinds": UNTER_APP + SHELL_OHNE_PROGRAMM,
    "app/shell/views": UNTER_APP + SHELL_OHNE_PROGRAMM,
    "app/shell/store": UNTER_APP + SHELL_OHNE_PROGRAMM,
    "app/dialogs": UNTER_APP + ["app/shell", "app/dialogs"],
    "app/openliga": UNTER_APP + SHELL_OHNE_PROGRAMM + ["app/dialogs", "app/openliga"],
    # Was app/modes darüber hinaus einbinden darf, regelt erlaubt_in_arten.
    "app/modes": UNTER_APP + ["app/shell", "app/dialogs", "app/openliga"],
}
# Die Kreise, die noch abzubauen sind, je als Menge ihrer Einheiten. Ein Kreis muss genau so dastehen; einer,
# den es nicht mehr gibt, muss hier heraus, damit die Liste nicht mehr duldet als nötig. Zur Zeit keiner: wer
# einen neuen duldet, schreibt dazu, warum er bleibt.
NOCH_ABZUBAUEN = []
ARTEN = "app/modes"
# Rahmen und Anwendung: in app/modes bindet sie nur die Zusammensetzung ein, keine Familie.
PROGRAMM = "app/shell/program"
# Wirt -> die Familien, deren Phase er einbettet; er nennt von ihnen nur die Anmeldung. Die Eishockey-Wirte
# betten die Eishockey-Runden aus ihrem eigenen Ordner ein und brauchen keinen Eintrag.
WIRT_PHASEN = {
    "groups": ["knockout", "rounds"],
    "leaguephase": ["knockout", "rounds"],
}
ANMELDUNG = re.compile(r"Anmeldung\.h$")
# Nur Ziele in diesen Ordnern gehören dem Projekt; alles andere (Systemköpfe, Fremdbibliotheken) zählt nicht.
EIGENE = ("gantrel/", "kvcrypt/", "app/")
ENDUNGEN = (".h", ".cpp", ".hpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def schicht(pfad):
    """Die Schicht einer Datei (Pfad relativ zur Wurzel, mit "/"), oder None außerhalb der Schichten."""
    beste = None
    for name in SCHICHTEN:
        if pfad == name or pfad.startswith(name + "/"):
            if beste is None or len(name) > len(beste):
                beste = name
    return beste


def erlaubt(ziel, freigaben):
    return any(ziel == f or ziel.startswith(f + "/") for f in freigaben)


def familie(pfad):
    """Die Familie einer Datei unter app/modes (ihr erster Ordner dort); None direkt in app/modes."""
    teile = pfad[len(ARTEN) + 1:].split("/")
    return teile[0] if len(teile) > 1 else None


def erlaubt_in_arten(pfad, ziel):
    """Ob eine Datei unter app/modes das Ziel unter app/modes einbinden darf."""
    eigene, fremde = familie(pfad), familie(ziel)
    anmeldung = fremde is not None and ANMELDUNG.search(ziel) is not None
    if eigene is None:
        return fremde is None or anmeldung
    return fremde == eigene or (anmeldung and fremde in WIRT_PHASEN.get(eigene, []))


def aufgeloest(wurzel, pfad, ziel):
    """Das Ziel relativ zur Wurzel: ein Pfad ohne eigenen Ordner vorn ("X.h", "../y/X.h") zählt neben der
    einbindenden Datei, wenn es ihn dort gibt; sonst bleibt er, wie er dasteht."""
    if ziel.startswith(EIGENE):
        return posixpath.normpath(ziel)
    neben = posixpath.normpath(posixpath.join(posixpath.dirname(pfad), ziel))
    if not neben.startswith("..") and os.path.isfile(os.path.join(wurzel, neben)):
        return neben
    return ziel


def einbindungen_der_datei(wurzel, pfad):
    """Jede eigene Einbindung einer Datei: (Zeile, aufgelöstes Ziel relativ zur Wurzel)."""
    with open(os.path.join(wurzel, pfad), encoding="utf-8", errors="replace") as datei:
        for nummer, zeile in enumerate(datei, 1):
            treffer = INCLUDE.match(zeile)
            if treffer:
                yield nummer, aufgeloest(wurzel, pfad, treffer.group(1).replace("\\", "/"))


def pruefe_datei(wurzel, pfad):
    """Die falschen Zeilen einer Datei als Meldungen."""
    eigene = schicht(pfad)
    if eigene is None:
        return []
    freigaben = SCHICHTEN[eigene]
    meldungen = []
    for nummer, ziel in einbindungen_der_datei(wurzel, pfad):
        if eigene == ARTEN and familie(pfad) is not None and erlaubt(ziel, [PROGRAMM]):
            meldungen.append(
                f"{pfad}:{nummer}: {ARTEN}/{familie(pfad)} darf {ziel} nicht einbinden (das Programm kennt nur "
                f"die Zusammensetzung direkt in {ARTEN}; was eine Art vom Rahmen braucht, reicht ArtRahmen)")
            continue
        if not ziel.startswith(EIGENE) or erlaubt(ziel, freigaben):
            continue
        if eigene == ARTEN and ziel.startswith(ARTEN + "/"):
            if erlaubt_in_arten(pfad, ziel):
                continue
            meldungen.append(
                f"{pfad}:{nummer}: {ARTEN}/{familie(pfad) or ''} darf {ziel} nicht einbinden "
                f"(eine Art bindet ihren eigenen Ordner, die gemeinsamen Schichten und nur als Wirt die "
                f"Anmeldung ihrer Phase ein)")
            continue
        meldungen.append(
            f"{pfad}:{nummer}: {eigene} darf {ziel} nicht einbinden "
            f"(erlaubt: {', '.join(freigaben)})")
    return meldungen


def dateien(wurzel, oben):
    """Die Quelldateien unter einem Ordner (ohne Tests), als Pfade relativ zur Wurzel, sortiert."""
    for ordner, unter, namen in os.walk(os.path.join(wurzel, oben)):
        unter.sort()
        for name in sorted(namen):
            if name.endswith(ENDUNGEN) and not name.endswith("Test.cpp"):
                yield os.path.relpath(os.path.join(ordner, name), wurzel).replace(os.sep, "/")


def einheit(pfad):
    """Die Einheit einer Datei: ihr Pfad ohne Endung, so dass X.h und X.cpp zusammenfallen."""
    return posixpath.splitext(pfad)[0]


def einbindungen(wurzel):
    """Die Kanten zwischen Einheiten in app/: {(von, nach): (pfad, zeile, ziel)} mit der ersten Zeile je Kante."""
    kanten = {}
    for pfad in dateien(wurzel, "app"):
        for nummer, ziel in einbindungen_der_datei(wurzel, pfad):
            von, nach = einheit(pfad), einheit(ziel)
            if ziel.startswith("app/") and von != nach:
                kanten.setdefault((von, nach), (pfad, nummer, ziel))
    return kanten


def kreise(kanten):
    """Die Einheiten, die sich gegenseitig erreichen (starke Zusammenhangskomponenten mit mehr als einer)."""
    nachbarn = {}
    for von, nach in kanten:
        nachbarn.setdefault(von, []).append(nach)
    index, tief, stapel, auf, ergebnis = {}, {}, [], set(), []

    def besuche(v):
        index[v] = tief[v] = len(index)
        stapel.append(v)
        auf.add(v)
        for w in sorted(nachbarn.get(v, [])):
            if w not in index:
                besuche(w)
                tief[v] = min(tief[v], tief[w])
            elif w in auf:
                tief[v] = min(tief[v], index[w])
        if tief[v] == index[v]:
            teil = set()
            while True:
                w = stapel.pop()
                auf.discard(w)
                teil.add(w)
                if w == v:
                    break
            if len(teil) > 1:
                ergebnis.append(teil)

    alt = sys.getrecursionlimit()
    sys.setrecursionlimit(max(alt, 10000))
    try:
        for v in sorted(nachbarn):
            if v not in index:
                besuche(v)
    finally:
        sys.setrecursionlimit(alt)
    return ergebnis


def pruefe_kreise(wurzel, geduldet=None):
    """Je Einbindung in einem Kreis, den die Liste nicht duldet, eine Meldung; dazu je geduldetem Kreis, den es
    nicht mehr so gibt, eine."""
    geduldet = NOCH_ABZUBAUEN if geduldet is None else geduldet
    kanten = einbindungen(wurzel)
    gefunden = kreise(kanten)
    meldungen = []
    for teil in sorted(gefunden, key=sorted):
        if teil in geduldet:
            continue
        namen = ", ".join(sorted(teil))
        for (von, nach), (pfad, nummer, ziel) in sorted(kanten.items(), key=lambda k: k[1]):
            if von in teil and nach in teil:
                meldungen.append(f"{pfad}:{nummer}: {ziel} schließt einen Einbindungskreis ({namen})")
    for teil in geduldet:
        if teil not in gefunden:
            meldungen.append(f"{__file__}: den geduldeten Kreis ({', '.join(sorted(teil))}) gibt es so nicht "
                             f"mehr; aus NOCH_ABZUBAUEN streichen oder anpassen")
    return meldungen


KARTE = "docs/architecture.md"
# So lang darf die Karte werden: wer sie liest, soll sie in einem Zug lesen können.
KARTE_ZEILEN = 300
# So breit darf eine Zeile der Karte werden: sie liest sich ohne Umbruch, auch im Diff.
KARTE_BREITE = 120
# Wo die Namen der Karte stehen dürfen: die Quellen, Tests, Werkzeuge und Messprogramme samt ihrer CMake-Dateien.
KARTE_ORDNER = ("app", "gantrel", "kvcrypt", "tests", "scripts", "bench", "cmake")
KARTE_ENDUNGEN = ENDUNGEN + (".py", ".sh", ".txt", ".cmake", ".rc", ".in", ".json")
BACKQUOTE = re.compile(r"`([^`]+)`")
PFAD = re.compile(r"[\w.*-]*/[\w./*-]*|[\w*-]+\.(?:h|cpp|py|sh|txt|cmake|rc|exe|dll|db)\b")
WORT = re.compile(r"[A-Za-z_*][\w*]*")
# Ein Platzhalter steht für einen Teil eines Namens: <Dok>Import.cpp, app/modes/<family>, OnCtColor….
PLATZHALTER = re.compile(r"<\w+>(?=[\w.])|(?<=/)<\w+>|…")


class Bestand:
    """Was es im Code gibt: die Wörter der Quelltexte, ihr Text, die Pfade (Dateien und Ordner) und die bloßen
    Dateinamen."""

    def __init__(self, wurzel):
        self.pfade, self.namen, texte = set(), set(), []
        for pfad in self.quellen(wurzel):
            self.pfade.add(pfad)
            self.namen.add(posixpath.basename(pfad))
            teile = pfad.split("/")
            for i in range(1, len(teile)):
                self.pfade.add("/".join(teile[:i]))
            if pfad.endswith(KARTE_ENDUNGEN):
                with open(os.path.join(wurzel, pfad), encoding="utf-8", errors="replace") as datei:
                    texte.append(datei.read())
        self.text = "\n".join(texte)
        self.woerter = set(WORT.findall(self.text))

    @staticmethod
    def quellen(wurzel):
        for oben in KARTE_ORDNER:
            for ordner, unter, namen in os.walk(os.path.join(wurzel, oben)):
                unter.sort()
                for name in sorted(namen):
                    yield os.path.relpath(os.path.join(ordner, name), wurzel).replace(os.sep, "/")
        if os.path.isfile(os.path.join(wurzel, "CMakeLists.txt")):
            yield "CMakeLists.txt"

    @staticmethod
    def muster(name):
        return re.compile("^" + "[^/]*".join(re.escape(t) for t in name.split("*")) + "$")

    def hat_pfad(self, pfad):
        """Wie er dasteht, ohne Endung (X für X.h und X.cpp), als bloßer Dateiname (auch ein erzeugter, den der
        Code nennt: Gantrel.dll); * steht für einen Teil eines Namens."""
        pfad = pfad.rstrip("/.")
        if "*" in pfad:
            m = self.muster(pfad)
            return any(m.match(p) or m.match(posixpath.basename(p)) for p in self.pfade)
        if pfad in self.pfade or any(pfad + e in self.pfade for e in (".h", ".cpp")):
            return True
        if "/" in pfad:
            return False
        stamm = posixpath.splitext(pfad)[0]
        return pfad in self.namen or pfad in self.text or stamm in self.woerter

    def hat_wort(self, wort):
        if "*" not in wort:
            return wort in self.woerter
        m = self.muster(wort)
        return any(m.match(w) for w in self.woerter)

    def fehlt(self, stelle):
        """Was von einer Stelle in Backquotes fehlt: Pfade und Wörter außerhalb runder Klammern (dort stehen
        Parameter und Beispiele)."""
        ohne = PLATZHALTER.sub("*", stelle)
        while True:
            kuerzer = re.sub(r"\([^()]*\)", " ", ohne)
            if kuerzer == ohne:
                break
            ohne = kuerzer
        fehlt = [p for p in PFAD.findall(ohne) if p.strip("*./") and not self.hat_pfad(p)]
        fehlt += [w for w in WORT.findall(PFAD.sub(" ", ohne)) if w.strip("*") and not self.hat_wort(w)]
        return fehlt


def pruefe_karte(wurzel, karte=KARTE):
    """Je Stelle der Karte in Backquotes, die nennt, was es im Code nicht gibt, eine Meldung mit ihrer Zeile."""
    pfad = os.path.join(wurzel, karte)
    if not os.path.isfile(pfad):
        return [f"{karte}: die Karte fehlt"]
    bestand = Bestand(wurzel)
    with open(pfad, encoding="utf-8", errors="replace") as datei:
        text = datei.read()
    meldungen = []
    zeilen = text.splitlines()
    if len(zeilen) > KARTE_ZEILEN:
        meldungen.append(
            f"{karte}:{KARTE_ZEILEN + 1}: die Karte hat {len(zeilen)} Zeilen, höchstens {KARTE_ZEILEN}")
    for nummer, zeile in enumerate(zeilen, 1):
        if len(zeile) > KARTE_BREITE:
            meldungen.append(f"{karte}:{nummer}: die Zeile hat {len(zeile)} Zeichen, höchstens {KARTE_BREITE}")
    for treffer in BACKQUOTE.finditer(text):
        fehlt = bestand.fehlt(treffer.group(1))
        if fehlt:
            nummer = text.count("\n", 0, treffer.start()) + 1
            meldungen.append(f"{karte}:{nummer}: `{treffer.group(1)}` nennt, was es im Code nicht gibt: "
                             f"{', '.join(fehlt)}")
    return meldungen


def pruefe(wurzel):
    meldungen = []
    for oben in ("gantrel", "kvcrypt", "app"):
        for pfad in dateien(wurzel, oben):
            meldungen += pruefe_datei(wurzel, pfad)
    return meldungen + pruefe_kreise(wurzel) + pruefe_karte(wurzel)


def main(argv):
    wurzel = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if not os.path.isdir(os.path.join(wurzel, "app")):
        print(f"Kein Projekt unter {wurzel}", file=sys.stderr)
        return 2
    meldungen = pruefe(wurzel)
    for m in meldungen:
        print(m)
    if meldungen:
        print(f"{len(meldungen)} Befund(e) gegen die Schichten oder die Karte", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
