#include "app/modes/roundrobin/JgjAnsicht.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/TabellenBereichAndocken.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

#include <algorithm>

namespace {

constexpr wchar_t TextImport[] = L"solange Import altiv ist können keine Änderungen gemacht werden";
constexpr wchar_t TitelImport[] = L"Achtung";

} // namespace

JgJTurnierDok* JgjAnsicht::Dok() const {
    return static_cast<JgJTurnierDok*>(m_pDokument);
}

Tabellenreihe* JgjAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle() : nullptr;
}

int JgjAnsicht::AnzahlReihen() const {
    return Dok() ? Dok()->GetAnzahlTeilnehmer() : 0;
}

int JgjAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->GetTeilnehmerIndex(name) : -1;
}

Teilnehmer* JgjAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeilnehmer(index) : nullptr;
}

void JgjAnsicht::SortiereDokument() {
    if (JgJTurnierDok* dok = Dok()) dok->SortiereTabelle(nullptr);
}

void JgjAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (JgJTurnierDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

bool JgjAnsicht::KlickGesperrt() {
    if (!Dok()->IstOpenligaSyncAktiv()) return false;
    Melde(TextImport, TitelImport);
    return true;
}

tabellenbild::Inhalt JgjAnsicht::BildInhalt() const {
    JgJTurnierDok* dok = Dok();
    tabellenbild::Inhalt inhalt;
    inhalt.Reihen = dok->GetTabelle();
    inhalt.Anzahl = dok->GetAnzahlTeilnehmer();
    inhalt.TabellenTyp = dok->GetTabellenTyp();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    return inhalt;
}

void JgjAnsicht::SetzeBereich() {
    JgJTurnierDok* dok = Dok();
    if (!dok) return;
    const long legende = static_cast<long>(dok->GetLegende().GetAnzahlElemente());
    SetClientRange(BereichBreite, legende * 30 + dok->GetAnzahlTeilnehmer() * 50 + 90);
}

// ---------------------------------------------------------------- Drucken

int JgjAnsicht::OnStartDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}

int JgjAnsicht::OnInitDruckDialog(tag_pi* pi) {
    KvAnsicht::OnInitDruckDialog(pi);
    return 1;
}

// Eine Seite wie der Bildschirm, ohne Rollversatz, Farbbalken und Legende. Mindestens so breit und hoch wie
// der Rollbereich: ein zusammengefallenes oder verstecktes Fenster hätte sonst den Titel "Tabelle" links
// vom Blatt und die Zahlenspalten rechts davon abgeschnitten.
int JgjAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* /*pi*/) {
    JgJTurnierDok* dok = Dok();
    if (!dok || !dc) return 0;
    const KvRect client = GetClientRect();
    SIZE bereich{};
    GetClientRange(&bereich);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    tabellenbild::Inhalt inhalt = BildInhalt();
    inhalt.Legende = nullptr;
    inhalt.Farbbalken = false;
    const int breite = std::max(client.Breite(), static_cast<int>(bereich.cx));
    const int hoehe = std::max(client.Hoehe(), static_cast<int>(bereich.cy));
    tabellenbild::Zeichne(g, inhalt, breite, hoehe, breite, 0, false);
    return 1;
}

// ---------------------------------------------------------------- Anlegen am Rahmen

JgjAnsicht* ErzeugeJgjBereich(TurnierFrame& rahmen, JgJTurnierDok& dok) {
    return ErzeugeTabellenBereich<JgjAnsicht>(rahmen, dok, SlotJgJ);
}
