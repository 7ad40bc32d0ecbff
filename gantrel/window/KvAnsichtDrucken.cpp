// Drucken einer Ansicht: die eine Druckschleife, durch die jeder Ausdruck des Programms geht, die
// Ränder, die Einrichtung von Drucker und Seite und der Weg in die Seitenansicht und zurück.
#include "gantrel/window/KvAnsicht.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvSeitenAnsicht.h"
#include "gantrel/window/KvStatusBar.h"

#include <new>
#include <vector>

namespace {

constexpr int HUNDERTSTEL_MM_JE_ZOLL = 2540;
constexpr int VORSCHAU_ID = 65501;   // Fenster der Seitenansicht und Menü der Bibliothek
constexpr int VORSCHAU_RAND = 32;    // frei über der Vorschau (für ihre Werkzeugleiste) und darunter

// Ränder in Hundertstelmillimetern als Pixel bei der gegebenen Auflösung.
KvRect InPixeln(const KvRect& raender, int px, int py) {
    return KvRect(::MulDiv(raender.left, px, HUNDERTSTEL_MM_JE_ZOLL),
                  ::MulDiv(raender.top, py, HUNDERTSTEL_MM_JE_ZOLL),
                  ::MulDiv(raender.right, px, HUNDERTSTEL_MM_JE_ZOLL),
                  ::MulDiv(raender.bottom, py, HUNDERTSTEL_MM_JE_ZOLL));
}

// Ein Bereich der Druckschleife: die Seiten von..bis und die Seitennummer, mit der er beginnt.
struct Lauf {
    unsigned int von;
    unsigned int bis;
    unsigned int start;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Haken

// Eine Seite, ein Bereich, eine Kopie; die Ansichten setzen danach ihre Seitenzahl.
int KvAnsicht::OnInitDruckDialog(tag_pi* pi) {
    if (!pi) return 0;
    pi->m_pDruckDialog = &m_DruckDialog;
    m_DruckDialog.SetFlags(0);
    m_DruckDialog.SetFromPage(1, 0);
    m_DruckDialog.SetToPage(1, 0);
    m_DruckDialog.SetMaxPage(1);
    m_DruckDialog.SetMinPage(1);
    pi->SetCurrentPage(1);
    m_DruckDialog.SetCopyCount(1);
    m_DruckDialog.SetPrintPageRanges(nullptr, 1);
    return 1;
}

// KvPrintDialog meldet Bestätigung mit 0.
int KvAnsicht::OnDruckDialog(tag_pi* pi) {
    if (!pi) return 0;
    if (!pi->m_pDruckDialog) return 1;
    return pi->m_pDruckDialog->DoModal() == 0 ? 1 : 0;
}

void KvAnsicht::OnRaender(ZeichenDC* dc, RECT* rect) {
    if (dc && rect) *rect = FlaecheInnen(*dc);
}

void KvAnsicht::GetDruckBereich(ZeichenDC* dc, RECT* rect) {
    if (!dc || !rect) return;
    const KvRect innen = FlaecheInnen(*dc);
    *rect = KvRect(0, 0, innen.right, innen.bottom);
}

// Die Ränder in Gerätepixeln abgezogen: Lage und Größe der Fläche innerhalb der Ränder.
KvRect KvAnsicht::FlaecheInnen(ZeichenDC& dc) const {
    const KvRect px = InPixeln(m_Raender, dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    return KvRect(px.left, px.top, dc.GetDeviceCaps(HORZRES) - px.left - px.right,
                  dc.GetDeviceCaps(VERTRES) - px.top - px.bottom);
}

// Alles in Bildschirmpixeln: Lage der bedruckbaren Fläche auf dem Blatt plus Ränder.
void KvAnsicht::OnRaenderSeitenAnsicht(ZeichenDC* drucker, ZeichenDC* bildschirm, RECT* rect) {
    if (!drucker || !bildschirm || !rect) return;
    // Der Bildschirm-DC kann den Drucker als Attribut-DC tragen: seine Auflösung steht am Ausgabe-DC.
    const HDC schirm = bildschirm->GetSafeDC();
    const int sx = ::GetDeviceCaps(schirm, LOGPIXELSX);
    const int sy = ::GetDeviceCaps(schirm, LOGPIXELSY);
    const int dx = drucker->GetDeviceCaps(LOGPIXELSX);
    const int dy = drucker->GetDeviceCaps(LOGPIXELSY);
    if (dx <= 0 || dy <= 0) return;
    const int versatzX = ::MulDiv(drucker->GetDeviceCaps(PHYSICALOFFSETX), sx, dx);
    const int versatzY = ::MulDiv(drucker->GetDeviceCaps(PHYSICALOFFSETY), sy, dy);
    const int breite = ::MulDiv(drucker->GetDeviceCaps(HORZRES), sx, dx);
    const int hoehe = ::MulDiv(drucker->GetDeviceCaps(VERTRES), sy, dy);
    const KvRect rand = InPixeln(m_Raender, sx, sy);
    *rect = KvRect(versatzX + rand.left, versatzY + rand.top, breite - rand.left - rand.right + 1,
                   hoehe - rand.top - rand.bottom + 1);
}

// ---------------------------------------------------------------------------------------------
// Druckschleife

// Ränder, Ursprung und Beschnitt, dann die Seite. false, wenn sie nicht angefangen, gezeichnet oder
// beendet werden konnte: der Auftrag wird abgebrochen.
bool KvAnsicht::DruckeSeite(ZeichenDC& dc, tag_pi& pi) {
    KvRect rand = pi.m_SeitenRect;
    OnRaender(&dc, &rand);
    dc.SetViewportOrgEx(rand.left, rand.top);
    dc.SelectClipRgn(nullptr);
    dc.IntersectClipRect(0, 0, rand.right, rand.bottom);
    OnSetDC(&dc, &pi);
    if (::StartPage(dc) <= 0) return false;
    bool ok = OnDrucken(&dc, &pi) != 0;
    if (::EndPage(dc) <= 0) ok = false;
    return ok;
}

// Alle Bereiche gehen in einen Auftrag. Kopien druckt die Schleife selbst (der klassische Dialog
// überlässt sie der Anwendung): sortiert als ganze Folgen, sonst jede Seite so oft hintereinander.
int KvAnsicht::Drucken() {
    if (!m_pDokument) return -1;
    tag_pi pi;
    if (!OnInitDruckDialog(&pi) || !pi.m_pDruckDialog) return -1;
    if (pi.m_pDruckDialog->GetCopyCount() == 0) pi.m_pDruckDialog->SetCopyCount(1);
    if (!OnDruckDialog(&pi)) return -1;
    KvCommonPrint* dialog = pi.m_pDruckDialog;
    HDC hdc = dialog ? dialog->GetPrintDC() : nullptr;
    if (!hdc) {
        ::MessageBoxExW(nullptr,
                        L"Drucker konnte nicht geöffnet werden, bitte wählen Sie einen anderen Drucker",
                        L"Kein Drucker ?", MB_OK, 0);
        return -1;
    }
    ZeichenDC dc(hdc);
    dc.SetPrinting(true);
    KvRect seite(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&seite);
    pi.m_SeitenRect = seite;
    if (!OnStartDrucken(&dc, &pi)) return -1;
    if (dialog->GetAnzahlPageRanges() == 0) dialog->SetPageRangeInit(1);

    std::vector<Lauf> laeufe;
    for (int i = 0; i < static_cast<int>(dialog->GetAnzahlPageRanges()); ++i) {
        unsigned int von = static_cast<unsigned int>(dialog->GetFromPage(i));
        unsigned int bis = static_cast<unsigned int>(dialog->GetToPage(i));
        if (von == 0) von = 1;
        if (bis == 0) bis = 1;
        if (von > bis) std::swap(von, bis);
        unsigned int start = pi.GetCurrentPage();
        if (dialog->IsAllButton()) {
            // Eine unbekannte Seitenzahl (-1) heißt eine Seite, wie in der Seitenansicht.
            const int hoechste = dialog->GetMaxPage();
            von = start = 1;
            bis = hoechste < 1 ? 1 : static_cast<unsigned int>(hoechste);
        }
        if (dialog->IsPageNums()) start = von;
        laeufe.push_back({von, bis, start});
    }

    DOCINFOW info{};
    info.cbSize = sizeof(info);
    info.lpszDocName = pi.m_DokumentName.getCount() ? pi.m_DokumentName.getData() : L"unbenannt";
    info.lpszOutput = pi.m_AusgabeDatei.getCount() ? pi.m_AusgabeDatei.getData() : nullptr;
    if (::StartDocW(hdc, &info) <= 0) return -1;

    const int kopien = dialog->GetCopyCount() > 1 ? dialog->GetCopyCount() : 1;
    const bool sortiert = (dialog->GetFlags() & PD_COLLATE) != 0;
    const int folgen = sortiert ? kopien : 1;
    const int jeSeite = sortiert ? 1 : kopien;
    bool abgebrochen = false;
    for (int folge = 0; folge < folgen && !abgebrochen; ++folge) {
        for (const Lauf& lauf : laeufe) {
            pi.SetCurrentPage(lauf.start);
            for (unsigned long long j = lauf.von; j <= lauf.bis && !abgebrochen; ++j) {
                for (int n = 0; n < jeSeite && !abgebrochen; ++n)
                    abgebrochen = !DruckeSeite(dc, pi);
                pi.SetCurrentPage(pi.GetCurrentPage() + 1);
            }
            if (abgebrochen) break;
        }
    }
    // Ein abgebrochener Auftrag ist verworfen: er zählt nicht als gedruckt.
    if (abgebrochen)
        ::AbortDoc(hdc);
    else
        ::EndDoc(hdc);
    OnEndDrucken(&dc, &pi);
    return abgebrochen ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Einrichten

void KvAnsicht::DruckerEinrichten() {
    m_DruckDialog.SetFlags(m_DruckDialog.GetFlags() | PD_PRINTSETUP);
    m_DruckDialog.DoModal();
}

void KvAnsicht::InitDrucker() {
    m_DruckDialog.SetDrucker(nullptr, nullptr);
}

HDC KvAnsicht::GetDefaultDrucker() {
    m_DruckDialog.GetDefaultDrucker();
    return m_DruckDialog.GetPrintDC();
}

HDC KvAnsicht::GetDruckerDC() {
    return m_DruckDialog.GetPrintDC();
}

// Die Ränder kommen in Hundertstelmillimetern zurück: so fragt der Dialog auch, ganz gleich, welche
// Einheit das Gebietsschema vorgibt.
void KvAnsicht::SeiteEinrichten() {
    if (m_DruckDialog.GetDevMode()) {
        m_DruckDialog.UnlockDevMode();
        m_SeitenDialog.SetDrucker(m_DruckDialog.GetDevModeHandle(), m_DruckDialog.GetDevNames());
    } else {
        m_SeitenDialog.GetDefaultDrucker();
        m_SeitenDialog.SetFlags(0);
    }
    m_SeitenDialog.SetFlags(m_SeitenDialog.GetFlags() | PSD_INHUNDREDTHSOFMILLIMETERS);
    if (!m_SeitenDialog.DoModal()) return;
    m_DruckDialog.SetDrucker(m_SeitenDialog.GetDevMode(), m_SeitenDialog.GetDevNames());
    m_Raender = m_SeitenDialog.GetMargin();
}

// ---------------------------------------------------------------------------------------------
// Seitenansicht

namespace {

// Der Rahmen über der Ansicht, oder null, wenn sie selbst oben liegt oder darüber kein Rahmen ist.
KvFrameFenster* RahmenUeber(CFenster& ansicht) {
    CFenster* oben = ansicht.GetFrameParent();
    // Das Rahmenmerkmal setzt nur der Konstruktor von KvFrameFenster.
    return oben && oben->IsFrame() ? static_cast<KvFrameFenster*>(oben) : nullptr;
}

} // namespace

int KvAnsicht::SeitenAnsicht() {
    m_pGemerkteAnsicht = nullptr;
    KvFrameFenster* rahmen = RahmenUeber(*this);
    // Eine zweite Vorschau neben der laufenden gibt es nicht.
    if (!rahmen || m_pSeitenAnsicht) return -1;
    m_pGemerkteAnsicht = rahmen->GetAktiveAnsicht();
    m_VorschauMenue.LoadMenuW(MAKEINTRESOURCEW(VORSCHAU_ID), gD.hDllModule);
    m_pSeitenAnsicht = new (std::nothrow) KvSeitenAnsicht(this, this);
    if (!m_pSeitenAnsicht) return -1;
    rahmen->EnableWindow(FALSE);
    rahmen->SetSeitenAnsicht(true);
    m_bDockStatus = rahmen->GetDockManager()->IsDocking();
    rahmen->GetDockManager()->SetDockStatus(false);

    // Nur was sichtbar war, kommt am Ende wieder: ein vorher verstecktes Fenster bleibt verborgen.
    m_VersteckteFenster.DeleteAllElemente();
    KvListe<CFenster*> kinder(20);
    rahmen->GetChildListe(kinder);
    for (_LISTPOS* pos = kinder.getStartPosition(); pos;) {
        CFenster* kind = kinder.getVorwaerts(pos);
        if (kind->IsStatusBar() || !kind->IsWindowVisible()) continue;
        m_VersteckteFenster.AddElement(*kind);
        kind->ShowWindow(SW_HIDE);
    }

    KvRect r = CFenster::GetClientRect();
    rahmen->RecalcLayout(nullptr, &r);
    r.top += VORSCHAU_RAND;
    r.bottom -= VORSCHAU_RAND;
    SIZE minimum{};
    rahmen->GetminFensterGroesse(&minimum);
    m_AltMinGroesse = KvPoint(minimum);
    if (!m_pSeitenAnsicht->Create(L"KvSeitenAnsicht", 0, L"Seitenansicht", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                  r.left, r.top, r.right, r.bottom, *rahmen,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(VORSCHAU_ID)))) {
        SeitenAnsichtEnde();
        return -1;
    }
    m_RahmenMenue = ::GetMenu(*rahmen);
    rahmen->SetMenu(m_VorschauMenue);
    rahmen->EnableWindow(TRUE);
    rahmen->SetAktiveAnsicht(m_pSeitenAnsicht);
    // Das Menü hat dem Rahmen eine Zeile genommen, als die Vorschau noch nicht aktiv war: sonst reichte
    // sie unten aus dem Rahmen hinaus.
    rahmen->RecalcLayoutSize(nullptr);
    if (!m_pSeitenAnsicht->ZeigeDruckVorschau()) SeitenAnsichtEnde();
    return 0;
}

int KvAnsicht::SeitenAnsichtEnde() {
    return BeendeSeitenAnsicht(false);
}

int KvAnsicht::BeendeSeitenAnsicht(bool ansichtGeht) {
    if (ansichtGeht && !m_pSeitenAnsicht) return 0;
    KvFrameFenster* rahmen = RahmenUeber(*this);
    if (!rahmen) {
        // Ohne Rahmen gibt es nichts zurückzugeben; die Vorschau selbst darf die Ansicht nicht überleben.
        if (ansichtGeht) {
            if (*m_pSeitenAnsicht) m_pSeitenAnsicht->DestroyWindow();
            delete m_pSeitenAnsicht;
            m_pSeitenAnsicht = nullptr;
            m_pGemerkteAnsicht = nullptr;
        }
        return 0;
    }
    m_bSeitenAnsicht = false;
    rahmen->GetDockManager()->SetDockStatus(m_bDockStatus);
    rahmen->SetSeitenAnsicht(false);
    rahmen->SetminFensterGroesse(m_AltMinGroesse.x, m_AltMinGroesse.y);
    rahmen->EnableWindow(FALSE);
    if (m_pSeitenAnsicht) m_pSeitenAnsicht->DestroyWindow();
    rahmen->SeitenAnsichtEnde();
    // Was mit der gehenden Ansicht abgebaut wird (sie selbst und die Fenster um sie), bleibt verborgen.
    for (long long i = 0; i < m_VersteckteFenster.GetAnzahlElemente(); ++i) {
        const HWND fenster = m_VersteckteFenster[i];
        const bool gehtMit = ansichtGeht && (fenster == m_hWnd || ::IsChild(fenster, m_hWnd));
        if (::IsWindow(fenster) && !gehtMit) ::ShowWindow(fenster, SW_SHOW);
    }
    m_VersteckteFenster.DeleteAllElemente();
    // Ein Rahmen ohne eigenes Menü bekommt auch keins zurück; er darf das zerstörte Vorschaumenü nicht
    // behalten.
    if (m_VorschauMenue.GetHandle() && ::GetMenu(*rahmen) == m_VorschauMenue.GetHandle())
        rahmen->SetMenu(m_RahmenMenue);
    m_VorschauMenue.DestroyMenu();
    rahmen->EnableWindow(TRUE);
    CFenster* ansicht = m_pGemerkteAnsicht && KvXIstWinObjekt(m_pGemerkteAnsicht) ? m_pGemerkteAnsicht : this;
    // Eine gehende Ansicht wird nicht mehr aktiv: der Rahmen hielte sonst einen Zeiger auf sie.
    if (!(ansichtGeht && ansicht == this)) {
        ansicht->SetFocus();
        rahmen->SetAktiveAnsicht(ansicht);
    }
    rahmen->SeitenAnsichtEnde();
    rahmen->RecalcLayoutSize(nullptr);
    // Mitten im Zerstören zeichnet der Rahmen nicht sofort: er kann selbst gerade abgebaut werden.
    const UINT sofort = ansichtGeht ? 0 : RDW_UPDATENOW;
    rahmen->RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | sofort, nullptr, nullptr);
    delete m_pSeitenAnsicht;
    m_pSeitenAnsicht = nullptr;
    m_pGemerkteAnsicht = nullptr;
    return 0;
}
