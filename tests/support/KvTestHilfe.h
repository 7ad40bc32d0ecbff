// Hilfen für alle Testprogramme: Meldungsfenster und Dialoge, die der geprüfte Code öffnet, werden
// sofort geschlossen und mitgeschrieben (kein Test blockiert), dazu Temp-Ordner und Bildschirmfotos.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <string>
#include <vector>

namespace kvtest {

struct DialogEintrag {
    std::wstring titel;
    std::wstring text;   // Texte der Static-Kinder, mit '\n' verbunden
};

// Alle seit dem letzten LeereDialoge() geöffneten Dialoge dieses Threads.
const std::vector<DialogEintrag>& Dialoge();
void LeereDialoge();

// Die nächsten Dialoge werden mit diesen Knöpfen beendet (IDOK, IDYES, ...), der Reihe nach.
// Ohne Vorgabe: IDCANCEL, falls vorhanden, sonst IDNO, sonst IDOK.
void AntworteMit(int knopf);

// Hängt den Wächter an den aufrufenden Thread (der Testhauptthread hat ihn schon).
void WaechterAnThread();

// Ein leerer Ordner unter %TEMP%, der mit dem Objekt wieder verschwindet.
class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    const std::wstring& Pfad() const { return m_Pfad; }
    std::wstring Datei(const wchar_t* name) const { return m_Pfad + L"\\" + name; }
private:
    std::wstring m_Pfad;
};

// Liest eine Datei ganz; leer, wenn sie fehlt.
std::vector<unsigned char> LeseDatei(const std::wstring& pfad);
bool SchreibeDatei(const std::wstring& pfad, const void* daten, size_t groesse);

// Fenster über PrintWindow als PNG sichern (zum Anschauen von Zeichnungen).
bool SpeichereFensterPng(HWND hwnd, const std::wstring& pfad);
// Eine Bitmap (DDB oder DIB) als PNG sichern.
bool SpeichereBitmapPng(HBITMAP bitmap, const std::wstring& pfad);

// UTF-8 für Meldungen von gtest.
std::string Utf8(const std::wstring& text);

} // namespace kvtest
