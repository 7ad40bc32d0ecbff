/*
 * Holds the process-wide record and two pointer lists, and fills the parts of the record that come
 * from Windows. Message numbers, record and lists are set up by static initialisation while the
 * library loads; system data, colours and fonts keep their defaults until the three functions at
 * the end have run. Those write straight into gD, and a repeated call replaces the earlier values.
 * The stock list is emptied by an explicit call, the chevron list by a destructor at unload.
 */
#include "gantrel/base/GlobalData.h"

struct gD ProgrammData;
struct gD& gD = ProgrammData;

struct gD* KvXGetGlobalData() {
    return &ProgrammData;
}

// Windows returns the same number for the same string throughout a session, so these match the
// messages of the common dialogs. They are known only at run time and therefore cannot serve as
// case labels.
UINT e_IdColorOkString = ::RegisterWindowMessageW(L"commdlg_ColorOK");
UINT e_IdFileOkString = ::RegisterWindowMessageW(L"commdlg_FileNameOK");
UINT e_IdFindMsgString = ::RegisterWindowMessageW(L"commdlg_FindReplace");
UINT e_IdLBSelChstring = ::RegisterWindowMessageW(L"commdlg_LBSelChangedNotify");
UINT e_IdshareViString = ::RegisterWindowMessageW(L"commdlg_ShareViolation");

namespace {
// Beim Entladen der Bibliothek gibt die Liste nur ihren Knotenspeicher frei; die Hüllen selbst
// löscht KvApp beim Beenden (KvXLoescheStockObjekte).
KvListe<KvXGdiObjekt*> g_StockObjekte;
} // namespace

namespace {
// Beim Entladen der Bibliothek: Sätze, deren Fenster nie zerstört wurde, und der Knotenspeicher.
struct ChevronListe {
    KvListe<Chevron_Speicher*> liste;
    ~ChevronListe() {
        for (_LISTPOS* pos = liste.getStartPosition(); pos;)
            delete liste.getVorwaerts(pos);
        liste.ClearListe();
    }
};
ChevronListe g_Chevrons;
} // namespace

KvListe<Chevron_Speicher*>& KvXGetChevronListe() {
    return g_Chevrons.liste;
}

KvListe<KvXGdiObjekt*>& KvXGetStockObjektListe() {
    return g_StockObjekte;
}

void KvXLoescheStockObjekte() {
    _LISTPOS* pos = g_StockObjekte.getStartPosition();
    while (pos) {
        // getVorwaerts has already moved pos on when the wrapper is deleted.
        KvXGdiObjekt* huelle = g_StockObjekte.getVorwaerts(pos);
        delete huelle;
    }
    // Until this call the nodes still point to deleted wrappers; a second run over them would
    // delete each one twice.
    g_StockObjekte.ClearListe();
}

void KvXLiesSystemInfo() {
    SYSTEM_INFO si{};
    ::GetSystemInfo(&si);
    gD.wProcessorArchitecture = si.wProcessorArchitecture;
    gD.dwPageSize = si.dwPageSize;
    gD.lpMinimumApplicationAddress = reinterpret_cast<unsigned long long>(si.lpMinimumApplicationAddress);
    gD.lpMaximumApplicationAddress = reinterpret_cast<unsigned long long>(si.lpMaximumApplicationAddress);
    gD.dwActiveProcessorMask = si.dwActiveProcessorMask;
    gD.dwNumberOfProcessors = si.dwNumberOfProcessors;
    gD.dwProcessorType = si.dwProcessorType;
    gD.dwAllocationGranularity = si.dwAllocationGranularity;
    gD.wProcessorLevel = si.wProcessorLevel;
    gD.wProcessorRevision = si.wProcessorRevision;
}

// The values are copies: a later change of the system colours reaches gD only when this runs
// again.
void KvXLiesSystemFarben() {
    gD.crDockingBk = ::GetSysColor(COLOR_BTNFACE);
    gD.crBtnFace = ::GetSysColor(COLOR_BTNFACE);
    gD.crBarBk = ::GetSysColor(COLOR_MENUBAR);
    gD.crMenuBar = ::GetSysColor(COLOR_MENUBAR);
    gD.crBorder = ::GetSysColor(COLOR_INACTIVEBORDER);
    gD.crSplitterLight = ::GetSysColor(COLOR_INACTIVEBORDER);
    gD.crSplitterDark = ::GetSysColor(COLOR_BTNSHADOW);
    gD.crSplitterDrag = ::GetSysColor(COLOR_BTNSHADOW);
    gD.crSizeBarLight = ::GetSysColor(COLOR_INACTIVEBORDER);
    gD.crSizeBarDark = ::GetSysColor(COLOR_BTNSHADOW);
    gD.crSizeBarDrag = ::GetSysColor(COLOR_BTNSHADOW);
}

bool KvXErzeugeStandardFonts() {
    HDC bildschirm = ::GetDC(nullptr);
    // Without a screen DC the font falls back to DEFAULT_CHARSET instead of failing.
    const int zeichensatz = bildschirm ? ::GetTextCharsetInfo(bildschirm, nullptr, 0) : DEFAULT_CHARSET;
    if (bildschirm) ::ReleaseDC(nullptr, bildschirm);

    // Ein zweiter Aufruf ersetzt die Fonts: vorher freigeben, sonst lehnt Create ab.
    gD.fontTahoma.DeleteObject();
    gD.fontVerdana270.DeleteObject();
    gD.fontVerdana.DeleteObject();
    gD.fontTahomaPunkt.DeleteObject();

    bool ok = gD.fontTahoma.CreateFontW(
        12, 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE, static_cast<DWORD>(zeichensatz), OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    // The call stands left of && so that each font is still attempted after an earlier failure;
    // the result is true only if all four succeed.
    ok = gD.fontVerdana270.CreateFontHoehe(12, L"Verdana", nullptr, FW_NORMAL, 270, 270, 0) && ok;
    ok = gD.fontVerdana.CreateFontHoehe(12, L"Verdana", nullptr, FW_NORMAL, 0, 0, 0) && ok;
    ok = gD.fontTahomaPunkt.CreateFontHoehe(12, L"Tahoma", nullptr, FW_NORMAL, 0, 0, 0) && ok;
    return ok;
}
