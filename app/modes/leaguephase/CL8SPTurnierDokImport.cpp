// Die vier Textimporte der Ligaphase: Teilnehmer, Paarungen eines Spieltags, Paarungen des Playoffs und
// Ergebnisse mit Toren. Jeder bucht Zeile für Zeile (Gerüst aus importtext): eine gute Zeile gilt, sobald sie
// gelesen ist, die erste falsche hält an und wird mit ihrer Nummer gemeldet, was davor gebucht wurde, bleibt.
// Alles zusammen ist eine Änderung: die Tabelle zählt nach jeder Zeile neu, die Ansichten hören einmal davon.
// Was eine Zeile im Plan nicht findet, wird übergangen. Der Plan hat eine feste Größe: eine Zeile kostet
// gleich viel, wie lang die Datei auch ist.
// Ob ein Duell entschieden ist, sagt dieselbe Regel wie in der Ansicht (BucheDuell).
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/EingabeRegeln.h"

#include <functional>
#include <string_view>
#include <vector>

using namespace importtext;

namespace {

constexpr unsigned long MaxPaarungen = 16384;
constexpr unsigned long MaxErgebnisse = 512000;

// Leer und Name lassen anders als importtext auch Anführungszeichen an den Enden weg.
bool Leer(std::wstring_view zeile) {
    return Trimme(zeile, L" ,\t\"").empty();
}

KvStringW Name(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,\""));
    name.Trim(L" ");
    return eingaberegeln::Name(name);
}

// Eine Paarungszeile ohne Anführungszeichen an den Enden, Namen gekürzt wie die Teilnehmer. Vier Felder; was
// nach dem vierten steht (eine Notiz), zählt nicht.
bool LesePaarung(std::wstring_view zeile, Spielzeile& s) {
    zeile = Trimme(zeile, L"\r\n\"");
    if (!LeseSpielzeile(zeile, s)) return false;
    s.Heim = Name(std::wstring_view(s.Heim.getData(), s.Heim.getCount()));
    s.Gast = Name(Feld(zeile, 3));
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

// Eine Paarungszeile samt ihren Teams (null: kein Teilnehmer dieses Namens, die Zeile wird übergangen).
struct Paarung {
    Spielzeile Zeit;
    Teilnehmer* Heim = nullptr;
    Teilnehmer* Gast = nullptr;
};

// "Heim, Gast, h:a[, d]" mit dem Torblock danach; Playoff: die Zeile stand im Abschnitt "Playoff".
struct Ergebniszeile {
    KvStringW Heim, Gast;
    int ToreHeim = 0, ToreGast = 0, Entscheidung = 0;
    bool Playoff = false;
    bool MitToren = false;
    KvArray<Trefferliste> Tore;
};

bool LeseErgebnis(std::wstring_view zeile, Ergebniszeile& e) {
    const std::wstring_view stand = Trimme(Feld(zeile, 2), L" \"");
    const size_t doppelpunkt = stand.find(L':');
    e.Heim = Name(Feld(zeile, 0));
    e.Gast = Name(Feld(zeile, 1));
    if (doppelpunkt == std::wstring_view::npos || e.Heim.getCount() == 0 || e.Gast.getCount() == 0)
        return false;
    e.ToreHeim = Ziffern(stand.substr(0, doppelpunkt));
    e.ToreGast = Ziffern(stand.substr(doppelpunkt + 1));
    e.Entscheidung = Ziffern(Feld(zeile, 3));
    return true;
}

// Der Torblock: "Treffer,n", n Torzeilen, "End". Der Leser steht danach auf seiner letzten Zeile; ohne
// Torblock bleibt er. Fehlt "End" (auch wenn die Datei vorher endet), ist ohneEnde gesetzt: die gelesenen
// Tore stehen in e, geordnet, und der Leser steht auf der Zeile, wo "End" stehen sollte.
bool LeseTorblock(Leser& l, Ergebniszeile& e, bool& ohneEnde) {
    ohneEnde = false;
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int n = Ziffern(Feld(l.Text(), 1));
    if (n <= 0) {
        const Zeile* ende = l.Folgende();
        if (ende && Enthaelt(ende->Text, L"End")) l.Nimm();
        return true;
    }
    for (int k = 0; k < n && l.Folgende(); ++k) {
        l.Nimm();
        const Trefferliste tor = LeseTorzeile(l.Text());
        if (!PruefeTorstand(l, tor)) return false;
        if (e.Tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    // Einmal je Block geordnet, nicht nach jedem Tor.
    Trefferliste::SortiereNachStand(e.Tore);
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    e.MitToren = true;
    const Zeile* ende = l.Folgende();
    ohneEnde = !ende || !Enthaelt(ende->Text, L"End");
    if (!ohneEnde) l.Nimm();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Teilnehmer

// "Mannschaften,36", dann die 36 Namen bis zur ersten leeren Zeile; Zeile k benennt Teilnehmer k. Ein Name,
// der schon weiter oben in der Liste stand, hält an. Erst mit dem 36. Namen gilt die Liste als importiert.
class CL8SPTurnierDok::TeilnehmerImport {
public:
    using Satz = KvStringW;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    explicit TeilnehmerImport(CL8SPTurnierDok& dok) : m_Dok(dok) {}

    bool Kopf(Leser& l);
    bool Lies(Leser& l, std::vector<KvStringW>& namen);
    bool Buche(std::vector<KvStringW>& namen);

    int Gebucht() const { return static_cast<int>(m_Namen.size()); }
    // Die Zeile nach dem letzten Namen: dort fehlt der nächste.
    int NaechsteZeile() const { return m_Zeile + 1; }
    bool Angehalten() const { return m_Angehalten; }

private:
    CL8SPTurnierDok& m_Dok;
    std::vector<KvStringW> m_Namen;
    int m_Zeile = 1;
    bool m_Angehalten = false;
};

bool CL8SPTurnierDok::TeilnehmerImport::Kopf(Leser& l) {
    while (l.Nimm() && Leer(l.Text())) {
    }
    const std::wstring_view kopf = l.Index() < l.Anzahl() ? l.Text() : std::wstring_view();
    m_Zeile = l.Nummer();
    if (!(Text(Trimme(Feld(kopf, 0), L" ")) == L"Mannschaften") ||
        Text(Trimme(Feld(kopf, 1), L" ")) != KvStringW(L"36")) {
        m_Angehalten = true;
        return l.Falsch(L"die erste Zeile muss \"Mannschaften,36\" sein.");
    }
    return true;
}

bool CL8SPTurnierDok::TeilnehmerImport::Lies(Leser& l, std::vector<KvStringW>& namen) {
    if (Leer(l.Text())) return l.Beende();
    const KvStringW name = Name(l.Text());
    for (const KvStringW& schon : m_Namen)
        if (schon == name) {
            m_Angehalten = true;
            return l.Falsch(L"der Name steht zweimal in der Liste.");
        }
    m_Zeile = l.Nummer();
    namen.push_back(name);
    return m_Namen.size() + 1 < AnzahlTeilnehmer ? true : l.Beende();
}

// Der Teilnehmer der Zeile bekommt seinen Namen; die Spiele behalten ihre Teilnehmer.
bool CL8SPTurnierDok::TeilnehmerImport::Buche(std::vector<KvStringW>& namen) {
    for (KvStringW& name : namen) {
        if (m_Namen.size() >= AnzahlTeilnehmer) break;
        Teilnehmer& t = m_Dok.m_D.Tln[m_Namen.size()];
        t.Name = name;
        t.Flag = false;
        t.IndexIcon = -1;
        t.ImageListName = L"";
        m_Namen.push_back(name);
    }
    if (m_Namen.size() == AnzahlTeilnehmer) m_Dok.m_D.TeilnehmerImportiert = true;
    m_Dok.Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Die Frage kommt vor dem Lesen; true erst, wenn alle 36 Namen gelesen sind. Endet die Liste früher, bleiben
// die Namen davor, und die Meldung nennt die Zeile des fehlenden.
bool CL8SPTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad, bool fragen) {
    if (!HatPlan()) return false;
    if (fragen && Melde(FrageTeilnehmer, L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    TeilnehmerImport imp(*this);
    const bool gelesen = Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
    if (imp.Gebucht() == AnzahlTeilnehmer) return gelesen;
    if (gelesen && !imp.Angehalten())
        MeldeImportFehler(imp.NaechsteZeile(), L"es fehlen Namen; nötig sind 36.", imp.Gebucht() > 0);
    return false;
}

// ---------------------------------------------------------------------------------------------- Paarungen

namespace {

// Paarungszeilen bis zur ersten leeren oder höchstens bis Zeilen; dieselbe Mannschaft auf beiden Seiten
// weist die Datei ab, ein unbekannter Name lässt die Zeile übergehen.
bool LiesPaarung(Leser& l, std::vector<Paarung>& paarungen, int bis,
                 const std::function<Teilnehmer*(const KvStringW&)>& finde) {
    if (Leer(l.Text())) return l.Beende();
    Paarung pa;
    if (!LesePaarung(l.Text(), pa.Zeit)) return l.Falsch(L"erwartet wird Datum, Uhrzeit, Heim, Gast.");
    pa.Heim = finde(pa.Zeit.Heim);
    pa.Gast = finde(pa.Zeit.Gast);
    const KvStringW grund = eingaberegeln::Seiten(pa.Heim, pa.Gast);
    if (grund.getCount()) return l.Falsch(grund);
    paarungen.push_back(pa);
    return static_cast<int>(paarungen.size()) < bis ? true : l.Beende();
}

} // namespace

// Zeile i setzt Spiel i des Spieltags.
class CL8SPTurnierDok::SpieltagImport {
public:
    using Satz = Paarung;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    SpieltagImport(CL8SPTurnierDok& dok, int tag) : m_Dok(dok), m_Tag(tag) {}

    bool Lies(Leser& l, std::vector<Paarung>& paarungen) {
        return LiesPaarung(l, paarungen, PartienProTag - m_Zeilen,
                           [this](const KvStringW& n) { return m_Dok.FindeTeilnehmer(n); });
    }
    bool Buche(std::vector<Paarung>& paarungen);
    // Wer nach dem Import zweimal am Tag steht, erfährt der Benutzer mit Namen.
    void MeldeZweimal();

private:
    CL8SPTurnierDok& m_Dok;
    int m_Tag;
    int m_Zeilen = 0; // gebuchte Zeilen: die nächste ist für dieses Spiel
    bool m_Geaendert = false;
};

// Die übrigen Spiele des Tages bleiben, wie sie sind (keines verliert eine Seite). Wer danach zweimal am Tag
// steht, ist ein Stand, den auch Dateien halten (siehe Dateibruch); der Benutzer bereinigt ihn von Hand.
bool CL8SPTurnierDok::SpieltagImport::Buche(std::vector<Paarung>& paarungen) {
    for (const Paarung& pa : paarungen) {
        Partie* p = m_Zeilen < PartienProTag ? m_Dok.GetPartie(m_Tag, m_Zeilen) : nullptr;
        ++m_Zeilen;
        if (!p || !pa.Heim || !pa.Gast || p->Fertig || p->Laeuft) continue;
        p->Heim = pa.Heim;
        p->Gast = pa.Gast;
        p->TrefferOffen = p->TrefferAuswahl = false;
        p->AnstossBekannt = true;
        p->Anstoss = pa.Zeit.Anstoss();
        p->Treffer.DeleteAllElemente();
        p->ZweiterIndex = 0;
        p->ToreHeim = p->ToreGast = 0;
        m_Geaendert = true;
        // Bei gleichem Stand zählen die Gegner mit, und die hat die Zeile eben neu gesetzt: Geaendert ordnet
        // neu.
        m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    }
    return true;
}

void CL8SPTurnierDok::SpieltagImport::MeldeZweimal() {
    if (!m_Geaendert) return;
    const KvStringW doppelt = m_Dok.ZweimalAmTag(m_Tag);
    if (!doppelt.getCount()) return;
    KvStringW text;
    text.Format(L"An Spieltag %d spielen jetzt zweimal: %s.\nBitte die Paarungen von Hand bereinigen.",
                m_Tag + 1, doppelt.getData());
    m_Dok.Melde(text, L"Import Spieltag", MB_OK | MB_ICONINFORMATION);
}

bool CL8SPTurnierDok::ImportiereSpieltag(const wchar_t* pfad, int tag) {
    if (!GetSpieltag(tag)) return false;
    SpieltagImport imp(*this, tag);
    const bool gelesen = Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
    imp.MeldeZweimal();
    return gelesen;
}

KvStringW CL8SPTurnierDok::ZweimalAmTag(int tag) const {
    KvStringW namen;
    const Partie* p = GetPartie(tag, 0);
    for (int i = 0; p && i < AnzahlTeilnehmer; ++i) {
        const Teilnehmer* t = &m_D.Tln[i];
        int spiele = 0;
        for (int k = 0; k < PartienProTag; ++k) spiele += (p[k].Heim == t) + (p[k].Gast == t);
        if (spiele < 2) continue;
        if (namen.getCount()) namen += L", ";
        namen += t->Name.getData() ? t->Name.getData() : L"";
    }
    return namen;
}

// Zeile i besetzt Duell i, wenn beide Kandidaten des Playoffs und noch in keinem Duell sind.
// Zeile i besetzt Duell i; wer eine Zeile davor schon ins Playoff kam, steht darin.
class CL8SPTurnierDok::PlayoffImport {
public:
    using Satz = Paarung;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    explicit PlayoffImport(CL8SPTurnierDok& dok) : m_Dok(dok) {}

    bool Lies(Leser& l, std::vector<Paarung>& paarungen) {
        return LiesPaarung(l, paarungen, AnzahlDuelle - m_Zeilen,
                           [this](const KvStringW& n) { return m_Dok.FindeTeilnehmer(n); });
    }
    bool Buche(std::vector<Paarung>& paarungen);

private:
    CL8SPTurnierDok& m_Dok;
    int m_Zeilen = 0;
};

bool CL8SPTurnierDok::PlayoffImport::Buche(std::vector<Paarung>& paarungen) {
    for (const Paarung& pa : paarungen) {
        const int i = m_Zeilen++;
        const Partie* hin = i < AnzahlDuelle ? m_Dok.GetPlayoff(i, true) : nullptr;
        if (!hin || !pa.Heim || !pa.Gast || hin->Fertig || hin->Laeuft) continue;
        if (m_Dok.IstImPlayoff(pa.Heim->Name) || m_Dok.IstImPlayoff(pa.Gast->Name)) continue;
        if (!m_Dok.IstPlayoffKandidat(pa.Heim->Name) || !m_Dok.IstPlayoffKandidat(pa.Gast->Name)) continue;
        m_Dok.BesetzeDuell(i, pa.Heim, pa.Gast, pa.Zeit.Anstoss());
        m_Dok.m_D.FolgeVonHand = false;
        m_Dok.Geaendert(aenderung::Plan);
    }
    return true;
}

bool CL8SPTurnierDok::ImportierePlayoff(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    PlayoffImport imp(*this);
    return Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

// Abschnitte "Spieltag" und "Playoff", darin je Spiel eine Ergebniszeile mit wahlweise ihrem Torblock.
class CL8SPTurnierDok::ErgebnisImport {
public:
    using Satz = Ergebniszeile;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    explicit ErgebnisImport(CL8SPTurnierDok& dok) : m_Dok(dok) {}

    bool Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse);
    bool Buche(std::vector<Ergebniszeile>& ergebnisse);

private:
    Partie* FindeSpiel(const Ergebniszeile& e) const;
    // Die Tore eines Blocks gehen an das Spiel der Zeile (die Schützen in den Speicher der Torschützen).
    static void SetzeTore(CL8SPTurnierDok& dok, Partie& p, const Ergebniszeile& e);
    // Bucht eine Zeile; true, wenn sich damit etwas änderte.
    bool BucheEins(Ergebniszeile& e);
    bool BucheDuell(Partie* p, const Ergebniszeile& e);

    CL8SPTurnierDok& m_Dok;
    enum class Abschnitt { Keiner, Spieltag, Playoff } m_Abschnitt = Abschnitt::Keiner;
};

bool CL8SPTurnierDok::ErgebnisImport::Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse) {
    const std::wstring_view zeile = l.Text();
    if (Leer(zeile)) return true;
    if (Enthaelt(zeile, L"Spieltag") || Enthaelt(zeile, L"Playoff")) {
        m_Abschnitt = Enthaelt(zeile, L"Spieltag") ? Abschnitt::Spieltag : Abschnitt::Playoff;
        return true;
    }
    Ergebniszeile e;
    if (m_Abschnitt == Abschnitt::Keiner || !LeseErgebnis(zeile, e))
        return l.Falsch(L"erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
    const KvStringW grund = eingaberegeln::Stand(e.ToreHeim, e.ToreGast);
    if (grund.getCount()) return l.Falsch(grund);
    e.Playoff = m_Abschnitt == Abschnitt::Playoff;
    bool ohneEnde = false;
    if (!LeseTorblock(l, e, ohneEnde)) return false;
    if (ohneEnde) {
        // Die gelesenen Tore bleiben beim Spiel, sein Ergebnis, wie es war; hier endet der Import.
        if (Partie* p = FindeSpiel(e)) {
            SetzeTore(m_Dok, *p, e);
            m_Dok.Geaendert(aenderung::Plan);
        }
        return l.Falsch(l.Nummer() + 1, L"Nach den Torzeilen muss eine Zeile \"End\" kommen.");
    }
    ergebnisse.push_back(std::move(e));
    return true;
}

Partie* CL8SPTurnierDok::ErgebnisImport::FindeSpiel(const Ergebniszeile& e) const {
    return e.Playoff ? m_Dok.FindePlayoffPartie(e.Heim, e.Gast) : m_Dok.FindePartieHeimGast(e.Heim, e.Gast);
}

void CL8SPTurnierDok::ErgebnisImport::SetzeTore(CL8SPTurnierDok& dok, Partie& p, const Ergebniszeile& e) {
    for (long long k = 0; dok.GetUmgebung() && k < e.Tore.GetAnzahlElemente(); ++k)
        dok.GetUmgebung()->LegeTrefferAn(e.Tore[k].Torschuetze);
    p.Treffer = e.Tore;
}

// Entscheidung 1 oder 2 nennt den Sieger eines Rückspiels, dessen Hinspiel fertig ist; der Stand der Zeile
// bleibt. Ein Hinspiel, oder ein Rückspiel vor seinem Hinspiel, ist ein Ergebnis.
bool CL8SPTurnierDok::ErgebnisImport::BucheDuell(Partie* p, const Ergebniszeile& e) {
    int duell = 0;
    bool hinspiel = true;
    m_Dok.FindeDuell(p, duell, hinspiel);
    const bool entscheidet = e.Entscheidung && !hinspiel && m_Dok.GetPlayoff(duell, true)->Fertig;
    const Ausgang ausgang = entscheidet ? Ausgang::Entscheidung : Ausgang::Ergebnis;
    const int sieger = e.Entscheidung == 1 || e.Entscheidung == 2 ? e.Entscheidung : 0;
    PlayoffAntwort antwort = m_Dok.BucheDuell(p, e.ToreHeim, e.ToreGast, ausgang, sieger);
    // Ein Gleichstand nach beiden Spielen: das Spiel bleibt mit seinem Stand offen für die Entscheidung.
    if (antwort == PlayoffAntwort::Gleichstand)
        antwort = m_Dok.BucheDuell(p, e.ToreHeim, e.ToreGast, Ausgang::Offen, 0);
    return antwort == PlayoffAntwort::Gesetzt || e.MitToren;
}

bool CL8SPTurnierDok::ErgebnisImport::BucheEins(Ergebniszeile& e) {
    Partie* p = FindeSpiel(e);
    if (!p) return false;
    if (e.MitToren) SetzeTore(m_Dok, *p, e);
    if (e.Playoff) return BucheDuell(p, e);
    p->ToreHeim = e.ToreHeim;
    p->ToreGast = e.ToreGast;
    p->Fertig = true;
    p->Laeuft = false;
    return true;
}

bool CL8SPTurnierDok::ErgebnisImport::Buche(std::vector<Ergebniszeile>& ergebnisse) {
    bool geaendert = false;
    for (Ergebniszeile& e : ergebnisse)
        geaendert = BucheEins(e) || geaendert;
    if (geaendert) m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool CL8SPTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    if (!HatPlan()) return false;
    ErgebnisImport imp(*this);
    return Importiere(pfad, {MaxErgebnisse, false, true}, Schritte(imp));
}
