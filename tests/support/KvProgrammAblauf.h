// Schritte, die Tests des ganzen Programms immer wieder gehen: Titel von Fenstern und Meldungen lesen,
// Menüzustände abfragen, ein Turnier beim Schließen auf die Frage hin speichern und wieder öffnen.
// Nur für Tests des Programms (sie linken den Programmkern).
#pragma once

#include "app/resources/NeuesTurnierIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/wizard/DialogModusAuswahl.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/window/KvEinstellung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvtest {

// Die Titel der seit dem letzten LeereDialoge() geöffneten Dialoge und Meldungen.
inline std::vector<std::wstring> DialogTitel() {
    std::vector<std::wstring> titel;
    for (const auto& d : Dialoge()) titel.push_back(d.titel);
    return titel;
}

inline bool GibtDatei(const std::wstring& pfad) {
    return ::GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Der Text des Menüeintrags an `position` (etwa der Titel eines Menüs der Leiste).
inline std::wstring MenueText(HMENU menue, int position) {
    wchar_t text[64] = {};
    ::GetMenuStringW(menue, position, text, 64, MF_BYPOSITION);
    return text;
}

inline bool MenueGrau(HMENU menue, unsigned befehl) {
    return (::GetMenuState(menue, befehl, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// Wählt befehl im Menü des Rahmens wie der Benutzer: nur ein Eintrag, der in der Leiste steht und bedienbar ist,
// schickt sein WM_COMMAND an den Rahmen. false, wenn der Eintrag fehlt oder grau ist (dann kommt nichts an).
inline bool WaehleMenueBefehl(HWND rahmen, unsigned befehl) {
    const UINT zustand = ::GetMenuState(::GetMenu(rahmen), befehl, MF_BYCOMMAND);
    if (zustand == static_cast<UINT>(-1) || (zustand & (MF_GRAYED | MF_DISABLED)) != 0) return false;
    ::SendMessageW(rahmen, WM_COMMAND, MAKEWPARAM(befehl, 0), 0);
    return true;
}

// Ein Text als UTF-16LE ohne abschließende NUL in eine Datei, so wie ein Editor CSV-Dateien schreibt.
inline bool SchreibeUtf16(const std::wstring& pfad, const std::wstring& text) {
    std::vector<unsigned char> bytes;
    for (wchar_t z : text) {
        bytes.push_back(static_cast<unsigned char>(z & 0xFF));
        bytes.push_back(static_cast<unsigned char>(z >> 8));
    }
    return SchreibeDatei(pfad, bytes.data(), bytes.size());
}

// Was der Assistent für den Modus mit diesem Code vorgibt, wenn der Benutzer nur den Modus wählt.
inline ModusEinstellungen Vorgaben(HWND besitzer, int code) {
    KvEinstellung rahmen;
    DialogModusAuswahl seite{rahmen};
    EXPECT_TRUE(rahmen.Create(0, L"Neues Turnier anlegen", WS_POPUP | WS_CAPTION, 0, 0, 610, 650, besitzer,
                              IDR_NEUESTURNIER));
    EXPECT_TRUE(seite.Create(MAKEINTRESOURCEW(IDD_MODUSAUSWAHL), rahmen, 0));
    rahmen.SetDialogAnsicht(&seite, -1);
    HWND liste = ::GetDlgItem(seite, IDC_MA_MODUS);
    const int n = static_cast<int>(::SendMessageW(liste, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        if (::SendMessageW(liste, CB_GETITEMDATA, i, 0) != code) continue;
        ::SendMessageW(liste, CB_SETCURSEL, i, 0);
        ::SendMessageW(seite, WM_COMMAND, MAKEWPARAM(IDC_MA_MODUS, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(liste));
    }
    seite.OnUpdateData();
    ModusEinstellungen e = seite.Einstellungen;
    rahmen.DestroyWindow();
    return e;
}

// Legt über den Rahmen ein neues Turnier an; das Dokument der Art in `slot`, sonst nullptr.
template <class Dok>
Dok* LegeAn(TurnierFrame& rahmen, const ModusEinstellungen& einstellungen, TurnierSlot slot) {
    if (!rahmen.NeuesTurnier(einstellungen)) {
        ADD_FAILURE() << "kein neues Turnier";
        return nullptr;
    }
    return dynamic_cast<Dok*>(rahmen.GetApp().GetDokument(slot));
}

// Schließt das Turnier ohne zu speichern: eine Frage danach bekommt "Nein".
inline void SchliesseOhneSpeichern(TurnierFrame& rahmen) {
    AntworteMit(IDNO);
    EXPECT_TRUE(rahmen.SchliesseTurnier());
    EXPECT_FALSE(rahmen.IstTurnierOffen());
}

// Schließt am Blockende ein offenes Turnier ohne zu speichern, auch nach einem Fehlschlag (sonst wartete die
// Frage danach auf niemanden).
struct SchliesstOhneSpeichern {
    TurnierFrame& rahmen;
    ~SchliesstOhneSpeichern() {
        if (rahmen.IstTurnierOffen()) SchliesseOhneSpeichern(rahmen);
    }
};

// Schließt das geänderte Turnier: die Frage "Änderung !" bekommt "Ja", die Dateiwahl `datei`. Danach ist
// die Datei da und kein Turnier mehr offen. `wahl` bleibt beim Aufrufer, der ihre Anfragen prüfen kann.
inline void SchliesseMitSpeichern(TurnierFrame& rahmen, const std::wstring& datei, DateiWahlVorgabe& wahl) {
    wahl.antworten = {datei};
    LeereDialoge();
    AntworteMit(IDYES);
    EXPECT_TRUE(rahmen.SchliesseTurnier());
    EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Änderung !"});
    EXPECT_TRUE(GibtDatei(datei)) << Utf8(datei);
    EXPECT_FALSE(rahmen.IstTurnierOffen());
}

// Öffnet `datei` über den Rahmen ohne jede Meldung; das Dokument der Art in `slot`, sonst nullptr.
template <class Dok>
Dok* OeffneWieder(TurnierFrame& rahmen, const std::wstring& datei, TurnierSlot slot) {
    LeereDialoge();
    if (!rahmen.OeffneDatei(datei.c_str())) {
        ADD_FAILURE() << "öffnet nicht: " << Utf8(datei);
        return nullptr;
    }
    EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
    return dynamic_cast<Dok*>(rahmen.GetApp().GetDokument(slot));
}

} // namespace kvtest
