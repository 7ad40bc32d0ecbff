// K.-o.-Runden mit Hin- und Rückspiel und OpenligaDB: "Check Runden". Gruppe n der Liga speist Eintrag n. Ein
// Hinspiel kommt nach seiner Stelle, ein Rückspiel an die Stelle seines Hinspiels: die Paarung mit getauschten
// Seiten, wie der Dienst sie in beliebiger Folge liefert. Entschieden wird über die eine Regel der Paarung
// (TrageErgebnisEin).
#include "app/modes/rounds/RndHRDok.h"

#include "app/modes/rounds/RundenHilfe.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <memory>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;

} // namespace

bool RndHRDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_IstKOPhase, m_OpenligaGruppen);
}

bool RndHRDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    if (abweichungen) *abweichungen = 0;
    if (m_IstKOPhase) return true;
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, GetAnzahlTeilnehmer(),
                                             [this](const KvStringW& team) { return IstTeilnehmer(team); },
                                             m_Abweichungen, abweichungen);
}

bool RndHRDok::IstOffen(int e) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return false;
    for (const RndHRPartie& p : r->Partien)
        if (!p.Fertig && !p.Maskiert) return true;
    return false;
}

void RndHRDok::FuelleEintrag(int e, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    RndHRRunde& eintrag = m_D.Eintraege[static_cast<size_t>(e)];
    const int anzahl = static_cast<int>(eintrag.Partien.size());
    for (long long i = 0; i < spiele.GetAnzahlElemente(); ++i) {
        const matcholgdb& s = spiele[i];
        const KvStringW heim = rundenname::Beschnitten(s.team1.teamName);
        const KvStringW gast = rundenname::Beschnitten(s.team2.teamName);
        int m = -1;
        if (eintrag.IstHinspiel) {
            if (i >= anzahl) break;
            m = static_cast<int>(i);
            // Das Rückspiel gilt wieder als offen: es wird im selben Durchgang neu geholt.
            const int rueck = eintrag.RueckspielIndex;
            if (rueck > 0 && rueck < GetAnzahlRunden() && !m_D.Eintraege[static_cast<size_t>(rueck)].Partien.empty())
                m_D.Eintraege[static_cast<size_t>(rueck)].Partien[0].Fertig = false;
            RndHRPartie& p = eintrag.Partien[static_cast<size_t>(m)];
            // Ein Team, das noch kein Teilnehmer ist, übernimmt den Platz, der schon auf seiner Seite steht.
            const struct {
                const KvStringW& name;
                int seite;
            } seiten[] = {{heim, p.Heim}, {gast, p.Gast}};
            for (const auto& x : seiten)
                if (!IstTeilnehmer(x.name) && x.seite >= 0 && x.seite < GetAnzahlTeilnehmer()) {
                    RndTln& t = m_D.Teilnehmer[static_cast<size_t>(x.seite)];
                    t.Name = x.name.left(Teilnehmer::MaxNamensLaenge);
                    t.IconIndex = -1;
                    t.ImageListe = KvStringW();
                    geaendert = true;
                }
        } else {
            // Das Hinspiel ist die umgekehrte Paarung; ohne Hinspiel bleibt das Dienstspiel liegen.
            int he = -1, hm = -1;
            if (!FindePartie(gast, heim, he, hm) || he != eintrag.HinspielIndex || hm >= anzahl) continue;
            m = hm;
        }
        RndHRPartie& p = eintrag.Partien[static_cast<size_t>(m)];
        const RndHRPartie vorher = p;
        p.Heim = FindeTeilnehmer(heim);
        p.Gast = FindeTeilnehmer(gast);
        p.AnstossBekannt = true;
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        p.Fertig = p.Laeuft = p.PaarungEntschieden = p.NachEntscheidung = p.NachLos = false;
        int toreHeim = 0, toreGast = 0;
        bool elfmeter = false, verlaengerung = false;
        dienst.WerteOpenligaPartieAus(s, toreHeim, toreGast, elfmeter, verlaengerung);
        p.ToreHeim = toreHeim;
        p.ToreGast = toreGast;
        openligaspieltag::UebernimmTore(s, p.Treffer);
        if (s.matchIsFinished)
            TrageErgebnisEin(e, m, toreHeim, toreGast,
                             elfmeter ? RndEntscheidung::Entscheidung : RndEntscheidung::Normal, toreHeim > toreGast);
        const RndHRPartie& n = eintrag.Partien[static_cast<size_t>(m)];
        geaendert = geaendert || n.Heim != vorher.Heim || n.Gast != vorher.Gast || n.Fertig != vorher.Fertig ||
                    n.ToreHeim != vorher.ToreHeim || n.ToreGast != vorher.ToreGast ||
                    !Trefferliste::GleicheTore(n.Treffer, vorher.Treffer);
    }
}

void RndHRDok::UebernehmeOpenligaPlan() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    const auto ende = [&]() {
        if (lebt.expired()) return;
        if (geaendert) Markiere(aenderung::Plan | aenderung::Namen);
        if (durchgang.HatMeldung())
            Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
                  MB_OK | MB_ICONWARNING);
    };
    if (m_D.LigaPfad.getCount() == 0) {
        OpenligaLigaWahl wahl;
        if (!u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return;
        m_D.LigaPfad = wahl.LigaPfad;
        m_OpenligaGruppen.DeleteAllElemente();
        geaendert = true;
        if (!m_IstKOPhase) {
            const bool passt = PruefeOpenligaPlan(m_D.LigaPfad, nullptr);
            if (lebt.expired()) return;
            if (durchgang.HatMeldung()) return ende();
            if (!passt) {
                ende();
                Melde(L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein",
                      L"Falsche Plan", MB_OK);
                return;
            }
        }
    }
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (lebt.expired()) return;
    if (m_IstKOPhase) m_OpenligaGruppen = openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen);
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < GetAnzahlRunden())
        return ende();
    for (int e = 0; e < GetAnzahlRunden() && !durchgang.Gescheitert(); ++e) {
        if (!IstOffen(e)) continue;
        KvArray<matcholgdb> spiele;
        const bool geholt = HoleSpieltag(m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[e]), spiele);
        if (lebt.expired()) return;
        if (geholt) FuelleEintrag(e, spiele, geaendert);
    }
    ende();
}
