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
    Zeichenvorrat* app = Zeichenvorrat::Get();
    // The stock is tested once here; Fuss, ZeichneFuss and Namenschrift call Zeichenvorrat::Get()
    // again without a test of their own and rely on this return.
    if (!app || m_Dok.SpieleAufSeite(m_Tag) == 0) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();

    if (TitelImKopf()) {
        const Gdiplus::Font* titelSchrift = m_Titelschrift ? m_Titelschrift.get() : app->GetSchrift(SchriftFett);
        // The canvas works in scrolled coordinates, so adding the scroll position holds the title
        // still in the window: at sy = 200 it is drawn at 235, which is again 35 below the visible
        // top.
        Schreibe(g, Titel(), titelSchrift, Gdiplus::RectF(sx + 20.0f, sy + 35.0f, 0, 0),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, app->GetPinsel(PinselText));
    }
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, LiveOben(), m_Blinkbereich);
    // Title and live picture have to be drawn before this call. Afterwards the strip of height
    // Kopf() is closed to drawing, so boxes scrolled up beneath it cannot paint over them.
    leinwand.SchliesseKopfAus(Kopf());

    for (int k = 0; k < m_Dok.SpieleAufSeite(m_Tag); ++k)
        if (Partie* p = SeitenSpiel(k)) ZeichneSpielKasten(g, *p, sx, sy);
    ZeichneZusatz(g);
    ZeichneFuss(g);
    return 0;
}

void CL8SPPhasenAnsicht::ZeichneSpielKasten(Gdiplus::Graphics& g, Partie& p, int sx, int sy) {
    planbild::ZeichneLigaphasenSpiel(g, p, sx, sy, m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit(), Namenschrift());
}

const Gdiplus::Font* CL8SPPhasenAnsicht::Namenschrift() const {
    return m_Namenschrift ? m_Namenschrift.get() : Zeichenvorrat::Get()->GetSchrift(SchriftNormal);
}

KvStringW CL8SPPhasenAnsicht::Titel() const {
    KvStringW titel;
    // m_Tag counts from 0, so day 0 reads "Spieltag 1", the same number the tab carries.
    titel.Format(L"Spieltag %d", m_Tag + 1);
    return titel;
}

// Je Spieltag mit einem Spiel des gewählten Teams eine Zeile; Tage ohne Spiel schließen auf.
CL8SPPhasenAnsicht::Fussbild CL8SPPhasenAnsicht::Fuss() const {
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const float oben = FussOben();
    const Gdiplus::Font* titel = m_Titelschrift ? m_Titelschrift.get() : app->GetSchrift(SchriftFett);
    // The rows begin 50 below the heading. The empty rectangle has width 0, which tells
    // ZeichneFuss to fill no ground.
    return {titel, Namenschrift(), 25, oben, oben + 50, Gdiplus::RectF()};
}

void CL8SPPhasenAnsicht::ZeichneFuss(Gdiplus::Graphics& g) {
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Fussbild f = Fuss();
    const Gdiplus::Font* normal = f.Zeilenschrift;
    if (f.Grund.Width > 0)
        if (Gdiplus::Brush* grund = app->GetPinsel(PinselGrund)) g.FillRectangle(grund, f.Grund);
    Schreibe(g, KvStringW(L"Ergebnisse Teilnehmer anzeigen"), f.Titelschrift, Gdiplus::RectF(f.X, f.TitelY, 0, 0),
             Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
    // A box that does not exist yet and one without a selection both give a negative index; then
    // only the heading stands in the foot.
    const int index = m_ErgebnisWahl ? m_ErgebnisWahl.GetCurSel() : -1;
    if (index < 0) return;
    // The game is looked up by the text of the entry, not by its index, so the order of the box
    // need not match that of the participants.
    const KvStringW team = m_ErgebnisWahl.GetText(index);
    float y = f.ZeilenY;
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag) {
        const Partie* p = m_Dok.FindeTagesPartie(tag, team);
        if (!p) continue;
        auto schreibe = [&](const KvStringW& t, float x) {
            Schreibe(g, t, normal, Gdiplus::RectF(x, y, 0, 0), Gdiplus::StringAlignmentNear,
                     Gdiplus::StringAlignmentNear, text);
        };
        auto name = [](const Teilnehmer* t) {
            if (!t) return KvStringW(L"...");
            // The cut at 32 characters keeps a long name out of the next column: the home name has
            // 210 units, from X + 100 to "gegen" at X + 310.
            return t->Name.getCount() > 32 ? t->Name.left(32) : t->Name;
        };
        KvStringW tagText;
        tagText.Format(L"%d.Spieltag: ", tag + 1);
        schreibe(tagText, f.X);
        schreibe(name(p->Heim), f.X + 100);
        schreibe(KvStringW(L"gegen"), f.X + 310);
        schreibe(name(p->Gast), f.X + 365);
        // An unfinished game keeps its row but shows no score; the date is added only where the
        // kick-off is known.
        if (p->Fertig) {
            KvStringW stand;
            if (p->AnstossBekannt)
                stand.Format(L"%d : %d  gespielt am:%2d.%2d.%4d", p->ToreHeim, p->ToreGast, p->Anstoss.tm_mday,
                             p->Anstoss.tm_mon, p->Anstoss.tm_year);
            else
                stand.Format(L"%d : %d", p->ToreHeim, p->ToreGast);
            schreibe(stand, f.X + 575);
        }
        // y advances only after a row was written: with games on days 1 and 3 alone, day 3 stands
        // at ZeilenY + 24, not + 48.
        y += 24;
    }
}
