// Für Tests der Zeitplan-Dialoge (Vorlage 125): Rundenauswahl und Spielliste lesen, Kalender und Zeitfeld
// setzen wie ein Benutzer, eine Importdatei schreiben, wie ein Tabellenprogramm sie speichert, und einen
// Anstoß als Text zum Vergleichen.
#pragma once

#include "app/resources/ZeitplanIds.h"
#include "tests/support/KvTestHilfe.h"

#include <commctrl.h>

#include <ctime>
#include <string>
#include <vector>

namespace kvtest {

// Die Texte eines Listen- oder Kombinationsfelds über seine Nachrichten für Anzahl, Textlänge und Text.
inline std::vector<std::wstring> ListenTexte(HWND liste, UINT anzahl, UINT laenge, UINT text) {
    std::vector<std::wstring> texte;
    const int n = static_cast<int>(::SendMessageW(liste, anzahl, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::wstring s(static_cast<size_t>(::SendMessageW(liste, laenge, i, 0)), L'\0');
        ::SendMessageW(liste, text, i, reinterpret_cast<LPARAM>(s.data()));
        texte.push_back(s);
    }
    return texte;
}

// Die Zeilen der Spielliste des offenen Dialogs.
inline std::vector<std::wstring> ZeitplanZeilen(HWND dialog) {
    return ListenTexte(::GetDlgItem(dialog, IDC_ZP_PARTIEN), LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

// Die Einträge der Rundenauswahl.
inline std::vector<std::wstring> ZeitplanRunden(HWND dialog) {
    return ListenTexte(::GetDlgItem(dialog, IDC_ZP_RUNDE), CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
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
    SchreibeDatei(pfad, bytes.data(), bytes.size());
    return pfad;
}

// "T.M.J h:m Wochentag", "-" ohne bekannten Anstoß.
inline std::wstring AnstossText(bool bekannt, const tm& t) {
    if (!bekannt) return L"-";
    return std::to_wstring(t.tm_mday) + L"." + std::to_wstring(t.tm_mon) + L"." + std::to_wstring(t.tm_year) + L" " +
           std::to_wstring(t.tm_hour) + L":" + std::to_wstring(t.tm_min) + L" " + std::to_wstring(t.tm_wday);
}

} // namespace kvtest
