#include "app/shell/records/Teilnehmer.h"

void Teilnehmer::ZaehleAusgang(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis, int richtung,
                               int punkteZaehler) {
    Zaehler[TzSpiele] += richtung;
    if (eigeneTore > gegenTore) {
        Zaehler[TzSiege] += richtung;
        Zaehler[punkteZaehler] += richtung * punkteSieg;
    } else if (eigeneTore == gegenTore) {
        Zaehler[TzUnentschieden] += richtung;
        Zaehler[punkteZaehler] += richtung * punkteRemis;
    } else {
        Zaehler[TzNiederlagen] += richtung;
    }
}

void Teilnehmer::BucheAusgang(int eigene, int gegen, int punkteSieg, int punkteRemis, int richtung) {
    ZaehleAusgang(eigene, gegen, punkteSieg, punkteRemis, richtung, TzPunkte);
}

void Teilnehmer::BucheErgebnis(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis, int richtung) {
    ZaehleAusgang(eigeneTore, gegenTore, punkteSieg, punkteRemis, richtung, TzPunkte);
    Zaehler[TzToreFuer] += richtung * eigeneTore;
    Zaehler[TzToreGegen] += richtung * gegenTore;
    Zaehler[TzDifferenz] = Zaehler[TzToreFuer] - Zaehler[TzToreGegen];
}

void Teilnehmer::BucheErgebnisOhneGegentore(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis,
                                            int richtung) {
    // In dieser Tabelle stehen die Punkte, wo sonst die Gegentore stehen.
    ZaehleAusgang(eigeneTore, gegenTore, punkteSieg, punkteRemis, richtung, TzToreGegen);
    Zaehler[TzToreFuer] += richtung * eigeneTore;
}

void Teilnehmer::BerechneEishockeyPunkte(const EishockeyPunktwerte& werte) {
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
    return n.getCount() > 0 && GleicherName(Beschnitten(t->Name.getData() ? t->Name.getData() : L""), n);
}

int Suche(const Teilnehmer* feld, int n, const wchar_t* name, bool ohneLeerzeichen) {
    if (!feld || !name) return -1;
    auto form = [ohneLeerzeichen](const wchar_t* s) { return ohneLeerzeichen ? OhneLeerzeichen(s) : Beschnitten(s); };
    const KvStringW gesucht = form(name);
    for (int i = 0; i < n; ++i)
        if (GleicherName(form(feld[i].Name), gesucht)) return i;
    return -1;
}

} // namespace teilnehmername
