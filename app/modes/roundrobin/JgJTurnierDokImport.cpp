// Die drei Textimporte von Jeder gegen Jeden: ein ganzer Plan ("Mannschaften", Teams, "Spieltage",
// Spielzeilen), Ergebnisse mit Torblöcken und die Paarungen einzelner Spieltage.
//
// Die Dateien sind UTF-16LE mit Byte-Order-Mark; Zeilen enden mit "\r\n", "\r" oder "\n", leere Zeilen
// zählen nicht. Plan und Spieltage lesen und prüfen erst die ganze Datei; erst wenn alles stimmt, ändern sie
// das Dokument, eine fehlerhafte Zeile melden sie mit ihrer Nummer und ändern nichts. Die Ergebnisse buchen
// Zeile für Zeile; was vor einer fehlerhaften Zeile stand, bleibt.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace importtext;

constexpr unsigned long MaxImportBytes = 512000;

void SetzeAnstoss(Partie& p, const Spielzeile& s) {
    p.AnstossBekannt = true;
    p.Anstoss = s.Anstoss();
}

// Ein neu gepaartes Spiel: kein Ergebnis, keine Tore, keine Lage in den Ansichten.
void LeereSpiel(Partie& p) {
    Partie leer;
    leer.GruppenIndex = 0;
    leer.ZweiterIndex = 0;
    p = leer;
}

// Ein Ergebnis der Ergebnisdatei mit seinem Torblock.
struct Ergebnis {
    KvStringW Heim;
    KvStringW Gast;
    int ToreHeim = 0;
    int ToreGast = 0;
    bool MitToren = false;
    bool OhneEnde = false; // der Torblock endete ohne "End": nur die gelesenen Tore bleiben
    int Partie = -1;       // das Spiel im Plan; -1: keines, die Zeile wird übergangen
    int Zeile = 0;
    KvArray<Trefferliste> Tore;
};

// "Heim, Gast, h:a"; false, wenn etwas fehlt oder ein Stand negativ ist.
bool LeseErgebniszeile(std::wstring_view zeile, Ergebnis& erg) {
    std::wstring_view stand;
    if (Enthaelt(zeile, L"Treffer") || !RestNach(zeile, 2, stand)) return false;
    erg.Heim = eingaberegeln::Name(Text(Trimme(Feld(zeile, 0), L" ")));
    erg.Gast = eingaberegeln::Name(Text(Trimme(Feld(zeile, 1), L" ")));
    const KvStringW ohneKommas = OhneKommas(stand);
    const std::wstring_view s =
        Trimme(std::wstring_view(ohneKommas.getData() ? ohneKommas.getData() : L"", ohneKommas.getCount()), L" \n");
    const size_t doppelpunkt = s.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring_view h = Trimme(s.substr(0, doppelpunkt), L" ");
    const std::wstring_view g = Trimme(s.substr(doppelpunkt + 1), L" ");
    erg.ToreHeim = Zahl(h);
    erg.ToreGast = Zahl(g);
    return erg.Heim.getCount() > 0 && erg.Gast.getCount() > 0 && !h.empty() && !g.empty() && erg.ToreHeim >= 0 &&
           erg.ToreGast >= 0;
}

// Ein Torblock nach der Ergebniszeile: "Treffer,G", G Torzeilen, "End". Der Leser steht danach auf seiner
// letzten Zeile; ohne Torblock bleibt er. Ist G nicht positiv, darf gleich "End" folgen. Fehlt "End", behält
// das Ergebnis die gelesenen Tore und ist OhneEnde (Zeile: wo "End" fehlt).
bool LeseTorblock(Leser& l, Ergebnis& erg) {
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int tore = Ziffern(Feld(l.Text(), 1));
    if (tore <= 0) {
        const Zeile* ende = l.Folgende();
        if (ende && Enthaelt(ende->Text, L"End")) l.Nimm();
        return true;
    }
    erg.MitToren = true;
    // Platz für den ganzen Block auf einmal: Tor für Tor wüchse die Liste in kleinen Schritten und würde bei
    // jedem umkopiert. Mehr Tore, als Zeilen folgen, kann der Block nicht haben.
    if (!erg.Tore.SetGroesse(std::min<long long>(tore, l.Rest()))) return l.OhneSpeicher();
    for (int k = 0; k < tore; ++k) {
        // Zu wenige Torzeilen: was gelesen ist, bleibt.
        if (!l.Nimm() || Enthaelt(l.Text(), L"End")) {
            erg.OhneEnde = true;
            erg.Zeile = l.Nummer();
            return true;
        }
        const Trefferliste tor = LeseTorzeile(l.Text());
        if (!PruefeTorstand(l, tor)) return false;
        if (erg.Tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    if (!l.Nimm() || !Enthaelt(l.Text(), L"End")) {
        erg.OhneEnde = true;
        erg.Zeile = l.Nummer();
    }
    return true;
}

const wchar_t* const FehltEnd = L"Nach den Torzeilen muss eine Zeile \"End\" kommen.";

// Spiel für Spiel die Seiten eines Plans mit m Spielen je Spieltag.
struct Paarungen {
    std::vector<const Teilnehmer*> Heim;
    std::vector<const Teilnehmer*> Gast;
    int JeSpieltag = 1;

    bool SpieltSonst(int partie, const Teilnehmer* t) const {
        const int erstes = partie / JeSpieltag * JeSpieltag;
        for (int i = erstes; i < erstes + JeSpieltag && i < static_cast<int>(Heim.size()); ++i)
            if (i != partie && (Heim[i] == t || Gast[i] == t)) return true;
        return false;
    }
    // Niemand spielt gegen sich selbst oder zweimal an einem Spieltag; sonst der Grund.
    bool Stimmt(int partie, KvStringW& grund) const {
        const Teilnehmer* h = Heim[partie];
        const Teilnehmer* g = Gast[partie];
        grund = eingaberegeln::Seiten(h, g);
        if (grund.getCount()) return false;
        for (const Teilnehmer* t : {h, g}) {
            if (!t || !SpieltSonst(partie, t)) continue;
            grund = eingaberegeln::SpieltSchon(t->Name, partie / JeSpieltag + 1);
            return false;
        }
        return true;
    }
};

} // namespace

// ---------------------------------------------------------------- Plan

// Der Kopf legt den neuen Plan an und liest die Mannschaften, jede Spielzeile besetzt ein Spiel und prüft
// den Spieltag; gebucht wird der ganze Plan erst am Ende.
class JgJTurnierDok::PlanImport {
public:
    PlanImport(JgJTurnierDok& dok, const ModusEinstellungen& e)
        : m_Dok(dok), m_E(e), m_Neu(dok.Bleibendes()) {}

    bool Kopf(Leser& l);
    bool Lies(Leser& l, std::vector<Spielzeile>& spiele);
    bool Buche(const std::vector<Spielzeile>&) {
        m_Dok.UebernehmePlan(m_Neu);
        return true;
    }

    bool LiesMannschaften(Leser& l, int n);

private:
    JgJTurnierDok& m_Dok;
    const ModusEinstellungen& m_E;
    Daten m_Neu;
    Paarungen m_Plan;
};

bool JgJTurnierDok::PlanImport::Kopf(Leser& l) {
    if (m_E.Modus != ModusEinfach && m_E.Modus != ModusHinRueck) return l.Gemeldet();
    if (!l.Nimm() || Trimme(Feld(l.Text(), 0), L" ") != L"Mannschaften")
        return l.Falsch(L"Die erste Zeile muss \"Mannschaften\" und die Zahl der Mannschaften enthalten. Die "
                        L"Datei muss als Unicode (UTF-16) gespeichert sein.");
    const int n = Zahl(Feld(l.Text(), 1));
    if (!m_Dok.PruefeTeilnehmerZahl(n)) return l.Gemeldet();
    if (l.Anzahl() < n + 2)
        return l.Falsch(l.Folgende(l.Rest())->Nummer, L"Es fehlen Mannschaften oder die Zeile \"Spieltage\".");
    if (!m_Dok.LegePlanAn(m_Neu, m_E, n)) return l.Gemeldet();
    if (!LiesMannschaften(l, n)) return false;
    l.Nimm();
    if (!Enthaelt(l.Text(), L"Spieltage"))
        return l.Falsch(L"Nach den Mannschaften muss die Zeile \"Spieltage\" kommen.");
    if (l.Rest() > m_Neu.AnzahlPartien) {
        KvStringW grund;
        grund.Format(L"Die Datei hat %lld Partien, der Plan nur %d. Ist der Modus (mit oder ohne Rückrunde) "
                     L"richtig gewählt?",
                     l.Rest(), m_Neu.AnzahlPartien);
        return l.Falsch(l.Folgende(m_Neu.AnzahlPartien + 1)->Nummer, grund);
    }
    m_Plan = {std::vector<const Teilnehmer*>(m_Neu.AnzahlPartien),
              std::vector<const Teilnehmer*>(m_Neu.AnzahlPartien), m_Neu.PartienProRunde};
    return true;
}

bool JgJTurnierDok::PlanImport::LiesMannschaften(Leser& l, int n) {
    for (int j = 0; j < n; ++j) {
        l.Nimm();
        KvStringW name = OhneKommas(l.Text());
        name.Trim(L" ");
        if (name.getCount() == 0) return l.Falsch(L"Der Name der Mannschaft ist leer.");
        m_Neu.Tln[j].Name = eingaberegeln::Name(name);
    }
    return true;
}

bool JgJTurnierDok::PlanImport::Lies(Leser& l, std::vector<Spielzeile>& spiele) {
    const int i = static_cast<int>(spiele.size());
    Spielzeile s;
    if (!LeseSpielzeile(l.Text(), s)) return l.Falsch(L"Erwartet wird Datum, Uhrzeit, Heim, Gast.");
    const int heim = FindeIndexIn(m_Neu, s.Heim);
    const int gast = FindeIndexIn(m_Neu, s.Gast);
    if (heim < 0 || gast < 0) {
        m_Dok.MeldeUnbekanntesTeam(s.Heim, s.Gast, i + 1);
        return l.Gemeldet();
    }
    Partie& p = m_Neu.Partien[i];
    LeereSpiel(p);
    p.Heim = &m_Neu.Tln[heim];
    p.Gast = &m_Neu.Tln[gast];
    SetzeAnstoss(p, s);
    m_Plan.Heim[i] = p.Heim;
    m_Plan.Gast[i] = p.Gast;
    KvStringW grund;
    if (!m_Plan.Stimmt(i, grund)) return l.Falsch(grund);
    spiele.push_back(s);
    return true;
}

bool JgJTurnierDok::ErstelleAusCsv(const wchar_t* pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    PlanImport plan(*this, u->GetEinstellungen());
    return Importiere(pfad, {MaxImportBytes}, Schritte<Spielzeile>(plan));
}

// ---------------------------------------------------------------- Ergebnisse

// Zeile für Zeile: jede Ergebniszeile mit ihrem Torblock wird gelesen, geprüft und gleich gebucht; eine
// Paarung, die es nicht gibt, wird übergangen. Leere Zeilen aus bloßen Zeilenvorschüben zählen nicht, die
// leere Zeile einer CR-LF-Datei beendet die Datei. Eine Zeile ohne Heim, Gast oder Stand hält an, ebenso ein
// Torblock ohne "End": das Spiel behält die gelesenen Tore, sein Stand bleibt.
class JgJTurnierDok::ErgebnisImport {
public:
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    static constexpr bool LeereCrLfZeilen = true;
    // Die Prüfung einer Zeile liest keine Tabelle: sie zählt einmal am Ende.
    static constexpr bool ZaehltJeZeile = false;

    explicit ErgebnisImport(JgJTurnierDok& dok) : m_Dok(dok) {
        const Daten& d = dok.m_D;
        for (int i = 0; i < d.AnzahlPartien; ++i)
            if (d.Partien[i].Heim && d.Partien[i].Gast)
                m_Paarungen.Trage(d.Partien[i].Heim->Name.getData(), d.Partien[i].Gast->Name.getData(),
                                  &d.Partien[i]);
    }

    bool Lies(Leser& l, std::vector<Ergebnis>& ergebnisse);
    bool Buche(const std::vector<Ergebnis>& ergebnisse);
    void BucheTore(Partie& p, const Ergebnis& erg);

private:
    JgJTurnierDok& m_Dok;
    // Die Spiele nach ihren Namen, wie FindePartie sie fände.
    teilnehmername::PaarVerzeichnis<const Partie> m_Paarungen;
};

bool JgJTurnierDok::ErgebnisImport::Lies(Leser& l, std::vector<Ergebnis>& ergebnisse) {
    if (LeereZeile(l.Text())) return l.Beende();
    Ergebnis erg;
    erg.Zeile = l.Nummer();
    if (!LeseErgebniszeile(l.Text(), erg)) return l.Falsch(L"Erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
    const KvStringW grund = eingaberegeln::Stand(erg.ToreHeim, erg.ToreGast);
    if (grund.getCount()) return l.Falsch(grund);
    const Partie* p = m_Paarungen.Finde(erg.Heim.getData(), erg.Gast.getData());
    erg.Partie = p ? static_cast<int>(p - m_Dok.m_D.Partien.get()) : -1;
    if (!LeseTorblock(l, erg)) return false;
    // Ein Spiel, das es nicht gibt, wird samt Torblock übergangen; fehlt dem Block "End", hält es trotzdem
    // an.
    if (erg.Partie < 0 && erg.OhneEnde) return l.Falsch(erg.Zeile, FehltEnd);
    if (erg.Partie >= 0) ergebnisse.push_back(std::move(erg));
    return true;
}

void JgJTurnierDok::ErgebnisImport::BucheTore(Partie& p, const Ergebnis& erg) {
    TurnierUmgebung* u = m_Dok.GetUmgebung();
    p.Treffer = erg.Tore;
    for (long long k = 0; u && k < erg.Tore.GetAnzahlElemente(); ++k)
        u->LegeTrefferAn(erg.Tore[k].Torschuetze);
    // Ein Block darf so lang sein wie die Datei: einmal geordnet, nicht Tor für Tor.
    Trefferliste::OrdneBlockNachStand(p.Treffer);
    Trefferliste::SetzeSeitenNachStand(p.Treffer);
}

bool JgJTurnierDok::ErgebnisImport::Buche(const std::vector<Ergebnis>& ergebnisse) {
    for (const Ergebnis& erg : ergebnisse) {
        Partie& p = m_Dok.m_D.Partien[erg.Partie];
        if (erg.MitToren) BucheTore(p, erg);
        if (erg.OhneEnde) {
            m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
            KvStringW grund;
            grund.Format(L"%s Das Spiel behält die gelesenen Tore, sein Stand bleibt.", FehltEnd);
            m_Dok.MeldeImportFehler(erg.Zeile, grund.getData(), true);
            return false;
        }
        p.Laeuft = false;
        p.Fertig = true;
        p.ToreHeim = erg.ToreHeim;
        p.ToreGast = erg.ToreGast;
    }
    m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool JgJTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport ergebnisse(*this);
    return Importiere(pfad, {MaxImportBytes, false}, Schritte<Ergebnis>(ergebnisse));
}

// ---------------------------------------------------------------- Spieltage

namespace {

struct Paarung {
    int Partie;
    int Heim;
    int Gast;
    Spielzeile Zeit;
    int Zeile;
};

} // namespace

// Eine Zeile "Spieltag r" wählt den Spieltag, jede Spielzeile danach den nächsten Platz in ihm. Gespielte
// und laufende Spiele behalten Paarung, Anstoß und Ergebnis; der neue Stand jedes Spieltags muss auch mit
// ihnen stimmen, sonst bleibt alles, wie es war.
class JgJTurnierDok::SpieltagImport {
public:
    explicit SpieltagImport(JgJTurnierDok& dok) : m_Dok(dok), m_D(dok.m_D), m_M(dok.m_D.PartienProRunde) {}


    static bool Kopf(Leser& l);
    // Ein Spieltag außerhalb des Plans oder eine Spielzeile über seine Partien hinaus beendet die Datei ohne
    // Fehler; ein unbekanntes Team meldet sich und beendet sie auch: was davor stand, wird gebucht.
    bool Lies(Leser& l, std::vector<Paarung>& paarungen);
    bool PruefeAlle(Leser& l, const std::vector<Paarung>& paarungen) const;
    bool Buche(const std::vector<Paarung>& paarungen);
    bool Bleibt(int i) const { return m_D.Partien[i].Fertig || m_D.Partien[i].Laeuft; }
    // Ein unbekanntes Team hielt die Datei an.
    bool Angehalten() const { return m_Angehalten; }

private:
    JgJTurnierDok& m_Dok;
    Daten& m_D;
    const int m_M;
    int m_Runde = -1;
    int m_Platz = 0;
    bool m_Angehalten = false;
};

bool JgJTurnierDok::SpieltagImport::Kopf(Leser& l) {
    const Zeile* erste = l.Folgende();
    if (!erste || !Enthaelt(erste->Text, L"Spieltag"))
        return l.Falsch(erste ? erste->Nummer : 1,
                        L"Die erste Zeile muss einen Spieltag nennen (\"Spieltag 1\").");
    return true;
}

bool JgJTurnierDok::SpieltagImport::Lies(Leser& l, std::vector<Paarung>& paarungen) {
    if (Enthaelt(l.Text(), L"Spieltag")) {
        m_Runde = Ziffern(l.Text()) - 1;
        m_Platz = 0;
        return true;
    }
    const long long v = static_cast<long long>(m_Runde) * m_M + m_Platz;
    if (m_Runde < 0 || m_Runde >= m_D.AnzahlRunden || m_Platz >= m_M || v >= m_D.AnzahlPartien)
        return l.Beende();
    Paarung paarung{static_cast<int>(v), -1, -1, {}, l.Nummer()};
    if (!LeseSpielzeile(l.Text(), paarung.Zeit)) return l.Falsch(L"Erwartet wird Datum, Uhrzeit, Heim, Gast.");
    paarung.Heim = m_Dok.FindeTeilnehmerIndex(paarung.Zeit.Heim);
    paarung.Gast = m_Dok.FindeTeilnehmerIndex(paarung.Zeit.Gast);
    if (paarung.Heim < 0 || paarung.Gast < 0) {
        m_Dok.MeldeUnbekanntesTeam(paarung.Zeit.Heim, paarung.Zeit.Gast, paarung.Partie + 1);
        m_Angehalten = true;
        return l.Beende();
    }
    paarungen.push_back(paarung);
    ++m_Platz;
    return true;
}

bool JgJTurnierDok::SpieltagImport::PruefeAlle(Leser& l, const std::vector<Paarung>& paarungen) const {
    Paarungen plan{std::vector<const Teilnehmer*>(m_D.AnzahlPartien),
                   std::vector<const Teilnehmer*>(m_D.AnzahlPartien), m_M};
    for (int i = 0; i < m_D.AnzahlPartien; ++i) {
        plan.Heim[i] = m_D.Partien[i].Heim;
        plan.Gast[i] = m_D.Partien[i].Gast;
    }
    for (const Paarung& pa : paarungen) {
        if (Bleibt(pa.Partie)) continue;
        plan.Heim[pa.Partie] = &m_D.Tln[pa.Heim];
        plan.Gast[pa.Partie] = &m_D.Tln[pa.Gast];
    }
    for (const Paarung& pa : paarungen) {
        KvStringW grund;
        if (!Bleibt(pa.Partie) && !plan.Stimmt(pa.Partie, grund)) return l.Falsch(pa.Zeile, grund);
    }
    return true;
}

bool JgJTurnierDok::SpieltagImport::Buche(const std::vector<Paarung>& paarungen) {
    if (paarungen.empty()) return true;
    for (const Paarung& pa : paarungen) {
        if (Bleibt(pa.Partie)) continue;
        Partie& p = m_D.Partien[pa.Partie];
        LeereSpiel(p);
        p.Heim = &m_D.Tln[pa.Heim];
        p.Gast = &m_D.Tln[pa.Gast];
        SetzeAnstoss(p, pa.Zeit);
    }
    m_Dok.Geaendert(aenderung::Plan);
    return true;
}

bool JgJTurnierDok::ImportiereSpieltage(const wchar_t* pfad) {
    if (!GetUmgebung()) return false;
    SpieltagImport spieltage(*this);
    return Importiere(pfad, {MaxImportBytes}, Schritte<Paarung>(spieltage)) && !spieltage.Angehalten();
}
