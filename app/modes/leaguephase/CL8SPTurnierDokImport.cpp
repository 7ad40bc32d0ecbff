// Die vier Textimporte der Ligaphase: Teilnehmer, Paarungen eines Spieltags, Paarungen des Playoffs und
// Ergebnisse mit Toren. Jeder liest und prüft erst die ganze Datei (Gerüst aus importtext); eine falsche
// Zeile meldet er mit ihrer Nummer und ändert nichts. Erst dann setzt er die Spiele, und das in einem Schritt:
// einmal neu gezählt, einmal geändert, eine Meldung an die Ansichten. Was eine Zeile im Plan nicht findet, wird
// dabei übergangen.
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

// Eine Paarungszeile ohne Anführungszeichen an den Enden, Namen gekürzt wie die Teilnehmer.
bool LesePaarung(std::wstring_view zeile, Spielzeile& s) {
    if (!LeseSpielzeile(Trimme(zeile, L"\""), s)) return false;
    s.Heim = Name(std::wstring_view(s.Heim.getData(), s.Heim.getCount()));
    s.Gast = Name(std::wstring_view(s.Gast.getData(), s.Gast.getCount()));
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
// Torblock bleibt er.
bool LeseTorblock(Leser& l, Ergebniszeile& e) {
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int n = Ziffern(Feld(l.Text(), 1));
    if (n <= 0) {
        const Zeile* ende = l.Folgende();
        if (ende && Enthaelt(ende->Text, L"End")) l.Nimm();
        return true;
    }
    const Zeile* ende = l.Folgende(n + 1);
    if (!ende || !Enthaelt(ende->Text, L"End"))
        return l.Falsch(L"Nach den Torzeilen muss eine Zeile \"End\" kommen.");
    for (int k = 0; k < n; ++k) {
        l.Nimm();
        const Trefferliste tor = LeseTorzeile(l.Text());
        if (!PruefeTorstand(l, tor)) return false;
        if (e.Tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    l.Nimm();
    Trefferliste::SortiereNachStand(e.Tore);
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    e.MitToren = true;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Teilnehmer

// "Mannschaften,36", dann die 36 Namen bis zur ersten leeren Zeile; ein Name zweimal weist die Datei ab.
class CL8SPTurnierDok::TeilnehmerImport {
public:
    using Satz = KvStringW;
    static constexpr bool LeereZeileEndet = true;
    TeilnehmerImport(CL8SPTurnierDok& dok, bool fragen) : m_Dok(dok), m_Fragen(fragen) {}

    bool Kopf(Leser& l);
    bool Lies(Leser& l, std::vector<KvStringW>& namen);
    bool PruefeAlle(Leser& l, const std::vector<KvStringW>& namen);
    bool Buche(std::vector<KvStringW>& namen);

private:
    CL8SPTurnierDok& m_Dok;
    bool m_Fragen;
};

bool CL8SPTurnierDok::TeilnehmerImport::Kopf(Leser& l) {
    while (l.Nimm() && Leer(l.Text())) {
    }
    const std::wstring_view kopf = l.Index() < l.Anzahl() ? l.Text() : std::wstring_view();
    if (!(Text(Trimme(Feld(kopf, 0), L" ")) == L"Mannschaften") ||
        Text(Trimme(Feld(kopf, 1), L" ")) != KvStringW(L"36"))
        return l.Falsch(L"die erste Zeile muss \"Mannschaften,36\" sein.");
    return true;
}

bool CL8SPTurnierDok::TeilnehmerImport::Lies(Leser& l, std::vector<KvStringW>& namen) {
    if (Leer(l.Text())) return l.Beende();
    const KvStringW name = Name(l.Text());
    for (const KvStringW& schon : namen)
        if (schon == name) return l.Falsch(L"der Name steht zweimal in der Liste.");
    namen.push_back(name);
    return namen.size() < AnzahlTeilnehmer ? true : l.Beende();
}

bool CL8SPTurnierDok::TeilnehmerImport::PruefeAlle(Leser& l, const std::vector<KvStringW>& namen) {
    if (namen.size() >= AnzahlTeilnehmer) return true;
    // Die Zeile, in der der nächste Name hätte stehen müssen.
    const bool aufLeerer = l.Index() < l.Anzahl() && Leer(l.Text());
    return l.Falsch(aufLeerer ? l.Nummer() : l.Nummer() + 1, L"es fehlen Namen; nötig sind 36.");
}

bool CL8SPTurnierDok::TeilnehmerImport::Buche(std::vector<KvStringW>& namen) {
    if (m_Fragen && m_Dok.Melde(FrageTeilnehmer, L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        Teilnehmer& t = m_Dok.m_D.Tln[i];
        t.Name = namen[i];
        t.Flag = false;
        t.IndexIcon = -1;
        t.ImageListName = L"";
    }
    m_Dok.m_D.TeilnehmerImportiert = true;
    m_Dok.Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool CL8SPTurnierDok::ImportiereTeilnehmer(const wchar_t* pfad, bool fragen) {
    if (!HatPlan()) return false;
    TeilnehmerImport imp(*this, fragen);
    return Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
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
    static constexpr bool LeereZeileEndet = true;
    SpieltagImport(CL8SPTurnierDok& dok, int tag) : m_Dok(dok), m_Tag(tag) {}

    bool Lies(Leser& l, std::vector<Paarung>& paarungen) {
        return LiesPaarung(l, paarungen, PartienProTag,
                           [this](const KvStringW& n) { return m_Dok.FindeTeilnehmer(n); });
    }
    bool Buche(std::vector<Paarung>& paarungen);

private:
    // Wer nach der Buchung zweimal am Tag steht, erfährt der Benutzer mit Namen.
    void MeldeZweimal();

    CL8SPTurnierDok& m_Dok;
    int m_Tag;
};

// Die übrigen Spiele des Tages bleiben, wie sie sind (keines verliert eine Seite). Wer danach zweimal am Tag
// steht, ist ein Stand, den auch Dateien halten (siehe Dateibruch); der Benutzer bereinigt ihn von Hand.
bool CL8SPTurnierDok::SpieltagImport::Buche(std::vector<Paarung>& paarungen) {
    bool geaendert = false;
    for (int i = 0; i < static_cast<int>(paarungen.size()); ++i) {
        Partie& p = *m_Dok.GetPartie(m_Tag, i);
        if (!paarungen[i].Heim || !paarungen[i].Gast || p.Fertig || p.Laeuft) continue;
        p.Heim = paarungen[i].Heim;
        p.Gast = paarungen[i].Gast;
        p.TrefferOffen = p.TrefferAuswahl = false;
        p.AnstossBekannt = true;
        p.Anstoss = paarungen[i].Zeit.Anstoss();
        p.Treffer.DeleteAllElemente();
        p.ZweiterIndex = 0;
        p.ToreHeim = p.ToreGast = 0;
        geaendert = true;
    }
    if (!geaendert) return true;
    // Bei gleichem Stand zählen die Gegner mit, und die hat die Datei eben neu gesetzt: Geaendert ordnet neu.
    m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    MeldeZweimal();
    return true;
}

void CL8SPTurnierDok::SpieltagImport::MeldeZweimal() {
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
    return Importiere(pfad, {MaxPaarungen, true, true}, Schritte(imp));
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
class CL8SPTurnierDok::PlayoffImport {
public:
    using Satz = Paarung;
    static constexpr bool LeereZeileEndet = true;
    explicit PlayoffImport(CL8SPTurnierDok& dok) : m_Dok(dok) {}

    bool Lies(Leser& l, std::vector<Paarung>& paarungen) {
        return LiesPaarung(l, paarungen, AnzahlDuelle,
                           [this](const KvStringW& n) { return m_Dok.FindeTeilnehmer(n); });
    }
    bool Buche(std::vector<Paarung>& paarungen);

private:
    CL8SPTurnierDok& m_Dok;
};

bool CL8SPTurnierDok::PlayoffImport::Buche(std::vector<Paarung>& paarungen) {
    bool geaendert = false;
    for (int i = 0; i < static_cast<int>(paarungen.size()); ++i) {
        Teilnehmer* heim = paarungen[i].Heim;
        Teilnehmer* gast = paarungen[i].Gast;
        const Partie& hin = *m_Dok.GetPlayoff(i, true);
        if (!heim || !gast || hin.Fertig || hin.Laeuft) continue;
        if (m_Dok.IstImPlayoff(heim->Name) || m_Dok.IstImPlayoff(gast->Name)) continue;
        if (!m_Dok.IstPlayoffKandidat(heim->Name) || !m_Dok.IstPlayoffKandidat(gast->Name)) continue;
        m_Dok.BesetzeDuell(i, heim, gast, paarungen[i].Zeit.Anstoss());
        geaendert = true;
    }
    if (!geaendert) return true;
    m_Dok.m_D.FolgeVonHand = false;
    m_Dok.Geaendert(aenderung::Plan);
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
    explicit ErgebnisImport(CL8SPTurnierDok& dok) : m_Dok(dok) {}

    bool Lies(Leser& l, std::vector<Ergebniszeile>& ergebnisse);
    bool Buche(std::vector<Ergebniszeile>& ergebnisse);

private:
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
    if (!LeseTorblock(l, e)) return false;
    ergebnisse.push_back(std::move(e));
    return true;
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
    Partie* p = e.Playoff ? m_Dok.FindePlayoffPartie(e.Heim, e.Gast) : m_Dok.FindePartieHeimGast(e.Heim, e.Gast);
    if (!p) return false;
    if (e.MitToren) {
        for (long long k = 0; m_Dok.GetUmgebung() && k < e.Tore.GetAnzahlElemente(); ++k)
            m_Dok.GetUmgebung()->LegeTrefferAn(e.Tore[k].Torschuetze);
        p->Treffer = e.Tore;
    }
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
