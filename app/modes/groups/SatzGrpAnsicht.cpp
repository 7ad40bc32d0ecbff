#include "app/modes/groups/SatzGrpAnsicht.h"

#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/roundrobin/TabellenBereichAndocken.h"

SatzGrpDok* SatzGrpAnsicht::Dok() const {
    return static_cast<SatzGrpDok*>(m_pDokument);
}

Tabellenreihe* SatzGrpAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle(Dok()->GetAktiveGruppe()) : nullptr;
}

int SatzGrpAnsicht::AnzahlReihen() const {
    return Dok() ? Dok()->GetTeilnehmerProGruppe() : 0;
}

int SatzGrpAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->FindeTeilnehmer(name) : -1;
}

Teilnehmer* SatzGrpAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeilnehmer(index) : nullptr;
}

void SatzGrpAnsicht::SortiereDokument() {
    if (SatzGrpDok* dok = Dok()) dok->SortiereTabellen();
}

void SatzGrpAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (SatzGrpDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

jgjbild::Inhalt SatzGrpAnsicht::BildInhalt() const {
    SatzGrpDok* dok = Dok();
    jgjbild::Inhalt inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = dok->GetTabellenArt();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Satzspalten = true;
    return inhalt;
}

void SatzGrpAnsicht::SetzeBereich() {
    if (SatzGrpDok* dok = Dok()) SetClientRange(BereichBreite, dok->GetTeilnehmerProGruppe() * 50 + 91);
}

SatzGrpAnsicht* ErzeugeSatzGrpBereich(TurnierFrame& rahmen, SatzGrpDok& dok) {
    return ErzeugeTabellenBereich<SatzGrpAnsicht>(rahmen, dok, SlotSatzGrp);
}
