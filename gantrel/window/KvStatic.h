// KvStatic: Hülle des Static-Steuerelements (Beschriftungen, Bilder, Symbole, Cursor, Metadateien).
#pragma once

#include "gantrel/window/CFenster.h"

class GANTREL_API KvStatic : public CFenster {
public:
    KvStatic();
    KvStatic(KvStatic& anderes);
    ~KvStatic() override;

    int Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, int x, int y, int breite,
               int hoehe, HWND parent, unsigned long long id);
    int Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, const KvRect& platz,
               HWND parent, unsigned long long id);

    HBITMAP GetBitmap();
    HBITMAP SetBitmap(HBITMAP bitmap);
    HCURSOR GetCursor();
    HCURSOR SetCursor(HCURSOR cursor);
    HICON GetIcon();
    HICON SetIcon(HICON icon);
    HENHMETAFILE GetMetaFileW();
    // Nimmt die Metadatei heraus und gibt die bisherige zurück.
    HENHMETAFILE SetMetaFile();
};
