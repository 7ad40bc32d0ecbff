// Runden aus Text: ein neuer Plan aus dem allgemeinen Rundenplan (RundenText). Gelesen und geprüft wird die
// ganze Datei; der Plan entsteht in einem frischen Dokument und wird nur übernommen, wenn alles stimmte.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenText.h"
#include "app/shell/records/RundenHilfe.h"

#include <utility>

bool RndDok::ErstelleAusCsv(const KvStringW& pfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    rundentext::Rundenplan plan;
    if (!LeseUndDeute(pfad, rundentext::MaxBytes, [&plan](const KvStringW& text, int& zeile, KvStringW& grund) {
            return rundentext::LeseRundenplan(text, plan, zeile, grund);
        }))
        return false;
    if (plan.Runden.empty()) {
        MeldeImportFehler(1, L"der Plan nennt keine Runde");
        return false;
    }
    const int n = plan.AnzahlTeilnehmer;
    if (!rundentext::IstZweierpotenz(n)) {
        Melde(L"Anzahl Spieler passt nicht zum Rundensystem: 2,4,8,16,32,64,128 möglich", L"Falsche Anzahl Spieler",
              MB_OK);
        return false;
    }
    const rundentext::Runde& erste = plan.Runden.front();
    if (erste.AnzahlPartien != n / 2 || static_cast<int>(erste.Partien.size()) != n / 2) {
        KvStringW meldung;
        meldung.Format(L"die erste Runde braucht %d Spielzeilen für %d Teilnehmer", n / 2, n);
        MeldeImportFehler(1, meldung);
        return false;
    }
    // Ein Name darf nur einmal spielen; nur das Freilos gibt es beliebig oft.
    for (size_t i = 0; i < 2 * erste.Partien.size(); ++i)
        for (size_t j = i + 1; j < 2 * erste.Partien.size(); ++j) {
            const KvStringW& a = i % 2 ? erste.Partien[i / 2].Gast : erste.Partien[i / 2].Heim;
            const KvStringW& b = j % 2 ? erste.Partien[j / 2].Gast : erste.Partien[j / 2].Heim;
            if (!rundenname::IstFreilos(a) && rundenname::GleichBeschnitten(a, b)) {
                KvStringW meldung;
                meldung.Format(L"\"%s\" steht zweimal in der ersten Runde", a.getData());
                MeldeImportFehler(1, meldung);
                return false;
            }
        }
    const bool platz3 = Melde(L"Findet ein Spiel um Platz 3 statt?", L"Spiel um Platz 3", MB_YESNO) == IDYES;

    const ModusEinstellungen& e = u->GetEinstellungen();
    RndDok neu;
    Daten& d = neu.m_D;
    d.Modus = Modus;
    d.AnzahlTeilnehmer = n;
    d.Titel = e.Titel;
    d.TabellenTyp = e.TabellenTyp;
    d.Kuerzel = e.Einheit;
    d.Kuerzel2 = e.Einheit2;
    d.AnzahlSpiele = n - 1;
    d.AktuelleRunde = 0;
    RndRunden runde1;
    runde1.RundenNummer = 1;
    for (const rundentext::Paarung& p : erste.Partien) {
        neu.AddTeilnehmer(p.Heim);
        neu.AddTeilnehmer(p.Gast);
        RndPartie spiel;
        spiel.Heim = p.Heim;
        spiel.Gast = p.Gast;
        spiel.Anstoss = p.Anstoss;
        spiel.AnstossBekannt = true;
        runde1.Partien.push_back(std::move(spiel));
    }
    d.Runden.push_back(std::move(runde1));
    // Jede weitere Runde hat halb so viele Plätze, die letzte zwei: Endspiel und Spiel um Platz 3.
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
    m_D = std::move(d);
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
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

    // Der Zeilenleser füllt die Rundendatei, die PruefeAlle und Buche dann ganz sehen.
    importtext::Import<rundentext::Paarung> Zeilenleser() { return rundentext::RundendateiImport(m_Datei, true); }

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
    if (m_Dok.Verweigere(Regelbruch(neu.m_D))) return false;
    m_Dok.m_D = std::move(neu.m_D);
    m_Dok.Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool RndDok::ImportiereRunde(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Runden.empty()) return false;
    RundenImport runde(*this);
    // Eine Runde nimmt jede Endung (die Dateiwahl bietet "*.csv" an).
    return Importiere(pfad, {rundentext::MaxRundeBytes, false, true},
                      importtext::Schritte(runde, runde.Zeilenleser()));
}

bool RndDok::ImportiereTeilnehmer(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Runden.empty()) return false;
    std::vector<KvStringW> namen;
    if (!LeseUndDeute(pfad, rundentext::MaxBytes, [&](const KvStringW& text, int& zeile, KvStringW& grund) {
            return rundentext::LeseTeilnehmerdatei(text, 255, m_D.AnzahlTeilnehmer, namen, zeile, grund);
        }))
        return false;
    if (Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    RndDok neu;
    neu.m_D = m_D;
    neu.m_D.Teilnehmer.clear();
    for (const KvStringW& name : namen) neu.AddTeilnehmer(name);
    // Platz i der ersten Runde bekommt die Namen 2i und 2i + 1; wer dort ging, verlässt auch die späteren
    // Runden, wer kam, übernimmt seine Plätze dort.
    const std::vector<RndTln> liste = neu.m_D.Teilnehmer;
    for (size_t i = 0; i < neu.m_D.Runden[0].Partien.size(); ++i) {
        RndPartie& p = neu.m_D.Runden[0].Partien[i];
        KvStringW* seiten[2] = {&p.Heim, &p.Gast};
        for (size_t s = 0; s < 2; ++s) {
            const size_t j = 2 * i + s;
            const KvStringW alt = *seiten[s];
            const KvStringW name = j < liste.size() ? liste[j].Name : KvStringW(L"");
            if (alt.getCount() && !(alt == name)) neu.ErsetzeAbRunde(alt, name, 1);
            if (j < liste.size()) *seiten[s] = name;
        }
    }
    // Wer ging, verließ die späteren Runden; stand der neue Name dort schon, stünde er zweimal in einem Spiel.
    if (Verweigere(Regelbruch(neu.m_D))) return false;
    m_D = std::move(neu.m_D);
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

// ---------------------------------------------------------------- Ergebnisse

namespace {

constexpr unsigned long MaxErgebnisBytes = 512000;

} // namespace

// Jede Zeile nennt ein Spiel des Plans; ein Stand, den der Dialog nicht annähme, lässt die ganze Datei liegen.
// Gebucht wird jedes Ergebnis wie aus der Ansicht: ein Sieger zieht weiter.
class RndDok::ErgebnisImport {
public:
    explicit ErgebnisImport(RndDok& dok) : m_Dok(dok) {}

    importtext::Import<rundentext::Ergebnis> Zeilenleser() {
        return rundentext::ErgebnisImport([this](const KvStringW& heim, const KvStringW& gast) {
            int r = -1;
            return m_Dok.FindePartie(heim, gast, r) != nullptr;
        });
    }
    // Ein Stand, den der Dialog nicht annähme, lässt die ganze Datei liegen.
    bool PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Ergebnis>& alle) {
        return !m_Dok.Verweigere(rundentext::ErsterFalscherStand(alle)) || l.Gemeldet();
    }
    bool Buche(const std::vector<rundentext::Ergebnis>& alle) {
        for (const rundentext::Ergebnis& e : alle) Buche(e);
        return true;
    }

    void Buche(const rundentext::Ergebnis& e);

private:
    RndDok& m_Dok;
};

void RndDok::ErgebnisImport::Buche(const rundentext::Ergebnis& e) {
    int r = -1;
    RndPartie* p = m_Dok.FindePartie(e.Heim, e.Gast, r);
    if (!p) return;
    const int m = static_cast<int>(p - m_Dok.m_D.Runden[static_cast<size_t>(r)].Partien.data());
    if (e.MitToren) {
        rundenplan::ErsetzeTore(*p, e.Tore, m_Dok.GetUmgebung());
        m_Dok.Markiere();
    }
    // Einen Sieger bei Gleichstand kann die Datei nicht nennen: das Ergebnis bleibt ohne ihn.
    if (e.ToreHeim == e.ToreGast)
        m_Dok.SpeichereGleichstand(r, m, e.ToreHeim, e.Entscheidung);
    else
        m_Dok.TrageErgebnisEin(r, m, e.ToreHeim, e.ToreGast,
                               e.Entscheidung ? RndEntscheidung::Entscheidung : RndEntscheidung::Normal,
                               e.ToreHeim > e.ToreGast);
}

bool RndDok::ImportiereErgebnisse(const KvStringW& pfad) {
    ErgebnisImport ergebnisse(*this);
    return Importiere(pfad.getData(), {MaxErgebnisBytes, false, true},
                      importtext::Schritte(ergebnisse, ergebnisse.Zeilenleser()));
}
