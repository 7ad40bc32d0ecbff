/*
 * Creates a Static control and exchanges its pictures by window message. The getters and setters
 * keep no handle in the object; they ask the control each time, so a window must exist first.
 */
#include "gantrel/window/KvStatic.h"

#include "gantrel/window/KvSteuerelement.h"

KvStatic::KvStatic() = default;
// The base has to be named here: a hand-written copy constructor would otherwise default-construct
// CFenster.
KvStatic::KvStatic(KvStatic& anderes) : CFenster(anderes) {}
KvStatic::~KvStatic() = default;

int KvStatic::Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, int x, int y, int breite,
                     int hoehe, HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"Static", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent, id,
                                   titel);
}

int KvStatic::Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, const KvRect& platz,
                     HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"Static", stil | WS_CHILD, exStil, platz, false, parent, id,
                                   titel);
}

HBITMAP KvStatic::GetBitmap() {
    return reinterpret_cast<HBITMAP>(SendMessageW(STM_GETIMAGE, IMAGE_BITMAP, 0));
}
// The answer is the previous bitmap, or null if there was none. Whoever replaces it takes that
// handle over and has to see to its release.
HBITMAP KvStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessageW(STM_SETIMAGE, IMAGE_BITMAP, KvXParam(bitmap)));
}
HCURSOR KvStatic::GetCursor() {
    return reinterpret_cast<HCURSOR>(SendMessageW(STM_GETIMAGE, IMAGE_CURSOR, 0));
}
HCURSOR KvStatic::SetCursor(HCURSOR cursor) {
    return reinterpret_cast<HCURSOR>(SendMessageW(STM_SETIMAGE, IMAGE_CURSOR, KvXParam(cursor)));
}
HICON KvStatic::GetIcon() {
    return reinterpret_cast<HICON>(SendMessageW(STM_GETICON, 0, 0));
}
// STM_SETICON expects the handle in wParam, whereas STM_SETIMAGE above takes it in lParam.
HICON KvStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessageW(STM_SETICON, KvXWParam(icon), 0));
}
HENHMETAFILE KvStatic::GetMetaFileW() {
    return reinterpret_cast<HENHMETAFILE>(SendMessageW(STM_GETIMAGE, IMAGE_ENHMETAFILE, 0));
}
HENHMETAFILE KvStatic::SetMetaFile() {
    return reinterpret_cast<HENHMETAFILE>(SendMessageW(STM_SETIMAGE, IMAGE_ENHMETAFILE, 0));
}
