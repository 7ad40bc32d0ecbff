/*
 * Runs the editable table: one edit field is shared by all rows and laid over the name being
 * changed. m_pReihe names the row in work and is null when none is being edited. A click, Enter or
 * loss of focus reads the field through EditText, which trims it and checks for duplicates, and
 * SpeichereName passes the result to the document through BenenneUm. Change notices from the
 * document lead back to a repaint. The document must be set before the window is created, since
 * OnCreate registers the observer.
 */
#include "app/shell/views/TabellenBereich.h"

#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDokument.h"

namespace {

constexpr wchar_t TextDoppelt[] = L"Es gibt schon einen Teilnehmer mit dem Namen";
constexpr wchar_t TitelDoppelt[] = L"Name doppelt";

void ZeichneSofort(CFenster* fenster) {
    if (!fenster || !*fenster) return;
    fenster->InvalidateRect(nullptr, TRUE);
    fenster->UpdateWindow();
}

} // namespace

TabellenBereich::~TabellenBereich() {
    GibRessourcenFrei();
}

bool TabellenBereich::HatRahmen() const {
    return const_cast<TabellenBereich*>(this)->GetFrameParent() != nullptr;
}

// Die Meldung nimmt dem Eingabefeld den Fokus; das beendet hier kein Bearbeiten.
int TabellenBereich::Melde(const wchar_t* text, const wchar_t* titel) {
    // The message box takes the focus and so triggers EN_KILLFOCUS while this call is still
    // running. The flag makes OnCommand ignore that, otherwise the field would be hidden and
    // m_pReihe cleared.
    m_Meldet = true;
    const int antwort = ::MessageBoxW(m_hWnd, text, titel, MB_OK);
    m_Meldet = false;
    return antwort;
}

void TabellenBereich::DokumentGeaendert(unsigned was) {
    // A notice can arrive while no window exists; there is nothing to draw then.
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    if (!(was & (aenderung::Tabelle | aenderung::Namen | aenderung::Legende | aenderung::Live))) return;
    // The legend affects the height of the content, so the scroll range is set before the repaint.
    if (was & aenderung::Legende) SetzeBereich();
    ZeichneNeu();
}

// ---------------------------------------------------------------- Anlegen und Abbauen

void TabellenBereich::SetzeDokument(TurnierDokument& dok) {
    SetDokument(&dok);
    m_pTurnier = &dok;
}

long long TabellenBereich::OnCreate(CREATESTRUCTW* /*cs*/) {
    m_Schrift.CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Verdana");
    if (m_Edit.Create(WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 0, 0, m_hWnd, EditId)) {
        m_Edit.SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_Schrift)), FALSE);
        m_Edit.LimitText(MaxNamensLaenge);
        // Je Fenster eine Unterklasse mit dem eigenen Objekt: beide Tabellen dürfen zugleich leben.
        m_Unterklasse = ::SetWindowSubclass(m_Edit, &TabellenBereich::EditProc, EditId,
                                            reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    }
    m_Pinsel.CreateSolidBrush(m_EditGrund);
    Beobachte(m_pTurnier);
    return 1;
}

// Runs from OnDestroy and again from the destructor, so every step must cope with already released
// resources. Observing ends first, and the subclass is removed while the edit window still exists.
void TabellenBereich::GibRessourcenFrei() {
    Beobachte(nullptr);
    if (m_Unterklasse && m_Edit) ::RemoveWindowSubclass(m_Edit, &TabellenBereich::EditProc, EditId);
    m_Unterklasse = false;
    if (m_Edit) m_Edit.DestroyWindow();
    m_Schrift.DeleteObject();
    m_Pinsel.DeleteObject();
    m_pReihe = nullptr;
}

void TabellenBereich::OnDestroy() {
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

long long TabellenBereich::OnClose() {
    // The base handler is not called, so a close request does not destroy the table window from
    // here.
    return 1;
}

HBRUSH TabellenBereich::OnCtColorEdit(HDC hdc, HWND /*hwnd*/) {
    ::SetBkMode(hdc, TRANSPARENT);
    // The brush stays owned by this object and has to live as long as the field is painted with
    // it.
    return m_Pinsel;
}

// Enter und Escape gehen an die Ansicht, alles andere an das Eingabefeld.
LRESULT CALLBACK TabellenBereich::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*kennung*/, DWORD_PTR /*daten*/) {
    if (message == WM_CHAR && wParam == VK_RETURN) {
        ::SendMessageW(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(EditId, EditEnter),
                       reinterpret_cast<LPARAM>(hwnd));
        // The character is swallowed, because a single-line edit field would answer Enter with a
        // beep.
        return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ::SendMessageW(::GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
        return 0;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

// ---------------------------------------------------------------- Namen bearbeiten

KvStringW TabellenBereich::EditText(bool& doppelt) const {
    KvEdit& edit = const_cast<KvEdit&>(m_Edit);
    const KvStringW text = teilnehmername::Beschnitten(edit.GetLine(0).getData());
    doppelt = false;
    // Only a changed text is checked. The row's own name is not a duplicate: if the hit is the
    // participant of m_pReihe, doppelt stays false. With no row in work, any hit counts.
    if (GetDokument() && text.getCount() && edit.GetModify()) {
        const int i = NamensIndex(text.getData());
        doppelt = i >= 0 && (!m_pReihe || TeilnehmerBei(i) != m_pReihe->Tln);
    }
    return text;
}

void TabellenBereich::SpeichereName(const KvStringW& text) {
    if (m_pReihe && m_pReihe->Tln) BenenneUm(*m_pReihe->Tln, text);
}

void TabellenBereich::ZeichneNeu() {
    ZeichneSofort(this);
}

void TabellenBereich::PlatziereEdit() {
    // In m_EditRect, left and top are content coordinates, while right and bottom hold width and
    // height, which is how MoveWindow takes them.
    m_Edit.MoveWindow(m_EditRect.left - GetScrollPosx(), m_EditRect.top - GetScrollPosy(), m_EditRect.right,
                      m_EditRect.bottom, TRUE);
}

void TabellenBereich::ZeigeEdit(int zeile) {
    m_pReihe = &Reihen()[zeile];
    m_EditRect = KvRect(EditLinks(), ZeileOben(zeile), 300, tabellenbild::ZeilenAbstand);
    PlatziereEdit();
    m_Edit.ShowWindow(SW_SHOW);
    m_Edit.SetWindowTextW(m_pReihe->Tln ? m_pReihe->Tln->Name.getData() : L"");
    m_Edit.SetFocus();
    m_Edit.SetSel(0, -1);
}

void TabellenBereich::VersteckeEdit() {
    m_Edit.MoveWindow(0, 0, 0, 0, TRUE);
    m_Edit.ShowWindow(SW_HIDE);
    m_Edit.SetWindowTextW(L"");
    m_pReihe = nullptr;
}

long long TabellenBereich::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    if (!HatRahmen() || !GetDokument() || !pt || !Reihen()) return KvAnsicht::OnLButtonDown(tasten, pt);
    if (KlickGesperrt()) return 0;
    const int x = pt->x + GetScrollPosx();
    const int y = pt->y + GetScrollPosy();
    if (m_pReihe) {
        bool doppelt = false;
        const KvStringW text = EditText(doppelt);
        if (doppelt && MeldeDoppeltBeimKlick()) {
            Melde(TextDoppelt, TitelDoppelt);
            return KvAnsicht::OnLButtonDown(tasten, pt);
        }
        // The old row is saved before ZeigeEdit moves the field and overwrites its text. An empty
        // name is dropped, as is a duplicate that the kind does not want reported.
        if (!doppelt && text.getCount()) SpeichereName(text);
    }
    const int zeile = ZeileBei(x, y);
    if (zeile >= 0)
        ZeigeEdit(zeile);
    else
        VersteckeEdit();
    return KvAnsicht::OnLButtonDown(tasten, pt);
}

void TabellenBereich::NaechsteZeile() {
    const int n = AnzahlReihen();
    Tabellenreihe* reihen = Reihen();
    // Wraps from the last row to the first: with 18 rows, index 17 gives 18 % 18 = 0. The caller
    // guarantees that m_pReihe is set. If the next row has no participant, the field stays where
    // it is.
    const int naechste = static_cast<int>(m_pReihe - reihen + 1) % n;
    if (!reihen[naechste].Tln) return;
    int oben = ZeileOben(naechste);
    if (naechste == 0) {
        SetScrollPos(0, SB_VERT, TRUE);
    }
    const int hoehe = GetClientRect().Hoehe();
    // A row below the visible area is brought to about the middle. With oben = 900, a height of
    // 600 and a unit of 3, the position becomes (900 - 300) / 3 = 200.
    if (oben > GetScrollPosy() + hoehe - tabellenbild::ZeilenAbstand) {
        const int einheit = GetScrollFaktor(SB_VERT, 3);
        SetScrollPos((oben - hoehe / 2) / (einheit > 0 ? einheit : 1), SB_VERT, TRUE);
    }
    // Only the top changes, since all rows share left edge and size. Placing follows scrolling
    // because PlatziereEdit subtracts the current scroll position.
    m_EditRect.top = oben;
    PlatziereEdit();
    m_pReihe = &reihen[naechste];
    m_Edit.SetWindowTextW(m_pReihe->Tln->Name.getData());
    m_Edit.SetSel(0, -1);
}

long long TabellenBereich::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id != static_cast<int>(EditId)) return 0;
    if (code == EditEnter) {
        if (!HatRahmen() || !GetDokument() || !m_pReihe || !m_pReihe->Tln) return 1;
        bool doppelt = false;
        const KvStringW text = EditText(doppelt);
        if (doppelt) {
            Melde(TextDoppelt, TitelDoppelt);
            m_Edit.SetFocus();
            return 1;
        }
        // Ein leerer Name bleibt ungespeichert: Pläne und Abgleiche finden Teilnehmer über den Namen.
        if (text.getCount()) SpeichereName(text);
        NaechsteZeile();
        ZeichneNeu();
        return 1;
    }
    if (code == EN_KILLFOCUS) {
        // Ein Klick in die Ansicht holt den Fokus, bevor er ankommt: dann speichert der Klick.
        if (m_Meldet || ::GetFocus() == m_hWnd || !m_Edit.GetModify()) return 1;
        bool doppelt = false;
        const KvStringW text = EditText(doppelt);
        // Unlike Enter, losing the focus drops a duplicate without a message, and the field closes
        // either way.
        if (m_pReihe && m_pReihe->Tln && !doppelt && text.getCount()) SpeichereName(text);
        VersteckeEdit();
        return 1;
    }
    return 0;
}

long long TabellenBereich::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeEdit();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

int TabellenBereich::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                  RECT* rollen, RECT* clip) {
    if (m_Edit && m_Edit.IsWindowVisible()) {
        RECT r{};
        ::GetWindowRect(m_Edit, &r);
        POINT oben{r.left, r.top};
        ::ScreenToClient(m_hWnd, &oben);
        const int t = oben.y;
        // Example for scrolling down by dy = 60 in a window 600 high: the field is hidden from t =
        // 500 on. Its text is emptied as well, so a later click finds no name to save although
        // m_pReihe is still set.
        const int unten = GetClientRect().Hoehe();
        // Unter den festen Kopf oder aus dem Bild: das Feld geht, die Zeile bleibt gemerkt.
        if (t + dy <= FesterKopf() || (dy > 0 && t >= unten - dy - 40)) {
            m_Edit.ShowWindow(SW_HIDE);
            m_Edit.SetWindowTextW(L"");
        }
    }
    InvalidateRect(nullptr, TRUE);
    // SW_SCROLLCHILDREN is added so that the edit field moves along with its row.
    KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
    return 2;
}

// ---------------------------------------------------------------- Tabelle

void TabellenBereich::AktualisiereTabelle() {
    if (GetDokument()) SortiereDokument();
}

long long TabellenBereich::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    if (!GetDokument()) return 0;
    const KvRect client = GetClientRect();
    SIZE bereich{};
    GetClientRange(&bereich);
    MemZeichenDC puffer(&dc, RECT{0, 0, client.Breite(), client.Hoehe()});
    Gdiplus::Graphics g(static_cast<HDC>(puffer));
    const int sy = GetScrollPosy();
    // Shifting the origin lets ZeichneBild work in content coordinates, while the buffer is only
    // as large as the client area. sy is also passed on, so the drawing knows which content height
    // lies at the top edge.
    g.TranslateTransform(static_cast<float>(-GetScrollPosx()), static_cast<float>(-sy));
    // The picture spans at least the window: a client width of 400 and a range of 520 give 520, a
    // client width of 700 gives 700.
    const int w = client.Breite() > bereich.cx ? client.Breite() : static_cast<int>(bereich.cx);
    ZeichneBild(g, client.Breite(), client.Hoehe(), w, sy);
    return 0;
}
