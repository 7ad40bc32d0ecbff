/*
 * Connects the generic docked table to the league-phase document: rows, names, legend and extent
 * are fetched from it on demand, so the view keeps no copy of its own. Its timer runs from
 * OnCreate to OnDestroy and drives the live sync. Toggling and ticking both go through m_Live and
 * fetch the bridge to the knockout phase anew, so one call handles both phases.
 */
#include "app/modes/leaguephase/CL8SPAnsicht.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/AnsichtsRahmen.h"

Tabellenreihe* CL8SPAnsicht::Reihen() const {
    return m_Dok.GetTabelle();
}

// Reports zero rows while the document has no table, so the count matches a null result from
// Reihen.
int CL8SPAnsicht::AnzahlReihen() const {
    return m_Dok.GetTabelle() ? CL8SPTurnierDok::AnzahlTeilnehmer : 0;
}

int CL8SPAnsicht::NamensIndex(const wchar_t* name) const {
    return m_Dok.FindeTeilnehmerIndex(KvStringW(name ? name : L""));
}

Teilnehmer* CL8SPAnsicht::TeilnehmerBei(int index) const {
    return m_Dok.GetTeilnehmer(index);
}

// Das Dokument ordnet seine Tabelle nach jeder Änderung selbst.
void CL8SPAnsicht::SortiereDokument() {}

void CL8SPAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    m_Dok.BenenneTeilnehmer(&tln, name);
}

bool CL8SPAnsicht::KlickGesperrt() {
    if (!m_Dok.IstOpenligaSyncAktiv()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

// Jeder Tabellentyp zeigt alle acht Zähler (Spaltenfolge des Typs 0).
tabellenbild::Inhalt CL8SPAnsicht::BildInhalt() const {
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = 0;
    inhalt.Einheit = m_Dok.GetEinheit();
    inhalt.Legende = &m_Dok.GetLegende();
    inhalt.Farbbalken = true;
    inhalt.KopfNameLinks = 45;
    inhalt.KopfSpaltenLinks = 345;
    return inhalt;
}

void CL8SPAnsicht::SetzeBereich() {
    m_Dok.LegeTabelleAus();
    SetClientRange(m_Dok.GetBereichBreite(), m_Dok.GetBereichHoehe());
}

CL8SPAnsicht* ErzeugeCL8SPAnsicht(ArtRahmen& rahmen, TurnierSlot slot, CL8SPTurnierDok& dok) {
    return ErzeugeTabellenBereich<CL8SPAnsicht>(rahmen, dok, slot);
}

// ---------------------------------------------------------------------------------------------- Live-Abgleich

long long CL8SPAnsicht::OnCreate(CREATESTRUCTW* cs) {
    const long long ergebnis = TabellenBereich::OnCreate(cs);
    // A result of -1 makes Windows abandon the window, so no timer is started for it.
    if (ergebnis != -1) SetTimer(TimerSync, LiveSteuerung::TaktMs, nullptr);
    return ergebnis;
}

void CL8SPAnsicht::OnDestroy() {
    KillTimer(TimerSync);
    TabellenBereich::OnDestroy();
}

std::unique_ptr<KoAbgleich> CL8SPAnsicht::PhasenAbgleich() {
    if (!GetFrameParent()) return nullptr;
    return m_Rahmen.PhasenAbgleichNeben(m_Dok);
}

// Sync counts as running if either phase is active; ko may be null, in which case the league phase
// alone decides. Returns true if the sync is on afterwards.
bool CL8SPAnsicht::SchalteOpenligaSync() {
    std::unique_ptr<KoAbgleich> ko = PhasenAbgleich();
    return m_Live.Schalte(
               m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv() || (ko && ko->IstAktiv()),
               [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt, ko.get()); },
               [&] { m_Dok.BeendeOpenligaSync(ko.get()); }) == LiveSteuerung::Folge::An;
}

bool CL8SPAnsicht::SyncTakt(const SYSTEMTIME& jetzt) {
    std::unique_ptr<KoAbgleich> ko = PhasenAbgleich();
    return m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv() || (ko && ko->IstAktiv()),
                       [&](const SYSTEMTIME&) { return m_Dok.OpenligaSyncTakt(jetzt, ko.get()); }) ==
           LiveSteuerung::Folge::An;
}

long long CL8SPAnsicht::OnTimer(unsigned long long id) {
    if (id != TimerSync || !GetFrameParent() || m_Live.Belegt(m_hWnd)) return 0;
    // Taken before the tick, because the tournament can be closed while SyncTakt runs. m_Rahmen is
    // a member of this view, so it is touched afterwards only if the document still lives.
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    SyncTakt(LiveSteuerung::Jetzt());
    if (!lebt.expired()) m_Rahmen.ZeigeOffenePartien();
    return 0;
}
