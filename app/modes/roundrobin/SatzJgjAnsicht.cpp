#include "app/modes/roundrobin/SatzJgjAnsicht.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/TabellenBereichAndocken.h"

SatzJgJDok* SatzJgjAnsicht::Dok() const {
    return static_cast<SatzJgJDok*>(m_pDokument);
}

Tabellenreihe* SatzJgjAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle() : nullptr;
}

int SatzJgjAnsicht::AnzahlReihen() const {
    return Dok() ? Dok()->GetAnzahlTeilnehmer() : 0;
}

int SatzJgjAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->GetTeilnehmerIndex(name) : -1;
}

Teilnehmer* SatzJgjAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeilnehmer(index) : nullptr;
}

void SatzJgjAnsicht::SortiereDokument() {
    if (SatzJgJDok* dok = Dok()) dok->SortiereTabelle();
}

void SatzJgjAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (SatzJgJDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

tabellenbild::Inhalt SatzJgjAnsicht::BildInhalt() const {
    SatzJgJDok* dok = Dok();
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = dok->GetTabelle();
    inhalt.Anzahl = dok->GetAnzahlTeilnehmer();
    inhalt.TabellenTyp = dok->GetTabellenTyp();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    inhalt.Satzspalten = true;
    return inhalt;
}

void SatzJgjAnsicht::InitAnsicht() {
    SatzJgJDok* dok = Dok();
    if (!dok) return;
    const int n = dok->GetAnzahlTeilnehmer();
    Tabellenreihe* reihen = dok->GetTabelle();
    int y = 80;
    for (int i = 0; i < n; ++i, y += 50) {
        if (!reihen) {
            Melde(L"Index Fehler in InitAnsicht", L"falsche Index");
            break;
        }
        Tabellenreihe& r = reihen[i];
        // Geteilte Plätze der sortierten Tabelle bleiben; nur eine noch nie nummerierte Zeile bekommt i + 1.
        if (r.Platz <= 0) r.Platz = i + 1;
        r.LogoBox = Gdiplus::RectF(10, static_cast<float>(y), 24, 24);
        r.NameBox = Gdiplus::RectF(35, static_cast<float>(y), 210, 24);
    }
    const int legende = static_cast<int>(dok->GetLegende().GetAnzahlElemente());
    dok->SetTabelleGroesse(BereichBreite, legende * 30 + y + 30);
}

void SatzJgjAnsicht::SetzeBereich() {
    SatzJgJDok* dok = Dok();
    if (!dok) return;
    InitAnsicht();
    SetClientRange(dok->GetTabelleBreite(), dok->GetTabelleHoehe());
}

SatzJgjAnsicht* ErzeugeSatzJgjBereich(TurnierFrame& rahmen, SatzJgJDok& dok) {
    return ErzeugeTabellenBereich<SatzJgjAnsicht>(rahmen, dok, SlotSatzJgJ);
}
