// K.-o.-Runden mit einem Spiel und OpenligaDB: der Plan aus einer Liga und was ein Dienstspiel in einer Runde
// bewirkt ("Check Runden", Anstoßzeiten, Live-Abgleich; den Gang gibt RundenLigaDok). Gruppe n der Liga speist
// Runde n. Ein entschiedenes Spiel zieht seinen Sieger über dieselbe Regel weiter wie ein Ergebnis aus der
// Ansicht (ZieheWeiter).
//
// Jeder Befehl ist ein Durchgang (OpenligaDurchgang): die Abrufe laufen im Hilfsthread, der erste
// Fehlschlag beendet ihn, gesagt wird er einmal. Geht das Dokument währenddessen, endet alles still.
#include "app/modes/rounds/RndDok.h"

#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenAbruf.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/RundenHilfe.h"

#include <cstring>
#include <memory>

using rundenname::Beschnitten;

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;

// Was in der Datei steht: geändert ist nur, was sich davon unterscheidet.
bool GleichesSpiel(const RndPartie& a, const RndPartie& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast &&
           a.ZweitwertHeim == b.ZweitwertHeim && a.ZweitwertGast == b.ZweitwertGast && a.Fertig == b.Fertig &&
           a.Laeuft == b.Laeuft && a.NormalesErgebnis == b.NormalesErgebnis &&
           a.NachEntscheidung == b.NachEntscheidung && a.NachLos == b.NachLos &&
           a.AnstossBekannt == b.AnstossBekannt && a.Platz3Spiel == b.Platz3Spiel &&
           std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 && Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

// Das Dienstspiel, ausgewertet und geprüft wie eine Eingabe im Ergebnisdialog; false: es bleibt draußen.
bool WerteAus(ImportDienst& dienst, const matcholgdb& s, int r, int m, rundendienst::Stand& stand) {
    return rundendienst::WerteAus(dienst, s, L"Runde", r + 1, m + 1, stand);
}

// Stand, Marken und Tore eines Dienstspiels; Fertig entscheidet der Aufrufer.
void UebernimmErgebnis(const rundendienst::Stand& stand, const matcholgdb& s, RndPartie& p) {
    p.ToreHeim = stand.Heim;
    p.ToreGast = stand.Gast;
    p.NachEntscheidung = stand.Elfmeter;
    p.NachLos = false;
    p.NormalesErgebnis = !stand.Elfmeter;
    p.ZweitwertHeim = p.ZweitwertGast = 0;
    openligaspieltag::UebernimmTore(s, p.Treffer);
}

} // namespace

// ---------------------------------------------------------------- Offene Spiele

bool RndDok::IstOffen(int r, int m) const {
    const RndPartie* p = GetPartie(r, m);
    return p && !p->Fertig && WirdGespielt(r, m);
}

bool RndDok::HatOffenesSpiel(int r) const {
    for (int m = 0; m < GetAnzahlPartien(r); ++m)
        if (IstOffen(r, m)) return true;
    return false;
}

// ---------------------------------------------------------------- Plan aus einer Liga

// Prüft Teamzahl und Gruppen der Liga gegen die Form eines Plans, legt ihn frisch an und füllt Runde g mit
// den Spielen der Gruppe g. Ein gescheiterter Abruf lässt die übrigen Runden leer; gesagt wird es einmal.
class RndDok::LigaAnlage {
public:
    explicit LigaAnlage(RndDok& dok)
        : m_Dok(dok), m_N(static_cast<int>(dok.m_OpenligaTeilnehmer.GetAnzahlElemente())) {}

    bool PruefeForm();
    void LegeAn(const ModusEinstellungen& e, const KvStringW& titel, const KvStringW& ligaPfad);
    // false, wenn das Dokument währenddessen ging.
    bool FuelleRunden(TurnierUmgebung* u);

private:
    void UebernimmSpiel(ImportDienst& dienst, const matcholgdb& s, int g, int j);

    RndDok& m_Dok;
    const int m_N;
    std::vector<int> m_Form;
};

bool RndDok::LigaAnlage::PruefeForm() {
    m_Form = Form(m_N);
    KvStringW text;
    if (m_Form.empty())
        text.Format(L"Teilnehmerzahl von %d passt nicht für einen Plan im Rundensystem", m_N);
    else if (static_cast<long long>(m_Form.size()) != m_Dok.m_OpenligaGruppen.GetAnzahlElemente())
        text.Format(L"Rundenanzahl %d passt nicht für einen Plan mit %d Teilnehmern",
                    static_cast<int>(m_Form.size()), m_N);
    else
        return true;
    m_Dok.Melde(text, L"Falsche Teilnehmerzahl", MB_OK);
    return false;
}

void RndDok::LigaAnlage::LegeAn(const ModusEinstellungen& e, const KvStringW& titel, const KvStringW& ligaPfad) {
    Daten neu;
    neu.Modus = m_Dok.Modus;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    neu.AnzahlTeilnehmer = m_N;
    neu.TabellenTyp = e.TabellenTyp;
    neu.Kuerzel = e.Einheit;
    neu.Kuerzel2 = e.Einheit2;
    neu.AuswaertstoreModus = 10;
    for (int i = 0; i < m_N; ++i) {
        // Ein Name, der schon steht, käme zweimal in die Liste: er bleibt beim ersten.
        teilnehmerliste::NimmAuf(neu.Teilnehmer, m_N, Beschnitten(m_Dok.m_OpenligaTeilnehmer[i]), false);
    }
    for (size_t r = 0; r < m_Form.size(); ++r) {
        RndRunden runde;
        runde.RundenNummer = static_cast<int>(r) + 1;
        runde.Partien.resize(static_cast<size_t>(m_Form[r]));
        neu.Runden.push_back(std::move(runde));
    }
    m_Dok.m_D = std::move(neu);
}

void RndDok::LigaAnlage::UebernimmSpiel(ImportDienst& dienst, const matcholgdb& s, int g, int j) {
    RndPartie& p = m_Dok.m_D.Runden[static_cast<size_t>(g)].Partien[static_cast<size_t>(j)];
    rundendienst::Stand stand;
    if (!WerteAus(dienst, s, g, j, stand)) return;
    const RndPartie vorher = p;
    p.AnstossBekannt = true;
    p.Anstoss = s.matchDateTime;
    const KvStringW heim = Beschnitten(s.team1.teamName);
    const KvStringW gast = Beschnitten(s.team2.teamName);
    if (m_Dok.IstTeilnehmer(heim) && m_Dok.IstTeilnehmer(gast)) {
        p.Heim = heim;
        p.Gast = gast;
    }
    // Ein Spiel, das der Dienst liefert, findet statt: auch das um Platz 3.
    if (m_Dok.IstPlatz3Partie(g, j)) p.Platz3Spiel = true;
    UebernimmErgebnis(stand, s, p);
    // Spätere Runden füllen ihre eigenen Gruppen: niemand zieht hier weiter. Die Siegerliste der Runde
    // bekommt die Sieger in der Folge der Spiele.
    p.Fertig = s.matchIsFinished;
    p.Laeuft = false;
    m_Dok.FolgeSieger(g, j, vorher);
}

bool RndDok::LigaAnlage::FuelleRunden(TurnierUmgebung* u) {
    OpenligaDurchgang durchgang;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    ImportDienst dienst(u);
    const int gruppen = static_cast<int>(m_Dok.m_OpenligaGruppen.GetAnzahlElemente());
    for (int g = 0; g < gruppen && g < m_Dok.GetAnzahlRunden() && !durchgang.Gescheitert(); ++g) {
        KvArray<matcholgdb> spiele;
        const bool geholt =
            HoleSpieltag(m_Dok.m_D.LigaPfad, GruppenNummer(m_Dok.m_OpenligaGruppen[g]), spiele);
        if (lebt.expired()) return false;
        if (!geholt) continue;
        const long long plaetze = static_cast<long long>(m_Dok.m_D.Runden[static_cast<size_t>(g)].Partien.size());
        for (long long j = 0; j < spiele.GetAnzahlElemente() && j < plaetze; ++j)
            UebernimmSpiel(dienst, spiele[j], g, static_cast<int>(j));
    }
    if (durchgang.HatMeldung())
        m_Dok.Melde(durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."), durchgang.GetTitel(),
                    MB_OK | MB_ICONWARNING);
    return true;
}

bool RndDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    LigaAnlage anlage(*this);
    if (!anlage.PruefeForm()) return false;
    anlage.LegeAn(u->GetEinstellungen(), titel, ligaPfad);
    if (!anlage.FuelleRunden(u)) return false;
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

// ---------------------------------------------------------------- Check Runden

void RndDok::FuelleEintrag(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    RndRunden& runde = m_D.Runden[static_cast<size_t>(r)];
    for (long long i = 0; i < spiele.GetAnzahlElemente() && i < static_cast<long long>(runde.Partien.size()); ++i) {
        const matcholgdb& s = spiele[i];
        const int m = static_cast<int>(i);
        RndPartie& p = runde.Partien[static_cast<size_t>(m)];
        rundendienst::Stand stand;
        if (!WerteAus(dienst, s, r, m, stand)) continue;
        const RndPartie vorher = p;
        const KvStringW heim = Beschnitten(s.team1.teamName);
        const KvStringW gast = Beschnitten(s.team2.teamName);
        // Wer noch nicht angemeldet ist, kommt in die Liste, solange Platz ist; im Spiel steht er so oder so.
        for (const KvStringW* name : {&heim, &gast})
            if (!IstTeilnehmer(*name))
                teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, *name, false);
        p.Heim = heim;
        p.Gast = gast;
        p.AnstossBekannt = true;
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        if (IstPlatz3Partie(r, m)) p.Platz3Spiel = true;
        UebernimmErgebnis(stand, s, p);
        p.Fertig = false;
        if (s.matchIsFinished) {
            p.Laeuft = false;
            p.Fertig = true;
            const bool neu = !GleichesSpiel(vorher, p);
            // Ein Sieger zieht weiter; ein Gleichstand entscheidet nichts.
            if (neu && p.ToreHeim != p.ToreGast) ZieheWeiter(r, m, p.ToreHeim > p.ToreGast);
        }
        FolgeSieger(r, m, vorher);
        geaendert = geaendert || !GleichesSpiel(vorher, p);
    }
}

void RndDok::NachLigaWahl(bool passt) {
    if (IstKOPhase()) return;
    for (long long i = 0; !passt && i < m_Abweichungen.GetAnzahlElemente(); ++i)
        teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, Beschnitten(m_Abweichungen[i]), false);
    HoleOpenligaGruppen(m_D.LigaPfad);
}

void RndDok::NimmAnstoss(int /*r*/, const matcholgdb& s, bool& geaendert) {
    int runde = -1;
    RndPartie* p = FindePartie(Beschnitten(s.team1.teamName), Beschnitten(s.team2.teamName), runde);
    if (p && rundenabruf::UebernimmAnstoss(s, *p)) geaendert = true;
}

// ---------------------------------------------------------------- Live-Abgleich

void RndDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (RndRunden& runde : m_D.Runden)
        for (RndPartie& p : runde.Partien) {
            if (!p.AnstossBekannt || p.Heim.getCount() == 0 || p.Gast.getCount() == 0) continue;
            if (!openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) continue;
            geaendert = geaendert || p.Laeuft == p.Fertig;
            p.Laeuft = !p.Fertig;
        }
}

bool RndDok::IstFaellig(int r, const SYSTEMTIME& jetzt) const {
    for (int m = 0; m < GetAnzahlPartien(r); ++m) {
        const RndPartie& p = *GetPartie(r, m);
        if (p.AnstossBekannt && p.Heim.getCount() > 0 && p.Gast.getCount() > 0 &&
            openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt))
            return true;
    }
    return false;
}

void RndDok::GleicheSpielAb(ImportDienst& dienst, const matcholgdb& s, const SYSTEMTIME& jetzt, bool& geaendert) {
    int r = -1;
    RndPartie* p = FindePartie(Beschnitten(s.team1.teamName), Beschnitten(s.team2.teamName), r);
    if (!p) return;
    const int m = static_cast<int>(p - m_D.Runden[static_cast<size_t>(r)].Partien.data());
    const RndPartie vorher = *p;
    if (!p->Fertig) {
        rundendienst::Stand stand;
        if (!WerteAus(dienst, s, r, m, stand)) return;
        openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
        UebernimmErgebnis(stand, s, *p);
        if (s.matchIsFinished && WirdGespielt(r, m)) {
            p->Laeuft = false;
            p->Fertig = true;
            FolgeSieger(r, m, vorher);
            if (p->ToreHeim != p->ToreGast) ZieheWeiter(r, m, p->ToreHeim > p->ToreGast);
        }
        geaendert = geaendert || !GleichesSpiel(vorher, *p);
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: es ist nicht mehr entschieden.
        NimmSiegerZurueck(r, m);
        geaendert = true;
        SetzeLaufmarken(jetzt, geaendert);
    }
}
