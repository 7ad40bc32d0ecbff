// Jeder gegen Jeden mit einer Liga von OpenligaDB: den Plan aus Gruppen und Teams bauen, die Teams und
// Anstoßzeiten prüfen und den Live-Abgleich. Spieltag i des Plans ist Spieltag i + 1 des Dienstes.
//
// Der Abgleich läuft ohne Fenster: die Ansicht ruft StarteOpenligaSync für ihren Menübefehl und
// OpenligaSyncTakt aus ihrem Zeitgeber (alle 30 Sekunden); beide bekommen die Uhrzeit übergeben.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/modes/roundrobin/JgJLigaAnlage.h"
#include "app/openliga/AnstossPruefung.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenDienstSpiel.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {

using teilnehmername::Beschnitten;
using teilnehmername::GleicherName;

// Minutes a game counts as running after kickoff, both ends included: a 20:30 kickoff covers
// everything up to and including 01:30 the next day.
constexpr int LaufzeitMinuten = 300;
// Handed to LiveTakt, which tells each tick through mitZeiten whether kickoff times are due as
// well. With a tick every 30 seconds, 5 ticks are 150 seconds.
constexpr int ZeitenJedenTakt = 5;

using openligaspieltag::ImportDienst;
using openligaspieltag::MeldeLesefehler;
using openligaspieltag::Minuten;
using openligaspieltag::Tageszahl;
using openligaspieltag::UebernimmAnstoss;
using openligaspieltag::UebernimmTore;

// Ordnungsschlüssel eines Anstoßes; ohne Anstoß 0.
long long Zeitschluessel(const Partie& p) {
    // Any known kickoff is meant to compare against this 0, so games without one move to the front
    // in SortiereRundeNachZeit.
    return p.AnstossBekannt ? kalender::Anstossschluessel(p.Anstoss) : 0;
}

const wchar_t* Text(const KvStringW& s) {
    // Gives FindePartie an empty text instead of a null pointer when the service sent no team
    // name.
    return s.getData() ? s.getData() : L"";
}

constexpr const wchar_t* FolgeNichtAn = L"Der Live-Abgleich wurde nicht eingeschaltet.";

} // namespace

// ---------------------------------------------------------------- Plan aus einer Liga

bool JgJTurnierDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    JgJLigaAnlage anlage(*this, *u, m_D);
    // The steps run strictly in this order and stop at the first failure; Geaendert is reached
    // only when the plan has been built.
    if (!anlage.PruefeForm() || !anlage.HoleSpieltage(ligaPfad) || !anlage.LegeAn(titel, ligaPfad))
        return false;
    // Counters and table are recalculated before MeldeLuecken speaks, so a message about gaps
    // appears over a finished plan.
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    anlage.MeldeLuecken();
    return true;
}

// ---------------------------------------------------------------- Prüfungen

bool JgJTurnierDok::PruefeOpenligaTeams(const KvStringW& ligaPfad, unsigned* fehlend) {
    if (ligaPfad.getCount() == 0) return false;
    // Stays 0 on every exit before the teams are compared. A caller therefore cannot tell a failed
    // request from a mismatch by this number and has to ask the running OpenligaDurchgang.
    if (fehlend) *fehlend = 0;
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getavailableteams/", ligaPfad);
    KvStringA antwort;
    KvArray<OpenligaDB> teams;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return false;
    KvStringW meldung;
    if (!OpenligaDienst::ParseTeams(antwort, teams, &meldung)) {
        MeldeLesefehler(meldung);
        return false;
    }
    if (teams.GetAnzahlElemente() == 0) return false;
    // Replaced only once a readable, non-empty team list has arrived; a failed request leaves the
    // previous list in place.
    m_FehlendeTeams.DeleteAllElemente();
    int treffer = 0;
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) {
        if (GetTeilnehmerIndex(teams[i].Team1) >= 0)
            ++treffer;
        else
            m_FehlendeTeams.AddElement(teams[i].Team1);
    }
    // Only the plan's participants must all be found, additional league teams do no harm: 18
    // participants and 20 league teams with 18 hits pass. With 17 hits fehlend becomes 1, while
    // m_FehlendeTeams names 3 league teams, so the number and the length of the list may differ.
    if (treffer == m_D.AnzahlTeilnehmer) return true;
    if (fehlend) *fehlend = static_cast<unsigned>(m_D.AnzahlTeilnehmer - treffer);
    return false;
}

bool JgJTurnierDok::WaehleLigaFuerZeiten() {
    TurnierUmgebung* u = GetUmgebung();
    OpenligaLigaWahl wahl;
    // A cancelled choice or an empty path returns before m_D is touched.
    if (!u || !u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
    m_D.LigaPfad = wahl.LigaPfad;
    // The document can go away while the request is running. The weak pointer lives on the stack
    // and can still be asked afterwards; once it has expired, no member may be used.
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool passt = PruefeOpenligaTeams(m_D.LigaPfad);
    if (lebt.expired()) return false;
    // Scheiterte schon der Abruf, sagt das der Durchgang; "Falsche Plan" wäre dann nicht wahr.
    const OpenligaDurchgang* durchgang = OpenligaDurchgang::Aktuell();
    if (durchgang && durchgang->HatMeldung()) return false;
    if (!passt) {
        Melde(L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein",
              L"Falsche Plan", MB_OK);
        return false;
    }
    // The groups are taken over only after the teams have matched the plan.
    SetOpenligaGruppen(wahl.Gruppen);
    return true;
}

void JgJTurnierDok::PruefeZeiten() {
    // The result of PruefeAnstoesse is dropped here because the change flag alone decides whether
    // Geaendert follows. Kickoff times do not enter the table, hence only Plan.
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

bool JgJTurnierDok::PruefeAnstoesse(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    // Without a league the user is asked first. Declining is not a failure: the result is false
    // only if the document has gone, so a live tick carries on after a cancelled choice.
    if (m_D.LigaPfad.getCount() == 0 && !WaehleLigaFuerZeiten()) return !lebt.expired();
    const int m = m_D.PartienProRunde;
    // With no games per matchday, 0 rounds are passed, so there is no matchday to ask the service
    // about.
    return anstosspruefung::Pruefe(
        *this, m_D.LigaPfad, m > 0 ? m_D.AnzahlRunden : 0, m_SyncRundenLimit,
        [&](int runde) {
            // A matchday is worth checking as soon as one unfinished game has both sides filled;
            // the upper bound also guards against a plan shorter than rounds times games.
            for (int j = runde * m; j < (runde + 1) * m && j < m_D.AnzahlPartien; ++j) {
                const Partie& p = m_D.Partien[j];
                if (!p.Fertig && p.Heim && p.Gast) return true;
            }
            return false;
        },
        [&](const matcholgdb& s) -> Partie* {
            // The search covers the whole plan, not just the matchday being checked, so a game is
            // found wherever it stands in the plan.
            const int index =
                FindePartie(0, m_D.AnzahlPartien - 1, Text(s.team1.teamName), Text(s.team2.teamName));
            return index >= 0 ? &m_D.Partien[index] : nullptr;
        },
        geaendert);
}

// ---------------------------------------------------------------- Abgleich

bool JgJTurnierDok::HatFaelligesSpiel(int runde, const SYSTEMTIME& jetzt) const {
    const int heute = Tageszahl(jetzt);
    const int m = m_D.PartienProRunde;
    for (int j = runde * m; j < (runde + 1) * m && j < m_D.AnzahlPartien; ++j) {
        const Partie& p = m_D.Partien[j];
        if (!p.AnstossBekannt || !p.Heim || !p.Gast) continue;
        const int tag = Tageszahl(p.Anstoss);
        // Today's games stay due even when finished, because the service may reopen them; earlier
        // ones only while unfinished. A finished game from yesterday alone triggers no request, an
        // unfinished one does so on every pass.
        if (tag == heute || (tag < heute && !p.Fertig)) return true;
    }
    return false;
}

bool JgJTurnierDok::SynchronisiereOpenliga() {
    SYSTEMTIME jetzt;
    GetLocalTime(&jetzt);
    return SynchronisiereOpenliga(jetzt);
}

bool JgJTurnierDok::SynchronisiereOpenliga(const SYSTEMTIME& jetzt) {
    // Abgleichen only collects changes and leaves Geaendert to its callers, so a pass over several
    // matchdays recalculates once. Changes are announced even if the pass broke off later, since
    // earlier matchdays are already updated.
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle);
    return ok;
}

bool JgJTurnierDok::GleichesSpiel(const Partie& a, const Partie& b) {
    // Der Anstoß steht mit allen Feldern in der Datei.
    return a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast &&
           a.Fertig == b.Fertig && a.Laeuft == b.Laeuft && a.AnstossBekannt == b.AnstossBekannt &&
           std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
           Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

bool JgJTurnierDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    // False means the pass was broken off: document gone, no address or no answer. An answer that
    // cannot be read only skips its matchday, and the result can still be true. geaendert is only
    // ever raised, never reset, and stays valid after a break.
    if (m_D.AnzahlRunden < 1) return true;
    ImportDienst dienst(GetUmgebung());
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const int m = m_D.PartienProRunde;
    for (int i = 0; i < m_D.AnzahlRunden; ++i) {
        if (!HatFaelligesSpiel(i, jetzt)) continue;
        // The entries are created by StarteOpenligaSync, one per matchday. Without one, the change
        // date is not asked for and the games are fetched straight away.
        const bool mitStand = i < m_Aenderungsdaten.GetAnzahlElemente();
        tm stand{};
        if (mitStand) {
            bool abgerufen = false;
            KvStringW meldung;
            const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getlastchangedate/", m_D.LigaPfad, i + 1);
            const bool neuer = url.getCount() > 0 && OpenligaDienst::PruefeLetzteAenderung(
                                                         url, stand, m_Aenderungsdaten[i], abgerufen, &meldung);
            if (lebt.expired()) return false;
            // Kam eine Antwort, die sich nicht lesen ließ, fragt der nächste Abgleich wieder.
            if (!abgerufen && meldung.getCount() > 0) {
                MeldeLesefehler(meldung);
                continue;
            }
            if (!abgerufen) return false;
            if (!neuer) continue;
        }
        KvArray<matcholgdb> spiele;
        const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", m_D.LigaPfad, i + 1);
        KvStringA antwort;
        if (url.getCount() == 0) return false;
        const bool geholt = OpenligaDienst::HoleJsonVonOpenliga(url, antwort);
        // The life sign is tested first, before anything else could touch the document.
        if (lebt.expired() || !geholt) return false;
        // Die Änderungszeit gilt erst als abgeholt, wenn ihr Spieltag gelesen ist: sonst bliebe er leer,
        // bis sich bei OpenligaDB wieder etwas ändert.
        KvStringW meldung;
        if (!OpenligaDienst::ParseMatchDaten(antwort, spiele, &meldung)) {
            MeldeLesefehler(meldung);
            continue;
        }
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(stand, m_Aenderungsdaten[i]);

        // At most as many games are taken as a matchday of the plan holds, for example 9 with 18
        // participants.
        for (long long k = 0; k < spiele.GetAnzahlElemente() && k < m; ++k) {
            const matcholgdb& s = spiele[k];
            const KvStringW heim = Beschnitten(s.team1.teamName);
            const KvStringW gast = Beschnitten(s.team2.teamName);
            Partie* p = nullptr;
            // Searches only this matchday, by trimmed names and with home and away in the
            // service's order. A pairing with its sides swapped is not recognised and is skipped.
            for (int j = i * m; !p && j < (i + 1) * m && j < m_D.AnzahlPartien; ++j) {
                Partie& q = m_D.Partien[j];
                if (q.Heim && q.Gast && GleicherName(Beschnitten(q.Heim->Name), heim) &&
                    GleicherName(Beschnitten(q.Gast->Name), gast))
                    p = &q;
            }
            if (!p) continue;
            if (!p->Fertig) {
                // Was der Ergebnisdialog nicht annähme, nimmt auch der Abgleich nicht: das Spiel bleibt.
                const int partie = static_cast<int>(p - &m_D.Partien[i * m]) + 1;
                rundendienst::Stand stand;
                if (!rundendienst::WerteAus(dienst, s, L"Spieltag", i + 1, partie, stand)) continue;
                // Must be copied before the first assignment below, otherwise GleichesSpiel would
                // compare the game with itself.
                const Partie vorher = *p;
                UebernimmAnstoss(s, p->Anstoss);
                p->ToreHeim = stand.Heim;
                p->ToreGast = stand.Gast;
                UebernimmTore(s, p->Treffer);
                if (s.matchIsFinished) {
                    p->Fertig = true;
                    // A finished game must not keep its running mark: Dateibruch rejects that
                    // combination, and the document could then not be saved.
                    p->Laeuft = false;
                }
                geaendert = geaendert || !GleichesSpiel(vorher, *p);
            } else if (!s.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis verlässt die Tabelle.
                p->Fertig = false;
                // Cleared before SetzeLaufmarken, which skips games outside their time window and
                // would leave a mark there untouched. Inside the window it sets the mark again at
                // once. Score and goals remain on the game.
                p->Laeuft = false;
                geaendert = true;
                SetzeLaufmarken(jetzt, nullptr, geaendert);
            }
        }
    }
    return true;
}

void JgJTurnierDok::SortiereRundeNachZeit(int r, KvArray<int>& folge) const {
    const int m = m_D.PartienProRunde;
    // An invalid or incomplete matchday leaves folge as the caller passed it. With 9 games each, r
    // = 2 covers the indices 18 to 26.
    if (r < 0 || r >= m_D.AnzahlRunden || (r + 1) * m > m_D.AnzahlPartien) return;
    folge.DeleteAllElemente();
    for (int j = r * m; j < (r + 1) * m; ++j)
        folge.AddElement(j);
    // Only the indices are swapped, never the games: the matchday of a game follows from its
    // position in the plan.
    for (long long i = 0; i < folge.GetAnzahlElemente(); ++i)
        for (long long j = i + 1; j < folge.GetAnzahlElemente(); ++j)
            if (Zeitschluessel(m_D.Partien[folge[j]]) < Zeitschluessel(m_D.Partien[folge[i]]))
                std::swap(folge[i], folge[j]);
}

// ---------------------------------------------------------------- Laufende Spiele und Zeitgeber

bool JgJTurnierDok::PruefeLaufendePartien(int* index) {
    SYSTEMTIME jetzt;
    GetLocalTime(&jetzt);
    return PruefeLaufendePartien(jetzt, index);
}

// Ein Spiel läuft vom Anstoß bis 300 Minuten danach, in echten Minuten gezählt: auch über Mitternacht und
// den Monatswechsel hinweg.
bool JgJTurnierDok::PruefeLaufendePartien(const SYSTEMTIME& jetzt, int* index) {
    bool geaendert = false;
    const bool heute = SetzeLaufmarken(jetzt, index, geaendert);
    // Running marks do not affect the table, so Plan is enough. The result says whether a game is
    // scheduled today, not whether anything changed.
    if (geaendert) Geaendert(aenderung::Plan);
    return heute;
}

// Ein Spiel läuft vom Anstoß bis 300 Minuten danach, in echten Minuten gezählt: auch über Mitternacht und
// den Monatswechsel hinweg.
bool JgJTurnierDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, int* index, bool& geaendert) {
    if (index) *index = -1;
    bool heute = false;
    long long nun = 0;
    const bool nunGueltig = Minuten(jetzt, nun);
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        Partie& p = m_D.Partien[i];
        const tm& a = p.Anstoss;
        if (!p.AnstossBekannt || !p.Heim || !p.Gast) continue;
        // Compared field by field without an offset: in this plan tm_year holds the full year and
        // tm_mon counts from 1, unlike the C library. Finished games count too, and the time of
        // day is irrelevant.
        if (a.tm_year == jetzt.wYear && a.tm_mon == jetzt.wMonth && a.tm_mday == jetzt.wDay) heute = true;
        long long anstoss = 0;
        if (!nunGueltig || !Minuten(a, anstoss) || nun < anstoss || nun > anstoss + LaufzeitMinuten) continue;
        // The target value is the opposite of Fertig, so equality means the mark is about to
        // change: open and unmarked (both false) becomes running.
        geaendert = geaendert || p.Laeuft == p.Fertig;
        p.Laeuft = !p.Fertig;
        // Keeps the first running game in plan order; later ones do not overwrite it.
        if (index && *index < 0 && !p.Fertig) *index = i;
    }
    return heute;
}

bool JgJTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, int* laufend) {
    // Set before every early exit, so the caller never reads a stale index after a failure.
    if (laufend) *laufend = -1;
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    // A sync already running ends before the questions are asked; if the user cancels, it stays
    // off.
    BeendeOpenligaSync();
    bool pfadBehalten = false;
    if (m_D.LigaPfad.getCount() > 0) {
        KvStringW frage(L"Zuletzt wurde mit ");
        frage += m_D.LigaPfad;
        frage += L" synchronisiert. Soll das wieder benutzt werden";
        pfadBehalten = Melde(frage, L"Eintrag vorhanden", MB_YESNO) == IDYES;
    }
    if (!pfadBehalten) {
        OpenligaLigaWahl wahl;
        if (!u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
        m_D.LigaPfad = wahl.LigaPfad;
    }
    // Teamprüfung, erster Abgleich und Anstoßzeiten sind ein Durchgang mit höchstens einer Meldung.
    OpenligaDurchgang durchgang;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    unsigned fehlend = 0;
    const bool teamsPassen = PruefeOpenligaTeams(m_D.LigaPfad, &fehlend);
    if (lebt.expired()) return false;
    // A message in the pass means the request itself failed. This has to be settled before the
    // mismatch text, which would otherwise blame the plan for it.
    if (durchgang.HatMeldung()) {
        Melde(durchgang.Meldung(FolgeNichtAn), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!teamsPassen) {
        KvStringW text;
        text.Format(L"Die Liga stimmt nicht mit dem Plan überein. Es gibt %u Abweichungen bei den Teilnehmern\n",
                    fehlend);
        for (long long i = 0; i < m_FehlendeTeams.GetAnzahlElemente(); ++i) {
            text += m_FehlendeTeams[i];
            text += L"\n";
        }
        Melde(text, L"Spielplan", MB_OK);
        return false;
    }
    m_Aenderungsdaten.DeleteAllElemente();
    // One empty change date per matchday, needed before Abgleichen, which compares by index and
    // fills an entry once its matchday has been read.
    for (int i = 0; i < m_D.AnzahlRunden; ++i)
        m_Aenderungsdaten.AddElement(tm{});
    bool geaendert = false;
    const bool abgeglichen = Abgleichen(jetzt, geaendert);
    if (lebt.expired()) return false;
    if (!abgeglichen) {
        // Matchdays before the break may already carry new results; they are announced before the
        // message box holds up the flow.
        if (geaendert) Geaendert(aenderung::Plan | aenderung::Tabelle);
        Melde(durchgang.Meldung(FolgeNichtAn), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Runs after the sync so that laufend names a game still open according to the latest results,
    // not one that has just been reported finished.
    SetzeLaufmarken(jetzt, laufend, geaendert);
    PruefeAnstoesse(geaendert);
    if (lebt.expired()) return false;
    if (!SchalteLiveEin(durchgang)) return false;
    // The integer division turns the game index into its matchday: game 20 with 9 per matchday
    // gives index 2, the third matchday.
    if (laufend && *laufend >= 0 && m_D.PartienProRunde > 0) m_D.AktuelleRunde = *laufend / m_D.PartienProRunde;
    const unsigned was = aenderung::Live | aenderung::Plan | aenderung::Tabelle;
    // Without new data the views are only notified of the live state, and the document is not
    // marked as changed.
    if (geaendert)
        Geaendert(was);
    else
        Benachrichtige(was);
    return true;
}

void JgJTurnierDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool JgJTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    // False tells the caller that no sync is active; a tick skipped because of a dialog returns
    // true and keeps the timer going.
    if (!IstOpenligaSyncAktiv()) return false;
    // Ein offener Dialog bearbeitet gerade ein Spiel: dieser Takt fällt aus, der nächste holt nach.
    if (IstDialogOffen()) return true;
    return LiveTakt(
               ZeitenJedenTakt, L"Der Spieltag wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   // Marks are set first, so games that have just kicked off show as running even
                   // if the request then fails; a result arriving in Abgleichen clears them again.
                   SetzeLaufmarken(jetzt, nullptr, geaendert);
                   // Kickoff times are checked only after a successful sync, which also keeps this
                   // from touching the document once it has gone.
                   return Abgleichen(jetzt, geaendert) && (!mitZeiten || PruefeAnstoesse(geaendert));
               },
               [&] { Geaendert(aenderung::Plan | aenderung::Tabelle); }) == Takt::Weiter;
}
