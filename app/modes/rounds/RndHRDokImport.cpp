// Runden mit Hin- und Rückspiel aus Text: ein neuer Plan aus "Rundenteilnehmer,n" und einer Spielzeile je
// Paarung der ersten Runde. Gelesen und geprüft wird die ganze Datei; der Plan entsteht in einem frischen
// Objekt und wird nur übernommen, wenn alles stimmte.
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenText.h"
#include "app/shell/records/RundenHilfe.h"

#include <utility>

// Ein neuer Plan aus "Rundenteilnehmer,n" und den Spielzeilen der ersten Runde: Paarung k setzt die Plätze
// 2k und 2k + 1 und den Anstoß ihres Hinspiels.
class RndHRDok::PlanImport {
public:
    explicit PlanImport(RndHRDok& dok) : m_Dok(dok) {}

    bool Lies(const KvStringW& text, int& zeile, KvStringW& grund) {
        return rundentext::LeseTextplan(text, false, m_Plan, zeile, grund);
    }
    // Ein Feld, das der Plan kennt, eine Spielzeile je Paarung der ersten Runde, jeder Name einmal.
    bool Pruefe();
    bool Buche();

private:
    // Die Namen der Plätze, wie die Spielzeilen sie setzen; false beim ersten Namen, der schon einen Platz hat.
    bool SetzeNamen();

    RndHRDok& m_Dok;
    rundentext::Textplan m_Plan;
    std::vector<KvStringW> m_Namen;
};

bool RndHRDok::PlanImport::Pruefe() {
    const int n = m_Plan.AnzahlTeilnehmer;
    // Zwei Teilnehmer ergäben nur ein leeres Endspiel, das keinen von beiden aufnimmt.
    if (!FeldGilt(n)) {
        m_Dok.Melde(L"Anzahl Spieler passt nicht zum Rundensystem: 4,8,16,32,64,128 möglich",
                    L"Falsche Anzahl Spieler", MB_OK);
        return false;
    }
    if (static_cast<int>(m_Plan.Paare.size()) < n / 2) {
        m_Dok.MeldeImportFehler(m_Plan.Zeilen.empty() ? 2 : m_Plan.Zeilen.back() + 1,
                                L"es fehlen Spielzeilen der ersten Runde");
        return false;
    }
    return SetzeNamen();
}

bool RndHRDok::PlanImport::SetzeNamen() {
    const int n = m_Plan.AnzahlTeilnehmer;
    m_Namen.assign(static_cast<size_t>(n), KvStringW());
    for (int k = 0; k < n / 2; ++k) {
        const rundentext::Paarung& p = m_Plan.Paare[static_cast<size_t>(k)];
        // Fehlt ein Name, bleiben beide Plätze der Paarung leer.
        if (p.Heim.getCount() == 0 || p.Gast.getCount() == 0) continue;
        for (int t = 0; t < 2 * k; ++t)
            if (rundenname::GleichBeschnitten(m_Namen[static_cast<size_t>(t)], p.Heim) ||
                rundenname::GleichBeschnitten(m_Namen[static_cast<size_t>(t)], p.Gast)) {
                m_Dok.MeldeImportFehler(m_Plan.Zeilen[static_cast<size_t>(k)],
                                        L"ein Name steht schon in einer früheren Spielzeile");
                return false;
            }
        m_Namen[static_cast<size_t>(2 * k)] = p.Heim;
        m_Namen[static_cast<size_t>(2 * k + 1)] = p.Gast;
    }
    return true;
}

bool RndHRDok::PlanImport::Buche() {
    const int n = m_Plan.AnzahlTeilnehmer;
    Daten neu = AusEinstellungen(m_Dok.GetUmgebung()->GetEinstellungen());
    BaueEintraege(neu, n);
    // Ein Plan aus Text nennt seine Spiele nach Runden, nicht nach Hin- und Rückspiel.
    for (size_t i = 0; i + 1 < neu.Eintraege.size(); ++i)
        neu.Eintraege[i].Name.Format(i % 2 == 0 ? L"Hinrunde %d" : L"Rückrunde %d", static_cast<int>(i / 2) + 1);
    for (int k = 0; k < n / 2; ++k) {
        const rundentext::Paarung& p = m_Plan.Paare[static_cast<size_t>(k)];
        RndHRPartie& hin = neu.Eintraege[0].Partien[static_cast<size_t>(k)];
        // Der Anstoß gilt auch, wenn der Paarung ein Name fehlt.
        hin.Anstoss = p.Anstoss;
        hin.AnstossBekannt = !p.OhneAnstoss;
    }
    for (int t = 0; t < n; ++t)
        neu.Teilnehmer[static_cast<size_t>(t)].Name = m_Namen[static_cast<size_t>(t)];
    m_Dok.m_D = std::move(neu);
    m_Dok.Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool RndHRDok::ErstelleAusCsv(const KvStringW& pfad) {
    if (!GetUmgebung()) return false;
    PlanImport plan(*this);
    return ImportiereGanz(pfad, rundentext::MaxBytes, plan);
}

// Eine Runde aus Text: der Zeilenleser füllt die Rundendatei, Pruefe sieht sie ganz, Buche setzt die Paare
// in eine Kopie des Plans und übernimmt sie nur, wenn danach alles stimmt.
class RndHRDok::RundenImport {
public:
    explicit RundenImport(RndHRDok& dok) : m_Dok(dok) {}

    // Der Zeilenleser füllt die Rundendatei, die PruefeAlle und Buche dann ganz sehen. Runde 1 liest jede
    // Zeile (ihre Zahl muss passen); ein späterer Eintrag endet nach seinen Spielen und nimmt fehlende Namen
    // als leere.
    importtext::Import<rundentext::Paarung> Zeilenleser() {
        const auto plaetze = [&dok = m_Dok](int n) {
            return n == 1                     ? -1
                   : IstSpaetereRunde(dok, n) ? static_cast<int>(dok.GetRunde(n - 1)->Partien.size())
                                              : 0;
        };
        return rundentext::RundendateiImport(m_Datei, {plaetze, 2});
    }
    // Ein Hinspieleintrag (ungerade, ab 1 gezählt) nach der ersten Runde bis zum Endspiel.
    static bool IstSpaetereRunde(const RndHRDok& dok, int n) {
        return n >= 3 && n % 2 == 1 && n <= dok.GetAnzahlRunden();
    }

    bool PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Paarung>&);
    // Die erste Runde nennt jeden Namen einmal.
    bool PruefeNamenEinmal(importtext::Leser& l) const;
    bool Buche(const std::vector<rundentext::Paarung>&);
    // Paarung m in Eintrag e des neuen Plans, mit ihrem Rückspiel.
    void BesetzePaarung(Daten& neu, int e, size_t m) const;
    static void Besetze(RndHRPartie& p, int heim, int gast, const rundentext::Paarung& paar);

private:
    RndHRDok& m_Dok;
    rundentext::Rundendatei m_Datei;
};

bool RndHRDok::RundenImport::PruefeAlle(importtext::Leser& l, const std::vector<rundentext::Paarung>&) {
    const int n = m_Datei.Runde;
    if (n != 1 && !IstSpaetereRunde(m_Dok, n)) {
        m_Dok.Melde(L"Runde muss größer gleich 3 sein und ungerade. Die Runde darf nicht größer sein wie "
                    L"Anzahl der Gesamtrunden",
                    L"Kein Import", MB_OK);
        return l.Gemeldet();
    }
    const int plaetze = static_cast<int>(m_Dok.m_D.Eintraege[static_cast<size_t>(n - 1)].Partien.size());
    if (n == 1 && static_cast<int>(m_Datei.Paare.size()) != plaetze) {
        m_Dok.Melde(L"Anzahl der Partien stimmt nicht mit der Runde überein, bitte nur ganze Runden importieren",
                    L"Partien", MB_OK);
        return l.Gemeldet();
    }
    // Ein Name, der kein Teilnehmer ist (auch ein leerer), lässt in späteren Runden seine Seite leer.
    return n != 1 || PruefeNamenEinmal(l);
}

bool RndHRDok::RundenImport::PruefeNamenEinmal(importtext::Leser& l) const {
    const std::vector<rundentext::Paarung>& paare = m_Datei.Paare;
    for (size_t i = 0; i < 2 * paare.size(); ++i)
        for (size_t j = i + 1; j < 2 * paare.size(); ++j) {
            const rundentext::Paarung& a = paare[i / 2];
            const rundentext::Paarung& b = paare[j / 2];
            if (rundenname::GleichBeschnitten(i % 2 ? a.Gast : a.Heim, j % 2 ? b.Gast : b.Heim))
                return l.Falsch(m_Datei.Zeilen[j / 2], L"der Name steht schon in einer früheren Spielzeile");
        }
    return true;
}

void RndHRDok::RundenImport::Besetze(RndHRPartie& p, int heim, int gast, const rundentext::Paarung& paar) {
    SetzeZurueck(p);
    p.TrefferOffen = p.TrefferAuswahl = false;
    p.Heim = heim;
    p.Gast = gast;
    p.Anstoss = paar.Anstoss;
    // Eine leere Zeile nennt keinen Anstoß.
    p.AnstossBekannt = !paar.OhneAnstoss;
}

void RndHRDok::RundenImport::BesetzePaarung(Daten& neu, int e, size_t m) const {
    const int n = m_Datei.Runde;
    const rundentext::Paarung& paar = m_Datei.Paare[m];
    RndHRPartie& hin = neu.Eintraege[static_cast<size_t>(e)].Partien[m];
    const int r = neu.Eintraege[static_cast<size_t>(e)].RueckspielIndex;
    // Ist eines der beiden Spiele gespielt oder angepfiffen, bleiben beide: sonst ginge ein Ergebnis.
    const RndHRPartie* rueckDa = r > 0 ? &neu.Eintraege[static_cast<size_t>(r)].Partien[m] : nullptr;
    if (n > 1 && (hin.Fertig || hin.Laeuft || (rueckDa && (rueckDa->Fertig || rueckDa->Laeuft)))) return;
    int heim = 2 * static_cast<int>(m), gast = heim + 1;
    if (n == 1) {
        neu.Teilnehmer[static_cast<size_t>(heim)].Name = paar.Heim;
        neu.Teilnehmer[static_cast<size_t>(gast)].Name = paar.Gast;
    } else {
        heim = m_Dok.FindeTeilnehmer(paar.Heim);
        gast = m_Dok.FindeTeilnehmer(paar.Gast);
    }
    Besetze(hin, heim, gast, paar);
    if (r <= 0) return;
    // Das Rückspiel spiegelt immer sein Hinspiel; ein ausmaskiertes behält Anstoß und Zustand.
    RndHRPartie& rueck = neu.Eintraege[static_cast<size_t>(r)].Partien[m];
    if (rueck.Maskiert) {
        rueck.Heim = gast;
        rueck.Gast = heim;
    } else {
        Besetze(rueck, gast, heim, paar);
    }
}

bool RndHRDok::RundenImport::Buche(const std::vector<rundentext::Paarung>&) {
    const int n = m_Datei.Runde;
    const int e = n - 1;
    if (n == 1 &&
        m_Dok.Melde(L"Beim Import der ersten Runde werden alle Teilnehmer überschrieben und alle nachfolgenden "
                    L"Runden zurück gesetzt, sind Sie sich sicher?",
                    L"Import", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;

    Daten neu = m_Dok.m_D;
    const size_t plaetze = neu.Eintraege[static_cast<size_t>(e)].Partien.size();
    for (size_t m = 0; m < m_Datei.Paare.size() && m < plaetze; ++m)
        BesetzePaarung(neu, e, m);
    if (n == 1) {
        // Alle späteren Einträge beginnen von vorn.
        for (size_t i = 2; i < neu.Eintraege.size(); ++i)
            for (RndHRPartie& p : neu.Eintraege[i].Partien) {
                SetzeZurueck(p);
                p.Heim = p.Gast = -1;
            }
        neu.Sieger = neu.Zweiter = neu.Dritter = -1;
    }
    // Geprüft wird, was der Import schreibt; die übrigen Spiele standen schon so da (auch ein Rückspiel, das
    // sein Hinspiel nicht spiegelt: ein Paar, das er besetzt, spiegelt er).
    if (m_Dok.Verweigere(Eingabebruch(m_Dok.m_D, neu))) return false;
    m_Dok.m_D = std::move(neu);
    m_Dok.Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

bool RndHRDok::ImportiereRunde(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Eintraege.empty() || m_D.Teilnehmer.empty()) return false;
    RundenImport runde(*this);
    // Eine Runde nimmt jede Endung (die Dateiwahl bietet "*.csv" an).
    return Importiere(pfad, {rundentext::MaxRundeBytes, false, true},
                      importtext::Schritte(runde, runde.Zeilenleser()));
}

// Neue Namen für die Plätze der Anmeldung, der Reihe nach; ihre Logos fallen weg.
class RndHRDok::TeilnehmerImport : public rundentext::TeilnehmerLeser {
public:
    explicit TeilnehmerImport(RndHRDok& dok) : TeilnehmerLeser(63, dok.GetAnzahlTeilnehmer()), m_Dok(dok) {}

    // Fragt zuerst.
    bool Buche();

private:
    RndHRDok& m_Dok;
};

bool RndHRDok::TeilnehmerImport::Buche() {
    if (m_Dok.Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    for (size_t i = 0; i < m_Namen.size(); ++i) {
        RndTln& t = m_Dok.m_D.Teilnehmer[i];
        t.Name = m_Namen[i];
        t.ImageListe = L"";
        t.IconIndex = -1;
    }
    m_Dok.Markiere(aenderung::Namen);
    return true;
}

bool RndHRDok::ImportiereTeilnehmer(const KvStringW& pfad) {
    if (!GetUmgebung() || m_D.Teilnehmer.empty()) return false;
    TeilnehmerImport teilnehmer(*this);
    return ImportiereGanz(pfad, rundentext::MaxBytes, teilnehmer);
}

// ---------------------------------------------------------------- Ergebnisse

// Gebucht wird jedes Ergebnis über dieselbe Regel der Paarung wie aus der Ansicht.
bool RndHRDok::KenntSpiel(const KvStringW& heim, const KvStringW& gast) {
    int e = -1, m = -1;
    return FindePartie(heim, gast, e, m) != nullptr;
}

void RndHRDok::BucheErgebnis(const rundentext::Ergebnis& x) {
    int e = -1, m = -1;
    RndHRPartie* p = FindePartie(x.Heim, x.Gast, e, m);
    if (!p) return;
    // Auch ein maskiertes Spiel bekommt seine Tore; sein Ergebnis zählt nicht.
    if (x.MitToren) {
        rundenplan::ErsetzeTore(*p, x.Tore, GetUmgebung());
        Markiere();
    }
    // Ein Torblock ohne "End" lässt dem Spiel sein Ergebnis.
    if (p->Maskiert || x.OhneEnde) return;
    // Eine Entscheidung gilt erst, wenn beide Spiele da sind; einen Sieger bei Gleichstand kann die Datei
    // nicht nennen. Was die Paarung nicht entscheidet, bleibt als Ergebnis dieses Spiels.
    const bool gleich = x.ToreHeim == x.ToreGast;
    const RndEntscheidung art = x.Entscheidung && !gleich && KannEntscheiden(e, m)
                                    ? RndEntscheidung::Entscheidung
                                    : RndEntscheidung::Normal;
    if ((gleich && x.Entscheidung) ||
        TrageErgebnisEin(e, m, x.ToreHeim, x.ToreGast, art, x.ToreHeim > x.ToreGast) == Gleichstand)
        SpeichereOhneSieger(e, m, x.ToreHeim, x.ToreGast, x.Entscheidung);
}

bool RndHRDok::ImportiereErgebnisse(const KvStringW& pfad) { return ImportiereErgebnisdatei(pfad); }
