// Zeichnen eines Spieltags der Ligaphase: der feste Kopf mit Titel und Live-Bild, darunter die Spielkästen
// (planbild::ZeichneSpiel, der auch die Kästen der Torknöpfe und Torzeilen setzt) und am Fuß die Spiele des
// Teams, das die Wahl "Ergebnisse Teilnehmer anzeigen" nennt.
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

using namespace planbild;

long long CL8SPPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    CL8SPTurnierDok* dok = GetCL8();
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!dok || !app || dok->SpieleAufSeite(m_Tag) == 0) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();

    const KvStringW titel = Titel();
    const Gdiplus::Font* titelSchrift = m_Titelschrift ? m_Titelschrift.get() : app->GetSchrift(SchriftFett);
    Schreibe(g, titel, titelSchrift, Gdiplus::RectF(sx + 20.0f, sy + 35.0f, 0, 0), Gdiplus::StringAlignmentNear,
             Gdiplus::StringAlignmentNear, app->GetPinsel(PinselText));
    if (dok->IstOpenligaSyncAktiv()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 65, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);

    for (int k = 0; k < dok->SpieleAufSeite(m_Tag); ++k)
        ZeichneSpiel(g, *dok->GetSeitenSpiel(m_Tag, k), sx, sy, dok->GetHalbzeit(), dok->GetSpielzeit());
    ZeichneZusatz(g);
    ZeichneFuss(g);
    return 0;
}

KvStringW CL8SPPhasenAnsicht::Titel() const {
    KvStringW titel;
    titel.Format(L"Spieltag %d", m_Tag + 1);
    return titel;
}

// Je Spieltag mit einem Spiel des gewählten Teams eine Zeile; Tage ohne Spiel schließen auf.
void CL8SPPhasenAnsicht::ZeichneFuss(Gdiplus::Graphics& g) {
    CL8SPTurnierDok* dok = GetCL8();
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const float oben = FussOben();
    const Gdiplus::Font* titelSchrift = m_Titelschrift ? m_Titelschrift.get() : app->GetSchrift(SchriftFett);
    Schreibe(g, KvStringW(L"Ergebnisse Teilnehmer anzeigen"), titelSchrift, Gdiplus::RectF(25, oben, 0, 0),
             Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
    const int index = m_ErgebnisWahl ? m_ErgebnisWahl.GetCurSel() : -1;
    if (index < 0) return;
    const KvStringW team = m_ErgebnisWahl.GetText(index);
    float y = oben + 50;
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag) {
        const Partie* p = dok->FindeTagesPartie(tag, team);
        if (!p) continue;
        auto schreibe = [&](const KvStringW& t, float x) {
            Schreibe(g, t, normal, Gdiplus::RectF(x, y, 0, 0), Gdiplus::StringAlignmentNear,
                     Gdiplus::StringAlignmentNear, text);
        };
        auto name = [](const Teilnehmer* t) {
            if (!t) return KvStringW(L"...");
            return t->Name.getCount() > 32 ? t->Name.left(32) : t->Name;
        };
        KvStringW tagText;
        tagText.Format(L"%d.Spieltag: ", tag + 1);
        schreibe(tagText, 25);
        schreibe(name(p->Heim), 125);
        schreibe(KvStringW(L"gegen"), 335);
        schreibe(name(p->Gast), 390);
        if (p->Fertig) {
            KvStringW stand;
            if (p->AnstossBekannt)
                stand.Format(L"%d : %d  gespielt am:%2d.%2d.%4d", p->ToreHeim, p->ToreGast, p->Anstoss.tm_mday,
                             p->Anstoss.tm_mon, p->Anstoss.tm_year);
            else
                stand.Format(L"%d : %d", p->ToreHeim, p->ToreGast);
            schreibe(stand, 600);
        }
        y += 24;
    }
}
