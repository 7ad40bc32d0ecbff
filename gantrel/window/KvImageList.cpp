/*
 * Wraps a common controls image list and keeps the cache of premixed images in KvImageListPuffer
 * in step with it. Methods that change pixels, count or order of the images first call Vergiss,
 * then the matching ImageList function. Drawing asks the cache first and falls back to the list
 * itself when the cache declines. Lists that are created, loaded or read pass through Uebernimm
 * and become owned; attached and copied ones are borrowed. Read and Write move a list through an
 * archive wrapped as a stream, and GetImage renders one image into a separate bitmap.
 */
#include "gantrel/window/KvImageList.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvStream.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvImageListPuffer.h"

#include <memory>
#include <new>

BOOL KvImageListArt::Gib(Handle h) {
    // The cache finds its entries by handle value, and Windows may give the same value to a later
    // list, so the entries go before the list does.
    KvImageListPuffer::Vergiss(h);
    return ImageList_Destroy(h);
}

KvImageList::KvImageList() = default;

// Owning the duplicate means the destructor can empty and free it without touching the caller's
// list. Attach and assignment, by contrast, borrow the very list they are given.
KvImageList::KvImageList(HIMAGELIST liste) : m_hListe(liste ? ImageList_Duplicate(liste) : nullptr) {}

KvImageList::KvImageList(const KvImageList& quelle) {
    m_hListe.HaengeAn(quelle.m_hListe);
}

KvImageList& KvImageList::operator=(const KvImageList& quelle) {
    // Without the check, self-assignment would mark an owned list as borrowed and it would never
    // be freed.
    if (this != &quelle) m_hListe.HaengeAn(quelle.m_hListe);
    return *this;
}

KvImageList& KvImageList::operator=(HIMAGELIST liste) {
    Attach(liste);
    return *this;
}

KvImageList::~KvImageList() {
    // Die Freigabe selbst macht der Halter.
    if (m_hListe.Besitzt()) {
        // The holder member is destroyed after this body, so the handle is still valid here. A
        // borrowed list is skipped, because removing its images would take them from its owner.
        KvImageListPuffer::Vergiss(m_hListe);
        ImageList_Remove(m_hListe, -1);
    }
}

void KvImageList::Attach(HIMAGELIST liste) {
    m_hListe.HaengeAn(liste);
}

void KvImageList::Detach() {
    if (!m_hListe.IstLeer() && m_hListe.IsAttached()) m_hListe.Loese();
}

int KvImageList::Destroy() {
    // If the release of an owned list fails, the method leaves before Loese and the wrapper keeps
    // the handle. A borrowed list is just let go, not destroyed.
    if (m_hListe.Besitzt() && !m_hListe.Freigeben()) return 0;
    m_hListe.Loese();
    return 0;
}

// Eine selbst erzeugte oder geladene Liste gehört der Hülle. Die vorige bleibt bestehen: der Aufrufer
// kann sie noch an ein Steuerelement gegeben haben.
void KvImageList::Uebernimm(HIMAGELIST neu) {
    m_hListe.Besitze(neu);
}

BOOL KvImageList::Create(int cx, int cy, UINT flags, int anzahl, int zuwachs) {
    // A failed creation stores null, so the previous list is no longer held afterwards, unlike in
    // Read.
    Uebernimm(ImageList_Create(cx, cy, flags, anzahl, zuwachs));
    return m_hListe != nullptr;
}

HIMAGELIST KvImageList::LoadBitmapW(HINSTANCE modul, const wchar_t* name, int cx, int zuwachs,
                                    COLORREF maske) {
    Uebernimm(ImageList_LoadImageW(modul, name, cx, zuwachs, maske, IMAGE_BITMAP, LR_DEFAULTCOLOR));
    return m_hListe;
}

HIMAGELIST KvImageList::LoadImageW(HINSTANCE modul, const wchar_t* name, int cx, int zuwachs, COLORREF maske,
                                   UINT typ, UINT ladeFlags) {
    Uebernimm(ImageList_LoadImageW(modul, name, cx, zuwachs, maske, typ, ladeFlags));
    return m_hListe;
}

// Scheitert das Lesen (beschädigte Datei), bleibt die bisherige Liste erhalten.
int KvImageList::Read(KvDateiStream* archiv) {
    if (!archiv) return 0;
    HIMAGELIST gelesen = nullptr;
    {
        KvStream stream(archiv);
        gelesen = ImageList_Read(&stream);
    }
    if (!gelesen) return 0;
    // Reached with a valid list only, which is how the old one survives a failed read.
    Uebernimm(gelesen);
    return 1;
}

namespace {

// Das Archiv nimmt bei einem Fehler still weniger Bytes an (falscher Modus, keine Datei) oder merkt sich
// ein gescheitertes Schreiben in die Datei nur, und ImageList_Write meldete trotzdem Erfolg. Ein zu
// kurzes Schreiben und ein fehlerhaftes Archiv gelten daher als Fehler.
class PruefStream : public KvStream {
public:
    using KvStream::KvStream;
    // Counts into its own n because the caller may pass null for geschrieben. If the base accepts
    // 10 of 16 bytes and reports success, the result becomes STG_E_MEDIUMFULL.
    HRESULT STDMETHODCALLTYPE Write(const void* quelle, ULONG anzahl, ULONG* geschrieben) override {
        ULONG n = 0;
        HRESULT hr = KvStream::Write(quelle, anzahl, &n);
        if (geschrieben) *geschrieben = n;
        if (SUCCEEDED(hr) && n < anzahl) hr = STG_E_MEDIUMFULL;
        if (FAILED(hr)) m_bKurz = true;
        return hr;
    }
    bool Kurz() const { return m_bKurz; }

private:
    // Stays true once set, so a later successful write cannot hide an earlier short one.
    bool m_bKurz = false;
};

} // namespace

BOOL KvImageList::Write(KvDateiStream* archiv) const {
    if (!archiv || !m_hListe) return FALSE;
    PruefStream stream(archiv);
    // ImageList_Write needs the stream during the call only, so a local object that is not
    // reference counted by its callers is enough.
    BOOL ok = ImageList_Write(m_hListe, &stream);
    return ok && !stream.Kurz() && !archiv->IstFehlerhaft();
}

// A bitmap several images wide adds them all: with 16 pixel images, a 48 pixel strip gives three.
// The result is the index of the first, or -1 on failure.
int KvImageList::Add(HBITMAP bild, HBITMAP maske) {
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_Add(m_hListe, bild, maske);
}

int KvImageList::AddMasked(HBITMAP bild, COLORREF maske) {
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_AddMasked(m_hListe, bild, maske);
}

int KvImageList::AddIcon(HICON icon) {
    KvImageListPuffer::Vergiss(m_hListe);
    // Index -1 makes ReplaceIcon append a new image instead of overwriting one.
    return ImageList_ReplaceIcon(m_hListe, -1, icon);
}

BOOL KvImageList::Replace(int index, HBITMAP bild, HBITMAP maske) {
    // Replacing can leave bitmap handles, count and size as they were, so the cache could not
    // notice the new pixels by itself and would go on drawing the old image.
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_Replace(m_hListe, index, bild, maske);
}

int KvImageList::ReplaceIcon(int index, HICON icon) {
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_ReplaceIcon(m_hListe, index, icon);
}

BOOL KvImageList::Remove(int index) {
    // Later images move down by one, so after removing image 2 the former image 3 answers to index
    // 2. Cached pictures are stored by index and would no longer match.
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_Remove(m_hListe, index);
}

BOOL KvImageList::RemoveALL() {
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_Remove(m_hListe, -1);
}

int KvImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hListe);
}

BOOL KvImageList::SetImageCount(UINT anzahl) {
    KvImageListPuffer::Vergiss(m_hListe);
    // Growing the list adds slots without defined content; fill them with Replace before drawing
    // them.
    return ImageList_SetImageCount(m_hListe, anzahl);
}

BOOL KvImageList::GetIconSize(int* cx, int* cy) const {
    return ImageList_GetIconSize(m_hListe, cx, cy);
}

BOOL KvImageList::GetImageInfo(int index, IMAGEINFO* info) const {
    return ImageList_GetImageInfo(m_hListe, index, info);
}

COLORREF KvImageList::GetBkColor() const {
    return ImageList_GetBkColor(m_hListe);
}

COLORREF KvImageList::SetBkColor(COLORREF farbe) {
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_SetBkColor(m_hListe, farbe);
}

BOOL KvImageList::Draw(int index, HDC dc, int x, int y, UINT stil) const {
    // Zero sizes stand for the full image and CLR_DEFAULT for the list's own colours, so both
    // paths draw the same. The cache declines window and printer DCs, for example, and styles
    // beyond ILD_TRANSPARENT.
    if (KvImageListPuffer::Zeichne(m_hListe, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, stil)) return TRUE;
    return ImageList_Draw(m_hListe, index, dc, x, y, stil);
}

BOOL KvImageList::DrawEx(int index, HDC dc, int x, int y, int dx, int dy, COLORREF hintergrund,
                         COLORREF vordergrund, UINT stil) const {
    // The cache handles whole images only: for a 32 pixel wide list, dx 0 or 32 may use it, while
    // dx 16 goes to ImageList_DrawEx.
    if (KvImageListPuffer::Zeichne(m_hListe, index, dc, x, y, dx, dy, hintergrund, vordergrund, stil)) return TRUE;
    return ImageList_DrawEx(m_hListe, index, dc, x, y, dx, dy, hintergrund, vordergrund, stil);
}

BOOL KvImageList::DrawIndirect(IMAGELISTDRAWPARAMS* parameter) {
    return ImageList_DrawIndirect(parameter);
}

HICON KvImageList::GetIcon(int index, UINT flags) const {
    return ImageList_GetIcon(m_hListe, index, flags);
}

HICON KvImageList::ExtractIconW(int index) const {
    return ImageList_GetIcon(m_hListe, index, ILD_NORMAL);
}

BOOL KvImageList::Copy(int zielIndex, HIMAGELIST quelle, int quellIndex, UINT flags) {
    // Copying or swapping changes pixels but not the count, so the cached pictures have to be
    // dropped explicitly.
    KvImageListPuffer::Vergiss(m_hListe);
    return ImageList_Copy(m_hListe, zielIndex, quelle, quellIndex, flags);
}

HIMAGELIST KvImageList::Merge(int index1, HIMAGELIST liste2, int index2, int dx, int dy) const {
    return ImageList_Merge(m_hListe, index1, liste2, index2, dx, dy);
}

HIMAGELIST KvImageList::Duplicate() const {
    return ImageList_Duplicate(m_hListe);
}

BOOL KvImageList::SetOverlayImage(int bildIndex, int overlayIndex) {
    // No Vergiss is needed: drawing an overlay sets extra bits in the style, and the cache turns
    // such styles away.
    return ImageList_SetOverlayImage(m_hListe, bildIndex, overlayIndex);
}

// Starts the one drag the process can have at a time. DragEnter then shows the image on a window,
// DragMove follows the mouse, and DragLeave and EndDrag finish it.
BOOL KvImageList::BeginDrag(int index, int hotX, int hotY) const {
    return ImageList_BeginDrag(m_hListe, index, hotX, hotY);
}

BOOL KvImageList::SetDragCursorImage(int index, int hotX, int hotY) const {
    return ImageList_SetDragCursorImage(m_hListe, index, hotX, hotY);
}

BOOL KvImageList::DragMove(int x, int y) {
    return ImageList_DragMove(x, y);
}

BOOL KvImageList::DragShowNolock(BOOL zeigen) {
    return ImageList_DragShowNolock(zeigen);
}

// The returned list is temporary and belongs to the system, so the caller must not destroy it.
HIMAGELIST KvImageList::GetDragImage(POINT* position, POINT* hotSpot) {
    return ImageList_GetDragImage(position, hotSpot);
}

// The coordinates count from the window's upper left corner, including border and title bar, not
// from the client area.
BOOL KvImageList::DragEnter(HWND fenster, int x, int y) {
    return ImageList_DragEnter(fenster, x, y);
}

BOOL KvImageList::DragLeave(HWND fenster) {
    return ImageList_DragLeave(fenster);
}

void KvImageList::EndDrag() {
    ImageList_EndDrag();
}

namespace {

// BITMAPINFO mit Platz für die Farbtabelle bis 8 Bit je Pixel.
struct BildInfo {
    BITMAPINFOHEADER kopf;
    // Must directly follow the header, because GetDIBits writes the colour table there when the
    // struct is passed as BITMAPINFO. 8 bits per pixel need 256 entries.
    RGBQUAD farben[256];
};

} // namespace

int KvImageList::GetImage(ZeichenDC* dc, int index, KvXBitmap* ausgabe) const {
    // An output bitmap that already holds a handle is refused, so an existing picture is not
    // overwritten.
    if (!dc || index < 0 || index > GetImageCount() || !ausgabe || ausgabe->GetSafeHandle()) return 0;
    int cx = 0, cy = 0;
    if (!ImageList_GetIconSize(m_hListe, &cx, &cy) || cx <= 0 || cy <= 0) return 0;

    // Reihenfolge: erst der Speicher-DC, dann die Bitmap, die in ihm steckt, wird freigegeben.
    KvXBitmap bild;
    ZeichenDC speicher;
    // The bitmap is made compatible with dc, not with speicher: a new memory DC holds a monochrome
    // bitmap and would give a monochrome result.
    if (!speicher.CreateCompatibleDC(dc->GetSafeDC()) || !bild.CreateCompatibleBitmap(dc, cx, cy)) return 0;
    HBITMAP alt = speicher.SelectBitmap(&bild);
    if (!alt) return 0;

    int ergebnis = 0;
    // Transparent parts of the image leave this white standing.
    speicher.FillRect(0, 0, cx, cy, RGB(255, 255, 255));
    BITMAP bm = {};
    if (ImageList_Draw(m_hListe, index, speicher.GetSafeDC(), 0, 0, ILD_NORMAL) && bild.GetBitmap(&bm) != 0) {
        BildInfo info = {};
        info.kopf.biSize = sizeof(BITMAPINFOHEADER);
        info.kopf.biWidth = bm.bmWidth;
        // A positive height means rows from bottom to top. The same header serves reading and
        // creating, so the picture stays upright.
        info.kopf.biHeight = bm.bmHeight;
        info.kopf.biPlanes = bm.bmPlanes;
        info.kopf.biBitCount = bm.bmBitsPixel;
        info.kopf.biCompression = BI_RGB;
        // GetDIBits schreibt Zeilen auf DWORD-Grenzen, bmWidthBytes rundet nur auf WORD.
        DWORD zeile = ((static_cast<DWORD>(bm.bmWidth) * bm.bmBitsPixel * bm.bmPlanes + 31) / 32) * 4;
        // For 3 pixels at 24 bits, (72 + 31) / 32 * 4 gives 12 bytes per row, where WORD rounding
        // would give 10 and the buffer would be too small.
        info.kopf.biSizeImage = zeile * static_cast<DWORD>(bm.bmHeight);
        std::unique_ptr<unsigned char[]> bits(new (std::nothrow) unsigned char[info.kopf.biSizeImage]);
        BITMAPINFO* bi = reinterpret_cast<BITMAPINFO*>(&info);
        if (bits && ::GetDIBits(speicher.GetSafeDC(), static_cast<HBITMAP>(bild), 0, bm.bmHeight, bits.get(),
                                bi, DIB_RGB_COLORS) > 0) {
            // speicher still has bild selected, so the new bitmap takes over its colour format.
            // This has to happen before the old bitmap is selected back.
            ergebnis =
                ausgabe->CreateDIBitmap(&speicher, &info.kopf, CBM_INIT, bits.get(), bi, DIB_RGB_COLORS) ? 1
                                                                                                         : 0;
        }
    }
    speicher.SelectBitmap(alt);
    return ergebnis;
}
