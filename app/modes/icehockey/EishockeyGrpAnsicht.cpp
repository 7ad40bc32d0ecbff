#include "app/modes/icehockey/EishockeyGrpAnsicht.h"

#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/EishockeySpalten.h"

EishockeyGruppeDok* EishockeyGrpAnsicht::Dok() const {
    return &m_Dok;
}

// Die Abschrift behält ihre Größe, solange die Gruppen bleiben: die bearbeitete Zeile zeigt weiter auf ihre
// Stelle, und nach dem Ordnen steht dort der Teilnehmer, der jetzt in dieser Zeile steht.
Tabellenreihe* EishockeyGrpAnsicht::Reihen() const {
    EishockeyGruppeDok* dok = Dok();
    if (!dok || dok->GetAnzahlGruppen() <= 0 || dok->GetProGruppe() <= 0) return nullptr;
    const size_t n = static_cast<size_t>(dok->GetAnzahlGruppen() * dok->GetProGruppe());
    if (m_Reihen.size() != n) m_Reihen.assign(n, Tabellenreihe{});
    for (int g = 0; g < dok->GetAnzahlGruppen(); ++g)
        for (int r = 0; r < dok->GetProGruppe(); ++r) {
            Tabellenreihe& ziel = m_Reihen[static_cast<size_t>(g * dok->GetProGruppe() + r)];
            if (const Tabellenreihe* quelle = dok->GetReihe(g, r)) {
                ziel.Tln = quelle->Tln;
                ziel.Platz = quelle->Platz;
                ziel.Farbe = quelle->Farbe;
            } else {
                ziel = Tabellenreihe{};
            }
        }
    return m_Reihen.data();
}

int EishockeyGrpAnsicht::Gruppen() const {
    return Dok() ? Dok()->GetAnzahlGruppen() : 0;
}

int EishockeyGrpAnsicht::ProGruppe() const {
    return Dok() ? Dok()->GetProGruppe() : 0;
}

KvStringW EishockeyGrpAnsicht::GruppenTitel(int g) const {
    const EishockeyGrp* grp = Dok() ? Dok()->GetGruppe(g) : nullptr;
    return grp ? grp->Name : KvStringW(L"");
}

// Index = Gruppe × Größe + Stelle in der Gruppe.
int EishockeyGrpAnsicht::NamensIndex(const wchar_t* name) const {
    EishockeyGruppeDok* dok = Dok();
    int g = -1, s = -1;
    if (!dok || !dok->FindeTeilnehmer(KvStringW(name ? name : L""), g, s)) return -1;
    return g * dok->GetProGruppe() + s;
}

Teilnehmer* EishockeyGrpAnsicht::TeilnehmerBei(int index) const {
    EishockeyGruppeDok* dok = Dok();
    if (!dok || index < 0 || dok->GetProGruppe() <= 0) return nullptr;
    return dok->GetTeilnehmerZumZeichnen(index / dok->GetProGruppe(), index % dok->GetProGruppe());
}

void EishockeyGrpAnsicht::SortiereDokument() {
    if (EishockeyGruppeDok* dok = Dok()) dok->SortiereGruppen();
}

void EishockeyGrpAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    EishockeyGruppeDok* dok = Dok();
    for (int g = 0; dok && g < dok->GetAnzahlGruppen(); ++g)
        for (int s = 0; s < dok->GetProGruppe(); ++s)
            if (dok->GetTeilnehmer(g, s) == &tln) {
                dok->SetTeilnehmerName(g, s, name);
                return;
            }
}

tabellenbild::Inhalt EishockeyGrpAnsicht::BildInhalt() const {
    EishockeyGruppeDok* dok = Dok();
    if (!dok) return {};
    return eishockeyspalten::Inhalt(Reihen(), AnzahlReihen(), dok->GetTabellenTyp(), &dok->GetLegende());
}

// Die Höhe reicht bis 70 unter die letzte Zeile, dazu die Legende (10 weniger als die übrigen Gruppenarten).
// Die Breite gilt nur für die Tabellentypen mit Tabelle; bei den anderen bleibt, was die Datei mitbrachte.
void EishockeyGrpAnsicht::SetzeBereich() {
    EishockeyGruppeDok* dok = Dok();
    if (!dok) return;
    const int typ = dok->GetTabellenTyp();
    const int zeilen = dok->GetAnzahlGruppen() * dok->GetProGruppe();
    SIZE bereich = dok->GetTabellenBereich();
    if (typ == 0 || typ == 1) bereich.cx = eishockeyspalten::Breite(typ);
    bereich.cy = 30 * static_cast<long>(dok->GetLegende().GetAnzahlElemente()) + 70 +
                 (zeilen > 0 ? tabellenbild::GruppenZeileOben(zeilen - 1, dok->GetProGruppe()) : 0);
    SetClientRange(eishockeyspalten::Breite(typ), bereich.cy);
    dok->MerkeTabellenBereich(bereich);
}

EishockeyGrpAnsicht* ErzeugeEishockeyGrpAnsicht(ArtRahmen& rahmen, TurnierSlot slot,
                                                EishockeyGruppeDok& dok) {
    return ErzeugeTabellenBereich<EishockeyGrpAnsicht>(rahmen, dok, slot);
}
