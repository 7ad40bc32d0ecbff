#include "app/modes/icehockey/EishockeyGrpAnsicht.h"

#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/EishockeySpalten.h"

// Die Abschrift behält ihre Größe, solange die Gruppen bleiben: die bearbeitete Zeile zeigt weiter auf ihre
// Stelle, und nach dem Ordnen steht dort der Teilnehmer, der jetzt in dieser Zeile steht.
Tabellenreihe* EishockeyGrpAnsicht::Reihen() const {
    if (m_Dok.GetAnzahlGruppen() <= 0 || m_Dok.GetProGruppe() <= 0) return nullptr;
    const size_t n = static_cast<size_t>(m_Dok.GetAnzahlGruppen() * m_Dok.GetProGruppe());
    if (m_Reihen.size() != n) m_Reihen.assign(n, Tabellenreihe{});
    for (int g = 0; g < m_Dok.GetAnzahlGruppen(); ++g)
        for (int r = 0; r < m_Dok.GetProGruppe(); ++r) {
            Tabellenreihe& ziel = m_Reihen[static_cast<size_t>(g * m_Dok.GetProGruppe() + r)];
            if (const Tabellenreihe* quelle = m_Dok.GetReihe(g, r)) {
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
    return m_Dok.GetAnzahlGruppen();
}

int EishockeyGrpAnsicht::ProGruppe() const {
    return m_Dok.GetProGruppe();
}

KvStringW EishockeyGrpAnsicht::GruppenTitel(int g) const {
    const EishockeyGrp* grp = m_Dok.GetGruppe(g);
    return grp ? grp->Name : KvStringW(L"");
}

// Index = Gruppe × Größe + Stelle in der Gruppe.
int EishockeyGrpAnsicht::NamensIndex(const wchar_t* name) const {
    int g = -1, s = -1;
    if (!m_Dok.FindeTeilnehmer(KvStringW(name ? name : L""), g, s)) return -1;
    return g * m_Dok.GetProGruppe() + s;
}

Teilnehmer* EishockeyGrpAnsicht::TeilnehmerBei(int index) const {
    if (index < 0 || m_Dok.GetProGruppe() <= 0) return nullptr;
    return m_Dok.GetTeilnehmerZumZeichnen(index / m_Dok.GetProGruppe(), index % m_Dok.GetProGruppe());
}

void EishockeyGrpAnsicht::SortiereDokument() {
    m_Dok.SortiereGruppen();
}

void EishockeyGrpAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    for (int g = 0; g < m_Dok.GetAnzahlGruppen(); ++g)
        for (int s = 0; s < m_Dok.GetProGruppe(); ++s)
            if (m_Dok.GetTeilnehmer(g, s) == &tln) {
                m_Dok.SetTeilnehmerName(g, s, name);
                return;
            }
}

tabellenbild::Inhalt EishockeyGrpAnsicht::BildInhalt() const {
    return eishockeyspalten::Inhalt(Reihen(), AnzahlReihen(), m_Dok.GetTabellenTyp(), &m_Dok.GetLegende());
}

// Die Höhe reicht bis 70 unter die letzte Zeile, dazu die Legende (10 weniger als die übrigen Gruppenarten).
// Die Breite gilt nur für die Tabellentypen mit Tabelle; bei den anderen bleibt, was die Datei mitbrachte.
void EishockeyGrpAnsicht::SetzeBereich() {
    const int typ = m_Dok.GetTabellenTyp();
    const int zeilen = m_Dok.GetAnzahlGruppen() * m_Dok.GetProGruppe();
    SIZE bereich = m_Dok.GetTabellenBereich();
    if (typ == 0 || typ == 1) bereich.cx = eishockeyspalten::Breite(typ);
    bereich.cy = 30 * static_cast<long>(m_Dok.GetLegende().GetAnzahlElemente()) + 70 +
                 (zeilen > 0 ? tabellenbild::GruppenZeileOben(zeilen - 1, m_Dok.GetProGruppe()) : 0);
    SetClientRange(eishockeyspalten::Breite(typ), bereich.cy);
    m_Dok.MerkeTabellenBereich(bereich);
}

EishockeyGrpAnsicht* ErzeugeEishockeyGrpAnsicht(ArtRahmen& rahmen, TurnierSlot slot,
                                                EishockeyGruppeDok& dok) {
    return ErzeugeTabellenBereich<EishockeyGrpAnsicht>(rahmen, dok, slot);
}
