/*
 * Books results into a participant's counters, draws the colour bar of a table row and compares
 * participant names. The booking methods share ZaehleAusgang, which counts the game and its
 * outcome and puts the points into the counter its caller names; goals are added separately.
 * Counters grow with each booking, apart from the difference and the ice hockey points, which are
 * recomputed. Traegt and Suche bring both names into the same form and let GleicherName decide.
 */
#include "app/shell/records/Teilnehmer.h"

void Teilnehmer::ZaehleAusgang(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis, int punkteZaehler) {
    ++Zaehler[TzSpiele];
    if (eigeneTore > gegenTore) {
        ++Zaehler[TzSiege];
        zaehler::Addiere(Zaehler[punkteZaehler], punkteSieg);
    } else if (eigeneTore == gegenTore) {
        ++Zaehler[TzUnentschieden];
        zaehler::Addiere(Zaehler[punkteZaehler], punkteRemis);
    } else {
        ++Zaehler[TzNiederlagen];
    }
}

// Books no goals: the set modes pass won games here and add their set points themselves.
void Teilnehmer::BucheAusgang(int eigene, int gegen, int punkteSieg, int punkteRemis) {
    ZaehleAusgang(eigene, gegen, punkteSieg, punkteRemis, TzPunkte);
}

void Teilnehmer::BucheErgebnis(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis) {
    ZaehleAusgang(eigeneTore, gegenTore, punkteSieg, punkteRemis, TzPunkte);
    zaehler::Addiere(Zaehler[TzToreFuer], eigeneTore);
    zaehler::Addiere(Zaehler[TzToreGegen], gegenTore);
    Zaehler[TzDifferenz] = zaehler::Minus(Zaehler[TzToreFuer], Zaehler[TzToreGegen]);
}

void Teilnehmer::BucheErgebnisOhneGegentore(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis) {
    // In dieser Tabelle stehen die Punkte, wo sonst die Gegentore stehen.
    ZaehleAusgang(eigeneTore, gegenTore, punkteSieg, punkteRemis, TzToreGegen);
    zaehler::Addiere(Zaehler[TzToreFuer], eigeneTore);
}

void Teilnehmer::BerechneEishockeyPunkte(const EishockeyPunktwerte& werte) {
    // Assigned, not added, so it can be repeated after each change. Regulation defeats are absent
    // from the sum and earn nothing.
    Zaehler[EzPunkte] = Zaehler[EzSiegeRegulaer] * werte.Sieg + Zaehler[EzSiegePenalty] * werte.PenaltySieg +
                        Zaehler[EzSiegeOvertime] * werte.OvertimeSieg +
                        Zaehler[EzNiederlagenOvertime] * werte.OvertimeNiederlage +
                        Zaehler[EzNiederlagenPenalty] * werte.PenaltyNiederlage;
}

void Tabellenreihe::ZeichneFarbbalken(Gdiplus::Graphics& g, const Gdiplus::RectF& zeile) const {
    if (Farbe == -1) return;
    // Gespeichert als COLORREF: Rot im untersten Byte. Der Balken ist immer deckend.
    const COLORREF c = static_cast<COLORREF>(Farbe);
    Gdiplus::SolidBrush pinsel(Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)));
    g.FillRectangle(&pinsel, zeile.X, zeile.Y, BalkenBreite, zeile.Height);
}

namespace teilnehmername {

KvStringW OhneLeerzeichen(const wchar_t* name) {
    KvStringW s(name);
    s.Trim(L" ");
    s.Remove(L' ');
    return s;
}

// Refills the caller's string, so a loop over many names can reuse its memory; a null name gives
// an empty result.
void OhneLeerzeichen(const wchar_t* name, std::wstring& ziel) {
    ziel.clear();
    for (const wchar_t* z = name; z && *z; ++z)
        if (*z != L' ') ziel.push_back(*z);
}

KvStringW Beschnitten(const wchar_t* name) {
    KvStringW s(name);
    s.Trim(L" ");
    return s;
}

bool GleicherName(const KvStringW& a, const KvStringW& b) {
    // KvStringW::== ist falsch, sobald die rechte Seite leer ist; zwei leere Namen sind hier gleich.
    if (a.getCount() == 0 || b.getCount() == 0) return a.getCount() == b.getCount();
    return a == b;
}

bool Traegt(const Teilnehmer* t, const KvStringW& name) {
    if (!t) return false;
    const KvStringW n = Beschnitten(name.getData() ? name.getData() : L"");
    // An empty name is carried by nobody; without the count test GleicherName would match it to an
    // unnamed participant.
    return n.getCount() > 0 && GleicherName(Beschnitten(t->Name.getData() ? t->Name.getData() : L""), n);
}

// feld must hold at least n entries. With ohneLeerzeichen "SV Nord" finds "SVNord". An empty name
// finds the first entry whose name is empty.
int Suche(const Teilnehmer* feld, int n, const wchar_t* name, bool ohneLeerzeichen) {
    if (!feld || !name) return -1;
    auto form = [ohneLeerzeichen](const wchar_t* s) { return ohneLeerzeichen ? OhneLeerzeichen(s) : Beschnitten(s); };
    const KvStringW gesucht = form(name);
    for (int i = 0; i < n; ++i)
        if (GleicherName(form(feld[i].Name), gesucht)) return i;
    return -1;
}

} // namespace teilnehmername
