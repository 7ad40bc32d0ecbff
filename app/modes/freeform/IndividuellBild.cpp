#include "app/modes/freeform/IndividuellBild.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/Teilnehmer.h"

namespace individuellbild {

namespace {

KvStringW Zahl(int n) {
    KvStringW t;
    t.Format(L"%d", n);
    return t;
}

KvStringW MitEinheit(const KvStringW& einheit, const wchar_t* zeichen) {
    KvStringW t = einheit;
    t += zeichen;
    return t;
}

KvStringW Anstoss(const tm& a) {
    KvStringW t;
    t.Format(L"%02d.%02d.%04d  %02d:%02d", a.tm_mday, a.tm_mon, a.tm_year, a.tm_hour, a.tm_min);
    return t;
}

} // namespace

std::vector<Spalte> Spalten(int modus, const KvStringW& einheit) {
    if (modus == 0)
        return {{L"SP", 35},
                {L"G", 35},
                {L"U", 35},
                {L"V", 35},
                {MitEinheit(einheit, L"+"), 35},
                {MitEinheit(einheit, L"-"), 35},
                {MitEinheit(einheit, L"D"), 35},
                {L"P", 35}};
    if (modus != 1 && modus != 2) return {};
    std::vector<Spalte> s = {{L"SP", 45}, {L"S", 45},    {L"OTS", 45}, {L"PS", 45},  {L"N", 45},
                             {L"OTN", 45}, {L"PN", 45}, {L"Tore", 80}, {L"Pkt.", 50}};
    if (modus == 2) s.push_back({L"Ø", 50});
    return s;
}

std::vector<KvStringW> Werte(int modus, const Teilnehmer& t) {
    std::vector<KvStringW> w;
    if (modus == 0) {
        for (int i = TzSpiele; i <= TzPunkte; ++i) w.push_back(Zahl(t.Zaehler[i]));
        return w;
    }
    if (modus != 1 && modus != 2) return w;
    for (int i = EzSpiele; i <= EzNiederlagenPenalty; ++i) w.push_back(Zahl(t.Zaehler[i]));
    KvStringW tore;
    tore.Format(L"%d:%d", t.Zaehler[EzToreFuer], t.Zaehler[EzToreGegen]);
    w.push_back(tore);
    w.push_back(Zahl(t.Zaehler[EzPunkte]));
    if (modus == 2) {
        // Ohne Spiele 0.00 statt einer Division durch null.
        const int spiele = t.Zaehler[EzSpiele];
        KvStringW schnitt;
        schnitt.Format(L"%.2f",
                       spiele > 0 ? static_cast<double>(static_cast<float>(t.Zaehler[EzPunkte]) / static_cast<float>(spiele))
                                  : 0.0);
        w.push_back(schnitt);
    }
    return w;
}

TabellenLage LegeTabellenAus(const std::vector<int>& reihenJeTabelle) {
    TabellenLage l;
    int y = 5;
    for (const int reihen : reihenJeTabelle) {
        l.Titel.push_back(y);
        y += 30;
        l.Kopf.push_back(y);
        y += 30;
        std::vector<int> zeilen;
        for (int j = 0; j < reihen; ++j) {
            zeilen.push_back(y);
            y += 50;
        }
        l.Reihen.push_back(std::move(zeilen));
        y += 30;
    }
    l.Legende = y + 10;
    return l;
}

KvStringW Stand(const RndPartie& p) {
    KvStringW t;
    t.Format(L"%d  :  %d", p.ToreHeim, p.ToreGast);
    return t;
}

KvStringW Stand(const EHPartie& p) {
    DelPartie d;
    d.ToreHeim = p.ToreHeim;
    d.ToreGast = p.ToreGast;
    d.Overtime = p.Overtime;
    d.Penalty = p.Penalty;
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i) d.Drittel[i] = p.Drittel[i];
    return d.GetErgebnisText();
}

KvStringW Zustand(const RndPartie& p) {
    // "Ende durch …" steht mit einem Leerzeichen hinter dem Anstoß, alles andere mit zweien.
    const wchar_t* entschieden = p.NachLos ? L"Ende durch Los" : p.NachEntscheidung ? L"Ende durch Entscheidung" : nullptr;
    const wchar_t* wort = !p.Fertig ? (p.Laeuft ? L"läuft" : L"offen") : entschieden ? entschieden : L"Ende";
    if (!p.AnstossBekannt) return KvStringW(wort);
    KvStringW t = Anstoss(p.Anstoss);
    t += p.Fertig && entschieden ? L" " : L"  ";
    t += wort;
    return t;
}

KvStringW Zustand(const EHPartie& p) {
    return DelPartie::StatusText(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.AnstossBekannt, p.Anstoss);
}

} // namespace individuellbild
