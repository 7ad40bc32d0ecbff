#include "app/modes/leaguephase/CL8SPAnsicht.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/AnsichtsRahmen.h"

CL8SPTurnierDok* CL8SPAnsicht::Dok() const {
    return &m_Dok;
}

Tabellenreihe* CL8SPAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle() : nullptr;
}

int CL8SPAnsicht::AnzahlReihen() const {
    return Dok() && Dok()->GetTabelle() ? CL8SPTurnierDok::AnzahlTeilnehmer : 0;
}

int CL8SPAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->FindeTeilnehmerIndex(KvStringW(name ? name : L"")) : -1;
}

Teilnehmer* CL8SPAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeilnehmer(index) : nullptr;
}

// Das Dokument ordnet seine Tabelle nach jeder Änderung selbst.
void CL8SPAnsicht::SortiereDokument() {}

void CL8SPAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (CL8SPTurnierDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

bool CL8SPAnsicht::KlickGesperrt() {
    CL8SPTurnierDok* dok = Dok();
    if (!dok || !dok->IstOpenligaSyncAktiv()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

// Jeder Tabellentyp zeigt alle acht Zähler (Spaltenfolge des Typs 0).
tabellenbild::Inhalt CL8SPAnsicht::BildInhalt() const {
    tabellenbild::Inhalt inhalt;
    CL8SPTurnierDok* dok = Dok();
    if (!dok) return inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = 0;
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    inhalt.KopfNameLinks = 45;
    inhalt.KopfSpaltenLinks = 345;
    return inhalt;
}

void CL8SPAnsicht::SetzeBereich() {
    CL8SPTurnierDok* dok = Dok();
    if (!dok) return;
    dok->LegeTabelleAus();
    SetClientRange(dok->GetBereichBreite(), dok->GetBereichHoehe());
}

CL8SPAnsicht* ErzeugeCL8SPAnsicht(ArtRahmen& rahmen, TurnierSlot slot, CL8SPTurnierDok& dok) {
    return ErzeugeTabellenBereich<CL8SPAnsicht>(rahmen, dok, slot);
}

// ---------------------------------------------------------------------------------------------- Live-Abgleich

long long CL8SPAnsicht::OnCreate(CREATESTRUCTW* cs) {
    const long long ergebnis = TabellenBereich::OnCreate(cs);
    if (ergebnis != -1) SetTimer(TimerSync, LiveSteuerung::TaktMs, nullptr);
    return ergebnis;
}

void CL8SPAnsicht::OnDestroy() {
    KillTimer(TimerSync);
    TabellenBereich::OnDestroy();
}

std::unique_ptr<KoAbgleich> CL8SPAnsicht::PhasenAbgleich() {
    CL8SPTurnierDok* dok = Dok();
    if (!GetFrameParent() || !dok) return nullptr;
    return m_Rahmen.PhasenAbgleichNeben(*dok);
}

bool CL8SPAnsicht::SchalteOpenligaSync() {
    CL8SPTurnierDok* dok = Dok();
    if (!dok) return false;
    std::unique_ptr<KoAbgleich> ko = PhasenAbgleich();
    return m_Live.Schalte(
               m_hWnd, *dok, dok->IstOpenligaSyncAktiv() || (ko && ko->IstAktiv()),
               [&](const SYSTEMTIME& jetzt) { return dok->StarteOpenligaSync(jetzt, ko.get()); },
               [&] { dok->BeendeOpenligaSync(ko.get()); }) == LiveSteuerung::Folge::An;
}

bool CL8SPAnsicht::SyncTakt(const SYSTEMTIME& jetzt) {
    CL8SPTurnierDok* dok = Dok();
    if (!dok) return false;
    std::unique_ptr<KoAbgleich> ko = PhasenAbgleich();
    return m_Live.Takt(m_hWnd, *dok, dok->IstOpenligaSyncAktiv() || (ko && ko->IstAktiv()),
                       [&](const SYSTEMTIME&) { return dok->OpenligaSyncTakt(jetzt, ko.get()); }) ==
           LiveSteuerung::Folge::An;
}

long long CL8SPAnsicht::OnTimer(unsigned long long id) {
    if (id != TimerSync || !GetFrameParent() || !Dok() || m_Live.Belegt(m_hWnd)) return 0;
    const std::weak_ptr<int> lebt = Dok()->GetLebenszeichen();
    SyncTakt(LiveSteuerung::Jetzt());
    if (!lebt.expired()) m_Rahmen.ZeigeOffenePartien();
    return 0;
}
