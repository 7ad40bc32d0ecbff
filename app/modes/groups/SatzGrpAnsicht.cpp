#include "app/modes/groups/SatzGrpAnsicht.h"

#include "app/modes/groups/SatzGrpDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"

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

template class GruppenBereichVon<SatzGrpDok>;

KvStringW SatzGrpAnsicht::GruppenTitel(int g) const {
    const SatzJgJRunden* gruppe = Dok().GetGruppenRunde(g);
    return gruppe ? gruppe->Name : KvStringW(L"");
}

tabellenbild::Inhalt SatzGrpAnsicht::BildInhalt() const {
    tabellenbild::Inhalt inhalt = GruppenInhalt();
    inhalt.Satzspalten = true;
    inhalt.EigenerKopf = &SatzGruppenKopf;
    return inhalt;
}

void SatzGrpAnsicht::SetzeBereich() {
    SatzGrpDok& dok = Dok();
    // Die Datei trägt die Maße der Auslage: 50, sobald eine Zeile liegt, sonst 10; die Höhe hinter der letzten
    // Gruppe (ab 61 je Zeile 50, je Gruppe 86 dazu).
    const int n = dok.GetTeilnehmerProGruppe();
    const int gruppen = dok.GetAnzahlGruppen();
    dok.SetTabellenGroesse(gruppen * n > 0 ? 50 : 10, 61 + gruppen * (tabellenbild::ZeilenAbstand * n + 86));
    // Gerollt wird wie in der Tabelle des Gruppenturniers: 40 Pixel quer, 60 hinunter.
    SetScrollFaktor(SB_HORZ, 2, 40);
    SetScrollFaktor(SB_VERT, 3, 60);
    SetClientRange(BereichBreite, GesamtHoehe(0));
}

SatzGrpAnsicht* ErzeugeSatzGrpBereich(ArtRahmen& rahmen, TurnierSlot slot, SatzGrpDok& dok) {
    return ErzeugeTabellenBereich<SatzGrpAnsicht>(rahmen, dok, slot);
}
