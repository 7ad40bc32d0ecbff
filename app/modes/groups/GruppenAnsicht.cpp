#include "app/modes/groups/GruppenAnsicht.h"

#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/roundrobin/TabellenBereichAndocken.h"

#include "gantrel/base/MemZeichenDC.h"

#include <algorithm>

GruppenTurnierDok* GruppenAnsicht::Dok() const {
    return static_cast<GruppenTurnierDok*>(m_pDokument);
}

Tabellenreihe* GruppenAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle(Dok()->GetAktiveGruppe()) : nullptr;
}

int GruppenAnsicht::AnzahlReihen() const {
    return Dok() ? Dok()->GetTeilnehmerProGruppe() : 0;
}

int GruppenAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->FindeTeilnehmer(name) : -1;
}

Teilnehmer* GruppenAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeilnehmer(index) : nullptr;
}

void GruppenAnsicht::SortiereDokument() {
    if (GruppenTurnierDok* dok = Dok()) dok->SortiereTabellen();
}

void GruppenAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (GruppenTurnierDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

jgjbild::Inhalt GruppenAnsicht::BildInhalt() const {
    GruppenTurnierDok* dok = Dok();
    jgjbild::Inhalt inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = dok->GetTabellenArt();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    return inhalt;
}

void GruppenAnsicht::SetzeBereich() {
    GruppenTurnierDok* dok = Dok();
    if (!dok) return;
    const long legende = static_cast<long>(dok->GetLegende().GetAnzahlElemente());
    SetClientRange(BereichBreite, legende * 30 + dok->GetTeilnehmerProGruppe() * 50 + 90);
}

int GruppenAnsicht::OnStartDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}

int GruppenAnsicht::OnInitDruckDialog(tag_pi* pi) {
    KvAnsicht::OnInitDruckDialog(pi);
    return 1;
}

// Alle Gruppen untereinander, je ein Block von TeilnehmerProGruppe × 50 + 91, ohne Farbbalken und Legende.
int GruppenAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* /*pi*/) {
    GruppenTurnierDok* dok = Dok();
    if (!dok || !dc) return 0;
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    const int block = dok->GetTeilnehmerProGruppe() * 50 + 91;
    const int breite = std::max(GetClientRect().Breite(), static_cast<int>(BereichBreite));
    for (int gruppe = 0; gruppe < dok->GetAnzahlGruppen(); ++gruppe) {
        jgjbild::Inhalt inhalt = BildInhalt();
        inhalt.Reihen = dok->GetTabelle(gruppe);
        inhalt.Legende = nullptr;
        inhalt.Farbbalken = false;
        const Gdiplus::GraphicsState stand = g.Save();
        g.TranslateTransform(0, static_cast<float>(gruppe * block));
        jgjbild::Zeichne(g, inhalt, breite, block, breite, 0, false);
        g.Restore(stand);
    }
    return 1;
}

GruppenAnsicht* ErzeugeGruppenBereich(TurnierFrame& rahmen, GruppenTurnierDok& dok) {
    return ErzeugeTabellenBereich<GruppenAnsicht>(rahmen, dok, SlotGruppen);
}
