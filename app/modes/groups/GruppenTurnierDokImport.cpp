// Die Textimporte des Gruppenturniers: die Namen aller Teilnehmer und Ergebnisse mit Torlisten. Jeder Import
// liest erst die ganze Datei und prüft jede Zeile; eine fehlerhafte Zeile (auch ein Torblock ohne "End")
// meldet er mit ihrer Nummer und ändert nichts. Ein fertiges Spiel verlässt die Tabelle erst, wenn sein
// neues Ergebnis geschrieben wird.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/ImportText.h"

#include <vector>

namespace {

using namespace importtext;

constexpr unsigned long MaxTeilnehmerBytes = 16384;
constexpr unsigned long MaxErgebnisBytes = 512000;

struct Ergebniszeile {
    Partie* Spiel = nullptr; // null: kein Spiel des Plans, die Zeile ändert nichts
    int Heim = 0;
    int Gast = 0;
    bool MitToren = false;
    KvArray<Trefferliste> Tore;
};

bool NurZiffernDa(std::wstring_view s) {
    return !NurZiffern(s).empty();
}

} // namespace

bool GruppenTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad) {
    std::vector<KvStringW> namen;
    const bool gelesen = LeseUndDeute(pfad, MaxTeilnehmerBytes, [&](const KvStringW& text, int& nr, KvStringW& grund) {
        if (!gruppenimport::LeseMannschaften(text, -1, m_D.AnzahlTeilnehmer, namen, nr, grund)) return false;
        if (static_cast<int>(namen.size()) < m_D.AnzahlTeilnehmer) {
            grund.Format(L"%d Namen, der Plan hat %d Teilnehmer", static_cast<int>(namen.size()), m_D.AnzahlTeilnehmer);
            nr = static_cast<int>(namen.size()) + 2;
            return false;
        }
        return true;
    });
    if (!gelesen) return false;
    if (Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Im Gruppenturnier fällt auch die Marke.
    const bool geaendert = gruppenimport::UebernimmNamen(m_D.Tln.get(), namen, true);
    if (!geaendert) {
        Melde(L"Die Datei ändert keinen Namen.", L"Import", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool GruppenTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    std::vector<Ergebniszeile> ergebnisse;
    const bool gelesen = LeseUndDeute(pfad, MaxErgebnisBytes, [&](const KvStringW& text, int& nr, KvStringW& grund) {
        KvArray<Zeile> zeilen;
        ZerlegeZeilen(text, zeilen);
        for (long long i = 0; i < zeilen.GetAnzahlElemente(); ++i) {
            const std::wstring_view z = zeilen[i].Text;
            nr = zeilen[i].Nummer;
            const KvStringW heim = OhneKommas(Trimme(Feld(z, 0), L" ")), gast = OhneKommas(Trimme(Feld(z, 1), L" "));
            const std::wstring_view stand = Trimme(Feld(z, 2), L" ");
            const size_t doppelpunkt = stand.find(L':');
            if (heim.getCount() == 0 || gast.getCount() == 0 || doppelpunkt == std::wstring_view::npos ||
                !NurZiffernDa(stand.substr(0, doppelpunkt)) || !NurZiffernDa(stand.substr(doppelpunkt + 1))) {
                grund = L"erwartet wird Heim, Gast und Ergebnis \"h:a\"";
                return false;
            }
            Ergebniszeile e;
            int index = -1;
            e.Spiel = FindePartie(0, heim.getData(), gast.getData(), index);
            e.Heim = Ziffern(stand.substr(0, doppelpunkt));
            e.Gast = Ziffern(stand.substr(doppelpunkt + 1));
            // Ein Torblock gehört zur Zeile davor.
            if (i + 1 < zeilen.GetAnzahlElemente() && Enthaelt(zeilen[i + 1].Text, L"Treffer")) {
                const int n = Ziffern(Feld(zeilen[++i].Text, 1));
                if (n > 0) {
                    e.MitToren = true;
                    for (int k = 0; k < n; ++k) {
                        if (++i >= zeilen.GetAnzahlElemente()) {
                            grund = L"der Torblock endet vor seinem letzten Tor";
                            return false;
                        }
                        const std::wstring_view t = zeilen[i].Text;
                        nr = zeilen[i].Nummer;
                        Trefferliste tor;
                        tor.Torschuetze = OhneKommas(Trimme(Feld(t, 0), L" "));
                        tor.StandHeim = Ziffern(Feld(t, 1));
                        tor.StandGast = Ziffern(Feld(t, 2));
                        tor.Minute = ZiffernText(Feld(t, 3));
                        tor.Eigentor = Ziffern(Feld(t, 4)) != 0;
                        tor.Elfmeter = Ziffern(Feld(t, 5)) != 0;
                        tor.Nachspielzeit = Ziffern(Feld(t, 6)) != 0;
                        if (tor.Torschuetze.getCount() == 0 || !NurZiffernDa(Feld(t, 1)) || !NurZiffernDa(Feld(t, 2))) {
                            grund = L"eine Torzeile braucht Schütze, Stand Heim und Stand Gast";
                            return false;
                        }
                        e.Tore.AddElement(tor);
                    }
                    if (++i >= zeilen.GetAnzahlElemente() || !Enthaelt(zeilen[i].Text, L"End")) {
                        nr = i < zeilen.GetAnzahlElemente() ? zeilen[i].Nummer : nr + 1;
                        grund = L"der Torblock endet nicht mit \"End\"";
                        return false;
                    }
                }
            }
            Trefferliste::SortiereNachStand(e.Tore);
            Trefferliste::SetzeSeitenNachStand(e.Tore);
            ergebnisse.push_back(std::move(e));
        }
        return true;
    });
    if (!gelesen) return false;

    bool geaendert = false;
    for (Ergebniszeile& e : ergebnisse) {
        Partie* p = e.Spiel;
        if (!p) continue;
        if (e.MitToren && !Trefferliste::GleicheTore(p->Treffer, e.Tore)) {
            p->Treffer = e.Tore;
            for (long long k = 0; GetUmgebung() && k < e.Tore.GetAnzahlElemente(); ++k)
                GetUmgebung()->LegeTrefferAn(e.Tore[k].Torschuetze);
            geaendert = true;
        }
        // Ein fertiges Spiel verlässt die Tabelle erst hier, mit dem neuen Ergebnis.
        if (SetzeErgebnis(p, e.Heim, e.Gast, true, false)) geaendert = true;
    }
    if (!geaendert) {
        Melde(L"Die Datei ändert kein Ergebnis.", L"Import", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    SortiereTabellen();
    return true;
}
