// Was die Ansichten der Eishockey-Liga am Dokument tun: das Ergebnis aus dem Dialog, Seiten besetzen und
// tauschen, Logos, Tore und die Umbenennung samt Playoff-Namen. Jede Operation ist ein Schritt mit einer
// Meldung an die Ansichten.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Trefferliste.h"

#include <algorithm>
#include <iterator>

namespace {

bool GueltigeSeite(int seite) {
    return seite == 1 || seite == 2;
}

} // namespace

bool DELDok::SetzeAktSpieltag(int d) {
    if (d < 0 || d >= GetAnzahlSpieltage()) return false;
    if (d != m_D.AktSpieltag) {
        m_D.AktSpieltag = d;
        Benachrichtige(aenderung::Plan);
    }
    return true;
}

bool DELDok::SetzeAktStufe(int s) {
    if (s < 0 || s >= static_cast<int>(m_D.Stufen.size())) return false;
    if (s != m_D.AktStufe) {
        m_D.AktStufe = s;
        Benachrichtige(aenderung::Plan);
    }
    return true;
}

bool DELDok::IstTeilnehmerAmSpieltag(int d, const KvStringW& name) const {
    const DELSpieltage* tag = GetSpieltag(d);
    return tag && tag->Spielt(name);
}

const DelPartie* DELDok::FindeBegegnung(int d, const KvStringW& a, const KvStringW& b, int& tag) const {
    tag = -1;
    for (int t = std::max(d, 0); t < GetAnzahlSpieltage(); ++t) {
        const DELSpieltage* spieltag = GetSpieltag(t);
        for (long long m = 0; spieltag && m < spieltag->Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = spieltag->Partien[m];
            if (!p.Heim || !p.Gast) continue;
            const bool hin = teilnehmername::GleicherName(p.Heim->Name, a) && teilnehmername::GleicherName(p.Gast->Name, b);
            const bool rueck = teilnehmername::GleicherName(p.Heim->Name, b) && teilnehmername::GleicherName(p.Gast->Name, a);
            if (hin || rueck) {
                tag = t;
                return &p;
            }
        }
    }
    return nullptr;
}

const Satz* DELDok::FindeSerie(int s, const KvStringW& a, const KvStringW& b, int& stufe) const {
    stufe = -1;
    for (int e = std::max(s, 0); e < AnzahlStufen; ++e) {
        const PlayoffRunde* runde = GetStufe(e);
        for (long long k = 0; runde && k < runde->Serien.GetAnzahlElemente(); ++k) {
            const Satz& serie = runde->Serien[k];
            const bool hin = teilnehmername::GleicherName(serie.Team1, a) && teilnehmername::GleicherName(serie.Team2, b);
            const bool rueck = teilnehmername::GleicherName(serie.Team1, b) && teilnehmername::GleicherName(serie.Team2, a);
            if ((hin || rueck) && serie.Team1.getCount() && serie.Team2.getCount()) {
                stufe = e;
                return &serie;
            }
        }
    }
    return nullptr;
}

bool DELDok::LehneStandAb(const DelStand& stand) {
    return Verweigere(eingaberegeln::Stand(stand.Heim, stand.Gast));
}

bool DELDok::TrageStandEin(int d, int m, const DelStand& stand) {
    DelPartie* p = Partie(d, m);
    if (!p || !p->Heim || !p->Gast || LehneStandAb(stand)) return false;
    // Der neue Stand ersetzt den alten in einem Schritt; derselbe noch einmal ändert nichts.
    const DelErgebnis vorher(*p);
    p->ToreHeim = stand.Heim;
    p->ToreGast = stand.Gast;
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        p->Drittel[i] = stand.Drittel[i];
    p->Fertig = stand.Fertig;
    p->Laeuft = !stand.Fertig && stand.Laeuft;
    p->Overtime = stand.Fertig && stand.Art == DelEntscheidung::Overtime;
    p->Penalty = stand.Fertig && stand.Art == DelEntscheidung::Penalty;
    if (DelErgebnis(*p) == vorher) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

namespace {

// Hält das Serienspiel schon, was stand daraus machte (Stand, Marken, die zehn Werte)? Dann ändert die
// Eingabe nichts: ein fertiges Spiel bleibt, und spätere Spiele der Serie werden nicht zurückgesetzt.
bool HaeltSchon(const SatzPartien& spiel, const DelStand& stand) {
    int drittel[DelPartie::AnzahlDrittelwerte] = {};
    std::copy(std::begin(stand.Drittel), std::end(stand.Drittel), drittel);
    const bool overtime = stand.Fertig && stand.Art == DelEntscheidung::Overtime;
    const bool penalty = stand.Fertig && stand.Art == DelEntscheidung::Penalty;
    if (stand.Fertig) DelPartie::SetzeEntscheidung(stand.Heim, stand.Gast, overtime, penalty, drittel);
    return spiel.SatzFertig == stand.Fertig && spiel.SatzLaeuft == (!stand.Fertig && stand.Laeuft) &&
           spiel.PunkteHeim == stand.Heim && spiel.PunkteGast == stand.Gast && spiel.Overtime == overtime &&
           spiel.Penalty == penalty &&
           std::equal(std::begin(drittel), std::end(drittel), std::begin(spiel.Drittel));
}

} // namespace

bool DELDok::LehneSerienStandAb(const DelStand& stand) {
    return Verweigere(eingaberegeln::Stand(stand.Heim, stand.Gast)) ||
           (stand.Fertig && VerweigereGleichstand(stand.Heim, stand.Gast));
}

bool DELDok::TrageSerienStandEin(int s, int k, int g, const DelStand& stand) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    if (!spiel || !spiel->Heim.getCount() || !spiel->Gast.getCount()) return false;
    if (LehneSerienStandAb(stand) || HaeltSchon(*spiel, stand)) return false;
    if (spiel->SatzFertig) m_D.NimmSerienspielZurueck(s, *serie, *spiel);
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        spiel->Drittel[i] = stand.Drittel[i];
    if (stand.Fertig) {
        m_D.TrageSerienspielEin(s, *serie, *spiel, stand.Heim, stand.Gast, stand.Art);
    } else {
        spiel->PunkteHeim = stand.Heim;
        spiel->PunkteGast = stand.Gast;
        spiel->SatzLaeuft = stand.Laeuft;
    }
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::SetzeTeilnehmer(int d, int m, int seite, int team) {
    DelPartie* p = Partie(d, m);
    if (!p || p->Fertig || !GueltigeSeite(seite) || team < -1 || team >= GetAnzahlTeams()) return false;
    Teilnehmer*& platz = seite == 1 ? p->Heim : p->Gast;
    Teilnehmer* neu = team < 0 ? nullptr : &m_D.Teams[team];
    if (platz == neu) return false;
    if (Verweigere(eingaberegeln::Seiten(neu, seite == 1 ? p->Gast : p->Heim))) return false;
    platz = neu;
    // Mit einer anderen Mannschaft gilt nichts mehr, was für die alte eingetragen war.
    p->ToreHeim = p->ToreGast = 0;
    p->Laeuft = p->Overtime = p->Penalty = false;
    p->Treffer.DeleteAllElemente();
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::TauscheSeiten(int d, int m) {
    // Heim- und Auswärtswerte zählen verschieden: die Tabelle zählt danach neu (ZaehleNeu).
    return TauscheSeitenVon(Partie(d, m), aenderung::Tabelle, [](DelPartie&, auto&& tausche) { tausche(); });
}

KvArray<Trefferliste>* DELDok::Torliste(int s, int k, int g) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    return spiel ? &spiel->Treffer : nullptr;
}

bool* DELDok::Torkasten(int s, int k, int g) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    return spiel ? &spiel->TrefferOffen : nullptr;
}

// Die Serien tragen Namen, keine Verweise: ohne sie verlöre eine umbenannte Mannschaft ihre Serien.
bool DELDok::BenenneMitPlayoffs(int i, const KvStringW& name, bool logoBleibt) {
    if (i < 0 || i >= GetAnzahlTeams()) return false;
    Teilnehmer& t = m_D.Teams[i];
    const KvStringW neu = eingaberegeln::Name(name);
    if (neu.getCount() == 0 || teilnehmername::GleicherName(neu, t.Name)) return false;
    const int andere = FindeIn(m_D, neu);
    if (andere >= 0 && andere != i && Verweigere(eingaberegeln::NameVergeben(neu))) return false;
    const KvStringW alt = t.Name;
    // Serien tragen auch Namen, die keiner Mannschaft gehören: der neue Name darf keine Serie und kein Spiel
    // zu einer Mannschaft gegen sich selbst machen. Geprüft wird nur, was die Umbenennung ändert; eine Serie
    // ohne den alten Namen bleibt, wie sie ist, auch wenn eine Datei sie so hielt, wie keine Eingabe sie nähme.
    const auto grundNach = [&](const KvStringW& a, const KvStringW& b) {
        if (a != alt && b != alt) return KvStringW(L"");
        return eingaberegeln::SeitenNamen(a == alt ? neu : a, b == alt ? neu : b);
    };
    for (const PlayoffRunde& stufe : m_D.Stufen)
        for (long long k = 0; k < stufe.Serien.GetAnzahlElemente(); ++k) {
            const Satz& serie = stufe.Serien[k];
            KvStringW grund = grundNach(serie.Team1, serie.Team2);
            for (long long g = 0; !grund.getCount() && g < serie.Spiele.GetAnzahlElemente(); ++g)
                grund = grundNach(serie.Spiele[g].Heim, serie.Spiele[g].Gast);
            if (Verweigere(grund)) return false;
        }
    t.Name = neu;
    if (!logoBleibt) {
        t.ImageListName = KvStringW(L"");
        t.IndexIcon = -1;
    }
    for (PlayoffRunde& stufe : m_D.Stufen) {
        for (long long k = 0; k < stufe.Serien.GetAnzahlElemente(); ++k) {
            Satz& serie = stufe.Serien[k];
            for (KvStringW* n : {&serie.Team1, &serie.Team2})
                if (*n == alt) *n = neu;
            for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g)
                for (KvStringW* n : {&serie.Spiele[g].Heim, &serie.Spiele[g].Gast})
                    if (*n == alt) *n = neu;
        }
        for (long long q = 0; q < stufe.Qualifiziert.GetAnzahlElemente(); ++q)
            if (stufe.Qualifiziert[q] == alt) stufe.Qualifiziert[q] = neu;
    }
    Geaendert(aenderung::Namen | aenderung::Plan);
    return true;
}
