/*
 * Shows the pages of another view one at a time on a white sheet scaled to screen resolution, by
 * running that view's print hooks on a screen DC that takes its device attributes from the
 * printer. OnCreate sets up the toolbar; ZeigeDruckVorschau then obtains the printer DC, the
 * scales and the page count, on which ZeichneSeite depends. OnCommand changes m_nAktuelleSeite and
 * repaints. On printing, ending or closing, the opener receives VORSCHAU_ENDE. m_pi carries the
 * print dialog and the current page through these steps.
 */
#include "gantrel/window/KvSeitenAnsicht.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

#include <algorithm>

namespace {

constexpr int LEISTE_ID = 65502;
constexpr int LEISTE_RESSOURCE = 65501;
constexpr int LEISTE_TRENNER = 3;
constexpr int ROLLSCHRITT = 10;
// Rand um das Blatt im Rollbereich.
constexpr int RAND_BREITE = 40;
constexpr int RAND_HOEHE = 55;
// Das Ende der Vorschau; die Verteilung macht daraus SeitenAnsichtEnde des Öffners.
constexpr UINT VORSCHAU_ENDE = WM_USER + 1;

} // namespace

// Both views are held as plain pointers and are not deleted here, so they must outlive the
// preview.
KvSeitenAnsicht::KvSeitenAnsicht(KvAnsicht* oeffner, KvAnsicht* ansicht)
    : m_pOeffner(oeffner), m_pAnsicht(ansicht) {
    m_bSeitenAnsicht = true;
}

// Only the pointers to opener and source view are copied, so a copy works with the same two views
// as the original.
KvSeitenAnsicht::KvSeitenAnsicht(KvSeitenAnsicht& andere)
    : KvAnsicht(andere), m_pOeffner(andere.m_pOeffner), m_ToolBar(andere.m_ToolBar), m_pi(andere.m_pi),
      m_pAnsicht(andere.m_pAnsicht), m_SeitenRect(andere.m_SeitenRect), m_DruckerDC(andere.m_DruckerDC),
      m_nSeiten(andere.m_nSeiten), m_nPhysBreite(andere.m_nPhysBreite), m_nPhysHoehe(andere.m_nPhysHoehe),
      m_fSkalaX(andere.m_fSkalaX), m_fSkalaY(andere.m_fSkalaY), m_nAktuelleSeite(andere.m_nAktuelleSeite),
      m_nSeitenBreite(andere.m_nSeitenBreite), m_nSeitenHoehe(andere.m_nSeitenHoehe),
      m_nBlattBreite(andere.m_nBlattBreite), m_nBlattHoehe(andere.m_nBlattHoehe),
      m_nBlattVersatz(andere.m_nBlattVersatz), m_bInSizeVorschau(andere.m_bInSizeVorschau) {
    m_bSeitenAnsicht = true;
}

KvSeitenAnsicht& KvSeitenAnsicht::operator=(KvSeitenAnsicht& andere) {
    if (&andere == this) return *this;
    KvAnsicht::operator=(andere);
    m_pOeffner = andere.m_pOeffner;
    m_ToolBar = andere.m_ToolBar;
    m_pi = andere.m_pi;
    m_pAnsicht = andere.m_pAnsicht;
    m_SeitenRect = andere.m_SeitenRect;
    m_DruckerDC = andere.m_DruckerDC;
    m_nSeiten = andere.m_nSeiten;
    m_nPhysBreite = andere.m_nPhysBreite;
    m_nPhysHoehe = andere.m_nPhysHoehe;
    m_fSkalaX = andere.m_fSkalaX;
    m_fSkalaY = andere.m_fSkalaY;
    m_nAktuelleSeite = andere.m_nAktuelleSeite;
    m_nSeitenBreite = andere.m_nSeitenBreite;
    m_nSeitenHoehe = andere.m_nSeitenHoehe;
    m_nBlattBreite = andere.m_nBlattBreite;
    m_nBlattHoehe = andere.m_nBlattHoehe;
    m_nBlattVersatz = andere.m_nBlattVersatz;
    m_bInSizeVorschau = andere.m_bInSizeVorschau;
    return *this;
}

KvSeitenAnsicht::~KvSeitenAnsicht() = default;

// Goes straight to CFenster, past the variant of KvAnsicht; the centring of the sheet in
// ZeigeDruckVorschau and OnSize uses this size.
KvRect KvSeitenAnsicht::GetClientRect() {
    return CFenster::GetClientRect();
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Abbauen

// Die Werkzeugleiste ist ein Kind des Rahmens, mittig oben; ihre Klicks kommen als Befehle hierher.
long long KvSeitenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    CFenster* rahmen = GetFrameParent();
    // A result of -1 from WM_CREATE makes Windows give up the window, so no preview comes into
    // being without a frame or a view to show.
    if (!rahmen || !rahmen->IsFrame() || !m_pAnsicht) return -1;
    SetClientRange(0, 0);
    SetScrollFaktor(SB_HORZ, 2, ROLLSCHRITT);
    SetScrollFaktor(SB_VERT, 3, ROLLSCHRITT);
    if (!m_ToolBar.Create(WS_CHILD | WS_VISIBLE | CCS_NODIVIDER | CCS_NOPARENTALIGN, 0, *rahmen, LEISTE_ID,
                          LEISTE_TRENNER, nullptr))
        return 0;
    m_ToolBar.LoadToolbar(MAKEINTRESOURCEW(LEISTE_RESSOURCE), gD.hDllModule);
    // Both page buttons start disabled, because the page count is known only in
    // ZeigeDruckVorschau, which enables SEITE_VOR if there is more than one page.
    m_ToolBar.EnableButton(SEITE_ZURUECK, false);
    m_ToolBar.EnableButton(SEITE_VOR, false);
    m_ToolBar.SetParent(m_hWnd);
    m_ToolBar.AutoSize();
    RECT client{};
    ::GetClientRect(*rahmen, &client);
    // The bar first gets the frame's whole client area, then its ideal size is measured and it is
    // centred: a client width of 800 and an ideal width of 200 put it at 400 - 100 = 300.
    m_ToolBar.MoveWindow(client.left, client.top, client.right - client.left, client.bottom - client.top, TRUE);
    const KvSize ideal = m_ToolBar.GetMaxSize();
    m_ToolBar.MoveWindow((client.left + client.right) / 2 - ideal.cx / 2, 0, ideal.cx, ideal.cy, TRUE);
    return 0;
}

void KvSeitenAnsicht::OnDestroy() {
    // The toolbar was created with the frame as its parent, so it is destroyed here explicitly and
    // not left to the end of this window.
    m_ToolBar.DestroyWindow();
    m_DruckerDC.DeleteDC();
}

// ---------------------------------------------------------------------------------------------
// Erste Seite

bool KvSeitenAnsicht::ZeigeDruckVorschau() {
    if (!m_pAnsicht) return false;
    m_pAnsicht->SetSeitenAnsicht(true);
    // The view gets m_pi to prepare; printer, device settings and page count are then taken from
    // the dialog in it, so nothing can be shown if that pointer is null.
    m_pAnsicht->OnInitDruckDialog(&m_pi);
    KvCommonPrint* dialog = m_pi.m_pDruckDialog;
    if (!dialog) return false;
    if (!dialog->GetPrintDC()) dialog->GetDefaultDrucker();
    // Ein eigener DC mit den Einstellungen des Dialogs: dessen DC löscht jeder neue Lauf des Dialogs
    // (Drucken aus der Vorschau, Drucker einrichten), während die Vorschau noch damit zeichnet.
    const KvStringW geraet = dialog->GetDeviceName();
    m_DruckerDC.DeleteDC();
    if (!dialog->GetPrintDC() || geraet.getCount() == 0 ||
        !m_DruckerDC.CreateDCW(dialog->GetDeviceDriver(), geraet, dialog->GetOutputPort(), dialog->GetDevMode())) {
        MessageBoxW(L"kein Drucker im System gefunden, \nBitte installieren Sie einen Drucker\nund rufen dann "
                    L"nochmal die Seitevorschau auf",
                    L"Kein Drucker", m_hWnd, MB_OK | MB_ICONERROR, 0);
        return false;
    }
    const HDC drucker = m_DruckerDC.GetSafeDC();
    ClientDC bildschirm(m_hWnd);
    // Screen dots per printer dot: 96 dpi on the screen and 600 dpi on the printer give 0.16, so a
    // page 4960 units wide becomes a sheet of 793 pixels, the fraction being cut off.
    m_fSkalaX = static_cast<float>(::GetDeviceCaps(bildschirm, LOGPIXELSX)) /
                static_cast<float>(m_DruckerDC.GetDeviceCaps(LOGPIXELSX));
    m_fSkalaY = static_cast<float>(::GetDeviceCaps(bildschirm, LOGPIXELSY)) /
                static_cast<float>(m_DruckerDC.GetDeviceCaps(LOGPIXELSY));
    // Ab hier antwortet der Bildschirm-DC auf Gerätefragen für den Drucker.
    bildschirm.SetAttributDC(drucker);
    m_nPhysBreite = bildschirm.GetDeviceCaps(PHYSICALWIDTH);
    m_nPhysHoehe = bildschirm.GetDeviceCaps(PHYSICALHEIGHT);
    m_SeitenRect = KvRect(0, 0, m_nPhysBreite, m_nPhysHoehe);
    bildschirm.DPtoLP(&m_SeitenRect);
    // m_pi receives the page in device units, while the member m_SeitenRect has been converted to
    // logical units by DPtoLP.
    m_pi.m_SeitenRect = KvRect(0, 0, m_nPhysBreite, m_nPhysHoehe);
    m_pAnsicht->OnStartDrucken(&bildschirm, &m_pi);

    // Read only after OnStartDrucken, so the view can still set the largest page there. A value of
    // -1 counts as one page.
    const int hoechste = dialog->GetMaxPage();
    m_nSeiten = hoechste == -1 ? 1 : hoechste;
    if (m_nSeiten > 1) m_ToolBar.EnableButton(SEITE_VOR, true);
    m_nAktuelleSeite = 1;
    ShowWindow(SW_SHOW);

    m_nSeitenBreite = m_SeitenRect.Breite();
    m_nSeitenHoehe = m_SeitenRect.Hoehe();
    m_nBlattBreite = static_cast<int>(static_cast<float>(m_nSeitenBreite) * m_fSkalaX);
    m_nBlattHoehe = static_cast<int>(static_cast<float>(m_nSeitenHoehe) * m_fSkalaY);
    SetClientRange(m_nBlattBreite + RAND_BREITE, m_nBlattHoehe + RAND_HOEHE);
    // A sheet wider than the window starts at 0 instead of at a negative offset. A client width of
    // 1000 and a sheet of 793 give 103.
    m_nBlattVersatz = std::max(0, (GetClientRect().Breite() - m_nBlattBreite) / 2);
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_INTERNALPAINT | RDW_FRAME | RDW_UPDATENOW, nullptr, nullptr);
    bildschirm.SetAttributDC(bildschirm.GetSafeDC());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zeichnen

int KvSeitenAnsicht::ZeichneSeite(ZeichenDC& dc) {
    // Putting the window origin at the scroll position moves the drawing up and left by the amount
    // scrolled.
    dc.SetWindowOrgEx(GetScrollPosx(), GetScrollPosy());
    HGDIOBJ stift = dc.SelectStockObject(WHITE_PEN);
    dc.Rectangle(m_nBlattVersatz, 0, m_nBlattVersatz + m_nBlattBreite, m_nBlattHoehe);
    dc.SelectObject(stift);
    // Without a view or a printer DC the sheet stays blank and the result is 0.
    if (!m_pAnsicht || !m_DruckerDC.GetSafeDC()) return 0;

    const int ebene = dc.SaveDC();
    // The rectangle goes to the view zeroed. Afterwards left and top shift the drawing origin
    // within the sheet, while right and bottom limit the clip region, counted from that origin.
    RECT flaeche{};
    m_pAnsicht->OnRaenderSeitenAnsicht(&m_DruckerDC, &dc, &flaeche);
    dc.SetViewportOrgEx(m_nBlattVersatz + flaeche.left, flaeche.top);
    dc.IntersectClipRect(0, 0, flaeche.right, flaeche.bottom);
    // The page must be set before OnSetDC and OnDrucken, since both learn it from m_pi.
    m_pi.SetCurrentPage(m_nAktuelleSeite);
    dc.SetAttributDC(m_DruckerDC.GetSafeDC());
    dc.SpiegelAttribute();
    m_pAnsicht->OnSetDC(&dc, &m_pi);
    const int ergebnis = m_pAnsicht->OnDrucken(&dc, &m_pi);
    // Erst wieder der eigene Attribut-DC: der Drucker-DC hat keinen Stand gesichert.
    dc.SetAttributDC(dc.GetSafeDC());
    // Takes back the origin, the clipping and whatever the view selected into the DC, so the
    // caller gets it as it was before the page.
    dc.RestoreDC(ebene);
    return ergebnis != 0;
}

long long KvSeitenAnsicht::WM_Paint(HWND /*hwnd*/) {
    PaintDC dc(m_hWnd);
    ZeichneSeite(dc);
    return 0;
}

// Ohne DC zeichnet sie in das eigene Fenster.
int KvSeitenAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* /*pi*/) {
    if (dc) return ZeichneSeite(*dc);
    ClientDC eigener(m_hWnd);
    return ZeichneSeite(eigener);
}

// ---------------------------------------------------------------------------------------------
// Größe, Befehle, Schließen

long long KvSeitenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    // Changing the scroll bars can itself cause another WM_SIZE; the flag makes such a nested call
    // return at once instead of recursing.
    if (m_bInSizeVorschau) return 1;
    m_bInSizeVorschau = true;
    KvAnsicht::OnSize(art, groesse);
    const int breite = groesse ? groesse->cx : GetClientRect().Breite();
    m_nBlattVersatz = std::max(0, (breite - m_nBlattBreite) / 2);
    SCROLLBARINFO info{};
    // rgstate[0] is the state of the bar as a whole. If the bar is visible, a size change scrolls
    // the sheet to the middle: a range of 0 to 200 gives 100, which m_nPosH takes over as well.
    if (GetScrollBarInfo(OBJID_HSCROLL, &info) && info.rgstate[0] != STATE_SYSTEM_INVISIBLE) {
        int minimum = 0, maximum = 0;
        GetScrollRange(SB_HORZ, &minimum, &maximum);
        SetScrollPos((minimum + maximum) / 2, SB_HORZ, TRUE);
        m_nPosH = (minimum + maximum) / 2;
    }
    m_bInSizeVorschau = false;
    OnUpdate();
    UpdateWindow();
    return 1;
}

void KvSeitenAnsicht::NeuZeichnen() {
    InvalidateRect(nullptr, TRUE);
    OnUpdate();
    UpdateWindow();
}

// Bar and m_nPosV are set together, so that the position held by the view does not lag behind the
// bar.
void KvSeitenAnsicht::RolleNachOben(int minimum) {
    SetScrollPos(minimum, SB_VERT, TRUE);
    m_nPosV = minimum;
}

long long KvSeitenAnsicht::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    int minimum = 0, maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    KvCommonPrint* dialog = m_pi.m_pDruckDialog;
    switch (id) {
    case DRUCKEN:
        if (m_pAnsicht) {
            // The view must have left preview mode before Drucken starts the real print run.
            m_pAnsicht->SetSeitenAnsicht(false);
            m_pAnsicht->Drucken();
        }
        if (m_pOeffner) m_pOeffner->PostMessageW(VORSCHAU_ENDE, 0, 0);
        return 0;
    case SEITE_VOR: {
        ++m_nAktuelleSeite;
        m_ToolBar.EnableButton(SEITE_ZURUECK, true);
        // Without a dialog, -1 turns into the largest unsigned value, so there is practically no
        // upper limit. With 3 pages, going on from 2 gives 3 and disables SEITE_VOR; one more
        // command gives 4 and is set back to 3.
        const unsigned int letzte = static_cast<unsigned int>(dialog ? dialog->GetMaxPage() : -1);
        if (m_nAktuelleSeite < letzte) RolleNachOben(minimum);
        if (m_nAktuelleSeite >= letzte) {
            m_nAktuelleSeite = letzte;
            m_ToolBar.EnableButton(SEITE_VOR, false);
        }
        NeuZeichnen();
        return -1;
    }
    case SEITE_ZURUECK:
        // The test keeps the unsigned number from wrapping around below 0. From page 2 it falls to
        // 1 and the button goes off; from page 1 it falls to 0 and is set back to 1.
        if (m_nAktuelleSeite > 0) --m_nAktuelleSeite;
        m_ToolBar.EnableButton(SEITE_VOR, true);
        if (m_nAktuelleSeite >= 1) RolleNachOben(minimum);
        if (m_nAktuelleSeite <= 1) {
            m_nAktuelleSeite = 1;
            m_ToolBar.EnableButton(SEITE_ZURUECK, false);
        }
        NeuZeichnen();
        return -1;
    case BEENDEN:
        if (m_pAnsicht) {
            m_pAnsicht->SetSeitenAnsicht(false);
            // Counterpart to the OnStartDrucken call in ZeigeDruckVorschau.
            m_pAnsicht->OnEndDrucken(&m_DruckerDC, &m_pi);
        }
        // Posted, so this handler can return before the opener takes the preview down.
        if (m_pOeffner) m_pOeffner->PostMessageW(VORSCHAU_ENDE, 0, 0);
        return 0;
    default:
        return -1;
    }
}

// Gesendet, nicht gestellt: der Öffner baut die Vorschau ab, bevor das Schließen zurückkehrt. Danach
// gibt es dieses Objekt nicht mehr.
long long KvSeitenAnsicht::OnClose() {
    if (m_pAnsicht) {
        m_pAnsicht->SetSeitenAnsicht(false);
        m_pAnsicht->OnEndDrucken(&m_DruckerDC, &m_pi);
    }
    if (m_pOeffner) m_pOeffner->SendMessageW(VORSCHAU_ENDE, 0, 0);
    return 0;
}

long long KvSeitenAnsicht::OnLButtonDown(unsigned long long /*tasten*/, POINT* /*pt*/) {
    SetFocus();
    return -1;
}
