#include "app/modes/leaguephase/CL8SPAnsicht.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/TabellenBereichAndocken.h"

CL8SPTurnierDok* CL8SPAnsicht::Dok() const {
    return dynamic_cast<CL8SPTurnierDok*>(GetDokument());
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

void CL8SPAnsicht::SortiereDokument() {
    if (CL8SPTurnierDok* dok = Dok()) dok->SortiereTabelle();
}

void CL8SPAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (CL8SPTurnierDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

bool CL8SPAnsicht::KlickGesperrt() {
    CL8SPTurnierDok* dok = Dok();
    if (!dok || !dok->GetSyncAktiv()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

// Jeder Tabellentyp zeigt alle acht Zähler (Spaltenfolge des Typs 0).
jgjbild::Inhalt CL8SPAnsicht::BildInhalt() const {
    jgjbild::Inhalt inhalt;
    CL8SPTurnierDok* dok = Dok();
    if (!dok) return inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = 0;
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    return inhalt;
}

void CL8SPAnsicht::SetzeBereich() {
    CL8SPTurnierDok* dok = Dok();
    if (!dok) return;
    const long legende = static_cast<long>(dok->GetLegende().GetAnzahlElemente());
    SetClientRange(BereichBreite, legende * 30 + CL8SPTurnierDok::AnzahlTeilnehmer * 50 + 80);
}

CL8SPAnsicht* ErzeugeCL8SPAnsicht(TurnierFrame& rahmen, CL8SPTurnierDok& dok) {
    return ErzeugeTabellenBereich<CL8SPAnsicht>(rahmen, dok, SlotCL8SP);
}
