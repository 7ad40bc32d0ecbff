#include "app/modes/icehockeyleague/DELAnsicht.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/EishockeySpalten.h"

DELDok* DELAnsicht::Dok() const {
    return &m_Dok;
}

bool DELAnsicht::GibTabelle(Tabelle& t) const {
    DELDok* dok = Dok();
    if (!dok) return false;
    t = {dok->GetReihen(), dok->GetAnzahlTeams(), dok->GetTabellenTyp(), &dok->GetLegende(),
         dok->GetLiveImport()};
    return true;
}

int DELAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->FindeTeilnehmerIndex(KvStringW(name ? name : L"")) : -1;
}

Teilnehmer* DELAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeamZumZeichnen(index) : nullptr;
}

void DELAnsicht::SortiereDokument() {
    if (DELDok* dok = Dok()) dok->SortiereTabelle();
}

long long DELAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    m_Fokusverlust = id == static_cast<int>(EditId) && code == EN_KILLFOCUS;
    const long long ergebnis = EishockeyBereich::OnCommand(id, code, steuerelement);
    m_Fokusverlust = false;
    return ergebnis;
}

// Auf jedem Weg (Klick daneben, Fokuswechsel, Enter) mit den Namen der Serien; nur der Fokuswechsel lässt
// das Logo, er ändert allein den Namen.
void DELAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    DELDok* dok = Dok();
    for (int i = 0; dok && i < dok->GetAnzahlTeams(); ++i)
        if (dok->GetTeamZumZeichnen(i) == &tln) dok->BenenneMitPlayoffs(i, name, m_Fokusverlust);
}

DELAnsicht* ErzeugeDELAnsicht(ArtRahmen& rahmen, TurnierSlot slot, DELDok& dok) {
    return ErzeugeTabellenBereich<DELAnsicht>(rahmen, dok, slot,
                                              eishockeyspalten::Breite(dok.GetTabellenTyp()));
}
