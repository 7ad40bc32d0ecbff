#!/usr/bin/env python3
"""Die Schichtenprüfung selbst: über einer Kopie der Quellen ist sie still; jede eingepflanzte Einbindung in
falscher Richtung lässt sie scheitern und nennt Datei und Zeile; was erlaubt ist, bleibt still. Zwischen den
Arten gilt: eine Art nennt keine Datei einer anderen außer als Wirt die Anmeldung ihrer Phase. Eine
Einbindung, die einen Einbindungskreis schließt, scheitert ebenso; die Liste der noch abzubauenden Kreise
duldet nur genau ihre Kreise. Nennt die Karte in Backquotes, was es im Code nicht gibt, scheitert sie mit der
Zeile der Karte; was es gibt, bleibt still. Eine Karte über KARTE_ZEILEN Zeilen scheitert, eine genau so lange
nicht; ebenso eine Zeile über KARTE_BREITE Zeichen.

Aufruf: schichten_test.py Wurzel
"""
import os
import shutil
import subprocess
import sys
import tempfile

KARTE = "docs/architecture.md"
# Ein Name, den es nirgends gibt; zusammengesetzt, damit er auch in dieser Datei nicht als Wort steht.
NIE = "Luft" + "schloss"

# (Datei, eingepflanzte Zeile, ob die Prüfung scheitern muss)
FAELLE = [
    ("gantrel/base/KvBasis.h", '#include "gantrel/window/CFenster.h"', True),
    ("gantrel/window/CFenster.h", '#include "app/shell/kinds/TurnierArten.h"', True),
    ("gantrel/window/KvApp.cpp", '#include "kvcrypt/KvCrypt.h"', True),
    ("kvcrypt/KvCrypt.cpp", '#include "app/shell/records/Partie.h"', True),
    ("app/shell/program/TurnierFrame.cpp", '#include "app/dialogs/DialogTore.h"', True),
    ("app/shell/kinds/TurnierArten.cpp", '#include "app/openliga/OpenligaDok.h"', True),
    ("app/shell/program/TurnierApp.h", '#include "app/modes/TurnierArtenAnmeldung.h"', True),
    ("app/dialogs/DialogTore.cpp", '#include "app/openliga/OpenligaDienst.h"', True),
    ("app/dialogs/DialogTore.cpp", "#include <app/modes/knockout/KOTurnierDok.h>", True),
    ("app/openliga/OpenligaDok.cpp", '#  include "app/modes/roundrobin/JgJTurnierDok.h"', True),
    # Arten, Ansichten und Speicher der Shell kennen das Programm nicht, wohl aber die übrige Shell.
    ("app/shell/kinds/PhasenWirt.h", '#include "app/shell/program/TurnierFrame.h"', True),
    ("app/shell/kinds/ArtAnmeldung.h", '#include "app/shell/program/DialogEinstellungen.h"', True),
    ("app/shell/views/EishockeySeite.cpp", '#include "app/shell/program/TurnierFrame.h"', True),
    ("app/shell/store/IconPickerAnsicht.cpp", '#include "app/shell/program/DialogEinstellungen.h"', True),
    ("app/shell/views/SpielplanAnsicht.h", '#include "app/shell/program/TurnierApp.h"', True),
    # Auch eine Art und der OpenligaDB-Teil kennen das Programm nicht; nur die Zusammensetzung bindet es ein.
    ("app/modes/roundrobin/JgJAnmeldung.cpp", '#include "app/shell/program/TurnierFrame.h"', True),
    ("app/modes/knockout/KOAnsicht.h", '#include "app/shell/program/TurnierApp.h"', True),
    ("app/openliga/OpenligaAnmeldung.cpp", '#include "app/shell/program/TurnierFrame.h"', True),
    # Zwischen Arten: kein Kopf einer anderen Art, die Anmeldung nur vom Wirt ihrer Phase.
    ("app/modes/knockout/KOAnsicht.cpp", '#include "app/modes/roundrobin/JgJTurnierDok.h"', True),
    ("app/modes/groups/GruppenAnmeldung.cpp", '#include "app/modes/rounds/RndDok.h"', True),
    ("app/modes/roundrobin/JgjAnsicht.cpp", '#include "app/modes/knockout/KOAnmeldung.h"', True),
    ("app/modes/freeform/IndividuellAnmeldung.cpp", '#include "app/modes/rounds/RundenAnmeldung.h"', True),
    ("app/modes/groups/GruppenAnmeldung.cpp", '#include "app/modes/roundrobin/JgJAnmeldung.h"', True),
    ("app/modes/knockout/KOAnsicht.cpp", '#include "app/modes/TurnierArtenAnmeldung.h"', True),
    ("app/modes/TurnierArtenAnmeldung.cpp", '#include "app/modes/knockout/KOTurnierDok.h"', True),
    ("app/modes/knockout/KOAnsicht.cpp", '#include "../roundrobin/JgJTurnierDok.h"', True),
    # Eine Datei mit einem noch geduldeten Paar bekommt kein weiteres.
    ("app/modes/icehockey/ChlDok.h", '#include "app/modes/icehockeyleague/DELTab.h"', True),
    # Einbindungskreise: zwei Familien, die einander kennen, auch über X.cpp (die Dateinamen kennen keine Art,
    # der Beobachter kennt sein Dokument nur vorwärts, die Ansicht nicht die Anmeldung, die sie anlegt).
    ("app/shell/kinds/TurnierArten.cpp", '#include "app/shell/kinds/TurnierBegleitDateien.h"', True),
    ("app/shell/kinds/DateiNamen.cpp", '#include "app/shell/kinds/TurnierArten.h"', True),
    ("app/shell/kinds/DokumentBeobachter.h", '#include "app/shell/kinds/TurnierDokument.h"', True),
    ("app/modes/knockout/KOAnsicht.cpp", '#include "app/modes/knockout/KOAnmeldung.h"', True),
    # Anwendung und Rahmen kennen einander nur über ihre Schnittstellen, die Umgebung der Dokumente keinen.
    ("app/shell/program/HauptRahmen.h", '#include "app/shell/program/TurnierApp.h"', True),
    ("app/shell/program/RahmenAnwendung.h", '#include "app/shell/program/TurnierFrame.h"', True),
    ("app/shell/program/RahmenUmgebung.cpp", '#include "app/shell/program/TurnierFrame.h"', True),
    # Erlaubt: abwärts, die Zusammensetzung samt Einstieg, Fremdes.
    ("kvcrypt/KvCrypt.cpp", '#include "gantrel/window/KvDialog.h"', False),
    ("app/modes/knockout/KOAnsicht.cpp", '#include "app/openliga/OpenligaDienst.h"', False),
    ("app/modes/knockout/KOAnsicht.cpp", '#include "app/modes/knockout/KOModus.h"', False),
    ("app/modes/knockout/KOAnsicht.cpp", '#include "KOModus.h"', False),
    ("app/modes/groups/GruppenAnmeldung.cpp", '#include "app/modes/knockout/KOAnmeldung.h"', False),
    ("app/modes/leaguephase/CL8SPAnsicht.cpp", '#include "app/modes/rounds/RundenAnmeldung.h"', False),
    ("app/modes/TurnierArtenAnmeldung.cpp", '#include "app/modes/icehockey/EishockeyAnmeldung.h"', False),
    ("app/modes/KvBrisoltHaupt.cpp", '#include "app/modes/TurnierArtenAnmeldung.h"', False),
    ("app/modes/TurnierArtenAnmeldung.cpp", '#include "app/shell/program/TurnierFrame.h"', False),
    ("app/openliga/OpenligaAnmeldung.cpp", '#include "app/shell/kinds/RahmenBefehle.h"', False),
    ("app/shell/kinds/TurnierArten.cpp", "#include <gtest/gtest.h>", False),
    ("app/shell/views/EishockeySeite.cpp", '#include "app/shell/kinds/TurnierDokument.h"', False),
    ("app/shell/store/IconPickerAnsicht.cpp", '#include "app/shell/records/Teilnehmer.h"', False),
    ("app/shell/kinds/TabellenBereichAndocken.h", '#include "app/shell/views/TabellenBereich.h"', False),
    # Die Karte: ein Name, ein Glied eines Namens, ein Pfad, ein Befehl über seinen Pfad, ein Platzhalter, die es
    # nicht gibt; auch über das Zeilenende hinweg.
    (KARTE, f"Der Rahmen ruft `{NIE}Ansicht`.", True),
    (KARTE, f"`TurnierFrame::{NIE}` und `TurnierFrame`", True),
    (KARTE, f"in `app/shell/views/{NIE}.h`", True),
    (KARTE, f"in `app/shell/{NIE}`", True),
    (KARTE, f"`bash scripts/{NIE}.sh`", True),
    (KARTE, f"`<Dok>{NIE}.cpp`", True),
    (KARTE, f"`rangfolge::{NIE}(reihen, n)`", True),
    (KARTE, f"`TurnierFrame::\n{NIE}`", True),
    # Was es gibt: Klasse und Glied, Pfade mit und ohne Endung, Ordner, ein Befehl, Platzhalter, Parameter in
    # Klammern, eine Endung, erzeugte Dateien, die der Code nennt.
    (KARTE, "`TurnierFrame::GewaehlteAnsicht`, `app/shell/views/SeitenWirt.h`, "
            "`app/shell/kinds/TurnierBegleitDateien`, `app/modes/`", False),
    (KARTE, "`bash scripts/test.sh`, `<Dok>Import.cpp`, `app/modes/<familie>`, `Melde<Kind>An()`", False),
    (KARTE, f"`OnCtColor…`, `rangfolge::Ordne({NIE}, n)`", False),
    (KARTE, "`.fly`, `kvt`, `Rangfolge.h`, `Gantrel.dll`, `UserTln.db`, `aenderung::{Plan, Tabelle}`", False),
]


def kopiere(wurzel, ziel):
    # Die Quellen samt allem, worin die Karte Namen finden darf.
    for oben in ("gantrel", "kvcrypt", "app", "tests", "scripts", "bench", "cmake", "docs"):
        shutil.copytree(os.path.join(wurzel, oben), os.path.join(ziel, oben),
                        ignore=shutil.ignore_patterns("*.bmp", "*.ico", "*.cur", "*.png"))
    shutil.copy(os.path.join(wurzel, "CMakeLists.txt"), ziel)


def pruefe(pruefer, kopie):
    lauf = subprocess.run([sys.executable, pruefer, kopie], capture_output=True, text=True)
    return lauf.returncode, lauf.stdout


def pruefe_duldung(pruefer, kopie):
    """Die Liste der geduldeten Kreise: ein Kreis, den sie nennt, bleibt still; einer, den es nicht gibt, und
    einer, der größer geworden ist, fallen auf."""
    sys.path.insert(0, os.path.dirname(pruefer))
    import pruefe_schichten

    fehler = []
    kreis = {"app/shell/kinds/TurnierArten", "app/shell/kinds/TurnierBegleitDateien"}
    pfad = os.path.join(kopie, "app/shell/kinds/TurnierArten.cpp")
    with open(pfad, encoding="utf-8") as f:
        vorher = f.read()
    with open(pfad, "w", encoding="utf-8") as f:
        f.write('#include "app/shell/kinds/TurnierBegleitDateien.h"\n' + vorher)
    try:
        geduldet = pruefe_schichten.NOCH_ABZUBAUEN + [kreis]
        if pruefe_schichten.pruefe_kreise(kopie, geduldet):
            fehler.append("ein geduldeter Kreis fällt trotzdem auf")
        kleiner = [{"app/shell/kinds/TurnierArten", "app/shell/kinds/DateiNamen"}]
        meldungen = pruefe_schichten.pruefe_kreise(kopie, pruefe_schichten.NOCH_ABZUBAUEN + kleiner)
        if not any("TurnierArten.cpp:1:" in m for m in meldungen):
            fehler.append(f"ein anderer Kreis als der geduldete bleibt still: {meldungen}")
        if not any("NOCH_ABZUBAUEN" in m for m in meldungen):
            fehler.append(f"ein geduldeter Kreis, den es nicht gibt, bleibt still: {meldungen}")
    finally:
        with open(pfad, "w", encoding="utf-8") as f:
            f.write(vorher)
    return fehler


def pruefe_kartenlaenge(pruefer, kopie):
    """Die Karte auf genau KARTE_ZEILEN Zeilen gebracht bleibt still, eine Zeile mehr scheitert; ebenso eine Zeile
    von genau KARTE_BREITE Zeichen (auch mit Umlauten) und eine um ein Zeichen längere."""
    sys.path.insert(0, os.path.dirname(pruefer))
    import pruefe_schichten

    fehler = []
    pfad = os.path.join(kopie, KARTE)
    with open(pfad, encoding="utf-8") as f:
        vorher = f.read()
    zeilen = vorher.splitlines()[:pruefe_schichten.KARTE_ZEILEN]
    try:
        for mehr, scheitert in ((0, False), (1, True)):
            text = "\n".join(zeilen + ["Noch eine Zeile."] * (pruefe_schichten.KARTE_ZEILEN - len(zeilen) + mehr))
            with open(pfad, "w", encoding="utf-8") as f:
                f.write(text + "\n")
            meldungen = [m for m in pruefe_schichten.pruefe_karte(kopie) if "höchstens" in m]
            if bool(meldungen) != scheitert:
                fehler.append(f"Karte mit {pruefe_schichten.KARTE_ZEILEN + mehr} Zeilen: {meldungen}")
        breite = pruefe_schichten.KARTE_BREITE
        for mehr, scheitert in ((0, False), (1, True)):
            zeile = ("Größe " * breite)[:breite + mehr]
            with open(pfad, "w", encoding="utf-8") as f:
                f.write(zeile + "\n" + vorher.split("\n", 1)[1])
            meldungen = [m for m in pruefe_schichten.pruefe_karte(kopie) if "Zeichen" in m]
            if meldungen != ([f"{KARTE}:1: die Zeile hat {breite + mehr} Zeichen, höchstens {breite}"]
                             if scheitert else []):
                fehler.append(f"Karte mit einer Zeile von {breite + mehr} Zeichen: {meldungen}")
    finally:
        with open(pfad, "w", encoding="utf-8") as f:
            f.write(vorher)
    return fehler


def main(argv):
    wurzel = os.path.abspath(argv[1])
    pruefer = os.path.join(wurzel, "scripts", "pruefe_schichten.py")
    fehler = []
    with tempfile.TemporaryDirectory() as kopie:
        kopiere(wurzel, kopie)
        code, ausgabe = pruefe(pruefer, kopie)
        if code != 0:
            fehler.append(f"die unveränderte Kopie scheitert ({code}):\n{ausgabe}")
        fehler += pruefe_duldung(pruefer, kopie)
        fehler += pruefe_kartenlaenge(pruefer, kopie)
        for datei, zeile, scheitert in FAELLE:
            pfad = os.path.join(kopie, datei)
            with open(pfad, encoding="utf-8") as f:
                vorher = f.read()
            # In der Karte ersetzt die Zeile die Überschrift: so bleibt sie so lang, wie sie darf.
            rest = vorher.split("\n", 1)[1] if datei == KARTE else vorher
            with open(pfad, "w", encoding="utf-8") as f:
                f.write(zeile + "\n" + rest)
            code, ausgabe = pruefe(pruefer, kopie)
            with open(pfad, "w", encoding="utf-8") as f:
                f.write(vorher)
            if scheitert and (code != 1 or f"{datei}:1:" not in ausgabe):
                fehler.append(f"{datei} mit {zeile}: erwartet Ablehnung, bekam {code}: {ausgabe}")
            if not scheitert and code != 0:
                fehler.append(f"{datei} mit {zeile}: erwartet still, bekam {code}: {ausgabe}")
    for f in fehler:
        print(f)
    print(f"{len(FAELLE) - len(fehler)} von {len(FAELLE)} Fällen wie erwartet")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
