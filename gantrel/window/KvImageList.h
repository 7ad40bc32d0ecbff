// KvImageList: Hülle um eine Bildliste der Common Controls mit Besitzvermerk. Die Mannschaftslogos
// des Programms liegen in solchen Listen; sie wandern mit Write/Read durch das Archiv in die Dateien
// und werden mit Draw gezeichnet oder mit GetImage zu einer eigenen Bitmap.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <commctrl.h>

#include "gantrel/base/KvHandleHalter.h"

struct GANTREL_API KvImageListArt {
    using Handle = HIMAGELIST;
    static Handle Leer() { return nullptr; }
    // Vergisst auch die fertig gemischten Bilder der Liste (KvImageListPuffer).
    static BOOL Gib(Handle h);
};

class KvDateiStream;
class ZeichenDC;
class KvXBitmap;

class GANTREL_API KvImageList {
public:
    KvImageList();
    // Hält ein Duplikat der übergebenen Liste; die Liste des Aufrufers bleibt unberührt.
    KvImageList(HIMAGELIST liste);
    // Kopien besitzen nie.
    KvImageList(const KvImageList& quelle);
    KvImageList& operator=(const KvImageList& quelle);
    KvImageList& operator=(HIMAGELIST liste);
    ~KvImageList();

    void Attach(HIMAGELIST liste);
    void Detach();
    HIMAGELIST GetHandle() const { return m_hListe; }
    operator HIMAGELIST() const { return m_hListe; }
    bool operator==(unsigned long long wert) const {
        return reinterpret_cast<unsigned long long>(m_hListe.Get()) == wert;
    }
    bool IsAttached() const { return m_hListe.IsAttached(); }

    int Destroy();

    BOOL Create(int cx, int cy, UINT flags, int anzahl, int zuwachs);
    HIMAGELIST LoadBitmapW(HINSTANCE modul, const wchar_t* name, int cx, int zuwachs, COLORREF maske);
    HIMAGELIST LoadImageW(HINSTANCE modul, const wchar_t* name, int cx, int zuwachs, COLORREF maske, UINT typ,
                          UINT ladeFlags);
    int Read(KvDateiStream* archiv);
    BOOL Write(KvDateiStream* archiv) const;

    int Add(HBITMAP bild, HBITMAP maske);
    int AddMasked(HBITMAP bild, COLORREF maske);
    int AddIcon(HICON icon);
    BOOL Replace(int index, HBITMAP bild, HBITMAP maske);
    int ReplaceIcon(int index, HICON icon);
    BOOL Remove(int index);
    BOOL RemoveALL();
    int GetImageCount() const;
    BOOL SetImageCount(UINT anzahl);
    BOOL GetIconSize(int* cx, int* cy) const;
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    COLORREF GetBkColor() const;
    COLORREF SetBkColor(COLORREF farbe);
    BOOL Draw(int index, HDC dc, int x, int y, UINT stil) const;
    BOOL DrawEx(int index, HDC dc, int x, int y, int dx, int dy, COLORREF hintergrund, COLORREF vordergrund,
                UINT stil) const;
    static BOOL DrawIndirect(IMAGELISTDRAWPARAMS* parameter);
    // Die beiden liefern ein neues Icon, das dem Aufrufer gehört.
    HICON GetIcon(int index, UINT flags) const;
    HICON ExtractIconW(int index) const;
    BOOL Copy(int zielIndex, HIMAGELIST quelle, int quellIndex, UINT flags);
    // Die neue Liste gehört dem Aufrufer und wird nicht gespeichert.
    HIMAGELIST Merge(int index1, HIMAGELIST liste2, int index2, int dx, int dy) const;
    HIMAGELIST Duplicate() const;
    BOOL SetOverlayImage(int bildIndex, int overlayIndex);

    // Das Bild index über Weiß als neue Bitmap im Format des DCs; 0, wenn es nicht geht.
    int GetImage(ZeichenDC* dc, int index, KvXBitmap* ausgabe) const;

    BOOL BeginDrag(int index, int hotX, int hotY) const;
    BOOL SetDragCursorImage(int index, int hotX, int hotY) const;
    // Diese wirken auf den laufenden Ziehvorgang, nicht auf diese Liste.
    static BOOL DragMove(int x, int y);
    static BOOL DragShowNolock(BOOL zeigen);
    static HIMAGELIST GetDragImage(POINT* position, POINT* hotSpot);
    static BOOL DragEnter(HWND fenster, int x, int y);
    static BOOL DragLeave(HWND fenster);
    static void EndDrag();

private:
    void Uebernimm(HIMAGELIST neu);

    KvHandleHalter<KvImageListArt> m_hListe;
};
