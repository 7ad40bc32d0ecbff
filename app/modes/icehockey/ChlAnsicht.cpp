#include "app/modes/icehockey/ChlAnsicht.h"

#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/EishockeySeite.h"
#include "app/shell/views/EishockeySpalten.h"

// ChlPlatzierungsWahl.cpp
int WaehleChlPlatzierung(HWND besitzer, int tabellenTyp);

namespace {

// Die Ligaphase lässt der Spalte "Ø" etwas mehr Raum als die Liga.
long Breite(int tabellenTyp) {
    return tabellenTyp == 1 ? 850 : eishockeyspalten::Breite(tabellenTyp);
}

} // namespace

// Der Container nur, solange er die Hauptansicht der Art ist: danach ist er fort.
ChlTab* ChlAnsicht::Reiter() const {
    const CFenster* haupt = m_Rahmen.HauptAnsichtVon(m_Dok);
    return m_pReiter && haupt == m_pReiter ? m_pReiter : nullptr;
}

bool ChlAnsicht::GibTabelle(Tabelle& t) const {
    t = {m_Dok.GetReihen(), m_Dok.GetAnzahlTeams(), m_Dok.GetTabellenTyp(), &m_Dok.GetLegende(),
         m_Dok.IstLiveAbgleich()};
    return true;
}

long ChlAnsicht::TabellenBreite(int typ) const {
    return Breite(typ);
}

int ChlAnsicht::NamensIndex(const wchar_t* name) const {
    return m_Dok.SucheTeilnehmer(KvStringW(name ? name : L""));
}

Teilnehmer* ChlAnsicht::TeilnehmerBei(int index) const {
    return m_Dok.GetTeamZumZeichnen(index);
}

void ChlAnsicht::SortiereDokument() {
    m_Dok.SortiereTabelle();
}

// Auf jedem Weg (Klick daneben, Fokuswechsel, Enter) ein Schritt des Dokuments, der es geändert markiert.
void ChlAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    for (int i = 0; i < m_Dok.GetAnzahlTeams(); ++i)
        if (m_Dok.GetTeamZumZeichnen(i) == &tln) m_Dok.BenenneTeilnehmer(i, name);
}

// Die Breite gilt nur für die Tabellentypen mit Tabelle; bei den anderen bleibt, was die Datei mitbrachte.
void ChlAnsicht::SetzeBereich() {
    EishockeyBereich::SetzeBereich();
    const int typ = m_Dok.GetTabellenTyp();
    SIZE bereich = m_Dok.GetTabellenBereich();
    if (typ == 0 || typ == 1) bereich.cx = Breite(typ);
    bereich.cy = eishockeyspalten::BereichHoehe(m_Dok.GetAnzahlTeams(),
                                                static_cast<long>(m_Dok.GetLegende().GetAnzahlElemente()));
    m_Dok.MerkeTabellenBereich(bereich);
}

void ChlAnsicht::OnDestroy() {
    // Der Rahmen gibt die Befehle des Menüs nicht mehr hierher.
    if (CFenster* rahmen = GetFrameParent()) rahmen->KvXClearCommandMessage(this);
    KillTimer(TimerSync);
    EishockeyBereich::OnDestroy();
}

long long ChlAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (id == static_cast<int>(EditId)) return EishockeyBereich::OnCommand(id, code, steuerelement);
    if (!HatRahmen()) return 0;
    return MenueBefehl(id) ? 1 : 0;
}

bool ChlAnsicht::MenueBefehl(int id) {
    switch (id) {
    case ID_CHL_VORL_TABELLE:
        m_Dok.ZeigeVorlaeufigeTabelle();
        return true;
    case ID_CHL_TABPLATZART:
        // Die Tabelle legt sich über die Meldung des Dokuments neu aus.
        m_Dok.BearbeiteTabellenplaetze(m_hWnd);
        SetzeBereich();
        InvalidateRect(nullptr, TRUE);
        return true;
    case ID_CHL_TABPL_FINDUNG: {
        const int wahl = WaehleChlPlatzierung(m_hWnd, m_Dok.GetTabellenTyp());
        if (wahl >= 0) m_Dok.SetzeFolge(wahl);
        return true;
    }
    case ID_CHL_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.ErstelleTrefferListe(liste);
        if (liste.GetAnzahlElemente() > 0) AnzeigeTrefferListe::Oeffne(liste);
        return true;
    }
    case ID_CHL_SUCHEN: {
        if (ChlTab* reiter = Reiter()) reiter->OeffneSuche();
        return true;
    }
    case ID_CHL_IMPORT_SPIELTAGE:
    case ID_CHL_IMPORT_ERG:
        Importiere(id);
        return true;
    case ID_CHL_OPENLIGA:
        SchalteOpenligaSync();
        return true;
    default:
        return false;
    }
}

// Nach einem Import oder Live-Schritt: der aktive Spieltag und die Tabelle neu ausgelegt, die offenen Spiele in der
// Statusleiste.
void ChlAnsicht::LegeNeuAus() {
    if (ChlTab* reiter = Reiter()) reiter->AktualisiereAktive();
    SetzeBereich();
    InvalidateRect(nullptr, TRUE);
    if (GetFrameParent()) m_Rahmen.ZeigeOffenePartien();
}

ChlAnsicht* ErzeugeChlAnsicht(ArtRahmen& rahmen, TurnierSlot slot, ChlDok& dok) {
    return ErzeugeTabellenBereich<ChlAnsicht>(rahmen, dok, slot, Breite(dok.GetTabellenTyp()));
}
