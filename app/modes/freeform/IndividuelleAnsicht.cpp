#include "app/modes/freeform/IndividuelleAnsicht.h"

#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"

#include "gantrel/base/MemZeichenDC.h"

namespace {

constexpr unsigned long DockRechts = 2;

} // namespace

IndividuelleAnsicht::~IndividuelleAnsicht() {
    Beobachte(nullptr);
}

IndividuellesTurnierDok* IndividuelleAnsicht::Dok() const {
    return dynamic_cast<IndividuellesTurnierDok*>(GetDokument());
}

long long IndividuelleAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    Beobachte(Dok());
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_IND_KONTEXT), ::GetModuleHandleW(nullptr));
    PositioniereTabellen();
    return 1;
}

// Hier gelten nur Tabellen und Teilnehmer; die Befehle der Spiele gehören zum Spieltag.
long long IndividuelleAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    HMENU popup = m_Kontextmenue.GetSubMenu(0);
    if (!Dok() || !pt || !popup) return 0;
    for (const unsigned id : {ID_IND_RUNDEN, ID_IND_PARTIE_BEARBEITEN, ID_IND_VERTAUSCHEN})
        ::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    // "Partie hinzufügen" und "entfernen" stehen frei, tun hier aber nichts.
    for (const unsigned id : {ID_IND_TABELLEN, ID_IND_TEILNEHMER, ID_IND_PARTIE_HINZU, ID_IND_PARTIE_ENTFERNEN})
        ::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_ENABLED);
    POINT schirm = *pt;
    ::ClientToScreen(m_hWnd, &schirm);
    ::TrackPopupMenu(popup, TPM_BOTTOMALIGN | TPM_LEFTALIGN, schirm.x, schirm.y, 0, m_hWnd, nullptr);
    return 0;
}

long long IndividuelleAnsicht::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok) return 0;
    if (id == ID_IND_TABELLEN) {
        DialogTabRunden dialog(dok, DialogTabRunden::Art::Tabellen);
        dialog.DoModal(m_hWnd);
    } else if (id == ID_IND_TEILNEHMER) {
        ZeigeTeilnehmerDialog(m_hWnd, *dok);
    }
    return 0;
}

void IndividuelleAnsicht::OnDestroy() {
    Beobachte(nullptr);
    KvAnsicht::OnDestroy();
}

void IndividuelleAnsicht::DokumentGeaendert(unsigned was) {
    if (!(was & (aenderung::Tabelle | aenderung::Namen | aenderung::Legende))) return;
    PositioniereTabellen();
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

individuellbild::TabellenInhalt IndividuelleAnsicht::Inhalt() const {
    individuellbild::TabellenInhalt inhalt;
    const IndividuellesTurnierDok* dok = Dok();
    if (!dok) {
        inhalt.Modus = -1;
        return inhalt;
    }
    inhalt.Modus = dok->GetTabellenModus();
    inhalt.Einheit = dok->GetEinheit();
    for (int t = 0; t < dok->GetAnzahlTabellen(); ++t) inhalt.Tabellen.push_back(dok->GetTabelle(t));
    // Nach dem Namen, nicht über einen gemerkten Zeiger: das Dokument darf seine Listen umbauen.
    inhalt.TeilnehmerVon = [dok](const KvStringW& name) { return dok->FindeTeilnehmer(name); };
    inhalt.Legende = &dok->GetLegende();
    return inhalt;
}

void IndividuelleAnsicht::PositioniereTabellen() {
    if (!Dok()) return;
    const individuellbild::TabellenInhalt inhalt = Inhalt();
    SIZE groesse = individuellbild::TabellenGroesse(inhalt);
    SetClientRange(&groesse);
}

long long IndividuelleAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    // Ohne Dokument oder ohne Tabellen (Modus 3) bleibt es bei der bestätigten Zeichenanforderung.
    const IndividuellesTurnierDok* dok = Dok();
    if (!dok || dok->GetTabellenModus() > 2) return 0;
    const KvRect client = GetClientRect();
    SIZE bereich{};
    GetClientRange(&bereich);
    MemZeichenDC puffer(&dc, RECT{0, 0, client.Breite(), client.Hoehe()});
    Gdiplus::Graphics g(static_cast<HDC>(puffer));
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    g.TranslateTransform(static_cast<float>(-sx), static_cast<float>(-sy));
    const int w = client.Breite() > bereich.cx ? client.Breite() : static_cast<int>(bereich.cx);
    individuellbild::ZeichneTabellen(g, Inhalt(), sx, sy, client.Breite(), client.Hoehe(), w);
    return 0;
}

IndividuelleAnsicht* ErzeugeIndividuelleAnsicht(TurnierFrame& rahmen, IndividuellesTurnierDok& dok) {
    if (dok.GetTabellenModus() > 2) return nullptr;
    OffeneArt& art = rahmen.GetOffeneArt(SlotIndividuell);
    auto ansicht = LegeAnsichtAn<IndividuelleAnsicht>(art);
    if (!ansicht) return nullptr;
    ansicht->SetDokument(&dok);
    const unsigned long stil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", stil, 0, 0, 0, 0, rahmen,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IndividuelleAnsicht::Id)))) return nullptr;
    if (!rahmen.DockeFensterAn(ansicht.get(), DockRechts)) {
        ansicht->DestroyWindow();
        return nullptr;
    }
    ansicht->PositioniereTabellen();
    SIZE groesse{};
    ansicht->GetClientRange(&groesse);
    rahmen.SetAndockGroesse(ansicht.get(), groesse.cx + 20);
    IndividuelleAnsicht* zeiger = ansicht.get();
    art.Bereich = std::move(ansicht);
    return zeiger;
}
