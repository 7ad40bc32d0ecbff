// Die Textimporte des Gruppenturniers: die Namen aller Teilnehmer und Ergebnisse mit Torlisten. Beide buchen
// Zeile für Zeile: eine gute Zeile gilt, sobald sie gelesen ist, die erste falsche hält an und wird mit ihrer
// Nummer gemeldet, was davor gebucht wurde, bleibt. Eine leere Zeile einer CR-LF-Datei beendet die Datei,
// leere Zeilen aus bloßen Zeilenvorschüben zählen nicht. Alles zusammen ist eine Änderung: die Tabellen
// zählen nach jeder Zeile neu, die Ansichten hören einmal davon.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace importtext;

constexpr unsigned long MaxTeilnehmerBytes = 16384;
constexpr unsigned long MaxErgebnisBytes = 512000;

struct Ergebniszeile {
    KvStringW HeimName, GastName;
    int Heim = 0;
    int Gast = 0;
    bool MitToren = false;
    KvArray<Trefferliste> Tore;
};

// Eine Ergebniszeile: Heim, Gast, "h:a"; was danach steht, zählt nicht. Die Felder sind Marken: Kommas
// hintereinander trennen wie eines ("A,,B,2:1" ist A gegen B). Vor und hinter dem ersten Doppelpunkt muss
// etwas stehen; gelesen wird jede Seite wie eine Zahl bis zum ersten Zeichen, das keine Ziffer ist.
bool LeseErgebnis(Leser& l, Ergebniszeile& e) {
    const std::vector<std::wstring_view> f = FelderOhneLeere(l.Text());
    auto feld = [&f](size_t i) { return i < f.size() ? Trimme(f[i], L" ") : std::wstring_view(); };
    const KvStringW heim = OhneKommas(feld(0)), gast = OhneKommas(feld(1));
    const std::wstring_view stand = feld(2);
    const size_t doppelpunkt = stand.find(L':');
    if (heim.getCount() == 0 || gast.getCount() == 0 || doppelpunkt == std::wstring_view::npos ||
        Trimme(stand.substr(0, doppelpunkt), L" ").empty() ||
        Trimme(stand.substr(doppelpunkt + 1), L" ").empty())
        return l.Falsch(L"erwartet wird Heim, Gast und Ergebnis \"h:a\"");
    // Gekürzt wie die Teilnehmer, sonst fände ein langer Name sein Spiel nicht.
    e.HeimName = eingaberegeln::Name(heim);
    e.GastName = eingaberegeln::Name(gast);
    e.Heim = Zahl(stand.substr(0, doppelpunkt));
    e.Gast = Zahl(stand.substr(doppelpunkt + 1));
    const KvStringW grund = eingaberegeln::Stand(e.Heim, e.Gast);
    return grund.getCount() == 0 || l.Falsch(grund);
}

// Der Torblock nach einer Ergebniszeile: "Treffer,n", n Torzeilen, "End". Die Tore werden einmal nach dem
// Block nach Stand geordnet (stabil: gleiche Stände in der Folge der Datei), nicht nach jeder Torzeile: ein
// langer Block kostet so n log n. Der Leser steht danach auf der letzten Zeile des Blocks; fehlt "End", ist
// ohneEnde gesetzt, die gelesenen Tore stehen in e.
bool LeseTorblock(Leser& l, Ergebniszeile& e, bool& ohneEnde) {
    ohneEnde = false;
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const std::vector<std::wstring_view> kopfFelder = FelderOhneLeere(l.Text());
    const int n = kopfFelder.size() > 1 ? Ziffern(kopfFelder[1]) : 0;
    if (n <= 0) return true;
    std::vector<Trefferliste> block;
    for (int k = 0; k < n && l.Folgende(); ++k) {
        l.Nimm();
        // Marken wie die Ergebniszeile: hinter zwei leeren Marken ist die dritte Zahl das Eigentor. Was fehlt
        // (Schütze, Stand), ist leer oder 0, und es geht weiter.
        Trefferliste tor = LeseTorzeile(FelderOhneLeere(l.Text()));
        if (!PruefeTorstand(l, tor)) return false;
        block.push_back(std::move(tor));
    }
    std::stable_sort(block.begin(), block.end(), [](const Trefferliste& a, const Trefferliste& b) {
        return a.StandHeim != b.StandHeim ? a.StandHeim < b.StandHeim : a.StandGast < b.StandGast;
    });
    e.Tore.SetGroesse(static_cast<long long>(block.size()));
    for (Trefferliste& t : block)
        if (e.Tore.AddElement(std::move(t)) < 0) return l.OhneSpeicher();
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    e.MitToren = true;
    ohneEnde = !l.NimmFolgendeMit(L"End");
    return true;
}

} // namespace

// Die Namen aller Teilnehmer in Listenfolge; gefragt wird vor dem Lesen, jeder Name gilt, sobald er gelesen
// ist. Im Gruppenturnier fällt mit dem Namen auch die Marke. Endet die Liste vor dem letzten Teilnehmer (eine
// leere Zeile, das Ende der Datei), bleiben die Namen davor, und die Meldung nennt die Zeile des fehlenden.
bool GruppenTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad) {
    if (Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    gruppenimport::NamenZeilen imp(
        m_D.Tln.get(), m_D.AnzahlTeilnehmer, true,
        [this] { Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle); }, true);
    Import<KvStringW> basis = gruppenimport::MannschaftenImport(-1, m_D.AnzahlTeilnehmer);
    basis.LeereCrLfZeilen = true;
    if (!Importiere(pfad, {MaxTeilnehmerBytes, true, true}, Schritte<KvStringW>(imp, basis)) || imp.Angehalten())
        return false;
    if (imp.Gebucht() < imp.Anzahl()) {
        KvStringW grund;
        grund.Format(L"%d Namen, der Plan hat %d Teilnehmer", imp.Gebucht(), imp.Anzahl());
        MeldeImportFehler(imp.NaechsteZeile(), grund.getData(), imp.Gebucht() > 0);
        return false;
    }
    if (imp.Geaendert()) return true;
    Melde(L"Die Datei ändert keinen Namen.", L"Import", MB_OK | MB_ICONINFORMATION);
    return false;
}

// Jede Ergebniszeile mit ihrem Torblock gilt, sobald sie gelesen ist. Eine Zeile, die kein Spiel des Plans
// nennt (Gast zuerst, ein unbekannter Name), ändert nichts und wird am Ende genannt. Die Spiele findet ein Verzeichnis der
// Namenspaare, einmal angelegt: eine Zeile kostet so nicht den ganzen Plan.
class GruppenTurnierDok::ErgebnisImport {
public:
    using Satz = Ergebniszeile;
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    // Eine Zeile prüft nur ihr Spiel (und dessen Sätze), nie die Tabellen: gezählt wird einmal am Ende.
    static constexpr bool ZaehltJeZeile = false;
    explicit ErgebnisImport(GruppenTurnierDok& dok) : m_Dok(dok) {
        // Das erste Spiel eines Paars gilt, wie FindePartie es fände.
        for (int i = m_Dok.m_D.AnzahlPartien - 1; i >= 0; --i) {
            const Partie& p = m_Dok.m_D.Partien[i];
            if (p.Heim && p.Gast) m_Spiele[{Schluessel(p.Heim->Name), Schluessel(p.Gast->Name)}] = i;
        }
    }

    bool Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse);
    bool Buche(std::vector<Ergebniszeile>& ergebnisse);
    bool Geaendert() const { return m_Geaendert; }
    // Eine falsche Zeile hielt an (sie ist schon gemeldet).
    bool Angehalten() const { return m_Angehalten; }

private:
    static std::wstring Schluessel(const KvStringW& name) {
        return std::wstring(name.getData() ? name.getData() : L"", name.getCount());
    }
    Partie* Spiel(const Ergebniszeile& e) const {
        const auto i = m_Spiele.find({Schluessel(e.HeimName), Schluessel(e.GastName)});
        return i == m_Spiele.end() ? nullptr : &m_Dok.m_D.Partien[i->second];
    }
    // Die Tore eines Blocks gehen an das Spiel (die Schützen in den Speicher der Torschützen).
    bool SetzeTore(Partie& p, const Ergebniszeile& e);

    GruppenTurnierDok& m_Dok;
    std::map<std::pair<std::wstring, std::wstring>, int> m_Spiele;
    bool m_Geaendert = false;
    bool m_Angehalten = false;
};

bool GruppenTurnierDok::ErgebnisImport::Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse) {
    // Die leere Zeile einer CR-LF-Datei und eine Zeile nur aus Kommas (ihr Heim ist leer) beenden die
    // Ergebnisse; die Meldung am Ende nennt, was danach nicht mehr gelesen wurde.
    if (LeereZeile(l.Text())) return l.Beende();
    Ergebniszeile e;
    bool ohneEnde = false;
    m_Angehalten = true;
    if (!LeseErgebnis(l, e)) return false;
    // Eine Zeile, die kein Spiel des Plans nennt (auch Gast zuerst), wird samt Torblock übergangen; die
    // Meldung am Ende nennt sie.
    Partie* p = Spiel(e);
    if (!p) l.Uebergehe();
    if (!LeseTorblock(l, e, ohneEnde)) return false;
    if (ohneEnde) {
        // Die gelesenen Tore bleiben beim Spiel, sein Ergebnis, wie es war; hier endet der Import.
        if (p && SetzeTore(*p, e)) m_Dok.Geaendert(aenderung::Plan);
        return l.Falsch(l.Nummer() + 1, L"der Torblock endet nicht mit \"End\"");
    }
    m_Angehalten = false;
    if (p) ergebnisse.push_back(std::move(e));
    return true;
}

bool GruppenTurnierDok::ErgebnisImport::SetzeTore(Partie& p, const Ergebniszeile& e) {
    if (!e.MitToren || Trefferliste::GleicheTore(p.Treffer, e.Tore)) return false;
    p.Treffer = e.Tore;
    for (long long k = 0; m_Dok.GetUmgebung() && k < e.Tore.GetAnzahlElemente(); ++k)
        m_Dok.GetUmgebung()->LegeTrefferAn(e.Tore[k].Torschuetze);
    m_Geaendert = true;
    return true;
}

bool GruppenTurnierDok::ErgebnisImport::Buche(std::vector<Ergebniszeile>& ergebnisse) {
    for (const Ergebniszeile& e : ergebnisse) {
        Partie* p = Spiel(e);
        if (!p) continue;
        const bool tore = SetzeTore(*p, e);
        const bool stand = m_Dok.SetzeErgebnis(p, e.Heim, e.Gast, true, false);
        m_Geaendert = m_Geaendert || stand;
        if (tore && !stand) m_Dok.Geaendert(aenderung::Plan);
    }
    return true;
}

bool GruppenTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport imp(*this);
    Import<Ergebniszeile> basis;
    basis.LeereCrLfZeilen = true;
    // Auch ein Import, der anhielt, hat geändert, was er davor buchte.
    const bool gelesen =
        Importiere(pfad, {MaxErgebnisBytes, true, true}, Schritte<Ergebniszeile>(imp, basis));
    if (imp.Geaendert()) return true;
    if (!gelesen || imp.Angehalten()) return false;
    Melde(L"Die Datei ändert kein Ergebnis.", L"Import", MB_OK | MB_ICONINFORMATION);
    return false;
}
