// Keine Ansicht ohne Speicher: das Programm mit dem Prüfhaken (SpeicherProbe.exe) öffnet ein Turnier von
// der Befehlszeile, findet für dessen Ansicht keinen Speicher, meldet es über dem Hauptfenster und endet
// mit 3. KV_TEST_FOKUS
#include "tests/support/KvProgrammProzess.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring LegeVorlageAb(const kvtest::TempOrdner& temp) {
    const HMODULE modul = ::GetModuleHandleW(nullptr);
    HRSRC fund = ::FindResourceW(modul, MAKEINTRESOURCEW(401), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL daten = fund ? ::LoadResource(modul, fund) : nullptr;
    if (!daten) return L"";
    const std::wstring pfad = temp.Datei(L"Runde.jgj");
    if (!kvtest::SchreibeDatei(pfad, ::LockResource(daten), ::SizeofResource(modul, fund))) return L"";
    return pfad;
}

// Das Symbol eines Meldungsfensters: sein SS_ICON-Kind.
HWND SymbolDerMeldung(HWND meldung) {
    struct Suche {
        HWND symbol = nullptr;
    } suche;
    ::EnumChildWindows(
        meldung,
        [](HWND kind, LPARAM daten) -> BOOL {
            if ((::GetWindowLongW(kind, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
            reinterpret_cast<Suche*>(daten)->symbol = kind;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.symbol;
}

// Die Punkte eines Fensters, wie der Bildschirm sie zeigt, nach Farbe gezählt: Icon-Handles gelten nur in
// ihrem Prozess, das Bild auf dem Schirm nicht.
struct Farben {
    int rot = 0, gelb = 0, blau = 0;
};
Farben ZaehleFarben(HWND fenster) {
    Farben f;
    RECT r{};
    if (!fenster || !::GetWindowRect(fenster, &r)) return f;
    HDC schirm = ::GetDC(nullptr);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = ::GetPixel(schirm, x, y);
            const int rot = GetRValue(c), gruen = GetGValue(c), blau = GetBValue(c);
            if (rot > 160 && gruen < 90 && blau < 90) ++f.rot;
            if (rot > 160 && gruen > 160 && blau < 90) ++f.gelb;
            if (blau > 160 && rot < 90) ++f.blau;
        }
    ::ReleaseDC(nullptr, schirm);
    return f;
}

TEST(Speichermangel, OeffnenOhneSpeicherMeldetUndEndetMitDrei) {
    kvtest::TempOrdner temp;
    const std::wstring datei = LegeVorlageAb(temp);
    ASSERT_FALSE(datei.empty());

    kvtest::ProgrammProzess programm(L"SpeicherProbe.exe", L"\"" + datei + L"\"");
    ASSERT_TRUE(programm.Gestartet());
    HWND meldung = programm.WarteAufFenster(L"#32770");
    ASSERT_NE(meldung, nullptr) << "keine Meldung vor dem Ende";
    wchar_t titel[64] = {}, text[256] = {};
    ::GetWindowTextW(meldung, titel, 64);
    ::GetDlgItemTextW(meldung, 0xFFFF, text, 256);
    EXPECT_STREQ(titel, L"Fehler");
    EXPECT_STREQ(text, L"Fehler bei der Speicherreservierung. Programm wird beendet.");
    // Das Fehlersymbol ist rot, Warnung gelb, Hinweis blau.
    HWND symbol = SymbolDerMeldung(meldung);
    ASSERT_NE(symbol, nullptr) << "die Meldung zeigt ein Symbol";
    ::RedrawWindow(meldung, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const Farben farben = ZaehleFarben(symbol);
    EXPECT_GT(farben.rot, 100);
    EXPECT_LT(farben.gelb, 20);
    EXPECT_LT(farben.blau, 20);
    HWND besitzer = ::GetWindow(meldung, GW_OWNER);
    wchar_t klasse[64] = {};
    ::GetClassNameW(besitzer, klasse, 64);
    EXPECT_STREQ(klasse, L"KvRozevavuzezidozir") << "die Meldung gehört dem Hauptfenster";

    ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(programm.WarteAufEnde(), 3);
}

} // namespace
