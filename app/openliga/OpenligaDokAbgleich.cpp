// Live-Abgleich des OpenligaDB-Plans: Laufmarken nach der Uhr und das Nachholen von Ergebnissen, Toren und
// Anstoßminuten ab dem aktuellen Spieltag.
#include "app/openliga/OpenligaDok.h"

#include "app/openliga/OpenligaDokHilfe.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/store/TeilnehmerSpeicher.h"

#include <cstring>

using openligaspieltag::Minuten;
using openligaspieltag::Tageszahl;

bool OpenligaDok::PruefeLaufendePartien() { return PruefeLaufendePartien(GetJetzt()); }

// Two kinds of news are kept apart. A flipped mark changes the plan; a mere move of the current
// matchday does not and is only announced. The latter happens when a match on matchday 5 is
// already marked as running while the user has switched to matchday 2: the call moves back to 5.
bool OpenligaDok::PruefeLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    const int tag = m_AktuellerSpieltag;
    const bool ergebnis = SetzeLaufmarken(jetzt, geaendert);
    if (geaendert)
        Geaendert(aenderung::Plan);
    else if (tag != m_AktuellerSpieltag)
        Benachrichtige(aenderung::Plan);
    return ergebnis;
}

// geaendert is only ever raised here, never reset, so callers start it at false and can collect
// several steps in it. The result says something else: whether a match with a known kickoff up to
// today exists, running or not.
bool OpenligaDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_AnzahlSpieltage == 0) return false;
    const int heute = Tageszahl(jetzt);
    long long jetztMin = 0;
    if (!Minuten(jetzt, jetztMin)) return false;
    bool ergebnis = false;
    for (int s = 0; s < m_AnzahlSpieltage; ++s) {
        KvArray<RndHRPartie>& partien = m_Spieltage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            RndHRPartie& p = partien[k];
            if (!p.AnstossBekannt || Tageszahl(p.Anstoss) > heute) continue;
            ergebnis = true;
            // Das Fenster läuft auf der Uhr, nicht auf der Tageszeit: ein Spiel um 20:30 läuft über
            // Mitternacht, ein liegengebliebenes Spiel eines früheren Tages läuft nicht jeden Tag neu an.
            long long anstoss = 0;
            if (!Minuten(p.Anstoss, anstoss)) continue;
            // Both ends belong to the window: a 20:30 kickoff runs up to and including 01:30 the
            // next day. A match outside it keeps the mark it has.
            if (jetztMin < anstoss || jetztMin > anstoss + LaufzeitMinuten) continue;
            // Has to be read before the assignment below. Equal values mean the mark is about to
            // flip: open and not running (both false) starts, finished and still running (both
            // true) stops.
            geaendert = geaendert || p.Laeuft == p.Fertig;
            p.Laeuft = !p.Fertig;
            // The last hit wins: with open matches in their window on matchdays 3 and 5, 5 becomes
            // current.
            if (!p.Fertig) m_AktuellerSpieltag = s;
        }
    }
    return ergebnis;
}

bool OpenligaDok::AktualisiereSpieltage() { return AktualisiereSpieltage(GetJetzt()); }

bool OpenligaDok::AktualisiereSpieltage(const SYSTEMTIME& jetzt) {
    return GleicheAbUndSage(jetzt, m_AktuellerSpieltag, false);
}

// tag is the current matchday before the caller's first step, so a move made by the running marks
// is noticed here as well.
bool OpenligaDok::GleicheAbUndSage(const SYSTEMTIME& jetzt, int tag, bool geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    // Abgleichen stands on the left on purpose. The other way round, a change already noted would
    // short-circuit the expression and skip the fetch.
    geaendert = Abgleichen(jetzt) || geaendert;
    if (lebt.expired()) return false;
    if (geaendert)
        Geaendert(aenderung::Plan);
    else if (tag != m_AktuellerSpieltag)
        Benachrichtige(aenderung::Plan);
    return geaendert;
}

// Ein Spiel, wie der Abgleich es vorfand: geändert ist nur, was sich davon unterscheidet.
static bool GleichesSpiel(const RndHRPartie& a, const RndHRPartie& b) {
    // Covers the fields that Abgleichen writes for an open match; one added there has to be added
    // here too, or its change goes unnoticed. The byte comparison of the kickoff works because the
    // earlier state is a copy of the same match.
    return a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast && a.Fertig == b.Fertig &&
           a.Laeuft == b.Laeuft && a.NachEntscheidung == b.NachEntscheidung && a.NachLos == b.NachLos &&
           a.PaarungEntschieden == b.PaarungEntschieden &&
           std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

// Returns whether a match changed and leaves marking and notifying to GleicheAbUndSage. The
// document may be gone when it returns, so the caller has to check that first.
bool OpenligaDok::Abgleichen(const SYSTEMTIME& jetzt) {
    if (m_AnzahlSpieltage == 0) return false;
    const int heute = Tageszahl(jetzt);
    int erster = -1;
    for (int s = 0; s < m_AnzahlSpieltage && erster < 0; ++s) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const int tag = Tageszahl(partien[k].Anstoss);
            // The start is found by date, not by m_AktuellerSpieltag: the first matchday with an
            // unfinished match from an earlier day or with any match today. Finished matches of
            // today count too, because the service may reopen them.
            if ((tag < heute && !partien[k].Fertig) || tag == heute) {
                erster = s;
                break;
            }
        }
    }
    if (erster < 0) return false;

    openligaspieltag::ImportDienst dienst(GetUmgebung());
    OpenligaDurchgang durchgang;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    for (int s = erster; s < m_AnzahlSpieltage && !durchgang.Gescheitert(); ++s) {
        // Ein Spieltag ohne Spiele hat nichts, das ein Abruf ändern könnte.
        if (m_Spieltage[s].Partien.GetAnzahlElemente() == 0) continue;
        KvArray<matcholgdb> spiele(20);
        const bool geholt = openligaspieltag::HoleSpieltag(m_LigaPfad, m_Spieltage[s].GruppenOrderId, spiele);
        // Während des Abrufs lief die Nachrichtenschleife: ist der Plan weg, ist auch nichts mehr zu tun.
        if (lebt.expired()) return false;
        // An unreadable matchday is passed over and the next one tried. A failed fetch ends the
        // loop through its condition.
        if (!geholt) continue;
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& m = spiele[k];
            RndHRPartie* p = FindePartie(m.matchDateTime, s, eingaberegeln::Name(m.team1.teamName),
                                         eingaberegeln::Name(m.team2.teamName));
            // Matches the plan does not know are ignored; the comparison adds none.
            if (!p) continue;
            // A match finished both here and at the service enters neither branch and keeps its
            // score and goals.
            if (!p->Fertig) {
                if (Tageszahl(p->Anstoss) > heute) continue;
                // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
                const int partie = static_cast<int>(p - &m_Spieltage[s].Partien[0]) + 1;
                rundendienst::Stand stand;
                if (!rundendienst::WerteAus(dienst, m, L"Spieltag", s + 1, partie, stand)) continue;
                // Taken before the first write and after the last continue, so a rejected match
                // stays entirely as it was.
                const RndHRPartie vorher = *p;
                openligaspieltag::UebernimmAnstoss(m, p->Anstoss);
                // Emptied before UebernimmTore fills it below, so goals the service has since
                // withdrawn do not linger.
                TeilnehmerSpeicher::LeereTrefferliste(&p->Treffer);
                p->ToreHeim = stand.Heim;
                p->ToreGast = stand.Gast;
                p->NachEntscheidung = stand.Elfmeter;
                p->NachLos = false;
                p->PaarungEntschieden = !stand.Elfmeter;
                if (m.matchIsFinished) {
                    p->Fertig = true;
                    p->Laeuft = false;
                }
                openligaspieltag::UebernimmTore(m, p->Treffer);
                // Set even if the match turns out unchanged. The last matchday handled thus
                // becomes current, and GleicheAbUndSage sees the move through tag.
                m_AktuellerSpieltag = s;
                // Ein Spiel, das der Dienst so liefert, wie es schon war, ändert den Plan nicht.
                geaendert = geaendert || !GleichesSpiel(vorher, *p);
            } else if (!m.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: Stand ja, Tore bleiben; ein Stand über drei
                // Ziffern öffnet es ohne Stand.
                bool elfmeter = false, verlaengerung = false;
                dienst.WerteOpenligaPartieAus(m, p->ToreHeim, p->ToreGast, elfmeter, verlaengerung);
                if (eingaberegeln::Stand(p->ToreHeim, p->ToreGast).getCount()) p->ToreHeim = p->ToreGast = 0;
                p->NachEntscheidung = elfmeter;
                p->NachLos = false;
                p->PaarungEntschieden = !elfmeter;
                // Must precede SetzeLaufmarken, which derives Laeuft from Fertig. That call goes
                // through the whole plan and may move the current matchday on from s.
                p->Fertig = false;
                m_AktuellerSpieltag = s;
                SetzeLaufmarken(jetzt, geaendert);
                geaendert = true;
            }
        }
    }
    // Stands after the loop, so one pass gives at most one message however many matchdays it
    // covered. Afterwards only the local result is read.
    if (durchgang.IstNeueMeldung(m_AbgleichFehlerGesagt))
        Melde(durchgang.Meldung(L"Der Abgleich versucht es beim nächsten Mal wieder; bis einer gelingt, "
                                L"erscheint diese Meldung nicht noch einmal."),
              durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
    return geaendert;
}

// Sets marks but fetches nothing; that is left to LiveTakt. Views always hear of Live, and of Plan
// only if a mark or the current matchday changed, all in one notification.
void OpenligaDok::StarteLiveImport() {
    bool geaendert = false;
    const int tag = m_AktuellerSpieltag;
    SetzeLaufmarken(GetJetzt(), geaendert);
    m_ImportAktiv = true;
    if (geaendert)
        Geaendert(aenderung::Plan | aenderung::Live);
    else
        Benachrichtige(aenderung::Live | (tag != m_AktuellerSpieltag ? aenderung::Plan : 0u));
}

void OpenligaDok::BeendeLiveImport() {
    if (!m_ImportAktiv) return;
    m_ImportAktiv = false;
    Benachrichtige(aenderung::Live);
}

bool OpenligaDok::LiveTakt() {
    if (!m_ImportAktiv) return false;
    // One reading of the clock serves marks and fetch, so both judge by the same day even if
    // midnight passes in between.
    const SYSTEMTIME jetzt = GetJetzt();
    const int tag = m_AktuellerSpieltag;
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    return GleicheAbUndSage(jetzt, tag, geaendert);
}
