// Die Eishockey-Liga mit OpenligaDB: Gruppen und Teams der Liga, der Live-Abgleich der Spieltage und der
// Playoff-Stufen, die Anstoßzeiten und die Serien aus den Endrunden-Gruppen ("Check Runden"). Spieltag i ist
// Gruppe i + 1 der Liga; Pre-Playoffs und Playoffs finden ihre Gruppe hinter den Spieltagen über den Namen.
//
// Ein Ergebnis geht über dieselben Schritte wie eines aus dem Dialog (das Spiel, TrageSerienspielEin,
// NimmSerienspielZurueck); gezählt und geordnet wird, und die Ansichten erfahren es, einmal am Ende eines
// Durchgangs.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/EingabeRegeln.h"

#include <cstring>
#include <map>
#include <memory>

namespace {

using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;

constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

KvStringW Beschnitten(KvStringW s) {
    s.Trim(L" ");
    return s;
}

bool Enthaelt(const KvStringW& name, std::initializer_list<const wchar_t*> woerter, bool klein) {
    KvStringW n(name);
    if (klein) n.LowerCase();
    for (const wchar_t* w : woerter)
        if (n.Find(w) != KvStringW::npos) return true;
    return false;
}

// Was in der Datei steht und die Ansicht zeigt: geändert ist nur, was sich davon unterscheidet.
template <class Spiel>
bool GleicherAnstoss(const Spiel& a, const Spiel& b) {
    return a.AnstossBekannt == b.AnstossBekannt && std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0;
}
bool GleichesSpiel(const DelPartie& a, const DelPartie& b) {
    return a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast && a.Fertig == b.Fertig && a.Laeuft == b.Laeuft &&
           a.Overtime == b.Overtime && a.Penalty == b.Penalty && GleicherAnstoss(a, b) &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}
bool GleichesSpiel(const SatzPartien& a, const SatzPartien& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.PunkteHeim == b.PunkteHeim && a.PunkteGast == b.PunkteGast &&
           a.Aktiv == b.Aktiv && a.SatzFertig == b.SatzFertig && a.SatzLaeuft == b.SatzLaeuft &&
           a.Overtime == b.Overtime && a.Penalty == b.Penalty && GleicherAnstoss(a, b) &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

DelEntscheidung Entscheidung(bool elfmeter, bool verlaengerung) {
    return elfmeter ? DelEntscheidung::Penalty : verlaengerung ? DelEntscheidung::Overtime : DelEntscheidung::Regulaer;
}

bool Scheitert() {
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    return d && d->Gescheitert();
}

} // namespace

// ---------------------------------------------------------------- Gruppen und Teams

bool DELDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, false, m_OpenligaGruppen);
}

bool DELDok::PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(
        *this, ligaPfad, GetAnzahlTeams(),
        [this](const KvStringW& team) { return FindeTeilnehmerIndex(Beschnitten(team)) >= 0; }, m_FremdeTeams,
        abweichungen);
}

bool DELDok::WaehleLiga(bool frageNachLetzter) {
    return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, frageNachLetzter, Frage());
}

bool DELDok::SichereLiga(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        if (!WaehleLiga(false)) return false;
        geaendert = true;
        const bool passt = PruefeOpenligaTeilnehmer(m_D.LigaPfad, nullptr);
        if (lebt.expired() || Scheitert()) return false;
        if (!passt) {
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return false;
        }
    }
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    return !lebt.expired() && !Scheitert();
}

int DELDok::StufenGruppe(int stufe) const {
    const long long anzahl = m_OpenligaGruppen.GetAnzahlElemente();
    for (long long g = GetAnzahlSpieltage() + (stufe > 0 ? stufe : 0); g < anzahl; ++g) {
        const KvStringW& name = m_OpenligaGruppen[g].groupName;
        const bool passt = stufe == 0 ? Enthaelt(name, {L"pre-playoff"}, true)
                                      : Enthaelt(name, {L"final", L"endspiel"}, true);
        if (!passt) continue;
        // Der Leser behält nur Ziffern: aus "-1" (keine Gruppe) wird 1. Eine Nummer eines Spieltags ist nie die
        // einer Playoff-Stufe, sonst landeten Spiele der Hauptrunde in den Serien.
        const int nummer = openligaspieltag::GruppenNummer(m_OpenligaGruppen[g]);
        return nummer > GetAnzahlSpieltage() ? nummer : -1;
    }
    return -1;
}

// ---------------------------------------------------------------- Abgleich

// Ein Abgleich mit dem Dienst: je fälligem Spieltag und je fälliger Stufe die geänderten Spiele holen, jedes
// bewerten wie ein Ergebnis aus dem Dialog und buchen. geaendert sagt, ob sich etwas zeigte.
class DELDok::Abgleich {
public:
    Abgleich(DELDok& dok, const SYSTEMTIME& jetzt, bool& geaendert)
        : m_Dok(dok), m_Jetzt(jetzt), m_Geaendert(geaendert), m_Dienst(dok.GetUmgebung()) {}

    // false, wenn ein Abruf scheiterte oder das Dokument ging.
    bool Spieltag(int d);
    bool Stufe(int stufe);

private:
    bool TagFaellig(int d) const;
    bool StufeFaellig(int stufe) const;
    void BucheTagesspiel(int d, const matcholgdb& s);
    void BucheSerienspiel(const matcholgdb& s);

    DELDok& m_Dok;
    const SYSTEMTIME& m_Jetzt;
    bool& m_Geaendert;
    ImportDienst m_Dienst;
};

bool DELDok::Abgleich::TagFaellig(int d) const {
    const KvArray<DelPartie>& partien = m_Dok.m_D.Spieltage[d].Partien;
    for (long long m = 0; m < partien.GetAnzahlElemente(); ++m) {
        const DelPartie& p = partien[m];
        if (p.AnstossBekannt && p.Heim && p.Gast && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, m_Jetzt))
            return true;
    }
    return false;
}

bool DELDok::Abgleich::Spieltag(int d) {
    if (!TagFaellig(d) || m_Dok.m_OpenligaGruppen[d].groupName.Find(L"Spieltag") == KvStringW::npos) return true;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    tm neu{};
    KvArray<matcholgdb> spiele;
    const openligaspieltag::Abruf abruf =
        openligaspieltag::HoleGeaendertenSpieltag(m_Dok.m_D.LigaPfad, d + 1, &m_Dok.m_StempelTage[d], neu, spiele);
    if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
    if (abruf != openligaspieltag::Abruf::Geholt) return true;
    OpenligaDienst::SpeichereAenderungsDatum(neu, m_Dok.m_StempelTage[d]);
    for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
        BucheTagesspiel(d, spiele[k]);
    return true;
}

void DELDok::Abgleich::BucheTagesspiel(int d, const matcholgdb& s) {
    KvArray<DelPartie>& partien = m_Dok.m_D.Spieltage[d].Partien;
    DelPartie* p = nullptr;
    for (long long m = 0; m < partien.GetAnzahlElemente() && !p; ++m) {
        DelPartie& q = partien[m];
        if (q.Heim && q.Gast && q.Heim->Name == s.team1.teamName && q.Gast->Name == s.team2.teamName) p = &q;
    }
    if (!p) return;
    const DelPartie vorher = *p;
    bool tabelle = false;
    if (!p->Fertig) {
        // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
        const int partie = static_cast<int>(p - &partien[0]) + 1;
        rundendienst::Stand stand;
        if (!rundendienst::WerteAus(m_Dienst, s, L"Spieltag", d + 1, partie, stand)) return;
        openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
        p->ToreHeim = stand.Heim;
        p->ToreGast = stand.Gast;
        openligaspieltag::UebernimmTore(s, p->Treffer);
        if (s.matchIsFinished) {
            // Eingetragen wie ein Ergebnis aus dem Dialog; ein Gleichstand zählt als Remis.
            const DelEntscheidung art = p->ToreHeim == p->ToreGast
                                            ? DelEntscheidung::Regulaer
                                            : Entscheidung(stand.Elfmeter, stand.Verlaengerung);
            p->Fertig = true;
            p->Laeuft = false;
            p->Overtime = art == DelEntscheidung::Overtime;
            p->Penalty = art == DelEntscheidung::Penalty;
            tabelle = true;
        }
        p->BerechneDrittel();
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis verlässt die Tabelle.
        OeffneSpiel(*p);
        p->BerechneDrittel();
        tabelle = true;
        m_Dok.MarkiereLaufendePartien(m_Jetzt);
    }
    m_Geaendert = m_Geaendert || tabelle || !GleichesSpiel(vorher, *p);
}

bool DELDok::Abgleich::StufeFaellig(int stufe) const {
    const KvArray<Satz>& serien = m_Dok.m_D.Stufen[stufe].Serien;
    for (long long k = 0; k < serien.GetAnzahlElemente(); ++k)
        for (long long g = 0; g < serien[k].Spiele.GetAnzahlElemente(); ++g) {
            const SatzPartien& sp = serien[k].Spiele[g];
            if (sp.AnstossBekannt && sp.Heim.getCount() && sp.Gast.getCount() &&
                openligaspieltag::IstFaellig(sp.Anstoss, !sp.SatzFertig, m_Jetzt))
                return true;
        }
    return false;
}

bool DELDok::Abgleich::Stufe(int stufe) {
    if (!StufeFaellig(stufe)) return true;
    const int gruppe = m_Dok.StufenGruppe(stufe);
    if (gruppe < 0) return true;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    tm neu{};
    KvArray<matcholgdb> spiele;
    const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
        m_Dok.m_D.LigaPfad, gruppe, &m_Dok.m_StempelStufen[stufe], neu, spiele);
    if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
    // Eine unveränderte Stufe überspringt nur sich selbst; die späteren werden trotzdem abgeglichen.
    if (abruf != openligaspieltag::Abruf::Geholt) return true;
    OpenligaDienst::SpeichereAenderungsDatum(neu, m_Dok.m_StempelStufen[stufe]);
    for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
        BucheSerienspiel(spiele[k]);
    return true;
}

void DELDok::Abgleich::BucheSerienspiel(const matcholgdb& s) {
    Satz* serie = nullptr;
    int st = -1;
    SatzPartien* spiel = m_Dok.FindePlayoffSpielZeit(s.matchDateTime, Beschnitten(s.team1.teamName),
                                                     Beschnitten(s.team2.teamName), serie, st);
    if (!spiel || !teilnehmername::Beschnitten(spiel->Heim).getCount() ||
        !teilnehmername::Beschnitten(spiel->Gast).getCount())
        return;
    const SatzPartien vorher = *spiel;
    const int siege = serie->SiegeTeam1 * 100 + serie->SiegeTeam2;
    if (!spiel->SatzFertig) {
        int heim = 0, gast = 0;
        bool elfmeter = false, verlaengerung = false;
        m_Dienst.WerteOpenligaPartieAus(s, heim, gast, elfmeter, verlaengerung);
        const KvStringW grund = eingaberegeln::Stand(heim, gast);
        if (grund.getCount()) {
            openligaspieltag::MeldeLesefehler(grund);
            return;
        }
        openligaspieltag::UebernimmAnstoss(s, spiel->Anstoss);
        openligaspieltag::UebernimmTore(s, spiel->Treffer);
        // Ein Endstand ohne Sieger läuft weiter, bis der Dienst den Sieger nennt.
        if (s.matchIsFinished && heim != gast) {
            m_Dok.TrageSerienspielEin(st, *serie, *spiel, heim, gast, Entscheidung(elfmeter, verlaengerung));
        } else {
            spiel->PunkteHeim = heim;
            spiel->PunkteGast = gast;
            spiel->SatzLaeuft = spiel->SatzLaeuft || s.matchIsFinished;
        }
        spiel->BerechneDrittel();
    } else if (!s.matchIsFinished) {
        // Wieder geöffnet: über die Serie zurückgenommen (Siege neu gezählt, Liste der Stufe nachgeführt).
        m_Dok.NimmSerienspielZurueck(st, *serie, *spiel);
        m_Dok.MarkiereLaufendePartien(m_Jetzt);
    }
    m_Geaendert = m_Geaendert || siege != serie->SiegeTeam1 * 100 + serie->SiegeTeam2 ||
                  !GleichesSpiel(vorher, *spiel);
}

bool DELDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.LigaPfad.getCount() == 0 || !GetUmgebung()) return false;
    if (GetAnzahlSpieltage() > m_OpenligaGruppen.GetAnzahlElemente()) {
        if (OpenligaDurchgang* d = OpenligaDurchgang::Aktuell())
            d->Scheitere(L"Abbruch", L"Anzahl der Spieltage stimmt nicht mit den Anzahl der Spieltage bei OpenligaDB "
                                     L"überein, bitte prüfen");
        return false;
    }
    if (m_StempelTage.size() != m_D.Spieltage.size()) m_StempelTage.assign(m_D.Spieltage.size(), tm{});
    Abgleich abgleich(*this, jetzt, geaendert);
    for (int d = 0; d < GetAnzahlSpieltage(); ++d)
        if (!abgleich.Spieltag(d)) return false;
    for (int stufe = 0; stufe < static_cast<int>(m_D.Stufen.size()); ++stufe)
        if (!abgleich.Stufe(stufe)) return false;
    return true;
}

// ---------------------------------------------------------------- Anstoßzeiten

void DELDok::PruefeAnstosszeiten(int grenze) {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { if (SichereLiga(geaendert)) PruefeAnstoesse(grenze, geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool DELDok::PruefeAnstoesse(int grenze, bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    int gezaehlt = 0;
    for (int d = 0; d < GetAnzahlSpieltage(); ++d) {
        bool offen = false;
        for (long long m = 0; m < m_D.Spieltage[d].Partien.GetAnzahlElemente() && !offen; ++m) {
            const DelPartie& p = m_D.Spieltage[d].Partien[m];
            offen = !p.Fertig && p.Heim && p.Gast;
        }
        if (!offen) continue;
        if (++gezaehlt >= grenze) return true;
        KvArray<matcholgdb> spiele;
        const bool geholt = HoleSpieltag(m_D.LigaPfad, d + 1, spiele);
        if (lebt.expired()) return false;
        if (!geholt) return !Scheitert();
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            int tag = -1;
            const DelPartie* gefunden = FindeBegegnung(d, Beschnitten(spiele[k].team1.teamName),
                                                       Beschnitten(spiele[k].team2.teamName), tag);
            if (!gefunden || gefunden->Fertig) continue;
            DelPartie& p = *const_cast<DelPartie*>(gefunden);
            const DelPartie vorher = p;
            p.AnstossBekannt = true;
            p.Anstoss = spiele[k].matchDateTime;
            geaendert = geaendert || !GleicherAnstoss(vorher, p);
        }
    }
    return true;
}

// ---------------------------------------------------------------- Serien der Playoffs

void DELDok::ImportierePlayoffsVonOpenliga() {
    EinDurchgang(
        L"Die Playoffs wurden nicht vollständig geholt.",
        [&](bool& geaendert) { if (SichereLiga(geaendert)) FuelleStufen(geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool DELDok::FuelleStufen(bool& geaendert) {
    for (int stufe = 0; stufe < static_cast<int>(m_D.Stufen.size()); ++stufe)
        if (!FuelleStufe(stufe, geaendert)) return false;
    return true;
}

// Eine Stufe aus der Endrunden-Gruppe des Dienstes, in drei Schritten: die Antwort bewerten, die Stufe nur
// dann leeren, wenn ein Spiel gesetzt wird, und die Spiele setzen.
class DELDok::StufenFuellung {
public:
    StufenFuellung(DELDok& dok, int stufe, const KvArray<matcholgdb>& spiele)
        : m_Dok(dok), m_Stufe(stufe), m_Runde(dok.m_D.Stufen[stufe]), m_Spiele(spiele) {}

    // Was die Stufe nehmen kann; false, wenn nichts (dann bleibt sie, wie sie von Hand eingetragen wurde).
    bool Bewerte();
    void Leere();
    void Setze();

private:
    struct Bewertet {
        long long Index;
        KvStringW Team1, Team2;
        int Heim, Gast;
        bool Elfmeter, Verlaengerung;
    };
    // Die Serie der beiden (eine neue der Reihe nach, wenn keine sie schon hat); null, wenn keine frei ist.
    Satz* SerieFuer(const Bewertet& b, int& stufe);
    void SetzeSpiel(const Bewertet& b);
    // Fände b nach dem Leeren ein Spiel ohne Namen? Zählt es dann als belegt.
    bool BekommtPlatz(const Bewertet& b);

    DELDok& m_Dok;
    const int m_Stufe;
    PlayoffRunde& m_Runde;
    const KvArray<matcholgdb>& m_Spiele;
    std::vector<Bewertet> m_Bewertet;
    long long m_Naechste = 0;
    // Für BekommtPlatz: die Paare der Serien dieser Stufe in der Folge, in der Setze sie besetzen wird, und
    // wie viele Spiele jeder Serie schon vergeben sind.
    std::vector<std::pair<KvStringW, KvStringW>> m_Neue;
    std::map<const Satz*, long long> m_Belegt;
};

bool DELDok::StufenFuellung::Bewerte() {
    ImportDienst dienst(m_Dok.GetUmgebung());
    for (long long i = 0; i < m_Spiele.GetAnzahlElemente(); ++i) {
        const matcholgdb& s = m_Spiele[i];
        Bewertet b{i, eingaberegeln::Name(Beschnitten(s.team1.teamName)),
                   eingaberegeln::Name(Beschnitten(s.team2.teamName)), 0, 0, false, false};
        dienst.WerteOpenligaPartieAus(s, b.Heim, b.Gast, b.Elfmeter, b.Verlaengerung);
        // Ein Spiel, das der Dialog nicht annähme (eine Mannschaft gegen sich, ein Stand über 999), bleibt draußen.
        KvStringW grund = eingaberegeln::SeitenNamen(b.Team1, b.Team2);
        if (!grund.getCount()) grund = eingaberegeln::Stand(b.Heim, b.Gast);
        if (grund.getCount()) {
            openligaspieltag::MeldeLesefehler(grund);
            continue;
        }
        if (BekommtPlatz(b)) m_Bewertet.push_back(std::move(b));
    }
    return !m_Bewertet.empty();
}

// Wie Setze nach dem Leeren: die Stufe hat dann nur die Serien, die dieser Durchgang schon besetzte, eine
// spätere Stufe bleibt, wie sie ist. Ein Spiel, dessen Serie kein Spiel ohne Namen mehr hätte, fiele weg;
// so steht vor dem Leeren fest, ob überhaupt eines seinen Platz findet.
bool DELDok::StufenFuellung::BekommtPlatz(const Bewertet& b) {
    // Nimmt die Serie noch ein Spiel? spiele: wie viele sie nach dem Leeren ohne Namen hat.
    const auto frei = [&](const Satz& serie, long long spiele) {
        long long& belegt = m_Belegt[&serie];
        if (belegt >= spiele) return false;
        ++belegt;
        return true;
    };
    const auto neu = [&](long long k) -> const Satz& { return m_Runde.Serien[k]; };
    for (size_t i = 0; i < m_Neue.size(); ++i) {
        const auto& [team1, team2] = m_Neue[i];
        using teilnehmername::GleicherName;
        if ((GleicherName(team1, b.Team1) && GleicherName(team2, b.Team2)) ||
            (GleicherName(team1, b.Team2) && GleicherName(team2, b.Team1)))
            return frei(neu(static_cast<long long>(i)),
                        neu(static_cast<long long>(i)).Spiele.GetAnzahlElemente());
    }
    int stufe = -1;
    if (const Satz* spaeter = m_Dok.FindeSerie(m_Stufe + 1, b.Team1, b.Team2, stufe)) {
        long long ohneNamen = 0;
        for (long long g = 0; g < spaeter->Spiele.GetAnzahlElemente(); ++g)
            ohneNamen += !spaeter->Spiele[g].Heim.getCount() || !spaeter->Spiele[g].Gast.getCount();
        return frei(*spaeter, ohneNamen);
    }
    const long long k = static_cast<long long>(m_Neue.size());
    if (k >= m_Runde.Serien.GetAnzahlElemente()) return false;
    m_Neue.emplace_back(b.Team1, b.Team2);
    return frei(neu(k), neu(k).Spiele.GetAnzahlElemente());
}

// Die ganze Stufe kommt neu vom Dienst: erst leeren, über die Serie zurückgenommen; ihre Sieger kommen in
// der Folge des Dienstes wieder in die Liste.
void DELDok::StufenFuellung::Leere() {
    m_Runde.Qualifiziert.DeleteAllElemente();
    for (long long k = 0; k < m_Runde.Serien.GetAnzahlElemente(); ++k) {
        Satz& serie = m_Runde.Serien[k];
        // "läuft" bleibt für das Spiel, das der Dienst gleich neu besetzt (das Zurücknehmen setzt spätere Spiele
        // zurück); was leer bleibt, läuft danach nicht.
        std::vector<bool> laeuft;
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g)
            laeuft.push_back(serie.Spiele[g].SatzLaeuft);
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
            SatzPartien& spiel = serie.Spiele[g];
            if (spiel.SatzFertig) m_Dok.NimmSerienspielZurueck(m_Stufe, serie, spiel);
        }
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
            SatzPartien& spiel = serie.Spiele[g];
            const bool aktiv = spiel.Aktiv;
            spiel = SatzPartien();
            spiel.Aktiv = aktiv;
            spiel.SatzLaeuft = laeuft[static_cast<size_t>(g)];
        }
        serie.SiegeTeam1 = serie.SiegeTeam2 = 0;
        serie.Team1 = KvStringW();
        serie.Team2 = KvStringW();
        serie.SortiereNachAnstoss();
    }
}

void DELDok::StufenFuellung::Setze() {
    for (const Bewertet& b : m_Bewertet)
        SetzeSpiel(b);
    // Ohne Mannschaften läuft nichts: was der Dienst nicht besetzte, läuft nicht weiter.
    for (long long k = 0; k < m_Runde.Serien.GetAnzahlElemente(); ++k)
        for (long long g = 0; g < m_Runde.Serien[k].Spiele.GetAnzahlElemente(); ++g) {
            SatzPartien& spiel = m_Runde.Serien[k].Spiele[g];
            if (!spiel.Heim.getCount() || !spiel.Gast.getCount()) spiel.SatzLaeuft = false;
        }
}

Satz* DELDok::StufenFuellung::SerieFuer(const Bewertet& b, int& stufe) {
    Satz* serie = const_cast<Satz*>(m_Dok.FindeSerie(m_Stufe, b.Team1, b.Team2, stufe));
    if (serie) return serie;
    if (m_Naechste >= m_Runde.Serien.GetAnzahlElemente()) return nullptr;
    serie = &m_Runde.Serien[m_Naechste++];
    stufe = m_Stufe;
    if (!serie->Team1.getCount() || !serie->Team2.getCount()) {
        serie->Team1 = b.Team1;
        serie->Team2 = b.Team2;
    }
    return serie;
}

void DELDok::StufenFuellung::SetzeSpiel(const Bewertet& b) {
    const matcholgdb& s = m_Spiele[b.Index];
    int st = -1;
    Satz* serie = SerieFuer(b, st);
    if (!serie) return;
    long long g = 0;
    while (g < serie->Spiele.GetAnzahlElemente() && serie->Spiele[g].Heim.getCount() &&
           serie->Spiele[g].Gast.getCount())
        ++g;
    if (g >= serie->Spiele.GetAnzahlElemente()) return;
    SatzPartien& spiel = serie->Spiele[g];
    spiel.Heim = b.Team1;
    spiel.Gast = b.Team2;
    openligaspieltag::UebernimmAnstoss(s, spiel.Anstoss);
    spiel.AnstossBekannt = spiel.Aktiv = true;
    spiel.SatzFertig = spiel.Overtime = spiel.Penalty = false;
    for (int& wert : spiel.Drittel)
        wert = 0;
    openligaspieltag::UebernimmTore(s, spiel.Treffer);
    spiel.PunkteHeim = b.Heim;
    spiel.PunkteGast = b.Gast;
    // Ein Endstand ohne Sieger läuft weiter, bis der Dienst den Sieger nennt.
    spiel.SatzLaeuft = spiel.SatzLaeuft || (s.matchIsFinished && b.Heim == b.Gast);
    if (s.matchIsFinished && b.Heim != b.Gast) {
        // Das nächste gebrauchte Spiel bleibt ohne Namen: der Dienst liefert es mit eigenem Anstoß.
        std::vector<bool> leer;
        for (long long j = 0; j < serie->Spiele.GetAnzahlElemente(); ++j)
            leer.push_back(!serie->Spiele[j].Heim.getCount() && !serie->Spiele[j].Gast.getCount());
        m_Dok.TrageSerienspielEin(st, *serie, spiel, b.Heim, b.Gast, Entscheidung(b.Elfmeter, b.Verlaengerung));
        for (long long j = 0; j < serie->Spiele.GetAnzahlElemente(); ++j)
            if (leer[static_cast<size_t>(j)] && !serie->Spiele[j].SatzFertig) {
                serie->Spiele[j].Heim = KvStringW();
                serie->Spiele[j].Gast = KvStringW();
            }
    }
    spiel.BerechneDrittel();
    serie->SortiereNachAnstoss();
}

bool DELDok::FuelleStufe(int stufe, bool& geaendert) {
    const PlayoffRunde& runde = m_D.Stufen[stufe];
    bool offen = false;
    for (long long k = 0; k < runde.Serien.GetAnzahlElemente() && !offen; ++k)
        for (long long g = 0; g < runde.Serien[k].Spiele.GetAnzahlElemente() && !offen; ++g)
            offen = runde.Serien[k].Spiele[g].Aktiv && !runde.Serien[k].Spiele[g].SatzFertig;
    // Eine Stufe, deren gebrauchte Spiele alle entschieden sind, bleibt, wie sie ist.
    if (!offen) return true;
    // Erst fragen und bewerten, dann leeren: ohne Gruppe, ohne Antwort oder ohne ein Spiel darin, das die Stufe
    // nähme, bleibt sie, wie sie von Hand eingetragen wurde.
    const int gruppe = StufenGruppe(stufe);
    if (gruppe < 0) return true;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    KvArray<matcholgdb> spiele;
    const bool geholt = HoleSpieltag(m_D.LigaPfad, gruppe, spiele);
    if (lebt.expired() || !geholt) return false;
    StufenFuellung fuellung(*this, stufe, spiele);
    if (!fuellung.Bewerte()) return true;
    fuellung.Leere();
    geaendert = true;
    fuellung.Setze();
    return true;
}

// ---------------------------------------------------------------- Live-Abgleich

bool DELDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    BeendeOpenligaSync();
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    start.waehleLiga = [this] { return WaehleLiga(true); };
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaTeilnehmer(m_D.LigaPfad, &fehlend); };
    start.fremde = &m_FremdeTeams;
    // Zu wenige Gruppen beendet der erste Abgleich mit "Abbruch".
    start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.LigaPfad); };
    start.gruppenHalt = LiveStart::Halt::Nie;
    start.abgleich = [&](bool& geaendert) {
        // Jeder Start liest jede Stufe mit fälligen Spielen neu.
        m_StempelTage.assign(m_D.Spieltage.size(), tm{});
        for (tm& stempel : m_StempelStufen)
            stempel = tm{};
        return Abgleichen(jetzt, geaendert);
    };
    start.danach = [&](bool& geaendert) {
        if (!FuelleStufen(geaendert) || !PruefeAnstoesse(ZeitenGrenzeTakt, geaendert)) return false;
        MarkiereLaufendePartien(jetzt);
        return true;
    };
    start.anWas = aenderung::Plan | aenderung::Tabelle;
    return StarteLive(start);
}

void DELDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool DELDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               ZeitenGrenzeTakt, L"Der Spieltag wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   MarkiereLaufendePartien(jetzt);
                   return Abgleichen(jetzt, geaendert) && (!mitZeiten || PruefeAnstoesse(ZeitenGrenzeTakt, geaendert));
               },
               [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); }) == Takt::Weiter;
}
