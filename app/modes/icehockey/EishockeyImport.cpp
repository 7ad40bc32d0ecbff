#include "app/modes/icehockey/EishockeyImport.h"

#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/Teilnehmer.h"

namespace eishockeyimport {

namespace {

using namespace importtext;

// "h:g" als zwei Zahlen; false, wenn eine fehlt.
bool Paar(std::wstring_view feld, int& heim, int& gast) {
    feld = Trimme(feld, L" \r\n\t");
    const size_t doppelpunkt = feld.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring h = NurZiffern(feld.substr(0, doppelpunkt));
    const std::wstring g = NurZiffern(feld.substr(doppelpunkt + 1));
    if (h.empty() || g.empty()) return false;
    heim = Ziffern(h);
    gast = Ziffern(g);
    return true;
}

} // namespace

namespace {

// spieltage 0: Gruppen und Runden; sonst die Zeilen der Ligaphase mit Datum, Zeit und Spieltagszeilen.
bool Lies(const KvStringW& text, int spieltage, std::vector<Ergebnis>& ergebnisse, int& zeile, KvStringW& grund) {
    const bool ligaphase = spieltage > 0;
    const int v = ligaphase ? 2 : 0; // Datum und Zeit vorn
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    int tag = 1;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const std::wstring_view l = Trimme(zeilen[z], L"\r");
        if (LeereZeile(l)) break;
        if (ligaphase && Enthaelt(l, L"Spieltag")) {
            tag = Ziffern(l);
            if (tag < 1 || tag > spieltage) {
                zeile = static_cast<int>(z) + 1;
                grund = L"diesen Spieltag gibt es nicht.";
                return false;
            }
            continue;
        }
        Ergebnis e;
        e.Spieltag = tag;
        e.Heim = TeamName(Feld(l, v));
        e.Gast = TeamName(Feld(l, v + 1));
        if (!e.Heim.getCount() || !e.Gast.getCount()) break;
        for (int d = 0; d < 3; ++d)
            Paar(Feld(l, v + 2 + d), e.Drittel[2 * d], e.Drittel[2 * d + 1]);
        const bool endstand = Paar(Feld(l, v + 5), e.ToreHeim, e.ToreGast);
        e.Penalty = Enthaelt(Feld(l, v + 6), L"true");
        e.Overtime = !e.Penalty && Enthaelt(Feld(l, v + 7), L"true");
        // Der Torblock gehört zur Zeile, auch wenn sie übergangen wird.
        if (z + 1 < zeilen.size() && Enthaelt(zeilen[z + 1], L"Treffer")) {
            const int n = Ziffern(Feld(zeilen[++z], 1));
            for (int k = 0; k < n && z + 1 < zeilen.size(); ++k) {
                Trefferliste tor = LeseTorzeile(zeilen[++z]);
                // Die Torzeilen der Ligaphase tragen keine Marken; was dort steht, zählt nicht.
                if (ligaphase) tor.Eigentor = tor.Elfmeter = tor.Nachspielzeit = false;
                e.Tore.AddElement(tor);
            }
            if (n > 0 && (z + 1 >= zeilen.size() || !Enthaelt(zeilen[++z], L"End"))) {
                zeile = static_cast<int>(z) + 1;
                grund = L"ein Torblock endet nicht mit \"End\".";
                return false;
            }
            if (n == 0 && z + 1 < zeilen.size() && Enthaelt(zeilen[z + 1], L"End")) ++z;
            e.MitToren = n > 0;
        }
        if (endstand) ergebnisse.push_back(std::move(e));
    }
    return true;
}

} // namespace

bool LeseErgebnisse(const KvStringW& text, std::vector<Ergebnis>& ergebnisse, int& zeile, KvStringW& grund) {
    return Lies(text, 0, ergebnisse, zeile, grund);
}

bool LeseLigaphasenErgebnisse(const KvStringW& text, int spieltage, std::vector<Ergebnis>& ergebnisse, int& zeile,
                              KvStringW& grund) {
    if (spieltage < 1) return true;
    return Lies(text, spieltage, ergebnisse, zeile, grund);
}

void UebernimmDrittelUndTore(const Ergebnis& e, DelPartie& p, bool umgekehrt) {
    for (int i = 0; i < 6; ++i)
        p.Drittel[i] = e.Drittel[i];
    DelPartie::SetzeEntscheidung(e.ToreHeim, e.ToreGast, e.Overtime, e.Penalty, p.Drittel);
    if (umgekehrt) DelPartie::TauscheDrittel(p.Drittel);
    if (!e.MitToren) return;
    p.Treffer = e.Tore;
    Trefferliste::SortiereNachStand(p.Treffer);
    Trefferliste::SetzeSeitenNachStand(p.Treffer);
    if (umgekehrt) Trefferliste::TauscheSeiten(p.Treffer);
}

int Buche(const Ergebnis& e, DelPartie& p, bool umgekehrt, const eishockeytabelle::Wertung& w, bool zaehlt,
          TurnierUmgebung* u) {
    const int offen = p.Fertig && eishockeytabelle::NimmZurueck(p, w, zaehlt) ? 1 : 0;
    UebernimmDrittelUndTore(e, p, umgekehrt);
    if (e.MitToren && u)
        for (long long k = 0; k < p.Treffer.GetAnzahlElemente(); ++k)
            u->LegeTrefferAn(p.Treffer[k].Torschuetze);
    const int heim = umgekehrt ? e.ToreGast : e.ToreHeim;
    const int gast = umgekehrt ? e.ToreHeim : e.ToreGast;
    eishockeytabelle::TrageEin(p, heim, gast, e.Overtime, e.Penalty, w, zaehlt);
    return offen - 1;
}

bool LeseRunde(const KvStringW& text, int paare, int rueck, Runde& runde) {
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    if (zeilen.empty()) return false;
    const std::wstring_view kopf = Trimme(zeilen[0], L"\r");
    if (Trimme(Feld(kopf, 0), L" ") != L"Runde") return false;
    std::wstring_view rest;
    if (!RestNach(kopf, 1, rest)) return false;
    runde.Nummer = Zahl(rest);
    size_t z = 1;
    auto lies = [&](std::vector<Spielzeile>& ziel, int anzahl) {
        for (int i = 0; i < anzahl && z < zeilen.size(); ++i, ++z) {
            Spielzeile s;
            const std::wstring_view l = Trimme(zeilen[z], L"\r");
            if (LeereZeile(l) || !LeseSpielzeile(l, s)) return false;
            ziel.push_back(s);
        }
        return true;
    };
    if (lies(runde.Paare, paare)) lies(runde.Rueckspiele, rueck);
    return true;
}

bool LeseSpieltage(const KvStringW& text, std::vector<SpieltagsSpiel>& spiele, int& zeile, KvStringW& grund) {
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    if (zeilen.empty() || !Enthaelt(zeilen[0], L"Spieltag")) {
        zeile = 1;
        grund = L"die erste Zeile nennt keinen Spieltag.";
        return false;
    }
    int tag = 0, nummer = 0;
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const std::wstring_view l = Trimme(zeilen[z], L"\r");
        if (LeereZeile(l)) break;
        if (Enthaelt(l, L"Spieltag")) {
            tag = Ziffern(l);
            nummer = 0;
            continue;
        }
        SpieltagsSpiel s;
        s.Zeile = static_cast<int>(z) + 1;
        s.Tag = tag;
        s.Nummer = nummer++;
        if (Trimme(Feld(l, 0), L" ").empty() || Trimme(Feld(l, 1), L" ").empty() || !LeseSpielzeile(l, s.Paar)) {
            zeile = s.Zeile;
            grund = L"erwartet werden Datum, Zeit, Heim und Gast.";
            return false;
        }
        for (KvStringW* name : {&s.Paar.Heim, &s.Paar.Gast})
            if (name->getCount() > Teilnehmer::MaxNamensLaenge) *name = name->left(Teilnehmer::MaxNamensLaenge);
        spiele.push_back(std::move(s));
    }
    return true;
}

} // namespace eishockeyimport
