// K.-o.-Runden mit Hin- und Rückspiel und OpenligaDB: was ein Dienstspiel in einem Eintrag bewirkt (den Gang
// gibt RundenLigaDok). Gruppe n der Liga speist Eintrag n. Ein Hinspiel kommt nach seiner Stelle, ein
// Rückspiel an die Stelle seines Hinspiels: die Paarung mit getauschten Seiten, wie der Dienst sie in
// beliebiger Folge liefert. Entschieden wird über die eine Regel der Paarung (TrageErgebnisEin).
#include "app/modes/rounds/RndHRDok.h"

#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenAbruf.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"

#include <cstring>
#include <memory>

using openligaspieltag::ImportDienst;

bool RndHRDok::HatOffenesSpiel(int e) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return false;
    for (const RndHRPartie& p : r->Partien)
        if (!p.Fertig && !p.Maskiert) return true;
    return false;
}

KvStringW RndHRDok::DienstSpielGrund(const matcholgdb& s, int heim, int gast) {
    ImportDienst dienst(GetUmgebung());
    int toreHeim = 0, toreGast = 0;
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, toreHeim, toreGast, elfmeter, verlaengerung);
    KvStringW grund = eingaberegeln::Seiten(GetTeilnehmer(heim), GetTeilnehmer(gast));
    if (grund.getCount() == 0) grund = eingaberegeln::Stand(toreHeim, toreGast);
    return grund;
}

void RndHRDok::UebernimmDienstSpiel(int e, int m, const matcholgdb& s, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    RndHRPartie& p = m_D.Eintraege[static_cast<size_t>(e)].Partien[static_cast<size_t>(m)];
    const RndHRPartie vorher = p;
    const int heim = FindeTeilnehmer(rundenname::Beschnitten(s.team1.teamName));
    const int gast = FindeTeilnehmer(rundenname::Beschnitten(s.team2.teamName));
    int toreHeim = 0, toreGast = 0;
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, toreHeim, toreGast, elfmeter, verlaengerung);
    // Was der Dialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt, wie es war.
    const KvStringW grund = DienstSpielGrund(s, heim, gast);
    if (grund.getCount()) {
        openligaspieltag::MeldeLesefehler(eingaberegeln::Stelle(L"Eintrag", e + 1, m + 1, grund));
        return;
    }
    p.Heim = heim;
    p.Gast = gast;
    p.AnstossBekannt = true;
    openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
    p.Fertig = p.Laeuft = p.PaarungEntschieden = p.NachEntscheidung = p.NachLos = false;
    p.ToreHeim = toreHeim;
    p.ToreGast = toreGast;
    openligaspieltag::UebernimmTore(s, p.Treffer);
    if (s.matchIsFinished)
        TrageErgebnisEin(e, m, toreHeim, toreGast, elfmeter ? RndEntscheidung::Entscheidung : RndEntscheidung::Normal,
                         toreHeim > toreGast);
    const RndHRPartie& n = m_D.Eintraege[static_cast<size_t>(e)].Partien[static_cast<size_t>(m)];
    geaendert = geaendert || n.Heim != vorher.Heim || n.Gast != vorher.Gast || n.Fertig != vorher.Fertig ||
                n.ToreHeim != vorher.ToreHeim || n.ToreGast != vorher.ToreGast ||
                std::memcmp(&n.Anstoss, &vorher.Anstoss, sizeof(tm)) != 0 ||
                !Trefferliste::GleicheTore(n.Treffer, vorher.Treffer);
}

void RndHRDok::FuelleEintrag(int e, const KvArray<matcholgdb>& spiele, bool& geaendert) {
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
            RndHRPartie& p = eintrag.Partien[static_cast<size_t>(m)];
            // Erst prüfen, dann umbenennen: ein abgewiesenes Dienstspiel lässt auch die Platzhalter stehen.
            auto platz = [&](const KvStringW& name, int seite) {
                return IstTeilnehmer(name) ? FindeTeilnehmer(name) : seite;
            };
            const KvStringW grund = DienstSpielGrund(s, platz(heim, p.Heim), platz(gast, p.Gast));
            if (grund.getCount()) {
                openligaspieltag::MeldeLesefehler(eingaberegeln::Stelle(L"Eintrag", e + 1, m + 1, grund));
                continue;
            }
            // Ein Team, das noch kein Teilnehmer ist, übernimmt den Platz, der schon auf seiner Seite steht.
            const struct {
                const KvStringW& name;
                int seite;
            } seiten[] = {{heim, p.Heim}, {gast, p.Gast}};
            for (const auto& x : seiten)
                if (!IstTeilnehmer(x.name) && x.seite >= 0 && x.seite < GetAnzahlTeilnehmer()) {
                    RndTln& t = m_D.Teilnehmer[static_cast<size_t>(x.seite)];
                    t.Name = eingaberegeln::Name(x.name);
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
        UebernimmDienstSpiel(e, m, s, geaendert);
        if (eintrag.IstHinspiel) SpiegleInsRueckspiel(e, m, geaendert);
    }
}

// Das Rückspiel folgt seinem Hinspiel sofort, wie bei SetzeSeite: scheitert danach die Anfrage seiner Gruppe,
// steht trotzdem eine Paarung im Plan. Ein neu besetztes Rückspiel verliert sein Ergebnis, es gehörte zur
// alten Paarung.
void RndHRDok::SpiegleInsRueckspiel(int e, int m, bool& geaendert) {
    const RndHRPartie* p = GetPartie(e, m);
    RndHRPartie* o = Partner(e, m);
    if (!p || !o || (o->Heim == p->Gast && o->Gast == p->Heim)) return;
    o->Heim = p->Gast;
    o->Gast = p->Heim;
    SetzeZurueck(*o);
    geaendert = true;
}

bool RndHRDok::FuelleOffeneEintraege(bool& geaendert) {
    int auchHolen = -1; // das Rückspiel eines eben geholten Hinspiels, im selben Durchgang
    return FuelleEintraege(geaendert, [&](int e) {
        if (!HatOffenesSpiel(e) && e != auchHolen) return false;
        if (const RndHRRunde* r = GetRunde(e); r && r->IstHinspiel) auchHolen = r->RueckspielIndex;
        return true;
    });
}

// ---------------------------------------------------------------- Anstoßzeiten

// Jedes Spiel bekommt seinen Anstoß, auch ein Rückspiel: es steht mit Heim und Gast genau so im Plan.
void RndHRDok::NimmAnstoss(int /*e*/, const matcholgdb& s, bool& geaendert) {
    int pe = -1, pm = -1;
    RndHRPartie* p =
        FindePartie(rundenname::Beschnitten(s.team1.teamName), rundenname::Beschnitten(s.team2.teamName), pe, pm);
    if (p && rundenabruf::UebernimmAnstoss(s, *p)) geaendert = true;
}

// ---------------------------------------------------------------- Live-Abgleich

bool RndHRDok::IstFaellig(int e, const SYSTEMTIME& jetzt) const {
    const RndHRRunde* r = GetRunde(e);
    if (!r) return false;
    for (const RndHRPartie& p : r->Partien)
        if (p.AnstossBekannt && p.Heim >= 0 && p.Gast >= 0 && !p.Maskiert &&
            openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt))
            return true;
    return false;
}

void RndHRDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (RndHRRunde& eintrag : m_D.Eintraege)
        for (RndHRPartie& p : eintrag.Partien) {
            if (!p.AnstossBekannt || p.Heim < 0 || p.Gast < 0 || p.Maskiert) continue;
            if (!openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) continue;
            geaendert = geaendert || p.Laeuft == p.Fertig;
            p.Laeuft = !p.Fertig;
        }
}

void RndHRDok::GleicheSpielAb(ImportDienst& /*dienst*/, const matcholgdb& s, const SYSTEMTIME& jetzt,
                              bool& geaendert) {
    int pe = -1, pm = -1;
    RndHRPartie* p =
        FindePartie(rundenname::Beschnitten(s.team1.teamName), rundenname::Beschnitten(s.team2.teamName), pe, pm);
    if (!p || p->Maskiert) return;
    if (!p->Fertig) {
        UebernimmDienstSpiel(pe, pm, s, geaendert);
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: die Paarung ist nicht mehr entschieden.
        OeffnePartie(pe, pm);
        geaendert = true;
        SetzeLaufmarken(jetzt, geaendert);
    }
}
