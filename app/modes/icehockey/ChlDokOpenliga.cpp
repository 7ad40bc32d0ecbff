// Eishockey-Ligaphase und OpenligaDB: Teamprüfung, Live-Abgleich der fälligen Spieltage (Spieltag n ist
// Gruppe n), Anstoßzeiten und Laufmarken. Ein Dienstspiel wird über beide Teamnamen in beliebiger Folge
// gefunden und auf die richtigen Seiten gebucht; ein fertiges Ergebnis geht über die Regeln aller
// Eishockeyarten in die Tabelle. Die K.-o.-Phase (Eishockey-Runden) startet und endet mit der Ligaphase.
#include "app/modes/icehockey/ChlDok.h"

#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaEishockey.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

namespace {

// Carries the games of OpenligaDB into the plan, once on request or repeatedly as a live sync. A
// tick sets the running marks, Abgleichen fetches the matchdays with due games, BucheDienstSpiel
// enters each fetched game, and PruefeAnstoesse joins in on some ticks to update start times. The
// steps share one geaendert flag, so the views are told once per pass and not once per game. A
// fetch may outlive the document, which is why the sign of life is tested after a matchday fetch
// before members are used again.
constexpr int ZeitenJedenTakt = 5;
constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

bool HatOffenesSpiel(const DELSpieltage& tag) {
    for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
        const DelPartie& p = tag.Partien[m];
        // A game with an empty side does not count, so a matchday holding only such games costs
        // PruefeAnstoesse no request.
        if (!p.Fertig && p.Heim && p.Gast) return true;
    }
    return false;
}

} // namespace

// A team passes if SucheTeilnehmer finds an index for it. The names that do not fit are kept in
// m_Abweichungen, which the live start shows as foreign teams; abweichungen may be null when the
// caller needs no count.
bool ChlDok::PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, GetAnzahlTeams(),
                                             [this](const KvStringW& team) { return SucheTeilnehmer(team) >= 0; },
                                             m_Abweichungen, abweichungen);
}

bool ChlDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, false, m_OpenligaGruppen);
}

// Only raises geaendert and sends no message, so a sync pass can combine it with other steps;
// MarkiereLaufendePartien is the variant that reports by itself.
void ChlDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (DELSpieltage& tag : m_D.Spieltage)
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m)
            openligaeishockey::SetzeLaufmarke(tag.Partien[m], jetzt, geaendert);
}

bool ChlDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Geaendert(aenderung::Plan);
    return geaendert;
}

// Enters one service game, searching from the zero-based matchday ab. An open game takes over the
// service's score, a finished one that the service has reopened loses its result, and one finished
// on both sides stays untouched.
void ChlDok::BucheDienstSpiel(int ab, const matcholgdb& s, const SYSTEMTIME& jetzt, bool& geaendert) {
    int tag = -1;
    const DelPartie* gefunden = FindePartie(ab, s.team1.teamName, s.team2.teamName, tag);
    if (!gefunden) return;
    // FindePartie yields a const pointer; its position in the matchday leads back to the writable
    // game.
    DelPartie* p = Partie(tag, openligaeishockey::StelleIn(m_D.Spieltage[tag].Partien, gefunden));
    if (!p) return;
    // The copy serves twice: to restore the game if its score is refused, and to tell at the end
    // whether anything really changed.
    const DelPartie vorher = *p;
    if (!p->Fertig) {
        // Uebernimm already writes into the game before the score is checked, so a refusal has to
        // put the whole copy back.
        const openligaeishockey::Auswertung a =
            openligaeishockey::Uebernimm(GetUmgebung(), s, *p, openligaeishockey::IstUmgekehrt(*p, s));
        // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt, wie es war.
        const KvStringW grund = eingaberegeln::Stand(a.heim, a.gast);
        if (grund.getCount()) {
            *p = vorher;
            openligaspieltag::MeldeLesefehler(grund);
            return;
        }
        if (s.matchIsFinished) eishockeytabelle::TrageEin(*p, a.heim, a.gast, a.overtime, a.penalty);
        p->BerechneDrittel();
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis geht aus der Tabelle (ZaehleNeu).
        eishockeytabelle::NimmZurueck(*p);
        // Set again at once, because the reopened game may be running at this moment; its score
        // follows only in a later pass, when it is treated as open.
        SetzeLaufmarken(jetzt, geaendert);
    }
    geaendert = geaendert || !openligaeishockey::Gleich(vorher, *p);
}

// Returns false only if there is no league or environment, the document is gone, or a fetch
// failed. Nothing being due is a success. Matchdays booked before a failure stay booked, and
// geaendert still says so.
bool ChlDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.LigaPfad.getCount() == 0 || !GetUmgebung()) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    for (int d = 0; d < GetAnzahlSpieltage(); ++d) {
        bool faellig = false;
        const KvArray<DelPartie>& liste = m_D.Spieltage[d].Partien;
        // One due game is enough to fetch the whole matchday; without one, no request is sent.
        for (long long m = 0; m < liste.GetAnzahlElemente() && !faellig; ++m)
            faellig = openligaeishockey::IstFaellig(liste[m], jetzt);
        if (!faellig) continue;
        // The list of change times is filled by the live start and may be empty in a single sync;
        // then null is passed instead of a stored time.
        const bool mitStand = d < static_cast<int>(m_AenderungsZeiten.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, d + 1, mitStand ? &m_AenderungsZeiten[d] : nullptr, neu, spiele);
        // The sign of life is tested first: if it has expired, m_D and m_AenderungsZeiten no
        // longer exist.
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        // The new time is stored only after a successful fetch, so a failed one is asked again
        // with the old time.
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten[d]);
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) BucheDienstSpiel(d, spiele[k], jetzt, geaendert);
    }
    return true;
}

bool ChlDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    return GleicheEinmalAb([&](bool& geaendert) { return Abgleichen(jetzt, geaendert); },
                           [this] { Geaendert(aenderung::Plan | aenderung::Tabelle); });
}

// ---------------------------------------------------------------- Anstoßzeiten

bool ChlDok::PruefeAnstoesse(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        KvArray<GroupData> gruppen;
        // Without a chosen league nothing is checked, but true is returned: in a tick, false would
        // count as a failed sync.
        if (!ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, gruppen, false, Frage()))
            return true;
        // The chosen league path is part of the document, so choosing it is already a change, even
        // if no start time moves.
        geaendert = true;
        const bool passt = PruefeOpenligaTeilnehmer(m_D.LigaPfad, nullptr);
        if (lebt.expired()) return false;
        const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
        // If the pass already holds a message, it stands alone; the mismatch text below is not
        // added to it.
        if (d && d->HatMeldung()) return false;
        if (!passt) {
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return true;
        }
    }
    int besucht = 0;
    for (int t = 0; t < GetAnzahlSpieltage(); ++t) {
        if (!HatOffenesSpiel(m_D.Spieltage[t])) continue;
        // Die Grenze zählt die Spieltage mit offenen Spielen: bei 5 werden vier je Durchgang geprüft.
        if (++besucht >= m_D.Abfragegrenze) break;
        KvArray<matcholgdb> spiele;
        const bool geholt = openligaspieltag::HoleSpieltag(m_D.LigaPfad, t + 1, spiele);
        if (lebt.expired()) return false;
        if (!geholt) {
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            // The check ends here either way; it counts as failed only if the pass itself failed
            // or none is running.
            return d && !d->Gescheitert();
        }
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            int tag = -1;
            const DelPartie* gefunden = FindePartie(t, spiele[k].team1.teamName, spiele[k].team2.teamName, tag);
            DelPartie* p = gefunden ? Partie(tag, openligaeishockey::StelleIn(m_D.Spieltage[tag].Partien, gefunden))
                                    : nullptr;
            // A finished game keeps its start time.
            if (!p || p->Fertig) continue;
            const DelPartie vorher = *p;
            p->AnstossBekannt = true;
            openligaspieltag::UebernimmAnstoss(spiele[k], p->Anstoss);
            geaendert = geaendert || !openligaeishockey::Gleich(vorher, *p);
        }
    }
    return true;
}

void ChlDok::PruefeSpielzeiten() {
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

// ---------------------------------------------------------------- Live-Abgleich

bool ChlDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, EishockeyRundenDok* runden) {
    if (!GetUmgebung()) return false;
    // A sync still running is switched off before the new one is set up.
    SchalteLiveAus();
    // Gathers the steps of the start as callbacks for StarteLive. Some capture jetzt, runden and
    // other locals by reference, so they may not be kept beyond this call.
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    start.waehleLiga = [this] {
        return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, true, Frage());
    };
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaTeilnehmer(m_D.LigaPfad, &fehlend); };
    start.fremde = &m_Abweichungen;
    start.teamsHalt = LiveStart::Halt::Fehlschlag;
    start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.LigaPfad); };
    start.gruppenHalt = LiveStart::Halt::Nie;
    // Die K.-o.-Phase folgt den Endrunden derselben Liga.
    if (runden && (m_D.KoArt == 1 || m_D.KoArt == 2))
        start.starteKo = [&] {
            // The knockout document needs the league and its groups before its own sync can start.
            runden->UebernimmLiga(m_D.LigaPfad, openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen));
            return runden->StarteOpenligaSync(jetzt);
        };
    start.abgleich = [&](bool& geaendert) {
        // One empty time per matchday, set before the first fetch, so no time from an earlier sync
        // or another league is compared.
        m_AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlSpieltage()), tm{});
        return Abgleichen(jetzt, geaendert);
    };
    start.danach = [&](bool& geaendert) {
        SetzeLaufmarken(jetzt, geaendert);
        // The result is dropped here: unlike in a tick, a failed check of start times does not
        // fail this step.
        PruefeAnstoesse(geaendert);
        return true;
    };
    start.anWas = aenderung::Plan | aenderung::Tabelle;
    return StarteLive(start);
}

void ChlDok::BeendeOpenligaSync(EishockeyRundenDok* runden) {
    SchalteLiveAus();
    // runden may be null, and a knockout sync that is not active is left alone.
    if (runden && runden->IstOpenligaSyncAktiv()) runden->BeendeOpenligaSync();
}

bool ChlDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt, EishockeyRundenDok* runden) {
    const Takt takt = LiveTakt(
        ZeitenJedenTakt, L"Der Spieltag wird beim nächsten Abgleich wieder geholt.",
        [&](bool mitZeiten, bool& geaendert) {
            SetzeLaufmarken(jetzt, geaendert);
            // Start times are checked only when the tick asks for them and the scores came
            // through; a failure of either makes the tick fail.
            return Abgleichen(jetzt, geaendert) && (!mitZeiten || PruefeAnstoesse(geaendert));
        },
        [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); });
    // Scheitert die Ligaphase, endet auch ihre K.-o.-Phase.
    if (takt == Takt::Aus && runden && runden->IstOpenligaSyncAktiv()) runden->BeendeOpenligaSync();
    return takt == Takt::Weiter;
}
