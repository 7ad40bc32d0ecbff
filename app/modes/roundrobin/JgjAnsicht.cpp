#include "app/modes/roundrobin/JgjAnsicht.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjTabellenBild.h"
#include "app/shell/TurnierApp.h"
#include "app/shell/TurnierFrame.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"

#include <memory>

WNDPROC JgjAnsicht::s_AlteProc = nullptr;

namespace {

constexpr unsigned long DockRechts = 2;
constexpr wchar_t Klasse[] = L"ZiDezedirAnsicht";
constexpr wchar_t TextDoppelt[] = L"Es gibt schon einen Teilnehmer mit dem Namen";
constexpr wchar_t TitelDoppelt[] = L"Name doppelt";
constexpr wchar_t TextImport[] = L"solange Import altiv ist können keine Änderungen gemacht werden";
constexpr wchar_t TitelImport[] = L"Achtung";

void ZeichneSofort(CFenster* fenster) {
    if (!fenster || !*fenster) return;
    fenster->InvalidateRect(nullptr, TRUE);
    fenster->UpdateWindow();
}

} // namespace

JgjAnsicht::~JgjAnsicht() {
    GibRessourcenFrei();
}

JgJTurnierDok* JgjAnsicht::Dok() const {
    return static_cast<JgJTurnierDok*>(m_pDokument);
}

HWND JgjAnsicht::Rahmen() const {
    CFenster* rahmen = const_cast<JgjAnsicht*>(this)->GetFrameParent();
    return rahmen ? static_cast<HWND>(*rahmen) : nullptr;
}

// Die Meldung nimmt dem Eingabefeld den Fokus; das beendet hier kein Bearbeiten.
int JgjAnsicht::Melde(const wchar_t* text, const wchar_t* titel) {
    m_Meldet = true;
    const int antwort = ::MessageBoxW(m_hWnd, text, titel, MB_OK);
    m_Meldet = false;
    return antwort;
}

// ---------------------------------------------------------------- Anlegen und Abbauen

long long JgjAnsicht::OnCreate(CREATESTRUCTW* cs) {
    m_Schrift.CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Verdana");
    if (m_Edit.Create(WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 0, 0, m_hWnd, EditId)) {
        m_Edit.SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_Schrift)), FALSE);
        m_Edit.LimitText(MaxNamensLaenge);
        s_AlteProc = CFenster::SubClassControl(m_Edit, &JgjAnsicht::EditProc);
    }
    m_Pinsel.CreateSolidBrush(EditGrund);
    return 1;
}

void JgjAnsicht::GibRessourcenFrei() {
    if (s_AlteProc && m_Edit) CFenster::DeSubClassControl(m_Edit, s_AlteProc);
    if (m_Edit) m_Edit.DestroyWindow();
    m_Schrift.DeleteObject();
    m_Pinsel.DeleteObject();
    s_AlteProc = nullptr;
    m_pReihe = nullptr;
}

void JgjAnsicht::OnDestroy() {
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

long long JgjAnsicht::OnClose() {
    return 1;
}

HBRUSH JgjAnsicht::OnCtColorEdit(HDC hdc, HWND /*hwnd*/) {
    ::SetBkMode(hdc, TRANSPARENT);
    return m_Pinsel;
}

// Enter und Escape gehen an die Ansicht, alles andere an das Eingabefeld.
LRESULT CALLBACK JgjAnsicht::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!s_AlteProc) return 0;
    if (message == WM_CHAR && wParam == VK_RETURN) {
        ::SendMessageW(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(EditId, EditEnter),
                       reinterpret_cast<LPARAM>(hwnd));
        return 0;
    }
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ::SendMessageW(::GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
        return 0;
    }
    return ::CallWindowProcW(s_AlteProc, hwnd, message, wParam, lParam);
}

// ---------------------------------------------------------------- Namen bearbeiten

KvStringW JgjAnsicht::EditText(bool& doppelt) const {
    KvEdit& edit = const_cast<KvEdit&>(m_Edit);
    const KvStringW text = teilnehmername::Beschnitten(edit.GetLine(0).getData());
    doppelt = false;
    JgJTurnierDok* dok = Dok();
    if (dok && text.getCount() && edit.GetModify()) {
        const int i = dok->GetTeilnehmerIndex(text.getData());
        doppelt = i >= 0 && (!m_pReihe || dok->GetTeilnehmer(i) != m_pReihe->Tln);
    }
    return text;
}

void JgjAnsicht::SpeichereName(const KvStringW& text) {
    if (!m_pReihe || !m_pReihe->Tln || text == m_pReihe->Tln->Name) return;
    Teilnehmer& t = *m_pReihe->Tln;
    t.Name = text;
    t.ImageListName = KvStringW(L"");
    t.IndexIcon = -1;
    if (JgJTurnierDok* dok = Dok()) dok->SetAenderungsStatus(1);
    ZeichneNeu();
}

void JgjAnsicht::ZeichneNeu() {
    if (TurnierApp* app = TurnierApp::Get())
        if (TurnierFrame* rahmen = app->GetTurnierFrame()) ZeichneSofort(rahmen->GetJgjPhasenAnsicht());
    ZeichneSofort(this);
}

void JgjAnsicht::PlatziereEdit() {
    m_Edit.MoveWindow(m_EditRect.left - GetScrollPosx(), m_EditRect.top - GetScrollPosy(), m_EditRect.right,
                      m_EditRect.bottom, TRUE);
}

void JgjAnsicht::ZeigeEdit(int zeile) {
    m_pReihe = &Dok()->GetTabelle()[zeile];
    m_EditRect = KvRect(40, jgjbild::ZeileOben(zeile), 300, jgjbild::ZeilenAbstand);
    PlatziereEdit();
    m_Edit.ShowWindow(SW_SHOW);
    m_Edit.SetWindowTextW(m_pReihe->Tln ? m_pReihe->Tln->Name.getData() : L"");
    m_Edit.SetFocus();
    m_Edit.SetSel(0, -1);
}

void JgjAnsicht::VersteckeEdit() {
    m_Edit.MoveWindow(0, 0, 0, 0, TRUE);
    m_Edit.ShowWindow(SW_HIDE);
    m_Edit.SetWindowTextW(L"");
    m_pReihe = nullptr;
}

long long JgjAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    JgJTurnierDok* dok = Dok();
    if (!Rahmen() || !dok || !pt || !dok->GetTabelle()) return KvAnsicht::OnLButtonDown(tasten, pt);
    if (dok->GetImportAktiv()) {
        Melde(TextImport, TitelImport);
        return 0;
    }
    const int x = pt->x + GetScrollPosx();
    const int y = pt->y + GetScrollPosy();
    if (m_pReihe) {
        bool doppelt = false;
        const KvStringW text = EditText(doppelt);
        if (doppelt) {
            Melde(TextDoppelt, TitelDoppelt);
            return KvAnsicht::OnLButtonDown(tasten, pt);
        }
        if (text.getCount()) SpeichereName(text);
    }
    const int zeile = jgjbild::ZeileBei(x, y, dok->GetAnzahlTeilnehmer());
    if (zeile >= 0)
        ZeigeEdit(zeile);
    else
        VersteckeEdit();
    return KvAnsicht::OnLButtonDown(tasten, pt);
}

void JgjAnsicht::NaechsteZeile() {
    JgJTurnierDok* dok = Dok();
    const int n = dok->GetAnzahlTeilnehmer();
    Tabellenreihe* reihen = dok->GetTabelle();
    const int naechste = static_cast<int>(m_pReihe - reihen + 1) % n;
    if (!reihen[naechste].Tln) return;
    int oben = m_EditRect.top + jgjbild::ZeilenAbstand;
    if (oben >= jgjbild::ZeileOben(n)) {
        oben = jgjbild::ZeilenOben;
        SetScrollPos(0, SB_VERT, TRUE);
    }
    const int hoehe = GetClientRect().Hoehe();
    if (oben > GetScrollPosy() + hoehe - jgjbild::ZeilenAbstand) {
        const int einheit = GetScrollFaktor(SB_VERT, 3);
        SetScrollPos((oben - hoehe / 2) / (einheit > 0 ? einheit : 1), SB_VERT, TRUE);
    }
    m_EditRect.top = oben;
    PlatziereEdit();
    m_pReihe = &reihen[naechste];
    m_Edit.SetWindowTextW(m_pReihe->Tln->Name.getData());
    m_Edit.SetSel(0, -1);
}

long long JgjAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (id != static_cast<int>(EditId)) return 0;
    JgJTurnierDok* dok = Dok();
    if (code == EditEnter) {
        if (!Rahmen() || !dok || !m_pReihe || !m_pReihe->Tln) return 1;
        bool doppelt = false;
        const KvStringW text = EditText(doppelt);
        if (doppelt) {
            Melde(TextDoppelt, TitelDoppelt);
            m_Edit.SetFocus();
            return 1;
        }
        // Ein leerer Name bleibt ungespeichert: Pläne und Abgleiche finden Teilnehmer über den Namen.
        if (text.getCount()) SpeichereName(text);
        dok->SetAenderungsStatus(1);
        NaechsteZeile();
        ZeichneNeu();
        return 1;
    }
    if (code == EN_KILLFOCUS) {
        // Ein Klick in die Ansicht holt den Fokus, bevor er ankommt: dann speichert der Klick.
        if (m_Meldet || ::GetFocus() == m_hWnd || !m_Edit.GetModify()) return 1;
        bool doppelt = false;
        const KvStringW text = EditText(doppelt);
        if (m_pReihe && m_pReihe->Tln && !doppelt && text.getCount()) SpeichereName(text);
        VersteckeEdit();
        return 1;
    }
    return 0;
}

long long JgjAnsicht::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeEdit();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

int JgjAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                             RECT* rollen, RECT* clip) {
    if (m_Edit && m_Edit.IsWindowVisible()) {
        RECT r{};
        ::GetWindowRect(m_Edit, &r);
        POINT oben{r.left, r.top};
        ::ScreenToClient(m_hWnd, &oben);
        const int t = oben.y;
        const int unten = GetClientRect().Hoehe();
        // Unter den festen Kopf oder aus dem Bild: das Feld geht, die Zeile bleibt gemerkt.
        if (t + dy <= jgjbild::KopfHoehe || (dy > 0 && t >= unten - dy - 40)) {
            m_Edit.ShowWindow(SW_HIDE);
            m_Edit.SetWindowTextW(L"");
        }
    }
    InvalidateRect(nullptr, TRUE);
    KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
    return 2;
}

// ---------------------------------------------------------------- Tabelle

void JgjAnsicht::AktualisiereTabelle() {
    JgJTurnierDok* dok = Dok();
    if (!dok) return;
    dok->SortiereTabelle(nullptr);
    dok->SetAenderungsStatus(1);
    ZeichneSofort(this);
}

void JgjAnsicht::SetzeBereich() {
    JgJTurnierDok* dok = Dok();
    if (!dok) return;
    const long legende = static_cast<long>(dok->GetLegende().GetAnzahlElemente());
    SetClientRange(BereichBreite, legende * 30 + dok->GetAnzahlTeilnehmer() * 50 + 90);
}

long long JgjAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    JgJTurnierDok* dok = Dok();
    if (!dok) return 0;
    const KvRect client = GetClientRect();
    SIZE bereich{};
    GetClientRange(&bereich);
    MemZeichenDC puffer(&dc, RECT{0, 0, client.Breite(), client.Hoehe()});
    Gdiplus::Graphics g(static_cast<HDC>(puffer));
    const int sy = GetScrollPosy();
    g.TranslateTransform(static_cast<float>(-GetScrollPosx()), static_cast<float>(-sy));
    jgjbild::Inhalt inhalt;
    inhalt.Reihen = dok->GetTabelle();
    inhalt.Anzahl = dok->GetAnzahlTeilnehmer();
    inhalt.TabellenTyp = dok->GetTabellenTyp();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    const int w = client.Breite() > bereich.cx ? client.Breite() : static_cast<int>(bereich.cx);
    jgjbild::Zeichne(g, inhalt, client.Breite(), client.Hoehe(), w, sy, true);
    return 0;
}

// ---------------------------------------------------------------- Drucken

int JgjAnsicht::OnStartDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}

int JgjAnsicht::OnInitDruckDialog(tag_pi* pi) {
    KvAnsicht::OnInitDruckDialog(pi);
    return 1;
}

// Eine Seite wie der Bildschirm, ohne Rollversatz, Farbbalken und Legende.
int JgjAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* /*pi*/) {
    JgJTurnierDok* dok = Dok();
    if (!dok || !dc) return 0;
    const KvRect client = GetClientRect();
    SIZE bereich{};
    GetClientRange(&bereich);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    jgjbild::Inhalt inhalt;
    inhalt.Reihen = dok->GetTabelle();
    inhalt.Anzahl = dok->GetAnzahlTeilnehmer();
    inhalt.TabellenTyp = dok->GetTabellenTyp();
    inhalt.Einheit = dok->GetEinheit();
    const int w = client.Breite() > bereich.cx ? client.Breite() : static_cast<int>(bereich.cx);
    jgjbild::Zeichne(g, inhalt, client.Breite(), client.Hoehe(), w, 0, false);
    return 1;
}

// ---------------------------------------------------------------- Anlegen am Rahmen

JgjAnsicht* ErzeugeJgjBereich(TurnierFrame& rahmen, JgJTurnierDok& dok) {
    auto ansicht = std::make_unique<JgjAnsicht>();
    ansicht->SetDokument(&dok);
    const unsigned long stil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER;
    if (!ansicht->Create(Klasse, 0, L"", stil, 0, 0, 0, 0, rahmen, nullptr)) return nullptr;
    if (!rahmen.DockeFensterAn(ansicht.get(), DockRechts)) {
        ansicht->DestroyWindow();
        return nullptr;
    }
    rahmen.SetAndockGroesse(ansicht.get(), JgjAnsicht::DockGroesse);
    ansicht->SetzeBereich();
    JgjAnsicht* zeiger = ansicht.get();
    rahmen.GetOffeneArt(SlotJgJ).Bereich = std::move(ansicht);
    return zeiger;
}
