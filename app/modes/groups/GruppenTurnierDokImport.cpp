// Die Textimporte des Gruppenturniers: die Namen aller Teilnehmer und Ergebnisse mit Torlisten. Jeder Import
// liest erst die ganze Datei und prüft jede Zeile; eine fehlerhafte Zeile (auch ein Torblock ohne "End")
// meldet er mit ihrer Nummer und ändert nichts. Die Ergebnisse einer Datei sind ein Schritt: die Tabellen
// rechnet er einmal am Ende.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"

#include <vector>

namespace {

using namespace importtext;

constexpr unsigned long MaxTeilnehmerBytes = 16384;
constexpr unsigned long MaxErgebnisBytes = 512000;

struct Ergebniszeile {
    KvStringW HeimName, GastName;
    Partie* Spiel = nullptr; // null: kein Spiel des Plans, die Zeile ändert nichts
    int Heim = 0;
    int Gast = 0;
    bool MitToren = false;
    KvArray<Trefferliste> Tore;
};

bool NurZiffernDa(std::wstring_view s) {
    return !NurZiffern(s).empty();
}

// Eine Ergebniszeile und ihr Torblock; der Leser steht danach auf der letzten Zeile des Blocks. Das Spiel
// sucht erst, wer den Plan kennt.
bool LeseErgebniszeile(Leser& l, Ergebniszeile& e) {
    const std::wstring_view z = l.Text();
    int nr = l.Nummer();
    const KvStringW heim = OhneKommas(Trimme(Feld(z, 0), L" ")), gast = OhneKommas(Trimme(Feld(z, 1), L" "));
    const std::wstring_view stand = Trimme(Feld(z, 2), L" ");
    const size_t doppelpunkt = stand.find(L':');
    if (heim.getCount() == 0 || gast.getCount() == 0 || doppelpunkt == std::wstring_view::npos ||
        !NurZiffernDa(stand.substr(0, doppelpunkt)) || !NurZiffernDa(stand.substr(doppelpunkt + 1)))
        return l.Falsch(L"erwartet wird Heim, Gast und Ergebnis \"h:a\"");
    // Gekürzt wie die Teilnehmer, sonst fände ein langer Name sein Spiel nicht.
    e.HeimName = eingaberegeln::Name(heim);
    e.GastName = eingaberegeln::Name(gast);
    e.Heim = Ziffern(stand.substr(0, doppelpunkt));
    e.Gast = Ziffern(stand.substr(doppelpunkt + 1));
    const KvStringW grund = eingaberegeln::Stand(e.Heim, e.Gast);
    if (grund.getCount()) return l.Falsch(grund);
    // Ein Torblock gehört zur Zeile davor.
    const Zeile* kopf = l.Folgende();
    if (kopf && Enthaelt(kopf->Text, L"Treffer")) {
        l.Nimm();
        const int n = Ziffern(Feld(l.Text(), 1));
        if (n > 0) {
            e.MitToren = true;
            for (int k = 0; k < n; ++k) {
                if (!l.Nimm()) return l.Falsch(nr, L"der Torblock endet vor seinem letzten Tor");
                const std::wstring_view t = l.Text();
                nr = l.Nummer();
                const Trefferliste tor = LeseTorzeile(t);
                if (tor.Torschuetze.getCount() == 0 || !NurZiffernDa(Feld(t, 1)) || !NurZiffernDa(Feld(t, 2)))
                    return l.Falsch(L"eine Torzeile braucht Schütze, Stand Heim und Stand Gast");
                if (!PruefeTorstand(l, tor)) return false;
                e.Tore.AddElement(tor);
            }
            if (!l.Nimm() || !Enthaelt(l.Text(), L"End"))
                return l.Falsch(l.Folgende(0) ? l.Nummer() : nr + 1, L"der Torblock endet nicht mit \"End\"");
        }
    }
    Trefferliste::SortiereNachStand(e.Tore);
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    return true;
}

} // namespace

// Die Namen aller Teilnehmer: weniger, als der Plan hat, lehnt die Prüfung ab; gebucht wird nach Rückfrage,
// und nur, wenn sich ein Name ändert.
class GruppenTurnierDok::TeilnehmerImport {
public:
    explicit TeilnehmerImport(GruppenTurnierDok& dok) : m_Dok(dok) {}


    bool PruefeAlle(Leser& l, const std::vector<KvStringW>& namen) const;
    bool Buche(const std::vector<KvStringW>& namen);

private:
    GruppenTurnierDok& m_Dok;
};

bool GruppenTurnierDok::TeilnehmerImport::PruefeAlle(Leser& l, const std::vector<KvStringW>& namen) const {
    const int n = m_Dok.m_D.AnzahlTeilnehmer;
    if (static_cast<int>(namen.size()) >= n) return true;
    KvStringW grund;
    grund.Format(L"%d Namen, der Plan hat %d Teilnehmer", static_cast<int>(namen.size()), n);
    return l.Falsch(static_cast<int>(namen.size()) + 2, grund);
}

bool GruppenTurnierDok::TeilnehmerImport::Buche(const std::vector<KvStringW>& namen) {
    if (m_Dok.Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Im Gruppenturnier fällt auch die Marke.
    if (!gruppenimport::UebernimmNamen(m_Dok.m_D.Tln.get(), namen, true)) {
        m_Dok.Melde(L"Die Datei ändert keinen Namen.", L"Import", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_Dok.Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool GruppenTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad) {
    TeilnehmerImport teilnehmer(*this);
    const Import<KvStringW> namen = gruppenimport::MannschaftenImport(-1, m_D.AnzahlTeilnehmer);
    return Importiere(pfad, {MaxTeilnehmerBytes, true, true}, Schritte(teilnehmer, namen));
}

// Jede Ergebniszeile mit ihrem Torblock findet ihr Spiel beim Lesen; die ganze Datei ist ein Schritt:
// gezählt, geordnet und benachrichtigt wird einmal am Ende.
class GruppenTurnierDok::ErgebnisImport {
public:
    explicit ErgebnisImport(GruppenTurnierDok& dok) : m_Dok(dok) {}


    bool Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse);
    bool Buche(const std::vector<Ergebniszeile>& ergebnisse);
    // Bucht alle Zeilen; true, wenn sich Tore änderten.
    bool BucheZeilen(const std::vector<Ergebniszeile>& ergebnisse);

private:
    GruppenTurnierDok& m_Dok;
};

bool GruppenTurnierDok::ErgebnisImport::Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse) {
    Ergebniszeile e;
    if (!LeseErgebniszeile(l, e)) return false;
    int index = -1;
    e.Spiel = m_Dok.FindePartie(0, e.HeimName.getData(), e.GastName.getData(), index);
    ergebnisse.push_back(std::move(e));
    return true;
}

bool GruppenTurnierDok::ErgebnisImport::BucheZeilen(const std::vector<Ergebniszeile>& ergebnisse) {
    TurnierUmgebung* u = m_Dok.GetUmgebung();
    bool tore = false;
    for (const Ergebniszeile& e : ergebnisse) {
        Partie* p = e.Spiel;
        if (!p) continue;
        if (e.MitToren && !Trefferliste::GleicheTore(p->Treffer, e.Tore)) {
            p->Treffer = e.Tore;
            for (long long k = 0; u && k < e.Tore.GetAnzahlElemente(); ++k)
                u->LegeTrefferAn(e.Tore[k].Torschuetze);
            tore = true;
        }
        m_Dok.SetzeErgebnis(p, e.Heim, e.Gast, true, false);
    }
    return tore;
}

bool GruppenTurnierDok::ErgebnisImport::Buche(const std::vector<Ergebniszeile>& ergebnisse) {
    if (m_Dok.AendereZusammen(aenderung::Plan | aenderung::Tabelle, [&] { return BucheZeilen(ergebnisse); }))
        return true;
    m_Dok.Melde(L"Die Datei ändert kein Ergebnis.", L"Import", MB_OK | MB_ICONINFORMATION);
    return false;
}

bool GruppenTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport ergebnisse(*this);
    return Importiere(pfad, {MaxErgebnisBytes, true, true}, Schritte<Ergebniszeile>(ergebnisse));
}
