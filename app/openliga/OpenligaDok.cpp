/*
 * Builds the plan of a league season in memory and answers questions about it. ErstelleVonOpenliga
 * fetches the chosen matchdays, clears the old plan with LoescheDaten and fills teams first, then
 * matches, because a match stores its sides as indices into the team array. The getters check each
 * index against the stored counts and hand out pointers into these arrays, which stay good until
 * the plan is cleared or rebuilt. The searches and counts walk the same arrays and compare teams
 * by index or by exact name. GetJetzt supplies the clock for the overloads that take no time.
 */
#include "app/openliga/OpenligaDok.h"

#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/OpenligaDokHilfe.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/shell/records/EingabeRegeln.h"

const TurnierDateiTyp OpenligaDok::DateiTyp = {L"OpenligaDB Import", L"*.kvt", L"kvt"};

OpenligaDok::OpenligaDok(TurnierUmgebung* umgebung) : TurnierDokument(umgebung), SpielTore(this) {}

OpenligaDok::~OpenligaDok() { LoescheDaten(); }

// Arrays and counts are reset together, because the bounds checks in GetSpieltag and GetTeam rely
// on the counts alone. m_Titel and a fixed clock set by SetFesteZeit survive.
void OpenligaDok::LoescheDaten() {
    SchliesseDatei();
    m_Spieltage.reset();
    m_Teams.reset();
    m_AnzahlSpieltage = 0;
    m_AnzahlTeams = 0;
    m_AnsichtHoehe = 0;
    m_AnsichtBreite = 0;
    m_AktuellerSpieltag = 0;
    m_ImportAktiv = false;
    SetSpeichernAls(false);
    m_LigaPfad = L"";
}

int OpenligaDok::ErstelleVonOpenliga(const DialogTurnierOpenliga& dialog) {
    return ErstelleVonOpenliga(dialog.GetWahl());
}

// Works in two phases: fetch into geholt, which touches no member, then replace the plan.
// wahl.Gruppen, geholt and m_Spieltage share the index s, so the matches of group s land in
// matchday s.
int OpenligaDok::ErstelleVonOpenliga(const OpenligaLigaWahl& wahl) {
    const int anzahlSpieltage = static_cast<int>(wahl.Gruppen.GetAnzahlElemente());
    const int anzahlTeams = static_cast<int>(wahl.TeamNamen.GetAnzahlElemente());
    // Erst alle Spieltage holen: scheitert einer, bleibt der Plan, wie er war, und es gibt keinen halben.
    std::unique_ptr<KvArray<matcholgdb>[]> geholt(new KvArray<matcholgdb>[anzahlSpieltage > 0 ? anzahlSpieltage : 0]);
    {
        OpenligaDurchgang durchgang;
        const std::weak_ptr<int> lebt = GetLebenszeichen();
        // The first message ends the loop, so no further matchdays are requested once the build is
        // bound to be abandoned.
        for (int s = 0; s < anzahlSpieltage && !durchgang.HatMeldung(); ++s)
            oldok::HoleSpieltag(wahl.LigaPfad, wahl.Gruppen[s].groupOrderID, geholt[s]);
        // The message loop runs during a fetch and the document may be closed in that time. This
        // check therefore comes before any further use of the object, including Melde.
        if (lebt.expired()) return 0;
        if (durchgang.HatMeldung()) {
            Melde(durchgang.Meldung(L"Der Plan wurde nicht angelegt."), durchgang.GetTitel(), MB_OK | MB_ICONWARNING);
            return 0;
        }
    }

    // Must come before the assignments below, since LoescheDaten also empties m_LigaPfad.
    LoescheDaten();
    m_LigaPfad = wahl.LigaPfad;
    m_Titel = wahl.LigaName;

    m_Teams.reset(new Teilnehmer[anzahlTeams > 0 ? anzahlTeams : 0]);
    m_AnzahlTeams = anzahlTeams;
    for (int i = 0; i < anzahlTeams; ++i) {
        Teilnehmer& t = m_Teams[i];
        // The name passes through the same rule as the match names below. Without it on both sides
        // FindeTeam, which compares exactly, could miss a team whose name the rule alters.
        t.Name = eingaberegeln::Name(wahl.TeamNamen[i]);
        KvStringW liste;
        int icon = -1;
        // Without an environment or a known icon the logo fields keep the defaults of Teilnehmer.
        if (TurnierUmgebung* u = GetUmgebung(); u && u->HoleTeilnehmerIcon(t.Name, liste, icon)) {
            t.ImageListName = liste;
            t.IndexIcon = icon;
        }
    }

    m_Spieltage.reset(new OldbSpieltag[anzahlSpieltage > 0 ? anzahlSpieltage : 0]);
    m_AnzahlSpieltage = anzahlSpieltage;
    openligaspieltag::ImportDienst dienst(GetUmgebung());
    KvStringW verletzung;
    for (int s = 0; s < anzahlSpieltage; ++s) {
        const GroupData& g = wahl.Gruppen[s];
        const KvArray<matcholgdb>& spiele = geholt[s];
        OldbSpieltag& tag = m_Spieltage[s];
        tag.Name = g.groupName;
        // Abgleichen uses this number later to request the same matchday again.
        tag.GruppenOrderId = oldok::Zahl(g.groupOrderID);
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& m = spiele[k];
            RndHRPartie p;
            // A name that is not among the teams gives -1. GetTeam turns that into null and
            // GetTeamName into an empty name, so the match can stay in the plan.
            p.Heim = FindeTeam(eingaberegeln::Name(m.team1.teamName));
            p.Gast = FindeTeam(eingaberegeln::Name(m.team2.teamName));
            p.Fertig = m.matchIsFinished;
            bool elfmeter = false, verlaengerung = false;
            // Fills score and marks and also reports the scorers to dienst, which is why one
            // dienst serves the whole build.
            dienst.WerteOpenligaPartieAus(m, p.ToreHeim, p.ToreGast, elfmeter, verlaengerung);
            // Wie im Ergebnisdialog: ein Team gegen sich selbst bekommt keinen Gast, ein Stand über drei
            // Ziffern bleibt draußen und das Spiel offen. Gesagt wird die erste Stelle.
            const KvStringW seiten = eingaberegeln::Seiten(GetTeam(p.Heim), GetTeam(p.Gast));
            const KvStringW stand = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
            if (seiten.getCount()) p.Gast = -1;
            // elfmeter is cleared too, because NachEntscheidung takes it over below. The goals are
            // skipped further down for the same reason: a 0:0 open match must not carry scorers.
            if (stand.getCount()) {
                p.ToreHeim = p.ToreGast = 0;
                p.Fertig = elfmeter = false;
            }
            // If both rules are broken, the reason about the sides wins. Positions are counted
            // from 1, so s = 1 and k = 0 are reported as matchday 2, match 1.
            const KvStringW& grund = seiten.getCount() ? seiten : stand;
            if (grund.getCount() && !verletzung.getCount())
                verletzung = eingaberegeln::Stelle(L"Spieltag", s + 1, static_cast<int>(k) + 1, grund);
            p.AnstossBekannt = true;
            p.Anstoss = m.matchDateTime;
            p.NachEntscheidung = elfmeter;
            p.Rechteck = Gdiplus::RectF(0, 0, 800, 50);
            if (!stand.getCount()) openligaspieltag::UebernimmTore(m, p.Treffer, true);
            tag.Partien.AddElement(p);
        }
    }
    if (verletzung.getCount()) Melde(verletzung, L"OpenligaDB", MB_OK | MB_ICONWARNING);
    // Derives the team counters from the finished matches, so it has to follow the loop. A match
    // reopened above because of its score does not count.
    ZaehleNeu();
    SetAenderungsStatus(1);
    return 1;
}

// Null also for -1, so a search result can be passed on without a check of its own.
OldbSpieltag* OpenligaDok::GetSpieltag(int index) {
    return index >= 0 && index < m_AnzahlSpieltage ? &m_Spieltage[index] : nullptr;
}

const OldbSpieltag* OpenligaDok::GetSpieltag(int index) const {
    return index >= 0 && index < m_AnzahlSpieltage ? &m_Spieltage[index] : nullptr;
}

Teilnehmer* OpenligaDok::GetTeam(int index) {
    return index >= 0 && index < m_AnzahlTeams ? &m_Teams[index] : nullptr;
}

const Teilnehmer* OpenligaDok::GetTeam(int index) const {
    return index >= 0 && index < m_AnzahlTeams ? &m_Teams[index] : nullptr;
}

KvStringW OpenligaDok::GetTeamName(int index) const {
    const Teilnehmer* t = GetTeam(index);
    return t ? t->Name : KvStringW(L"");
}

// The pointer leads into the matchday's own array, so writing through it changes the plan without
// marking it as changed.
RndHRPartie* OpenligaDok::GetPartie(int spieltag, int nr) {
    OldbSpieltag* tag = GetSpieltag(spieltag);
    if (!tag || nr < 0 || nr >= tag->Partien.GetAnzahlElemente()) return nullptr;
    return &tag->Partien[nr];
}

// Valid are 0 to m_AnzahlSpieltage - 1, so an empty plan refuses every index. The views are not
// told here.
bool OpenligaDok::SetAktuellerSpieltag(int spieltag) {
    if (spieltag < 0 || spieltag >= m_AnzahlSpieltage) return false;
    m_AktuellerSpieltag = spieltag;
    return true;
}

int OpenligaDok::FindeTeam(KvStringW name) const {
    for (int i = 0; i < m_AnzahlTeams; ++i)
        if (m_Teams[i].Name == name) return i;
    return -1;
}

RndHRPartie* OpenligaDok::FindePartieVonTeam(int spieltag, const KvStringW& name) {
    OldbSpieltag* tag = GetSpieltag(spieltag);
    if (!tag) return nullptr;
    const int team = FindeTeam(name);
    for (long long k = 0; k < tag->Partien.GetAnzahlElemente(); ++k) {
        RndHRPartie& p = tag->Partien[k];
        if (p.Heim == team || p.Gast == team) return &p;
    }
    return nullptr;
}

// Ignoring the minute lets Abgleichen recognise a match whose kickoff moved within the hour: 15:30
// still matches 15:45, but not 16:00. A side of -1 has an empty name and so matches only an empty
// one.
RndHRPartie* OpenligaDok::FindePartie(const tm& anstoss, int spieltag, const KvStringW& heim,
                                      const KvStringW& gast) {
    OldbSpieltag* tag = GetSpieltag(spieltag);
    if (!tag) return nullptr;
    for (long long k = 0; k < tag->Partien.GetAnzahlElemente(); ++k) {
        RndHRPartie& p = tag->Partien[k];
        if (GetTeamName(p.Heim) == heim && GetTeamName(p.Gast) == gast && p.Anstoss.tm_year == anstoss.tm_year &&
            p.Anstoss.tm_mon == anstoss.tm_mon && p.Anstoss.tm_mday == anstoss.tm_mday &&
            p.Anstoss.tm_hour == anstoss.tm_hour)
            return &p;
    }
    return nullptr;
}

RndHRPartie* OpenligaDok::SuchePartie(int spieltag, const KvStringW& name1, const KvStringW& name2) {
    OldbSpieltag* tag = GetSpieltag(spieltag);
    if (!tag) return nullptr;
    for (long long k = 0; k < tag->Partien.GetAnzahlElemente(); ++k) {
        RndHRPartie& p = tag->Partien[k];
        const KvStringW heim = GetTeamName(p.Heim), gast = GetTeamName(p.Gast);
        if ((heim == name1 && gast == name2) || (heim == name2 && gast == name1)) return &p;
    }
    return nullptr;
}

// Counts wins, not leads during play: a finished 2:1 adds one to daheim for the home team, and a
// draw adds nothing to either counter.
bool OpenligaDok::ZaehleFuehrungen(const KvStringW& name, int& auswaerts, int& daheim) const {
    auswaerts = 0;
    daheim = 0;
    if (name.getCount() == 0) return false;
    const int team = FindeTeam(name);
    for (int s = 0; s < m_AnzahlSpieltage; ++s) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            if (!p.Fertig) continue;
            if (p.Gast == team && p.ToreGast > p.ToreHeim) ++auswaerts;
            if (p.Heim == team && p.ToreHeim > p.ToreGast) ++daheim;
        }
    }
    return true;
}

void OpenligaDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    for (int s = 0; s < m_AnzahlSpieltage; ++s) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            // The same list goes through all matches, so the totals add up across matchdays.
            // Sorting waits until the last match is in.
            TlnTore::ZaehleTore(liste, p.Treffer, GetTeam(p.Heim), GetTeam(p.Gast));
        }
    }
    TlnTore::Sortiere(liste);
}

void OpenligaDok::SortiereTreffer(RndHRPartie* partie) {
    if (partie) Trefferliste::SortiereNachStand(partie->Treffer);
}

// Copies the time, so the caller's structure need not outlive the call.
void OpenligaDok::SetFesteZeit(const SYSTEMTIME* jetzt) {
    m_FesteZeitGesetzt = jetzt != nullptr;
    if (jetzt) m_FesteZeit = *jetzt;
}

SYSTEMTIME OpenligaDok::GetJetzt() const {
    if (m_FesteZeitGesetzt) return m_FesteZeit;
    SYSTEMTIME jetzt{};
    GetLocalTime(&jetzt);
    return jetzt;
}
