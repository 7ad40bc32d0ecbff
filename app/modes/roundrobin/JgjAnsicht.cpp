#include "app/modes/roundrobin/JgjAnsicht.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/kinds/TabellenBereichAndocken.h"
#include "app/shell/kinds/ArtRahmen.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

#include <algorithm>

namespace {

constexpr wchar_t TextImport[] = L"solange Import altiv ist können keine Änderungen gemacht werden";
constexpr wchar_t TitelImport[] = L"Achtung";

} // namespace

JgjAnsicht::JgjAnsicht(JgJTurnierDok& dok) : DokTabellenBereich(dok, EditGrund) {}

JgjAnsicht::~JgjAnsicht() = default;

void JgjAnsicht::SortiereDokument() {
    Dokument().SortiereTabelle();
}

bool JgjAnsicht::KlickGesperrt() {
    if (!Dokument().IstOpenligaSyncAktiv()) return false;
    Melde(TextImport, TitelImport);
    return true;
}

void JgjAnsicht::SetzeBereich() {
    JgJTurnierDok& dok = Dokument();
    const long legende = static_cast<long>(dok.GetLegende().GetAnzahlElemente());
    SetClientRange(BereichBreite, legende * 30 + dok.GetAnzahlTeilnehmer() * 50 + 90);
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
    if (!dc) return 0;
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

JgjAnsicht* ErzeugeJgjBereich(ArtRahmen& rahmen, TurnierSlot slot, JgJTurnierDok& dok) {
    return ErzeugeTabellenBereich<JgjAnsicht>(rahmen, dok, slot);
}
