/*
 * Runs a modal editor in which a combo box names an image list, a scrollable grid shows it and
 * buttons change it. The button handlers that work on an existing list look it up by the combo box
 * text, change it through LogoListen, then hand the list to the grid again and save. The grid only
 * borrows the list pointer and keeps the selected and hovered cell as indices, which must be reset
 * and repainted whenever the list changes. ModalSchleife pumps messages until Beende posts a quit
 * code; Zuweisen stores the choice before that, so it can be read once the loop returns.
 */
#include "app/shell/store/IconPickerAnsicht.h"

#include "app/shell/store/ImageListenSpeicher.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDateiWahl.h"
#include "gantrel/window/KvImageList.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cwchar>
#include <cwctype>

namespace {

constexpr int RasterBreite = 680;
constexpr int RasterHoehe = 500;
constexpr int Rollschritt = 25;
// A 24 pixel image grows to 31.68 pixels, so it fits a 33 pixel cell and leaves a seam of about
// one pixel to its neighbour.
constexpr float Vergroesserung = 1.32f;
constexpr int LogischeZelle = 25; // 25 * 1.32 = 33

// Turns a null data pointer into an empty text, because the callers dereference the result or pass
// it to text functions. The pointer belongs to s and is valid only while s lives unchanged.
const wchar_t* Roh(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

bool IstErlaubtesZeichen(wchar_t z) {
    // The test for z comes before wcschr because wcschr also finds the terminating zero and would
    // report it as allowed. What counts as a letter depends on the C locale in force.
    return std::iswalpha(z) || std::iswdigit(z) || std::iswspace(z) || (z && std::wcschr(L"-_#+.", z));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Raster

IconAnsicht::~IconAnsicht() = default;

// Cell 22 lies in column 2 (22 % 20) and row 1 (22 / 20), which gives the rectangle 66, 33, 99,
// 66. Callers that draw directly subtract the scroll position themselves.
KvRect IconAnsicht::ZellRect(int k) {
    const int x = (k % ProZeile) * Zelle, y = (k / ProZeile) * Zelle;
    return KvRect(x, y, x + Zelle, y + Zelle);
}

// Die Zelle unter einem Punkt im Raster; -1 neben den 20 Spalten und über dem Raster.
int IconAnsicht::ZelleBei(int x, int y) const {
    if (x < 0 || y < 0 || x / Zelle >= ProZeile) return -1;
    // Point (70, 40) gives 70 / 33 = 2 and 40 / 33 = 1, so cell 22. There is no upper limit: the
    // result may lie behind the last image, so callers compare it with the image count.
    return x / Zelle + (y / Zelle) * ProZeile;
}

// Stores the pointer without taking ownership, so the list must be detached with null before it is
// freed. Selection and hover stay as they are; a caller that switches lists resets them through
// OnUpdateData.
void IconAnsicht::Zeige(KvImageList* liste) {
    m_pListe = liste;
    const int anzahl = liste ? liste->GetImageCount() : 0;
    // 45 images give 2 * 33 + 33 = 99 pixels, enough for three rows. An exact multiple of 20 gets
    // one empty row at the end, and an empty list still gets one row.
    SetClientRange(0, (anzahl / ProZeile) * Zelle + Zelle);
    SetScrollFaktor(SB_VERT, Rollschritt, Rollschritt, 1);
    if (m_hWnd) InvalidateRect(nullptr, TRUE);
}

// Inverting is its own reverse: the same call marks a cell and unmarks it again. It must therefore
// run exactly once per change of m_Auswahl, or screen and state drift apart. A k of -1 is ignored,
// so callers can pass the old selection unchecked.
void IconAnsicht::Invertiere(int k) {
    if (k < 0 || !m_hWnd) return;
    ClientDC dc(m_hWnd);
    KvRect r = ZellRect(k);
    const KvPoint pos = GetScrollPos();
    r.OffsetRect(-pos.x, -pos.y);
    ::InvertRect(dc, &r);
}

// DrawFocusRect works by XOR, so a second call with the same m_HoverRect and scroll position
// erases the frame. m_RahmenGezeichnet records which of the two states the screen is in.
void IconAnsicht::ZeichneRahmen() {
    if (!m_hWnd) return;
    ClientDC dc(m_hWnd);
    KvRect r = m_HoverRect;
    const KvPoint pos = GetScrollPos();
    r.OffsetRect(-pos.x, -pos.y);
    ::DrawFocusRect(dc, &r);
}

long long IconAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    if (m_pListe && pt) {
        const KvPoint pos = GetScrollPos();
        const int k = ZelleBei(pt->x + pos.x, pt->y + pos.y);
        // With cell 4 selected, a click on cell 7 inverts 4 back to normal, stores 7 and inverts
        // it. A click on 4 itself fails the last condition and ends in the branch below.
        if (k >= 0 && k < m_pListe->GetImageCount() && k != m_Auswahl) {
            Invertiere(m_Auswahl);
            m_Auswahl = k;
            Invertiere(k);
        } else if (m_Auswahl != -1) {
            // Ein Klick auf das gewählte Bild oder hinter das letzte hebt die Wahl auf.
            Invertiere(m_Auswahl);
            m_Auswahl = -1;
        }
    }
    return KvAnsicht::OnLButtonDown(tasten, pt);
}

long long IconAnsicht::OnMouseMove(unsigned long long tasten, short x, short y) {
    if (m_pListe) {
        const KvPoint pos = GetScrollPos();
        const int k = ZelleBei(x + pos.x, y + pos.y);
        const bool aufBild = k >= 0 && k < m_pListe->GetImageCount();
        // The old frame has to go before m_HoverRect is overwritten below, since ZeichneRahmen
        // erases exactly what that field describes. Moving from cell 4 to 5 erases at 4, then
        // draws at 5; moving within cell 4 does neither.
        if (m_RahmenGezeichnet && k != m_Hover) {
            ZeichneRahmen();
            m_RahmenGezeichnet = false;
        }
        if (aufBild && !m_RahmenGezeichnet) {
            m_Hover = k;
            m_HoverRect = ZellRect(k);
            ZeichneRahmen();
            m_RahmenGezeichnet = true;
        } else if (!aufBild) {
            m_Hover = -1;
            m_HoverRect.SetRectEmpty();
        }
    }
    return KvAnsicht::OnMouseMove(tasten, x, y);
}

// Das Raster ist ein Kind des Editors; es meldet sich nicht als aktive Ansicht beim Hauptfenster an.
long long IconAnsicht::OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) {
    return CFenster::OnMouseActivate(oberstes, trefferCode, message);
}

// Forgets selection and hover without touching the screen. The caller must invalidate the grid
// afterwards, otherwise an old inverted cell stays visible and the next Invertiere on it would
// turn it back to normal while it counts as selected.
void IconAnsicht::OnUpdateData() {
    m_Hover = -1;
    m_Auswahl = -1;
    m_RahmenGezeichnet = false;
}

// The frame was drawn at the old scroll position and could not be erased by XOR at the new one. So
// the whole grid is repainted and the hover state cleared; the next mouse move draws a new frame.
int IconAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                              RECT* rollen, RECT* clip) {
    InvalidateRect(nullptr, TRUE);
    m_Hover = -1;
    m_HoverRect.SetRectEmpty();
    m_RahmenGezeichnet = false;
    return KvAnsicht::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
}

long long IconAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    const int anzahl = m_pListe ? m_pListe->GetImageCount() : 0;
    const KvPoint pos = GetScrollPos();
    if (anzahl > 0) {
        // World transforms need GM_ADVANCED, and the mode can only be set back once the transform
        // is the identity again, hence the order of the clean-up after the loop.
        const int alterModus = ::SetGraphicsMode(dc, GM_ADVANCED);
        POINT alterUrsprung{};
        ::SetWindowOrgEx(dc, pos.x, pos.y, &alterUrsprung);
        // The scale applies before the window origin, so the scroll position stays in unscaled
        // pixels. Image 22 at logical (50, 25) lands at (66, 33) minus the scroll position, which
        // is where ZellRect puts its cell.
        XFORM gross{Vergroesserung, 0, 0, Vergroesserung, 0, 0};
        ::SetWorldTransform(dc, &gross);
        for (int k = 0; k < anzahl; ++k)
            m_pListe->Draw(k, dc, LogischeZelle * (k % ProZeile), LogischeZelle * (k / ProZeile), ILD_IMAGE);
        ::ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
        ::SetWindowOrgEx(dc, alterUrsprung.x, alterUrsprung.y, nullptr);
        ::SetGraphicsMode(dc, alterModus);
    }
    // Die Wahl überlebt das Neuzeichnen (Rollen, verdeckte Teile).
    if (m_Auswahl >= 0 && m_Auswahl < anzahl) {
        KvRect r = ZellRect(m_Auswahl);
        r.OffsetRect(-pos.x, -pos.y);
        ::InvertRect(dc, &r);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Editor

KvStringW& IconPickerAnsicht::GemerkteListe() {
    static KvStringW gemerkt;
    return gemerkt;
}

// Keeps a reference to logos, which must therefore outlive the editor.
IconPickerAnsicht::IconPickerAnsicht(LogoListen& logos, NamensFrage frageName)
    : m_Logos(logos), m_FrageName(frageName) {}

IconPickerAnsicht::~IconPickerAnsicht() {
    m_pRaster.reset();
}

long long IconPickerAnsicht::OnCreate(CREATESTRUCTW* cs) {
    m_pRaster = std::make_unique<IconAnsicht>();
    m_pRaster->Create(RasterKlasse, 0, nullptr, WS_CHILD | WS_VISIBLE, 10, 150, RasterBreite, RasterHoehe, m_hWnd,
                      nullptr);

    const unsigned long knopf = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER;
    m_NeueListe.Create(L"Create ImgList", knopf | WS_BORDER, 0, 70, 40, 120, 24, m_hWnd, IdNeueListe);
    m_Ersetzen.Create(L"Image Ersetzen", knopf, 0, 200, 40, 120, 24, m_hWnd, IdErsetzen);
    m_Hinzufuegen.Create(L"Add Imgage", knopf, 0, 330, 40, 120, 24, m_hWnd, IdHinzufuegen);
    m_Zuweisen.Create(L"Image Zuweisen", knopf, 0, 390, 91, 120, 24, m_hWnd, IdZuweisen);
    m_Abbrechen.Create(L"Abbrechen", knopf, 0, 390, 118, 120, 24, m_hWnd, IdAbbrechen);
    // CBS_DROPDOWN lets the user type as well as choose, which is why handlers go by the text. The
    // height of 200 includes the opened list. Without CBS_SORT the entries keep the order in which
    // they are added.
    m_Listen.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_BORDER | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                    0, 100, 118, 180, 200, m_hWnd, IdListe);
    m_Loeschen.Create(L"Liste löschen", knopf, 0, 100, 88, 120, 24, m_hWnd, IdLoeschen);
    m_Global.Create(L"global speichern", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_CENTER, 0, 230,
                    88, 130, 24, m_hWnd, IdGlobal);
    HFONT schrift = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    // The casts give the initializer list one common pointer type; the controls are of different
    // classes.
    for (CFenster* s : {static_cast<CFenster*>(&m_NeueListe), static_cast<CFenster*>(&m_Ersetzen),
                        static_cast<CFenster*>(&m_Hinzufuegen), static_cast<CFenster*>(&m_Zuweisen),
                        static_cast<CFenster*>(&m_Abbrechen), static_cast<CFenster*>(&m_Listen),
                        static_cast<CFenster*>(&m_Loeschen), static_cast<CFenster*>(&m_Global)})
        if (*s) s->SetFont(schrift);

    const int anzahl = m_Logos.GetAnzahlImageListen();
    if (anzahl > 0) {
        for (int n = 0; n < anzahl; ++n)
            m_Listen.AddString(Roh(m_Logos.GetImageListenName(n)));
        KvStringW& gemerkt = GemerkteListe();
        if (gemerkt.getCount()) {
            // The list index serves directly as the entry index, because the loop above filled the
            // box in list order. If the remembered name no longer exists, -1 clears the choice and
            // the grid shows nothing.
            m_Listen.SetCurSel(m_Logos.FindeImageListe(gemerkt));
        } else {
            m_Listen.SetCurSel(0);
            gemerkt = m_Logos.GetImageListenName(0);
        }
        ZeigeListe(m_Logos.FindeImageListe(gemerkt));
    }
    // These four need an existing list; creating a list and cancelling stay possible without one.
    for (KvButton* b : {&m_Hinzufuegen, &m_Loeschen, &m_Ersetzen, &m_Zuweisen}) b->EnableWindow(anzahl > 0);
    return KvAnsicht::OnCreate(cs);
}

// Der Editor ist ein eigenes Fenster über dem Hauptfenster, keine seiner Ansichten.
long long IconPickerAnsicht::OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) {
    return CFenster::OnMouseActivate(oberstes, trefferCode, message);
}

// Windows sends WM_DESTROY to the parent before its children go, so the child windows still exist
// here and are destroyed while their objects live. Afterwards m_pRaster is null, which is what the
// handlers test for.
void IconPickerAnsicht::OnDestroy() {
    if (m_pRaster && *m_pRaster) m_pRaster->DestroyWindow();
    m_pRaster.reset();
    for (CFenster* s : {static_cast<CFenster*>(&m_NeueListe), static_cast<CFenster*>(&m_Ersetzen),
                        static_cast<CFenster*>(&m_Hinzufuegen), static_cast<CFenster*>(&m_Zuweisen),
                        static_cast<CFenster*>(&m_Abbrechen), static_cast<CFenster*>(&m_Listen),
                        static_cast<CFenster*>(&m_Loeschen), static_cast<CFenster*>(&m_Global)})
        if (*s) s->DestroyWindow();
    KvAnsicht::OnDestroy();
}

long long IconPickerAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    HGDIOBJ alt = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOWFRAME));
    // Auf dem dunklen Grund der Klasse bleibt helle Schrift lesbar.
    ::SetTextColor(dc, RGB(255, 255, 255));
    const struct {
        const wchar_t* text;
        int x, y;
    } texte[] = {
        {L"Logos zuweisen. Die CL#?, 1.Bundesliga#? und Laender#?  bitte nicht ändern", 5, 5},
        {L"Diese werden bei Updates überschrieben.Bitte neue Imagelisten anlegen.", 5, 20},
        {L"Image Listen", 10, 118},
    };
    for (const auto& t : texte) ::TextOutW(dc, t.x, t.y, t.text, static_cast<int>(std::wcslen(t.text)));
    ::SelectObject(dc, alt);
    return 0;
}

int IconPickerAnsicht::ModalSchleife() {
    HWND besitzer = ::GetWindow(m_hWnd, GW_OWNER);
    if (besitzer) ::EnableWindow(besitzer, FALSE);
    MSG msg;
    int ergebnis;
    // GetMessageW returns 0 for WM_QUIT, whose wParam then carries the code from PostQuitMessage,
    // and -1 on an error. An error counts as cancelling.
    while ((ergebnis = ::GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (ergebnis < 0) return 2;
    const int code = static_cast<int>(msg.wParam);
    // Ein Ende, das nicht vom Editor kam (das Hauptfenster ging zu), gehört der äußeren Schleife.
    if (code != 1 && code != 2) {
        ::PostQuitMessage(code);
        return 0;
    }
    return code;
}

// The owner is enabled before the editor goes away; with a disabled owner Windows would activate
// some other window instead. The editor window itself is not destroyed here, only its loop ends.
void IconPickerAnsicht::Beende(int code) {
    if (HWND besitzer = ::GetWindow(m_hWnd, GW_OWNER)) ::EnableWindow(besitzer, TRUE);
    ::PostQuitMessage(code);
}

long long IconPickerAnsicht::OnClose() {
    // Ohne Systemmenü kommt das nur von außen; es gilt wie "Abbrechen".
    Beende(2);
    return 0;
}

int IconPickerAnsicht::ListeDesTexts() {
    // The temporary text lives until the end of the full expression, so the raw pointer stays
    // valid for the search. A typed name that matches no list gives -1.
    return m_Logos.FindeImageListe(Roh(m_Listen.GetWindowTextW()));
}

void IconPickerAnsicht::ZeigeListe(int n) {
    if (m_pRaster) m_pRaster->Zeige(n >= 0 ? m_Logos.GetImageListe(n) : nullptr);
}

void IconPickerAnsicht::Aktualisiere() {
    if (!m_pRaster) return;
    m_pRaster->OnUpdateData();
    m_pRaster->InvalidateRect(nullptr, TRUE);
    // Paints at once instead of waiting for the message loop, so in Sichere the grid shows the new
    // state before saving starts.
    m_pRaster->UpdateWindow();
}

void IconPickerAnsicht::Sichere() {
    Aktualisiere();
    m_Logos.SpeichereImageListen();
}

long long IconPickerAnsicht::OnCommand(int id, int code, HWND /*steuerelement*/) {
    switch (id) {
    case IdZuweisen:
        Zuweisen();
        break;
    case IdAbbrechen:
        if (code == BN_CLICKED) Beende(2);
        break;
    case IdListe:
        // Typing in the edit field sends other codes and leaves the grid on its current list.
        if (code == CBN_SELCHANGE) ListeGewaehlt();
        break;
    case IdNeueListe:
        if (code == BN_CLICKED) NeueListe();
        break;
    case IdHinzufuegen:
        if (code == BN_CLICKED) Hinzufuegen();
        break;
    case IdErsetzen:
        if (code == BN_CLICKED) Ersetzen();
        break;
    case IdLoeschen:
        if (code == BN_CLICKED) LoescheListe();
        break;
    default:
        break;
    }
    return 0;
}

void IconPickerAnsicht::Zuweisen() {
    if (!m_pRaster) return;
    // Cleared first, so that an attempt without a valid list or selection leaves no earlier choice
    // behind. In those cases the editor simply stays open; code 1 is posted only after icon and
    // list name are both set.
    m_GewaehltesIcon = -1;
    const KvStringW text = m_Listen.GetWindowTextW();
    if (m_Logos.FindeImageListe(Roh(text)) == -1) return;
    const int auswahl = m_pRaster->GetAuswahl();
    if (auswahl == -1) return;
    m_GewaehltesIcon = auswahl;
    m_GewaehlteListe = text;
    if (m_Global.GetCheck() == BST_CHECKED) m_GlobalSpeichern = true;
    Beende(1);
}

void IconPickerAnsicht::ListeGewaehlt() {
    if (!m_pRaster) return;
    // Während CBN_SELCHANGE steht im Eingabefeld noch der alte Text; es gilt der gewählte Eintrag.
    const int wahl = m_Listen.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_Listen.GetText(wahl) : m_Listen.GetWindowTextW();
    GemerkteListe() = text;
    const int n = m_Logos.FindeImageListe(Roh(text));
    if (n == -1) return;
    // 399 images leave the button on, 400 turn it off. Hinzufuegen itself refuses only from
    // MaxBilder.
    m_Hinzufuegen.EnableWindow(m_Logos.GetAnzahlIcons(n) < AnzeigeGrenze);
    m_pRaster->OnUpdateData();
    ZeigeListe(n);
    m_pRaster->OnUpdateData();
    m_pRaster->InvalidateRect(nullptr, TRUE);
}

// Asks again after each invalid entry, starting from an empty name, and ends only with a valid
// name or when the question is cancelled or no question function was given.
bool IconPickerAnsicht::FrageListenName(KvStringW& name) {
    for (;;) {
        name.Empty();
        if (!m_FrageName || !m_FrageName(m_hWnd, name)) return false;
        const wchar_t* text = Roh(name);
        const wchar_t* fehler = nullptr;
        if (!*text) {
            fehler = L"Bitte einen Namen eingeben, nur Buchstaben, Ziffern und (-_#+.) sind erlaubt";
        } else {
            for (const wchar_t* z = text; *z && !fehler; ++z)
                if (!IstErlaubtesZeichen(*z))
                    fehler = L"Falsche Bezeichnung, nur Buchstaben, Ziffern und (-_#+.) sind erlaubt";
        }
        if (!fehler) return true;
        ::MessageBoxW(m_hWnd, fehler, L"falsche Eingabe", MB_OK);
    }
}

void IconPickerAnsicht::NeueListe() {
    if (!m_pRaster) return;
    KvStringW name;
    if (!FrageListenName(name)) return;
    if (!m_Logos.NeueImageListe(Roh(name))) return;
    const int eintrag = m_Listen.AddString(Roh(name));
    // Setting the selection from code sends no CBN_SELCHANGE, so ListeGewaehlt does not run; the
    // remembered name, the grid and the buttons are set by hand here.
    m_Listen.SetCurSel(eintrag);
    GemerkteListe() = name;
    ZeigeListe(m_Logos.FindeImageListe(Roh(name)));
    m_Loeschen.EnableWindow(TRUE);
    m_Hinzufuegen.EnableWindow(TRUE);
    // Assigning and replacing need an image; Hinzufuegen switches both on again after the first
    // one.
    m_Zuweisen.EnableWindow(FALSE);
    m_Ersetzen.EnableWindow(FALSE);
    Sichere();
}

// Ein 24 x 24-Bild aus einer PNG-Datei, auf das Quadrat gestreckt, Transparenz schwarz; null, wenn der
// Benutzer abbricht oder die Datei kein lesbares Bild ist (das sagt eine Meldung).
KvBitmapHalter IconPickerAnsicht::LadePng() {
    static const COMDLG_FILTERSPEC typen[] = {{L"PNG Bild", L"*.png;"}};
    KvDateiAnfrage anfrage;
    anfrage.hBesitzer = m_hWnd;
    anfrage.pTypen = typen;
    anfrage.nTypen = 1;
    anfrage.pEndung = L"png";
    KvStringW pfad;
    if (!KvXWaehleDatei(anfrage, pfad)) return {};

    // The constructor reports no error itself; failure shows only in GetLastStatus. GDI+ must
    // already have been started.
    Gdiplus::Image bild(Roh(pfad));
    if (bild.GetLastStatus() != Gdiplus::Ok || bild.GetWidth() == 0 || bild.GetHeight() == 0) {
        KvStringW text;
        text.Format(L"Die Datei \"%ls\" ist kein lesbares Bild; die Liste bleibt unverändert.", Roh(pfad));
        ::MessageBoxW(m_hWnd, text, L"Bild nicht lesbar", MB_OK | MB_ICONWARNING);
        return {};
    }
    const int groesse = ImageListenSpeicher::IconGroesse;
    Gdiplus::Bitmap klein(groesse, groesse, PixelFormat32bppARGB);
    {
        // The inner block ends the Graphics object before the bitmap is read, so all drawing is
        // finished by then.
        Gdiplus::Graphics g(&klein);
        g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        g.DrawImage(&bild, Gdiplus::Rect(0, 0, groesse, groesse));
    }
    HBITMAP ergebnis = nullptr;
    // Blends transparent pixels onto opaque black. The call creates a new GDI bitmap that the
    // caller must free, so it goes into the holder; a failure gives an empty holder without a
    // message.
    if (klein.GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &ergebnis) != Gdiplus::Ok) return {};
    return KvBitmapHalter(ergebnis);
}

void IconPickerAnsicht::Hinzufuegen() {
    const int n = ListeDesTexts();
    if (n == -1) return;
    // Checked before the file dialog, so the user does not pick a file in vain.
    if (m_Logos.GetAnzahlIcons(n) >= MaxBilder) {
        ::MessageBoxW(m_hWnd, L"Imagelist ist voll, bitte neue erstellen", L"Max Image erreicht", MB_OK);
        return;
    }
    KvBitmapHalter bild = LadePng();
    if (!bild) return;
    const int neu = m_Logos.FuegeIconHinzu(n, bild);
    bild.Leere();
    if (neu < 0) {
        ::MessageBoxW(m_hWnd, L"Das Bild konnte nicht in die Liste aufgenommen werden; die Liste ist beschädigt.",
                      L"Bild nicht aufgenommen", MB_OK | MB_ICONWARNING);
        return;
    }
    m_Zuweisen.EnableWindow(TRUE);
    m_Ersetzen.EnableWindow(TRUE);
    // The name may have been typed rather than chosen, in which case ListeGewaehlt never
    // remembered it.
    GemerkteListe() = m_Listen.GetWindowTextW();
    ZeigeListe(n);
    Sichere();
}

void IconPickerAnsicht::Ersetzen() {
    if (!m_pRaster) return;
    const int n = ListeDesTexts();
    if (n == -1) return;
    const int s = m_pRaster->GetAuswahl();
    if (s == -1) return;
    KvBitmapHalter bild = LadePng();
    if (!bild) return;
    m_Logos.ErsetzeIcon(n, s, bild);
    bild.Leere();
    // Drops the selection as well, so replacing another image needs a new click.
    m_pRaster->OnUpdateData();
    ZeigeListe(n);
    m_pRaster->OnUpdateData();
    m_pRaster->InvalidateRect(nullptr, TRUE);
    m_Logos.SpeichereImageListen();
}

void IconPickerAnsicht::LoescheListe() {
    if (!m_pRaster) return;
    const int n = ListeDesTexts();
    if (n == -1) return;
    if (::MessageBoxW(m_hWnd, L"Wollen Sie wirklich die Imagelist löschen ?", L"Warnung",
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // Das Raster darf die Liste nicht mehr zeigen, sobald sie freigegeben ist.
    ZeigeListe(-1);
    // Nicht gelöscht (eine andere Instanz hielt den Datenordner): die Liste bleibt, wie sie war.
    if (!m_Logos.LoescheImageListe(n)) {
        ZeigeListe(n);
        return;
    }
    // Uses the list index as the entry index, so combo box and LogoListen must keep the same
    // order.
    m_Listen.DeleteString(n);
    if (m_Listen.GetCount() == 0)
        for (KvButton* b : {&m_Loeschen, &m_Hinzufuegen, &m_Zuweisen, &m_Ersetzen}) b->EnableWindow(FALSE);
    m_Listen.SetCurSel(0);
    KvStringW& gemerkt = GemerkteListe();
    // With no list left the remembered name becomes empty, and the next editor starts with the
    // first list there is by then.
    gemerkt = m_Listen.GetCount() > 0 ? m_Listen.GetText(0) : KvStringW();
    const int erste = m_Logos.FindeImageListe(Roh(gemerkt));
    if (erste != -1) {
        // The list that moves up may have no images, and then there is nothing to assign or
        // replace.
        if (m_Logos.GetAnzahlIcons(erste) == 0) {
            m_Zuweisen.EnableWindow(FALSE);
            m_Ersetzen.EnableWindow(FALSE);
        }
        ZeigeListe(erste);
    }
    Sichere();
}
