#include "app/modes/groups/SatzGrpAnsicht.h"

#include "app/modes/groups/SatzGrpDok.h"
#include "app/shell/views/TabellenBereichAndocken.h"

namespace {

// Die Spaltentitel der Satzgruppen über den Werten, die SatzWerte schreibt; ohne Tabellenart 0 nur "SP".
std::vector<tabellenbild::Zelle> SatzGruppenKopf(int tabellenTyp) {
    std::vector<tabellenbild::Zelle> kopf{{KvStringW(L"SP"), 340, 35}};
    if (tabellenTyp != 0) return kopf;
    const tabellenbild::Zelle weitere[] = {{KvStringW(L"S"), 375, 35},      {KvStringW(L"U"), 410, 35},
                                           {KvStringW(L"N"), 445, 35},      {KvStringW(L"Spiele"), 480, 70},
                                           {KvStringW(L"Dif"), 550, 70},    {KvStringW(L"Pkt."), 620, 35}};
    for (const tabellenbild::Zelle& z : weitere) kopf.push_back(z);
    return kopf;
}

} // namespace

SatzGrpDok* SatzGrpAnsicht::Dok() const {
    return static_cast<SatzGrpDok*>(m_pDokument);
}

// Alle Gruppen untereinander: die Zeilen liegen im Dokument Gruppe für Gruppe hintereinander.
Tabellenreihe* SatzGrpAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle(0) : nullptr;
}

int SatzGrpAnsicht::Gruppen() const {
    return Dok() ? Dok()->GetAnzahlGruppen() : 0;
}

int SatzGrpAnsicht::ProGruppe() const {
    return Dok() ? Dok()->GetTeilnehmerProGruppe() : 0;
}

KvStringW SatzGrpAnsicht::GruppenTitel(int g) const {
    const SatzJgJRunden* gruppe = Dok() ? Dok()->GetGruppenRunde(g) : nullptr;
    return gruppe ? gruppe->Name : KvStringW(L"");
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

tabellenbild::Inhalt SatzGrpAnsicht::BildInhalt() const {
    SatzGrpDok* dok = Dok();
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = dok->GetTabellenArt();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Satzspalten = true;
    inhalt.EigenerKopf = &SatzGruppenKopf;
    inhalt.GruppenZeilen = true;
    return inhalt;
}

void SatzGrpAnsicht::SetzeBereich() {
    SatzGrpDok* dok = Dok();
    if (!dok) return;
    // Die Datei trägt die Maße der Auslage: 50, sobald eine Zeile liegt, sonst 10; die Höhe hinter der letzten
    // Gruppe (ab 61 je Zeile 50, je Gruppe 86 dazu).
    const int n = dok->GetTeilnehmerProGruppe();
    const int gruppen = dok->GetAnzahlGruppen();
    dok->SetTabellenGroesse(gruppen * n > 0 ? 50 : 10, 61 + gruppen * (tabellenbild::ZeilenAbstand * n + 86));
    SetClientRange(BereichBreite, GesamtHoehe(0));
}

SatzGrpAnsicht* ErzeugeSatzGrpBereich(TurnierFrame& rahmen, SatzGrpDok& dok) {
    return ErzeugeTabellenBereich<SatzGrpAnsicht>(rahmen, dok, SlotSatzGrp);
}
