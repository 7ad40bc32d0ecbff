// Die Ligaphase mit einer Liga von OpenligaDB: Teamprüfung, Gruppen, Laufmarken, Anstoßzeiten, das Playoff aus
// Gruppe 9 ("Check Runden") und der Live-Abgleich. Spieltag n des Plans ist Gruppe n der Liga. Eine K.-o.-Phase
// aus Runden startet, taktet und endet mit (KoAbgleich).
//
// Jeder Befehl und jeder Takt ist ein Durchgang (OpenligaDurchgang): der erste Fehlschlag beendet ihn und wird
// einmal gesagt. Ein Spieltagsergebnis steht danach im Spiel wie eines aus der Ansicht, und das Ende des
// Durchgangs zählt die Tabelle neu; ein Duell bekommt seinen Sieger über dieselbe Regel wie in der Ansicht
// (BucheDuell): erst wenn beide Spiele fertig sind und die Summe nicht gleich steht.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/modes/leaguephase/CL8DienstBuchung.h"

#include "app/openliga/AnstossPruefung.h"
#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <memory>

namespace {

// Dieselbe Meldung in zwei Wortlauten, wie Nutzer sie kennen: die Anstoßprüfung mit Tippfehler, das Playoff ohne.
constexpr const wchar_t* FalscherPlanZeiten =
    L"Teinehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";
constexpr const wchar_t* FalscherPlanPlayoff =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

KvStringW Beschnitten(const KvStringW& s) {
    return teilnehmername::Beschnitten(s);
}

bool Heisst(const Teilnehmer* t, const KvStringW& name) {
    return t && Beschnitten(t->Name) == Beschnitten(name);
}

// Ein Spiel ist fällig: Anstoß bekannt, beide Teams, heute oder früher und noch offen.
bool Faellig(const Partie& p, const SYSTEMTIME& jetzt) {
    return p.AnstossBekannt && p.Heim && p.Gast && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt);
}

} // namespace

// ---------------------------------------------------------------- Liga, Teams, Gruppen

bool CL8SPTurnierDok::PruefeOpenligaTeilnehmer(const KvStringW& liga, int* fehlend) {
    return openligaspieltag::PruefeLigaTeams(
        *this, liga, AnzahlTeilnehmer,
        [this](const KvStringW& team) {
            for (int i = 0; m_D.Tln && i < AnzahlTeilnehmer; ++i)
                if (Heisst(&m_D.Tln[i], team)) return true;
            return false;
        },
        m_OpenligaFremdTeams, fehlend);
}

bool CL8SPTurnierDok::HoleOpenligaGruppen(const KvStringW& liga) {
    return openligaspieltag::HoleLigaGruppen(*this, liga, false, m_OpenligaGruppen);
}

bool CL8SPTurnierDok::WaehleLiga() {
    TurnierUmgebung* u = GetUmgebung();
    OpenligaLigaWahl wahl;
    if (!u || !u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
    m_D.Liga = wahl.LigaPfad;
    return true;
}

Partie* CL8SPTurnierDok::FindePlayoffPartie(const KvStringW& heim, const KvStringW& gast) {
    for (int i = 0; m_D.Playoff && i < 2 * AnzahlDuelle; ++i) {
        Partie& q = m_D.Playoff[i];
        if (q.Heim && q.Gast && Heisst(q.Heim, heim) && Heisst(q.Gast, gast)) return &q;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Laufmarken

bool CL8SPTurnierDok::SetzeLiveStatus(const SYSTEMTIME& jetzt, int& index) {
    bool geaendert = false;
    const bool heute = SetzeLaufmarken(jetzt, index, geaendert);
    if (geaendert) Geaendert(aenderung::Plan);
    return heute;
}

// Die Uhr für ein Spiel: true, wenn sie seine Laufmarke setzt, in laeuft die Marke, die sie ihm gäbe, solange es
// nicht fertig ist. Ein Spieltagsspiel nur am Tag seines Anstoßes; ein Duell nur, wenn heute kein Spieltagsspiel
// ist, und dann an jedem Datum (an einem anderen Tag läuft es nicht). Ein Spiel läuft vom Anstoß bis 300
// Minuten danach.
bool CL8SPTurnierDok::LaufmarkeNachUhr(const Partie& p, bool duell, bool spieltagHeute, const SYSTEMTIME& jetzt,
                                       bool& laeuft) {
    if (!p.AnstossBekannt || !p.Heim || !p.Gast) return false;
    const bool heute = openligaspieltag::Tageszahl(p.Anstoss) == openligaspieltag::Tageszahl(jetzt);
    if (duell ? spieltagHeute : !heute) return false;
    laeuft = heute && openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt);
    return true;
}

bool CL8SPTurnierDok::SpieltagHeute(const SYSTEMTIME& jetzt) const {
    bool laeuft = false;
    for (int t = 0; m_D.Spieltage && t < AnzahlSpieltage; ++t)
        for (const Partie& p : m_D.Spieltage[t].Partien)
            if (LaufmarkeNachUhr(p, false, false, jetzt, laeuft)) return true;
    return false;
}

// Erst die Spieltage; spielt dort heute niemand, die Duelle.
bool CL8SPTurnierDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, int& index, bool& geaendert) {
    index = -1;
    const auto markiere = [&](Partie& p, bool duell) {
        bool laeuft = false;
        if (!LaufmarkeNachUhr(p, duell, false, jetzt, laeuft)) return false;
        laeuft = laeuft && !p.Fertig;
        geaendert = geaendert || p.Laeuft != laeuft;
        p.Laeuft = laeuft;
        return openligaspieltag::Tageszahl(p.Anstoss) == openligaspieltag::Tageszahl(jetzt);
    };
    for (int t = 0; m_D.Spieltage && t < AnzahlSpieltage; ++t)
        for (Partie& p : m_D.Spieltage[t].Partien)
            if (markiere(p, false)) index = t;
    if (index >= 0) return true;
    for (int d = 0; m_D.Playoff && d < AnzahlDuelle; ++d)
        for (Partie* p : {GetPlayoff(d, true), GetPlayoff(d, false)})
            if (markiere(*p, true)) index = d;
    return index >= 0;
}

KvStringW CL8SPTurnierDok::LaufmarkeGegenUhr(const Partie& p, const SYSTEMTIME& jetzt) const {
    int duell = 0;
    bool hinspiel = true;
    const bool istDuell = FindeDuell(&p, duell, hinspiel);
    bool laeuft = true;
    if (!LaufmarkeNachUhr(p, istDuell, istDuell && SpieltagHeute(jetzt), jetzt, laeuft) || laeuft)
        return KvStringW(L"");
    KvStringW grund;
    grund.Format(L"das Spiel hat Anstoß am %02d.%02d.%04d um %02d:%02d; laufen kann es nur an diesem Tag, vom "
                 L"Anstoß bis 300 Minuten danach",
                 p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year, p.Anstoss.tm_hour, p.Anstoss.tm_min);
    return grund;
}

// ---------------------------------------------------------------- Abgleich

bool CL8SPTurnierDok::SynchronisiereOpenliga(const SYSTEMTIME& jetzt) {
    return GleicheEinmalAb([&](bool& geaendert) { return Abgleichen(jetzt, geaendert); },
                           [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); });
}

bool CL8SPTurnierDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.Liga.getCount() == 0 || !GetUmgebung() || !HatPlan()) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_Aenderungen.size() != static_cast<size_t>(PlayoffGruppe)) m_Aenderungen.assign(PlayoffGruppe, tm{});
    CL8DienstBuchung buchung(*this, geaendert);
    for (int t = 0; t < AnzahlSpieltage; ++t) {
        bool faellig = false;
        for (const Partie& p : m_D.Spieltage[t].Partien)
            faellig = faellig || Faellig(p, jetzt);
        if (!faellig) continue;
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf =
            openligaspieltag::HoleGeaendertenSpieltag(m_D.Liga, t + 1, &m_Aenderungen[t], neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        OpenligaDienst::SpeichereAenderungsDatum(neu, m_Aenderungen[t]);
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
            buchung.Spieltagsspiel(spiele[k], jetzt);
    }

    // Das Playoff fragt immer nach seiner Änderungszeit; geholt wird es nur, wenn sie neuer ist.
    tm neu{};
    KvArray<matcholgdb> spiele;
    const openligaspieltag::Abruf abruf =
        openligaspieltag::HoleGeaendertenSpieltag(m_D.Liga, PlayoffGruppe, &m_Aenderungen[AnzahlSpieltage], neu, spiele);
    if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
    if (abruf != openligaspieltag::Abruf::Geholt) return true;
    OpenligaDienst::SpeichereAenderungsDatum(neu, m_Aenderungen[AnzahlSpieltage]);
    bool faellig = false;
    for (int i = 0; i < 2 * AnzahlDuelle; ++i)
        faellig = faellig || (Faellig(m_D.Playoff[i], jetzt) && !m_D.Playoff[i].Fertig);
    for (long long k = 0; faellig && k < spiele.GetAnzahlElemente(); ++k) {
        const matcholgdb& s = spiele[k];
        if (Partie* p = FindePlayoffPartie(s.team1.teamName, s.team2.teamName)) buchung.Playoffspiel(*p, s);
    }
    return true;
}

// ---------------------------------------------------------------- Anstoßzeiten

// Ohne Liga: die Wahl, die Teamprüfung und die Gruppen. true: die Liga steht. Sonst endet der Schritt mit
// ergebnis: true, wenn nichts zu tun war oder falscherPlan unter "Falsche Plan" gesagt ist; false, wenn ein
// Abruf scheiterte oder das Dokument darüber ging.
bool CL8SPTurnierDok::HatLiga(const wchar_t* falscherPlan, bool& geaendert, bool& ergebnis) {
    ergebnis = true;
    if (m_D.Liga.getCount() > 0) return true;
    if (!WaehleLiga()) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    geaendert = true;
    const bool passt = PruefeOpenligaTeilnehmer(m_D.Liga, nullptr);
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    if (lebt.expired() || (d && d->HatMeldung())) {
        ergebnis = false;
        return false;
    }
    if (!passt) {
        Melde(falscherPlan, L"Falsche Plan", MB_OK);
        return false;
    }
    HoleOpenligaGruppen(m_D.Liga);
    ergebnis = !lebt.expired();
    return ergebnis;
}


void CL8SPTurnierDok::AktualisiereZeitenVonOpenliga(int grenze) {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(grenze, geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

// Ohne Liga erst die Wahl und die Teamprüfung. Ein Spieltag zählt mit einem offenen Spiel mit beiden Teams; beim
// grenze-ten zählenden endet die Prüfung. Ein Spieltag, dessen Antwort sich nicht lesen ließ, wird übersprungen.
bool CL8SPTurnierDok::PruefeAnstoesse(int grenze, bool& geaendert) {
    bool ergebnis = true;
    if (!HatPlan()) return true;
    if (!HatLiga(FalscherPlanZeiten, geaendert, ergebnis)) return ergebnis;
    return anstosspruefung::Pruefe(
        *this, m_D.Liga, AnzahlSpieltage, grenze,
        [&](int t) {
            for (const Partie& p : m_D.Spieltage[t].Partien)
                if (!p.Fertig && p.Heim && p.Gast) return true;
            return false;
        },
        [&](const matcholgdb& s) {
            return FindePartieHeimGast(Beschnitten(s.team1.teamName), Beschnitten(s.team2.teamName));
        },
        geaendert);
}

// ---------------------------------------------------------------- Playoff aus Gruppe 9

void CL8SPTurnierDok::ErstellePlayoffVonOpenliga() {
    EinDurchgang(
        L"Das Playoff wurde nicht vollständig übernommen.",
        [&](bool& geaendert) { BauePlayoff(geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

// Die ersten acht Spiele der Antwort (nach Spiel-ID) sind die Hinspiele der Duelle 1 bis 8, jedes weitere ein
// Rückspiel: das Duell, dessen Hinspiel die Seiten vertauscht hat. Ein Duell, das schon diese Teams hat, behält
// seine Spiele; ein anderes wird neu besetzt (wer nicht angemeldet ist, bleibt leer).
bool CL8SPTurnierDok::BauePlayoff(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool ergebnis = true;
    if (!HatPlan()) return true;
    if (!HatLiga(FalscherPlanPlayoff, geaendert, ergebnis)) return ergebnis;
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) {
        HoleOpenligaGruppen(m_D.Liga);
        if (lebt.expired()) return false;
    }
    KvArray<matcholgdb> spiele;
    const bool geholt = openligaspieltag::HoleSpieltag(m_D.Liga, PlayoffGruppe, spiele);
    if (lebt.expired()) return false;
    if (!geholt) return false;
    const long long n = spiele.GetAnzahlElemente();
    bool wechsel = false;
    CL8DienstBuchung buchung(*this, geaendert);
    for (int d = 0; d < AnzahlDuelle && d < n; ++d) {
        const matcholgdb& s = spiele[d];
        Partie& hin = *GetPlayoff(d, true);
        Teilnehmer* heim = FindeTeilnehmer(Beschnitten(s.team1.teamName));
        Teilnehmer* gast = FindeTeilnehmer(Beschnitten(s.team2.teamName));
        if (heim == gast) gast = nullptr;
        if (hin.Heim != heim || hin.Gast != gast) {
            BesetzeDuell(d, heim, gast, s.matchDateTime);
            wechsel = true;
        }
        if (heim && gast) buchung.Playoffspiel(hin, s);
    }
    for (long long k = AnzahlDuelle; k < n; ++k) {
        const matcholgdb& s = spiele[k];
        for (int d = 0; d < AnzahlDuelle; ++d) {
            Partie& hin = *GetPlayoff(d, true);
            if (!hin.Heim || !hin.Gast || !Heisst(hin.Heim, s.team2.teamName) || !Heisst(hin.Gast, s.team1.teamName))
                continue;
            buchung.Playoffspiel(*GetPlayoff(d, false), s);
            break;
        }
    }
    if (wechsel) geaendert = true;
    return true;
}

// ---------------------------------------------------------------- Start, Takt, Ende

bool CL8SPTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, KoAbgleich* ko) {
    if (!GetUmgebung() || !HatPlan()) return false;
    BeendeOpenligaSync(ko);
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    LiveStart start;
    start.liga = &m_D.Liga;
    start.waehleLiga = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.Liga, m_OpenligaGruppen, true, Frage());
    };
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaTeilnehmer(m_D.Liga, &fehlend); };
    start.fremde = &m_OpenligaFremdTeams;
    start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.Liga); };
    start.starteKo = LiveStart::KoPhase(ko, m_D.Liga, m_OpenligaGruppen, jetzt);
    start.abgleich = [&](bool& geaendert) {
        m_Aenderungen.assign(PlayoffGruppe, tm{});
        return Abgleichen(jetzt, geaendert) && BauePlayoff(geaendert);
    };
    start.danach = [&](bool& geaendert) {
        PruefeAnstoesse(ZeitenGrenze, geaendert);
        if (lebt.expired()) return false;
        int laufend = -1;
        SetzeLaufmarken(jetzt, laufend, geaendert);
        return true;
    };
    start.nichtAnWas = aenderung::Plan | aenderung::Tabelle;
    start.anWas = aenderung::Plan | aenderung::Tabelle;
    start.unveraendertWas = aenderung::Plan | aenderung::Tabelle;
    return StarteLive(start);
}

void CL8SPTurnierDok::BeendeOpenligaSync(KoAbgleich* ko) {
    if (ko && ko->IstAktiv()) ko->Beende();
    SchalteLiveAus();
}

bool CL8SPTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt, KoAbgleich* ko) {
    // Die K.-o.-Phase taktet ihre eigene Seite; die Ligaphase startet und beendet sie nur (sonst fragte sie
    // doppelt).
    if (!IstOpenligaSyncAktiv()) return false;
    const Takt takt = LiveTakt(
        ZeitenGrenze, L"Der Spieltag wird beim nächsten Abgleich wieder geholt.",
        [&](bool mitZeiten, bool& geaendert) {
            int laufend = -1;
            SetzeLaufmarken(jetzt, laufend, geaendert);
            return Abgleichen(jetzt, geaendert) && (!mitZeiten || PruefeAnstoesse(ZeitenGrenze, geaendert));
        },
        [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); });
    // Ein gescheiterter Takt beendet beide Abgleiche.
    if (takt == Takt::Aus) BeendeOpenligaSync(ko);
    return takt == Takt::Weiter;
}
