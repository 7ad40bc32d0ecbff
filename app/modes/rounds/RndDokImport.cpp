// Runden aus Text: ein neuer Plan aus dem allgemeinen Rundenplan (RundenText). Gelesen und geprüft wird die
// ganze Datei; der Plan entsteht in einem frischen Dokument und wird nur übernommen, wenn alles stimmte.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenText.h"
#include "app/shell/records/RundenHilfe.h"

#include <utility>

// Ein neuer Plan aus dem allgemeinen Rundenplan: die erste Runde nennt die Anmeldung, jede weitere hat halb so
// viele Plätze. Gebaut wird in einem frischen Dokument.
class RndDok::PlanImport {
public:
    explicit PlanImport(RndDok& dok) : m_Dok(dok) {}

    bool Lies(const KvStringW& text, int& zeile, KvStringW& grund) {
        return rundentext::LeseRundenplan(text, m_Plan, zeile, grund);
    }
    // Mindestens eine Runde, eine Zweierpotenz an Teilnehmern, eine volle erste Runde, jeder Name einmal.
    bool Pruefe();
    // Fragt nach dem Spiel um Platz 3 und übernimmt den neuen Plan.
    bool Buche();

private:
    // Ein Name darf nur einmal spielen; nur das Freilos gibt es beliebig oft.
    bool PruefeNamenEinmal();
    void BesetzeErsteRunde(RndDok& neu) const;
    // Jede weitere Runde hat halb so viele Plätze, die letzte zwei: Endspiel und Spiel um Platz 3.
    void LegeSpaetereRundenAn(Daten& d, bool platz3) const;

    RndDok& m_Dok;
    rundentext::Rundenplan m_Plan;
};

bool RndDok::PlanImport::Pruefe() {
    if (m_Plan.Runden.empty()) {
        m_Dok.MeldeImportFehler(1, L"der Plan nennt keine Runde");
        return false;
    }
    const int n = m_Plan.AnzahlTeilnehmer;
    if (!rundentext::IstZweierpotenz(n)) {
        m_Dok.Melde(L"Anzahl Spieler passt nicht zum Rundensystem: 2,4,8,16,32,64,128 möglich",
                    L"Falsche Anzahl Spieler", MB_OK);
        return false;
    }
    const rundentext::Runde& erste = m_Plan.Runden.front();
    if (erste.AnzahlPartien != n / 2 || static_cast<int>(erste.Partien.size()) != n / 2) {
        KvStringW meldung;
        meldung.Format(L"die erste Runde braucht %d Spielzeilen für %d Teilnehmer", n / 2, n);
        m_Dok.MeldeImportFehler(1, meldung);
        return false;
    }
    return PruefeNamenEinmal();
}

bool RndDok::PlanImport::PruefeNamenEinmal() {
    const std::vector<rundentext::Paarung>& paare = m_Plan.Runden.front().Partien;
    for (size_t i = 0; i < 2 * paare.size(); ++i)
        for (size_t j = i + 1; j < 2 * paare.size(); ++j) {
            const KvStringW& a = i % 2 ? paare[i / 2].Gast : paare[i / 2].Heim;
            const KvStringW& b = j % 2 ? paare[j / 2].Gast : paare[j / 2].Heim;
            if (!rundenname::IstFreilos(a) && rundenname::GleichBeschnitten(a, b)) {
                KvStringW meldung;
                meldung.Format(L"\"%s\" steht zweimal in der ersten Runde", a.getData());
                m_Dok.MeldeImportFehler(1, meldung);
                return false;
            }
        }
    return true;
}

void RndDok::PlanImport::BesetzeErsteRunde(RndDok& neu) const {
    RndRunden runde1;
    runde1.RundenNummer = 1;
    for (const rundentext::Paarung& p : m_Plan.Runden.front().Partien) {
        neu.AddTeilnehmer(p.Heim);
        neu.AddTeilnehmer(p.Gast);
        RndPartie spiel;
        spiel.Heim = p.Heim;
        spiel.Gast = p.Gast;
        spiel.Anstoss = p.Anstoss;
        spiel.AnstossBekannt = true;
        runde1.Partien.push_back(std::move(spiel));
    }
    neu.m_D.Runden.push_back(std::move(runde1));
}

void RndDok::PlanImport::LegeSpaetereRundenAn(Daten& d, bool platz3) const {
    const int n = m_Plan.AnzahlTeilnehmer;
    int plaetze = n / 2;
    for (int r = 2; (1 << r) <= n; ++r) {
        plaetze = plaetze / 2 < 2 ? 2 : plaetze / 2;
        RndRunden runde;
        runde.RundenNummer = r;
        runde.Partien.resize(static_cast<size_t>(plaetze));
        d.Runden.push_back(std::move(runde));
    }
    // Bei zwei Teilnehmern ist das einzige Spiel das Endspiel: ein Spiel um Platz 3 gibt es dann nicht.
    if (platz3 && d.Runden.back().Partien.size() >= 2) d.Runden.back().Partien[1].Platz3Spiel = true;
}

bool RndDok::PlanImport::Buche() {
    const bool platz3 = m_Dok.Melde(L"Findet ein Spiel um Platz 3 statt?", L"Spiel um Platz 3", MB_YESNO) == IDYES;
    const int n = m_Plan.AnzahlTeilnehmer;
    RndDok neu;
    Daten& d = neu.m_D;
    d = AusEinstellungen(m_Dok.GetUmgebung()->GetEinstellungen(), n);
    d.AnzahlSpiele = n - 1;
    d.AktuelleRunde = 0;
    BesetzeErsteRunde(neu);
    LegeSpaetereRundenAn(d, platz3);
    m_Dok.m_D = std::move(d);
    m_Dok.Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool RndDok::ErstelleAusCsv(const KvStringW& pfad) {
    if (!GetUmgebung()) return false;
    PlanImport plan(*this);
    return ImportiereGanz(pfad, rundentext::MaxBytes, plan);
}

namespace {

// Ein Platz bekommt neue Namen und Anstoß; Ergebnis, Zustand und Tore gehen.
void BesetzePlatz(RndPartie& p, const rundentext::Paarung& paar) {
    p.LoescheErgebnis();
    p.Heim = paar.Heim;
    p.Gast = paar.Gast;
    p.Anstoss = paar.Anstoss;
    p.AnstossBekannt = !paar.OhneAnstoss;
}

} // namespace

// Eine Runde aus Text: der Zeilenleser füllt die Rundendatei, Pruefe sieht sie ganz, Buche setzt die Paare
// in eine Kopie des Plans und übernimmt sie nur, wenn danach keine Regel bricht.
class RndDok::RundenImport {
public:
    explicit RundenImport(RndDok& dok) : m_Dok(dok) {}

    // Der Zeilenleser füllt die Rundendatei, die PruefeAlle und Buche dann ganz sehen. Runde 1 liest jede
    // Zeile (ihre Zahl muss passen); eine spätere endet nach ihren Plätzen und nimmt fehlende Namen als
    // leere.
    importtext::Import<rundentext::Paarung> Zeilenleser() {
        const auto plaetze = [&dok = m_Dok](int n) {
            return n == 1 ? -1 : n >= 2 && n <= dok.GetAnzahlRunden() ? dok.GetAnzahlPartien(n - 1) : 0;
        };
        return rundentext::RundendateiImport(m_Datei, {plaetze, 2});
    }

    bool PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Paarung>&);
    // Spätere Runden nehmen nur, wer in Runde 1 spielt (dazu Freilos).
    bool PruefeNamenDerErstenRunde(importtext::Leser& l) const;
    bool Buche(const std::vector<rundentext::Paarung>&);
    // Die erste Runde neu: ihre Namen sind die Anmeldung, alle späteren Runden beginnen leer.
    void BesetzeErsteRunde(RndDok& neu) const;

private:
    RndDok& m_Dok;
    rundentext::Rundendatei m_Datei;
};

bool RndDok::RundenImport::PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Paarung>&) {
    if (m_Datei.Runde > m_Dok.GetAnzahlRunden()) {
        m_Dok.Melde(L"Runde zu groß", L"Kein Import", MB_OK);
        return l.Gemeldet();
    }
    if (m_Datei.Runde < 1) return l.Falsch(1, L"die Runde muss mindestens 1 sein");
    const int r = m_Datei.Runde - 1;
    if (r > 0 && !PruefeNamenDerErstenRunde(l)) return false;
    if (static_cast<int>(m_Datei.Paare.size()) != m_Dok.GetAnzahlPartien(r)) {
        KvStringW meldung;
        meldung.Format(L"die Runde hat %d Plätze, die Datei nennt %d Spiele", m_Dok.GetAnzahlPartien(r),
                       static_cast<int>(m_Datei.Paare.size()));
        return l.Falsch(1, meldung);
    }
    return true;
}

bool RndDok::RundenImport::PruefeNamenDerErstenRunde(importtext::Leser& l) const {
    for (size_t i = 0; i < m_Datei.Paare.size(); ++i)
        for (const KvStringW* name : {&m_Datei.Paare[i].Heim, &m_Datei.Paare[i].Gast})
            if (!m_Dok.IstTeilnehmerInRunde(*name, 0) && !(m_Dok.HatVorrunde() && m_Dok.IstTeilnehmer(*name)))
                return l.Falsch(m_Datei.Zeilen[i], L"der Name spielt nicht in der ersten Runde");
    return true;
}

void RndDok::RundenImport::BesetzeErsteRunde(RndDok& neu) const {
    std::vector<RndPartie>& plaetze = neu.m_D.Runden[0].Partien;
    for (size_t m = 0; m < plaetze.size(); ++m) {
        // Wer die erste Runde verlässt, ist nicht mehr angemeldet; die Namen der Datei kommen dazu.
        neu.LoescheTeilnehmer(plaetze[m].Heim);
        neu.LoescheTeilnehmer(plaetze[m].Gast);
        BesetzePlatz(plaetze[m], m_Datei.Paare[m]);
    }
    for (const rundentext::Paarung& p : m_Datei.Paare) {
        neu.AddTeilnehmer(p.Heim);
        neu.AddTeilnehmer(p.Gast);
    }
    // Nach der Stelle, nicht nach der gespeicherten Rundennummer: die prüft kein Leser.
    for (size_t i = 1; i < neu.m_D.Runden.size(); ++i)
        for (RndPartie& p : neu.m_D.Runden[i].Partien) {
            p.LoescheErgebnis();
            p.Heim = p.Gast = L"";
        }
    // Kein Spiel ist mehr entschieden.
    for (RndRunden& runde : neu.m_D.Runden)
        runde.Gewinner.clear();
}

bool RndDok::RundenImport::Buche(const std::vector<rundentext::Paarung>&) {
    const int r = m_Datei.Runde - 1;
    if (r == 0 && m_Dok.Melde(L"Es werden alle Teilnehmer überschrieben und alle Runden zurück gesetzt, sind "
                              L"Sie sich sicher?",
                              L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    RndDok neu;
    neu.m_D = m_Dok.m_D;
    if (r == 0) {
        BesetzeErsteRunde(neu);
    } else {
        for (size_t m = 0; m < neu.m_D.Runden[static_cast<size_t>(r)].Partien.size(); ++m) {
            RndPartie& platz = neu.m_D.Runden[static_cast<size_t>(r)].Partien[m];
            if (!platz.Fertig && !platz.Laeuft) BesetzePlatz(platz, m_Datei.Paare[m]);
        }
    }
    // Was der Plan danach hielte, prüft dieselbe Regel wie Speichern und Öffnen.
    return m_Dok.UebernimmGeprueft(neu.m_D);
}

bool RndDok::UebernimmGeprueft(Daten& neu) {
    if (Verweigere(Eingabebruch(m_D, neu))) return false;
    m_D = std::move(neu);
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool RndDok::ImportiereRunde(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Runden.empty()) return false;
    RundenImport runde(*this);
    // Eine Runde nimmt jede Endung (die Dateiwahl bietet "*.csv" an).
    return Importiere(pfad, {rundentext::MaxRundeBytes, false, true},
                      importtext::Schritte(runde, runde.Zeilenleser()));
}

// Neue Namen für die Anmeldung: Platz i der ersten Runde bekommt die Namen 2i und 2i + 1; wer dort ging,
// verlässt auch die späteren Runden, wer kam, übernimmt seine Plätze dort.
class RndDok::TeilnehmerImport : public rundentext::TeilnehmerLeser {
public:
    explicit TeilnehmerImport(RndDok& dok) : TeilnehmerLeser(255, dok.m_D.AnzahlTeilnehmer), m_Dok(dok) {}

    // Fragt zuerst; übernommen wird nur, was danach keine Regel bricht.
    bool Buche();

private:
    void BesetzeErsteRunde(RndDok& neu) const;

    RndDok& m_Dok;
};

void RndDok::TeilnehmerImport::BesetzeErsteRunde(RndDok& neu) const {
    const std::vector<RndTln> liste = neu.m_D.Teilnehmer;
    // Ein Sieger der ersten Runde heißt auch in ihrer Liste neu; jeder Eintrag einmal, nach dem alten Namen.
    std::vector<KvStringW>& sieger = neu.m_D.Runden[0].Gewinner;
    std::vector<bool> umbenannt(sieger.size(), false);
    for (size_t i = 0; i < neu.m_D.Runden[0].Partien.size(); ++i) {
        RndPartie& p = neu.m_D.Runden[0].Partien[i];
        KvStringW* seiten[2] = {&p.Heim, &p.Gast};
        for (size_t s = 0; s < 2; ++s) {
            const size_t j = 2 * i + s;
            const KvStringW alt = *seiten[s];
            const KvStringW name = j < liste.size() ? liste[j].Name : KvStringW(L"");
            if (alt.getCount() && !(alt == name)) neu.ErsetzeAbRunde(alt, name, 1);
            if (j >= liste.size()) continue;
            *seiten[s] = name;
            for (size_t k = 0; k < sieger.size(); ++k)
                if (!umbenannt[k] && rundenname::Gleich(sieger[k], alt)) {
                    sieger[k] = name;
                    umbenannt[k] = true;
                }
        }
    }
}

bool RndDok::TeilnehmerImport::Buche() {
    if (m_Dok.Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    RndDok neu;
    neu.m_D = m_Dok.m_D;
    neu.m_D.Teilnehmer.clear();
    for (const KvStringW& name : m_Namen) neu.AddTeilnehmer(name);
    BesetzeErsteRunde(neu);
    // Wer ging, verließ die späteren Runden; stand der neue Name dort schon, stünde er zweimal in einem Spiel.
    return m_Dok.UebernimmGeprueft(neu.m_D);
}

bool RndDok::ImportiereTeilnehmer(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Runden.empty()) return false;
    TeilnehmerImport teilnehmer(*this);
    return ImportiereGanz(pfad, rundentext::MaxBytes, teilnehmer);
}

// ---------------------------------------------------------------- Ergebnisse

// Gebucht wird jedes Ergebnis wie aus der Ansicht: ein Sieger zieht weiter.
bool RndDok::KenntSpiel(const KvStringW& heim, const KvStringW& gast) {
    int r = -1;
    const RndPartie* p = FindePartie(heim, gast, r);
    // Ein Spiel um Platz 3, das nicht stattfindet, nimmt kein Ergebnis: die Zeile wird genannt, nicht still
    // verworfen.
    return p && WirdGespielt(r, static_cast<int>(p - m_D.Runden[static_cast<size_t>(r)].Partien.data()));
}

void RndDok::BucheErgebnis(const rundentext::Ergebnis& e) {
    int r = -1;
    RndPartie* p = FindePartie(e.Heim, e.Gast, r);
    if (!p) return;
    const int m = static_cast<int>(p - m_D.Runden[static_cast<size_t>(r)].Partien.data());
    if (e.MitToren) {
        rundenplan::ErsetzeTore(*p, e.Tore, GetUmgebung());
        Markiere();
    }
    // Ein Torblock ohne "End" lässt dem Spiel sein Ergebnis.
    if (e.OhneEnde) return;
    // Einen Sieger bei Gleichstand kann die Datei nicht nennen: das Ergebnis bleibt ohne ihn.
    if (e.ToreHeim == e.ToreGast)
        SpeichereGleichstand(r, m, e.ToreHeim, e.Entscheidung);
    else
        TrageErgebnisEin(r, m, e.ToreHeim, e.ToreGast,
                         e.Entscheidung ? RndEntscheidung::Entscheidung : RndEntscheidung::Normal,
                         e.ToreHeim > e.ToreGast);
}

bool RndDok::ImportiereErgebnisse(const KvStringW& pfad) { return ImportiereErgebnisdatei(pfad); }
