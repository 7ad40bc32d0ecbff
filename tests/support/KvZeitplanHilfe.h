// Für Tests der Zeitplan-Dialoge (Vorlage 125): Rundenauswahl und Spielliste lesen, Kalender und Zeitfeld
// setzen wie ein Benutzer, eine Importdatei schreiben, wie ein Tabellenprogramm sie speichert, und einen
// Anstoß als Text zum Vergleichen.
#pragma once

#include "app/dialogs/DialogZeitplan.h"
#include "app/resources/ZeitplanIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace kvtest {

// Die Zeilen der Spielliste des offenen Dialogs.
inline std::vector<std::wstring> ZeitplanZeilen(HWND dialog) {
    return ListenTexte(::GetDlgItem(dialog, IDC_ZP_PARTIEN), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

// Die Einträge der Rundenauswahl.
inline std::vector<std::wstring> ZeitplanRunden(HWND dialog) {
    return ListenTexte(::GetDlgItem(dialog, IDC_ZP_RUNDE), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

// Wählt in der Rundenauswahl den Eintrag und meldet es wie eine Wahl mit der Maus.
inline void WaehleZeitplanRunde(HWND dialog, int eintrag) {
    HWND kombi = ::GetDlgItem(dialog, IDC_ZP_RUNDE);
    ::SendMessageW(kombi, CB_SETCURSEL, eintrag, 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_ZP_RUNDE, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(kombi));
}

// Die Zeilen einer Quelle, wie der Dialog sie zeigt.
inline std::vector<std::wstring> ZeilenTexte(const std::vector<ZeitplanZeile>& zeilen) {
    std::vector<std::wstring> t;
    for (const ZeitplanZeile& z : zeilen)
        t.push_back(Text(DialogZeitplan::ZeilenText(z)));
    return t;
}

// Tag im Kalender, Uhrzeit im Zeitfeld.
inline void SetzeZeitplanDatum(HWND dialog, WORD tag, WORD monat, WORD jahr, WORD stunde, WORD minute) {
    SYSTEMTIME t{};
    t.wYear = jahr, t.wMonth = monat, t.wDay = tag, t.wHour = stunde, t.wMinute = minute;
    ::SendDlgItemMessageW(dialog, IDC_ZP_KALENDER, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&t));
    ::SendDlgItemMessageW(dialog, IDC_ZP_ZEIT, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
}

// Eine Importdatei in UTF-16LE mit Byte-Order-Mark; ihr Pfad.
inline std::wstring SchreibeZeitplanCsv(const TempOrdner& ordner, const wchar_t* name, const std::wstring& text) {
    std::vector<unsigned char> bytes = {0xFF, 0xFE};
    for (wchar_t z : text) {
        bytes.push_back(static_cast<unsigned char>(z & 0xFF));
        bytes.push_back(static_cast<unsigned char>(z >> 8));
    }
    const std::wstring pfad = ordner.Datei(name);
    EXPECT_TRUE(SchreibeDatei(pfad, bytes.data(), bytes.size()));
    return pfad;
}

// "T.M.J h:m Wochentag", "-" ohne bekannten Anstoß.
inline std::wstring AnstossText(bool bekannt, const tm& t) {
    if (!bekannt) return L"-";
    return std::to_wstring(t.tm_mday) + L"." + std::to_wstring(t.tm_mon) + L"." + std::to_wstring(t.tm_year) + L" " +
           std::to_wstring(t.tm_hour) + L":" + std::to_wstring(t.tm_min) + L" " + std::to_wstring(t.tm_wday);
}

} // namespace kvtest
