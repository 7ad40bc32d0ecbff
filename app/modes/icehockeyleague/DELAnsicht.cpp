#include "app/modes/icehockeyleague/DELAnsicht.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/views/EishockeySpalten.h"
#include "app/shell/views/TabellenBereichAndocken.h"

DELDok* DELAnsicht::Dok() const {
    return dynamic_cast<DELDok*>(GetDokument());
}

Tabellenreihe* DELAnsicht::Reihen() const {
    return Dok() ? Dok()->GetReihen() : nullptr;
}

int DELAnsicht::AnzahlReihen() const {
    return Dok() && Dok()->GetReihen() ? Dok()->GetAnzahlTeams() : 0;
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
    const long long ergebnis = TabellenBereich::OnCommand(id, code, steuerelement);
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

bool DELAnsicht::KlickGesperrt() {
    DELDok* dok = Dok();
    if (!dok || !dok->GetLiveImport()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

tabellenbild::Inhalt DELAnsicht::BildInhalt() const {
    DELDok* dok = Dok();
    if (!dok) return {};
    return eishockeyspalten::Inhalt(Reihen(), AnzahlReihen(), dok->GetTabellenTyp(), &dok->GetLegende());
}

void DELAnsicht::SetzeBereich() {
    DELDok* dok = Dok();
    if (!dok) return;
    SetClientRange(eishockeyspalten::Breite(dok->GetTabellenTyp()),
                   eishockeyspalten::BereichHoehe(dok->GetAnzahlTeams(),
                                                  static_cast<long>(dok->GetLegende().GetAnzahlElemente())));
}

DELAnsicht* ErzeugeDELAnsicht(TurnierFrame& rahmen, DELDok& dok) {
    OffeneArt& art = rahmen.GetOffeneArt(SlotDEL);
    auto ansicht = LegeAnsichtAn<DELAnsicht>(art);
    const long breite = eishockeyspalten::Breite(dok.GetTabellenTyp());
    if (!ansicht || !DockeTabellenBereichAn(rahmen, *ansicht, dok, SlotDEL, breite)) return nullptr;
    ansicht->SetzeBereich();
    DELAnsicht* zeiger = ansicht.get();
    art.Bereich = std::move(ansicht);
    return zeiger;
}
