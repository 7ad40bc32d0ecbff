// Keine Ansicht ohne Speicher: das Programm mit dem Prüfhaken (SpeicherProbe.exe) öffnet ein Turnier von
// der Befehlszeile, findet für dessen Ansicht keinen Speicher, meldet es über dem Hauptfenster und endet
// mit 3. Das Symbol der Meldung prüft der zweite Test im eigenen Prozess (Icon-Handles gelten nur dort).
// KV_TEST_FOKUS
#include "app/shell/program/Speichermangel.h"
#include "tests/support/KvProgrammProzess.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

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
    HWND besitzer = ::GetWindow(meldung, GW_OWNER);
    wchar_t klasse[64] = {};
    ::GetClassNameW(besitzer, klasse, 64);
    EXPECT_STREQ(klasse, L"KvRozevavuzezidozir") << "die Meldung gehört dem Hauptfenster";

    ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(programm.WarteAufEnde(), 3);
}

TEST(Speichermangel, MeldungMitFehlersymbol) {
    HICON symbol = nullptr;
    kvtest::LeereDialoge();
    kvtest::FuehreDialog([&symbol](HWND meldung) {
        ::EnumChildWindows(
            meldung,
            [](HWND kind, LPARAM daten) -> BOOL {
                wchar_t klasse[32] = {};
                ::GetClassNameW(kind, klasse, 32);
                if (::lstrcmpiW(klasse, L"Static") != 0 ||
                    (::GetWindowLongW(kind, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                    return TRUE;
                *reinterpret_cast<HICON*>(daten) = reinterpret_cast<HICON>(::SendMessageW(kind, STM_GETICON, 0, 0));
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&symbol));
        ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    });
    MeldeSpeichermangel(nullptr);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Fehler");
    EXPECT_EQ(kvtest::Dialoge()[0].text, L"Fehler bei der Speicherreservierung. Programm wird beendet.");
    EXPECT_EQ(symbol, ::LoadIconW(nullptr, IDI_ERROR)) << "das Fehlersymbol";
}

} // namespace
