/*
 * Creates a mode's main view inside the window the frame names as parent, using the client
 * rectangle it reports at that moment; both overloads return the result of Create unchanged.
 */
#include "app/shell/kinds/UeberClientBereich.h"

#include "app/shell/kinds/ArtRahmen.h"

#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvFensterTab.h"

bool LegeUeberClientBereichAn(ArtRahmen& rahmen, CFenster& fenster, const wchar_t* klasse, unsigned long stil,
                              unsigned id) {
    const KvRect client = rahmen.ClientBereich();
    // A child window takes its identifier through the menu parameter, widened to pointer size
    // first.
    return fenster.Create(klasse, 0, L"", stil, client.left, client.top, client.right, client.bottom,
                          rahmen.Eltern(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

bool LegeUeberClientBereichAn(ArtRahmen& rahmen, KvFensterTab& reiter, unsigned long stil, unsigned id) {
    const KvRect client = rahmen.ClientBereich();
    return reiter.Create(0, stil, client.left, client.top, client.right, client.bottom, rahmen.Eltern(), id);
}
