#include "app/modes/icehockey/EishockeyImport.h"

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

bool LeseErgebnisse(const KvStringW& text, std::vector<Ergebnis>& ergebnisse, int& zeile, KvStringW& grund) {
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    for (size_t z = 0; z < zeilen.size(); ++z) {
        const std::wstring_view l = Trimme(zeilen[z], L"\r");
        if (LeereZeile(l)) break;
        Ergebnis e;
        e.Heim = TeamName(Feld(l, 0));
        e.Gast = TeamName(Feld(l, 1));
        if (!e.Heim.getCount() || !e.Gast.getCount()) break;
        for (int d = 0; d < 3; ++d)
            Paar(Feld(l, 2 + d), e.Drittel[2 * d], e.Drittel[2 * d + 1]);
        const bool endstand = Paar(Feld(l, 5), e.ToreHeim, e.ToreGast);
        e.Penalty = Enthaelt(Feld(l, 6), L"true");
        e.Overtime = !e.Penalty && Enthaelt(Feld(l, 7), L"true");
        // Der Torblock gehört zur Zeile, auch wenn sie übergangen wird.
        if (z + 1 < zeilen.size() && Enthaelt(zeilen[z + 1], L"Treffer")) {
            const int n = Ziffern(Feld(zeilen[++z], 1));
            for (int k = 0; k < n && z + 1 < zeilen.size(); ++k)
                e.Tore.AddElement(LeseTorzeile(zeilen[++z]));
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

void UebernimmDrittelUndTore(const Ergebnis& e, DelPartie& p) {
    for (int i = 0; i < 6; ++i)
        p.Drittel[i] = e.Drittel[i];
    DelPartie::SetzeEntscheidung(e.ToreHeim, e.ToreGast, e.Overtime, e.Penalty, p.Drittel);
    if (!e.MitToren) return;
    p.Treffer = e.Tore;
    Trefferliste::SortiereNachStand(p.Treffer);
    Trefferliste::SetzeSeitenNachStand(p.Treffer);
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

} // namespace eishockeyimport
