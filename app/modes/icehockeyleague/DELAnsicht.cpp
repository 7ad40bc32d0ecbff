/*
 * Feeds the docked league table with rows, teams and legend straight from the document and passes
 * renames back to it. The base class does the drawing and the command handling; the overrides
 * answer its questions by index or name, so no table data is kept here.
 */
#include "app/modes/icehockeyleague/DELAnsicht.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/EishockeySpalten.h"

bool DELAnsicht::GibTabelle(Tabelle& t) const {
    t = {m_Dok.GetReihen(), m_Dok.GetAnzahlTeams(), m_Dok.GetTabellenTyp(), &m_Dok.GetLegende(),
         m_Dok.GetLiveImport()};
    return true;
}

int DELAnsicht::NamensIndex(const wchar_t* name) const {
    return m_Dok.FindeTeilnehmerIndex(KvStringW(name ? name : L""));
}

Teilnehmer* DELAnsicht::TeilnehmerBei(int index) const {
    return m_Dok.GetTeamZumZeichnen(index);
}

void DELAnsicht::SortiereDokument() {
    m_Dok.SortiereTabelle();
}

long long DELAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    // BenenneUm receives no reason for the rename, so this flag carries it. It holds for the
    // duration of the base call and is reset right after.
    m_Fokusverlust = id == static_cast<int>(EditId) && code == EN_KILLFOCUS;
    const long long ergebnis = EishockeyBereich::OnCommand(id, code, steuerelement);
    m_Fokusverlust = false;
    return ergebnis;
}

// Auf jedem Weg (Klick daneben, Fokuswechsel, Enter) mit den Namen der Serien; nur der Fokuswechsel lässt
// das Logo, er ändert allein den Namen.
void DELAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    // Compared by address, not by name, to get from the team back to its index.
    for (int i = 0; i < m_Dok.GetAnzahlTeams(); ++i)
        if (m_Dok.GetTeamZumZeichnen(i) == &tln) m_Dok.BenenneMitPlayoffs(i, name, m_Fokusverlust);
}

DELAnsicht* ErzeugeDELAnsicht(ArtRahmen& rahmen, TurnierSlot slot, DELDok& dok) {
    return ErzeugeTabellenBereich<DELAnsicht>(rahmen, dok, slot,
                                              eishockeyspalten::Breite(dok.GetTabellenTyp()));
}
