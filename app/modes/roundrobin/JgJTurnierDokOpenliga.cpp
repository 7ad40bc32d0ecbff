// Jeder gegen Jeden mit einer Liga von OpenligaDB: den Plan aus Gruppen und Teams bauen, die Teams und
// Anstoßzeiten prüfen und den Live-Abgleich. Spieltag i des Plans ist Spieltag i + 1 des Dienstes.
//
// Der Abgleich läuft ohne Fenster: die Ansicht ruft StarteOpenligaSync für ihren Menübefehl und
// OpenligaSyncTakt aus ihrem Zeitgeber (alle 30 Sekunden); beide bekommen die Uhrzeit übergeben.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <cwchar>
#include <utility>
#include <vector>

namespace {

using teilnehmername::Beschnitten;
using teilnehmername::GleicherName;

constexpr int LaufzeitMinuten = 300;
constexpr int ZeitenJedenTakt = 5;

using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;
using openligaspieltag::Minuten;
using openligaspieltag::Tageszahl;
using openligaspieltag::UebernimmAnstoss;
using openligaspieltag::UebernimmTore;

// Ordnungsschlüssel eines Anstoßes; ohne Anstoß 0.
long long Zeitschluessel(const Partie& p) {
    if (!p.AnstossBekannt) return 0;
    const tm& a = p.Anstoss;
    return static_cast<long long>(Tageszahl(a)) * 1440 + a.tm_hour * 60 + a.tm_min;
}

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

} // namespace

// ---------------------------------------------------------------- Plan aus einer Liga

bool JgJTurnierDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    const ModusEinstellungen& e = u->GetEinstellungen();
    if (e.Modus != ModusEinfach && e.Modus != ModusHinRueck) return false;
    const int n = static_cast<int>(m_OpenligaTeilnehmer.GetAnzahlElemente());
    const int gruppen = static_cast<int>(m_OpenligaGruppen.GetAnzahlElemente());
    // Mit weniger als zwei Teams gäbe es kein Spiel je Spieltag.
    if (!PruefeTeilnehmerZahl(n)) return false;
    const int noetig = (e.Modus == ModusHinRueck ? n * (n - 1) : n * (n - 1) / 2) / (n / 2);
    if (noetig != gruppen) {
        KvStringW text;
        text.Format(L"Für die Anzahl %d Teilnehmer werden %d Spieltage benötigt, es sind aber %d Spieltage angelegt",
                    n, noetig, gruppen);
        Melde(text, L"Kein Import", MB_OK);
        return false;
    }

    Daten neu = Bleibendes();
    if (!LegePlanAn(neu, e, n)) return false;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    for (int i = 0; i < n; ++i)
        neu.Tln[i].Name = m_OpenligaTeilnehmer[i];
    UebernehmePlan(neu);

    ImportDienst dienst(u);
    const int m = m_D.PartienProRunde;
    std::vector<bool> geholt(m_D.AnzahlRunden);
    for (int k = 0; k < gruppen; ++k) {
        const KvStringW& id = m_OpenligaGruppen[k].groupOrderID;
        const long d = id.getData() ? std::wcstol(id.getData(), nullptr, 10) : 0;
        // Nur Spieltage des Plans, jeder einmal: ein zweites Mal zählte seine Ergebnisse doppelt.
        KvArray<matcholgdb> spiele;
        if (d < 1 || d > m_D.AnzahlRunden || geholt[d - 1] || !HoleSpieltag(m_D.LigaPfad, d, spiele))
            continue;
        geholt[d - 1] = true;
        const int erstes = (d - 1) * m;
        for (long long j = 0; j < spiele.GetAnzahlElemente() && j < m; ++j) {
            const matcholgdb& s = spiele[j];
            Partie& p = m_D.Partien[erstes + j];
            p.Heim = FindeTeilnehmer(s.team1.teamName);
            p.Gast = FindeTeilnehmer(s.team2.teamName);
            // Wer an diesem Spieltag schon spielt, bekommt keinen zweiten Platz.
            if (SpieltInRunde(m_D, d - 1, p.Heim, erstes + j)) p.Heim = nullptr;
            if (p.Gast == p.Heim || SpieltInRunde(m_D, d - 1, p.Gast, erstes + j)) p.Gast = nullptr;
            p.AnstossBekannt = true;
            p.Anstoss = s.matchDateTime;
            p.Laeuft = false;
            p.TrefferOffen = p.TrefferAuswahl = false;
            p.ZweiterIndex = 0;
            p.GruppenIndex = d - 1;
            p.Rechteck = p.TrefferKnopf = p.TrefferRechteck = p.BildRechteck1 = p.BildRechteck2 = Gdiplus::RectF();
            bool elfmeter = false, verlaengerung = false;
            dienst.WerteOpenligaPartieAus(s, p.ToreHeim, p.ToreGast, elfmeter, verlaengerung);
            p.Fertig = s.matchIsFinished;
            if (p.Fertig) {
                TrageErgebnisEin(&p, p.ToreHeim, p.ToreGast);
                SortiereTabelle(nullptr);
            }
            UebernimmTore(s, p.Treffer);
        }
    }
    SetAenderungsStatus(1);
    return true;
}

// ---------------------------------------------------------------- Prüfungen

bool JgJTurnierDok::PruefeOpenligaTeams(const KvStringW& ligaPfad, unsigned* fehlend) {
    if (ligaPfad.getCount() == 0) return false;
    if (fehlend) *fehlend = 0;
    const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getavailableteams/", ligaPfad);
    KvStringA antwort;
    KvArray<OpenligaDB> teams;
    if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort) || antwort.getCount() == 0 ||
        !OpenligaDienst::ParseTeams(antwort, teams) || teams.GetAnzahlElemente() == 0)
        return false;
    m_FehlendeTeams.DeleteAllElemente();
    int treffer = 0;
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) {
        if (GetTeilnehmerIndex(teams[i].Team1) >= 0)
            ++treffer;
        else
            m_FehlendeTeams.AddElement(teams[i].Team1);
    }
    if (treffer == m_D.AnzahlTeilnehmer) return true;
    if (fehlend) *fehlend = static_cast<unsigned>(m_D.AnzahlTeilnehmer - treffer);
    return false;
}

bool JgJTurnierDok::WaehleLigaFuerZeiten() {
    TurnierUmgebung* u = GetUmgebung();
    OpenligaLigaWahl wahl;
    if (!u || !u->WaehleOpenligaLiga(wahl, nullptr) || wahl.LigaPfad.getCount() == 0) return false;
    m_D.LigaPfad = wahl.LigaPfad;
    if (!PruefeOpenligaTeams(m_D.LigaPfad)) {
        Melde(L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein",
              L"Falsche Plan", MB_OK, true);
        return false;
    }
    SetOpenligaGruppen(wahl.Gruppen);
    return true;
}

void JgJTurnierDok::PruefeZeiten() {
    if (m_D.LigaPfad.getCount() == 0 && !WaehleLigaFuerZeiten()) return;
    const int m = m_D.PartienProRunde;
    int gezaehlt = 0;
    for (int i = 0; m > 0 && i < m_D.AnzahlRunden; ++i) {
        int offen = 0;
        for (int j = i * m; j < (i + 1) * m && j < m_D.AnzahlPartien; ++j) {
            const Partie& p = m_D.Partien[j];
            if (!p.Fertig && p.Heim && p.Gast) ++offen;
        }
        if (offen == 0) continue;
        if (++gezaehlt >= m_SyncRundenLimit) return;
        KvArray<matcholgdb> spiele;
        if (!HoleSpieltag(m_D.LigaPfad, i + 1, spiele)) return;
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            const matcholgdb& s = spiele[k];
            const int index = FindePartie(0, m_D.AnzahlPartien - 1, Text(s.team1.teamName), Text(s.team2.teamName));
            if (index < 0) continue;
            Partie& p = m_D.Partien[index];
            if (p.Fertig || !p.Heim || !p.Gast) continue;
            p.AnstossBekannt = true;
            p.Anstoss = s.matchDateTime;
        }
    }
}

// ---------------------------------------------------------------- Abgleich

bool JgJTurnierDok::HatFaelligesSpiel(int runde, const SYSTEMTIME& jetzt) const {
    const int heute = Tageszahl(jetzt);
    const int m = m_D.PartienProRunde;
    for (int j = runde * m; j < (runde + 1) * m && j < m_D.AnzahlPartien; ++j) {
        const Partie& p = m_D.Partien[j];
        if (!p.AnstossBekannt || !p.Heim || !p.Gast) continue;
        const int tag = Tageszahl(p.Anstoss);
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
    if (m_D.AnzahlRunden < 1) return true;
    ImportDienst dienst(GetUmgebung());
    const int m = m_D.PartienProRunde;
    for (int i = 0; i < m_D.AnzahlRunden; ++i) {
        if (!HatFaelligesSpiel(i, jetzt)) continue;
        const bool mitStand = i < m_Aenderungsdaten.GetAnzahlElemente();
        tm geaendert{};
        if (mitStand) {
            bool abgerufen = false;
            const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getlastchangedate/", m_D.LigaPfad, i + 1);
            const bool neuer = url.getCount() > 0 &&
                               OpenligaDienst::PruefeLetzteAenderung(url, geaendert, m_Aenderungsdaten[i], abgerufen);
            if (!abgerufen) return false;
            if (!neuer) continue;
        }
        KvArray<matcholgdb> spiele;
        const KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", m_D.LigaPfad, i + 1);
        KvStringA antwort;
        if (url.getCount() == 0 || !OpenligaDienst::HoleJsonVonOpenliga(url, antwort)) return false;
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(geaendert, m_Aenderungsdaten[i]);
        if (!OpenligaDienst::ParseMatchDaten(antwort, spiele)) continue;

        for (long long k = 0; k < spiele.GetAnzahlElemente() && k < m; ++k) {
            const matcholgdb& s = spiele[k];
            const KvStringW heim = Beschnitten(s.team1.teamName);
            const KvStringW gast = Beschnitten(s.team2.teamName);
            Partie* p = nullptr;
            for (int j = i * m; !p && j < (i + 1) * m && j < m_D.AnzahlPartien; ++j) {
                Partie& q = m_D.Partien[j];
                if (q.Heim && q.Gast && GleicherName(Beschnitten(q.Heim->Name), heim) &&
                    GleicherName(Beschnitten(q.Gast->Name), gast))
                    p = &q;
            }
            if (!p) continue;
            if (!p->Fertig) {
                UebernimmAnstoss(s, p->Anstoss);
                bool elfmeter = false, verlaengerung = false;
                dienst.WerteOpenligaPartieAus(s, p->ToreHeim, p->ToreGast, elfmeter, verlaengerung);
                UebernimmTore(s, p->Treffer);
                SetAenderungsStatus(1);
                if (s.matchIsFinished) {
                    p->Fertig = true;
                    p->Laeuft = false;
                    TrageErgebnisEin(p, p->ToreHeim, p->ToreGast);
                    SortiereTabelle(nullptr);
                }
            } else if (!s.matchIsFinished) {
                // Der Dienst hat das Spiel wieder geöffnet: das Ergebnis verlässt die Tabelle.
                NimmErgebnisZurueck(p);
                SortiereTabelle(nullptr);
                PruefeLaufendePartien(jetzt, nullptr);
            }
        }
    }
    return true;
}

void JgJTurnierDok::SortiereRundeNachZeit(int r, KvArray<int>& folge) const {
    const int m = m_D.PartienProRunde;
    if (r < 0 || r >= m_D.AnzahlRunden || (r + 1) * m > m_D.AnzahlPartien) return;
    folge.DeleteAllElemente();
    for (int j = r * m; j < (r + 1) * m; ++j)
        folge.AddElement(j);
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
    if (index) *index = -1;
    bool heute = false;
    long long nun = 0;
    const bool nunGueltig = Minuten(jetzt, nun);
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        Partie& p = m_D.Partien[i];
        const tm& a = p.Anstoss;
        if (!p.AnstossBekannt || !p.Heim || !p.Gast) continue;
        if (a.tm_year == jetzt.wYear && a.tm_mon == jetzt.wMonth && a.tm_mday == jetzt.wDay) heute = true;
        long long anstoss = 0;
        if (!nunGueltig || !Minuten(a, anstoss) || nun < anstoss || nun > anstoss + LaufzeitMinuten) continue;
        p.Laeuft = !p.Fertig;
        if (index && *index < 0 && !p.Fertig) *index = i;
    }
    return heute;
}

bool JgJTurnierDok::StarteOpenligaSync(const SYSTEMTIME& jetzt, int* laufend) {
    if (laufend) *laufend = -1;
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return false;
    m_ImportAktiv = false;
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
    unsigned fehlend = 0;
    if (!PruefeOpenligaTeams(m_D.LigaPfad, &fehlend)) {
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
    for (int i = 0; i < m_D.AnzahlRunden; ++i)
        m_Aenderungsdaten.AddElement(tm{});
    if (!SynchronisiereOpenliga(jetzt)) return false;
    PruefeLaufendePartien(jetzt, laufend);
    PruefeZeiten();
    m_ImportAktiv = true;
    m_SyncTakte = 0;
    if (laufend && *laufend >= 0 && m_D.PartienProRunde > 0) m_D.AktuelleRunde = *laufend / m_D.PartienProRunde;
    return true;
}

void JgJTurnierDok::BeendeOpenligaSync() {
    m_ImportAktiv = false;
}

bool JgJTurnierDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    if (!m_ImportAktiv) return false;
    PruefeLaufendePartien(jetzt, nullptr);
    if (!SynchronisiereOpenliga(jetzt)) {
        BeendeOpenligaSync();
        return false;
    }
    if (++m_SyncTakte % ZeitenJedenTakt == 0) PruefeZeiten();
    return true;
}
