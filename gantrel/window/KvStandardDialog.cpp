/*
 * Puts the system's colour, font and find/replace dialogs behind objects that keep the system
 * record together with its buffers. Create fills the record and sets m_bVorbereitet, and DoModal
 * returns 0 as long as that flag is missing. A record can hold pointers into its own object, so
 * copy assignment first copies the struct and then aims those pointers at the target. The font and
 * find hooks get their object through HakenObjekt and hand messages to its virtual functions.
 */
#include "gantrel/window/KvStandardDialog.h"

#include "gantrel/base/KvProzess.h"

#include <cwchar>

namespace {

constexpr COLORREF STANDARD_FARBEN[16] = {
    RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128),
    RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),   RGB(0, 0, 255),
    RGB(255, 0, 255), RGB(0, 255, 255), RGB(218, 112, 214), RGB(165, 42, 42)};

// Ein Puffer ohne Abschluss innerhalb seiner Länge gilt als leer.
KvStringW TextAus(const wchar_t* puffer, size_t laenge) {
    // KvStringW gets no length below, so a terminator has to lie within the buffer. For 256 places
    // that leaves at most 255 characters.
    if (wmemchr(puffer, L'\0', laenge) == nullptr) return KvStringW(L"");
    return KvStringW(puffer);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Farbe

KvColorDialog::KvColorDialog() {
    std::memcpy(m_EigeneFarben, STANDARD_FARBEN, sizeof(m_EigeneFarben));
}

KvColorDialog::KvColorDialog(const KvColorDialog& anderer) : KvDialog(anderer) {
    *this = anderer;
}

// Zeigte der Datensatz auf die Farben des anderen, zeigt er danach auf die eigenen.
KvColorDialog& KvColorDialog::operator=(const KvColorDialog& anderer) {
    if (&anderer == this) return *this;
    m_bVorbereitet = anderer.m_bVorbereitet;
    std::memcpy(m_EigeneFarben, anderer.m_EigeneFarben, sizeof(m_EigeneFarben));
    m_cc = anderer.m_cc;
    // Only a pointer to the other object's own array is redirected. An array supplied by the
    // caller stays shared by both objects.
    if (m_cc.lpCustColors == anderer.m_EigeneFarben) m_cc.lpCustColors = m_EigeneFarben;
    return *this;
}

void KvColorDialog::Create(DWORD merkmale, HWND besitzer, LPARAM daten, COLORREF farbe,
                           COLORREF* eigeneFarben, HINSTANCE instanz, const wchar_t* vorlage,
                           LPCCHOOKPROC haken) {
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.hwndOwner = besitzer;
    // CHOOSECOLORW declares hInstance as HWND, hence the cast.
    m_cc.hInstance = reinterpret_cast<HWND>(instanz);
    m_cc.rgbResult = farbe;
    m_cc.Flags = merkmale;
    m_cc.lCustData = daten;
    m_cc.lpfnHook = haken;
    m_cc.lpTemplateName = vorlage;
    // Only the pointer is stored: a caller's array needs 16 entries and must live until DoModal
    // has returned, because the dialog reads and writes it.
    m_cc.lpCustColors = eigeneFarben ? eigeneFarben : m_EigeneFarben;
    m_bVorbereitet = true;
}

BOOL KvColorDialog::DoModal() {
    if (!m_bVorbereitet) return 0;
    return ::ChooseColorW(&m_cc);
}

// ---------------------------------------------------------------------------------------------
// Schrift

KvFontDialog::KvFontDialog() = default;

KvFontDialog::KvFontDialog(const KvFontDialog& anderer) : KvDialog(anderer) {
    *this = anderer;
}

KvFontDialog& KvFontDialog::operator=(const KvFontDialog& anderer) {
    if (&anderer == this) return *this;
    m_bVorbereitet = anderer.m_bVorbereitet;
    m_Font = anderer.m_Font;
    m_AktuellerFont = anderer.m_AktuellerFont;
    std::wmemcpy(m_Stil, anderer.m_Stil, 256);
    m_cf = anderer.m_cf;
    // Before Create these pointers are not set yet, and Create sets them itself. After it they
    // would still point into the other object.
    if (m_bVorbereitet) RichteZeigerEin();
    return *this;
}

// Schriftsatz, Stilpuffer und Objektadresse des Datensatzes zeigen immer auf dieses Objekt.
void KvFontDialog::RichteZeigerEin() {
    m_cf.lpLogFont = &m_Font;
    m_cf.lpszStyle = m_Stil;
    m_cf.lCustData = reinterpret_cast<LPARAM>(this);
}

// Returning 0 leaves the message to the system's own dialog procedure; an override that returns
// nonzero normally suppresses that handling.
UINT_PTR KvFontDialog::OnHook(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

void KvFontDialog::Create(DWORD merkmale, HWND besitzer) {
    m_cf.lStructSize = sizeof(m_cf);
    // An instance that is already in the record, from a derived class or an earlier Create, is
    // kept.
    if (!m_cf.hInstance) m_cf.hInstance = KvXGetModuleHandle(nullptr);
    m_cf.hwndOwner = besitzer;
    m_cf.lpfnHook = CFHookProc;
    // Without CF_ENABLEHOOK the system ignores lpfnHook. A font preset through GetLogFont takes
    // effect only if merkmale contains CF_INITTOLOGFONTSTRUCT.
    m_cf.Flags = merkmale | CF_ENABLEHOOK;
    RichteZeigerEin();
    m_bVorbereitet = true;
}

BOOL KvFontDialog::DoModal() {
    if (!m_bVorbereitet) return 0;
    return ::ChooseFontW(&m_cf);
}

KvStringW KvFontDialog::GetSytle() const {
    return TextAus(m_Stil, 256);
}

// Asks the open dialog to write its current choice into m_AktuellerFont, so m_Font stays
// untouched. The pointer leads into this object, and the next call overwrites what it shows.
LOGFONTW* KvFontDialog::GetCurrentLogFont() {
    ::SendMessageW(m_hWnd, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&m_AktuellerFont));
    return &m_AktuellerFont;
}

UINT_PTR CALLBACK KvFontDialog::CFHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CFenster* ziel = KvDialog::HakenObjekt<CHOOSEFONTW>(hwnd, message, lParam);
    // While no object is found, 0 lets the dialog carry on with its default handling.
    return ziel ? static_cast<KvFontDialog*>(ziel)->OnHook(message, wParam, lParam) : 0;
}

// ---------------------------------------------------------------------------------------------
// Suchen und Ersetzen

KvFindReplaceDialog::KvFindReplaceDialog() {
    m_fr.hInstance = KvXGetModuleHandle(nullptr);
    // The buffers are part of the object and do not move, so aiming once here is enough and Create
    // leaves these four fields alone.
    RichteZeigerEin();
}

KvFindReplaceDialog::KvFindReplaceDialog(const KvFindReplaceDialog& anderer) : KvDialog(anderer) {
    *this = anderer;
}

KvFindReplaceDialog& KvFindReplaceDialog::operator=(const KvFindReplaceDialog& anderer) {
    if (&anderer == this) return *this;
    m_bVorbereitet = anderer.m_bVorbereitet;
    m_bErsetzen = anderer.m_bErsetzen;
    std::wmemcpy(m_Suche, anderer.m_Suche, 256);
    std::wmemcpy(m_Ersatz, anderer.m_Ersatz, 256);
    m_fr = anderer.m_fr;
    RichteZeigerEin();
    // The struct copy brought along the other object's address; the hook has to reach this one.
    if (m_bVorbereitet) m_fr.lCustData = reinterpret_cast<LPARAM>(this);
    return *this;
}

void KvFindReplaceDialog::RichteZeigerEin() {
    m_fr.lpstrFindWhat = m_Suche;
    m_fr.wFindWhatLen = 256;
    m_fr.lpstrReplaceWith = m_Ersatz;
    m_fr.wReplaceWithLen = 256;
}

UINT_PTR KvFindReplaceDialog::OnClick(int /*id*/) {
    return 0;
}

UINT_PTR KvFindReplaceDialog::OnHook(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return 0;
}

void KvFindReplaceDialog::Create(bool ersetzen, DWORD merkmale, HWND besitzer) {
    if (!besitzer) return;
    m_bErsetzen = ersetzen;
    m_fr.lStructSize = sizeof(m_fr);
    m_fr.hwndOwner = besitzer;
    m_fr.Flags = merkmale | FR_ENABLEHOOK;
    m_fr.lpfnHook = FRHookProc;
    m_fr.lCustData = reinterpret_cast<LPARAM>(this);
    m_bVorbereitet = true;
}

// Ohne Vorbereitung fehlt dem Datensatz die Größe; das System legte dann ohnehin keinen Dialog an.
BOOL KvFindReplaceDialog::DoModal() {
    if (!m_bVorbereitet) return 0;
    // Both calls return while the dialog is still open, and the system goes on using m_fr and its
    // buffers. The object must therefore outlive the dialog.
    HWND dialog = m_bErsetzen ? ::ReplaceTextW(&m_fr) : ::FindTextW(&m_fr);
    if (!dialog) return 0;
    ::ShowWindow(dialog, SW_SHOW);
    return 1;
}

KvStringW KvFindReplaceDialog::GetFindWhat() const {
    return TextAus(m_Suche, 256);
}

KvStringW KvFindReplaceDialog::GetReplaceWith() const {
    return TextAus(m_Ersatz, 256);
}

// Abbrechen trägt das Objekt sofort aus; die übrigen Knöpfe gehen an OnClick.
UINT_PTR CALLBACK KvFindReplaceDialog::FRHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CFenster* ziel = KvDialog::HakenObjekt<FINDREPLACEW>(hwnd, message, lParam);
    if (!ziel) return 0;
    auto* dialog = static_cast<KvFindReplaceDialog*>(ziel);
    // The upper word is 0 for a button click (BN_CLICKED). Typing in an edit field sends
    // EN_CHANGE, 0x0300, and so goes to OnHook instead.
    if (message == WM_COMMAND && HIWORD(wParam) == 0) {
        const int id = LOWORD(wParam);
        if (id != IDCANCEL) return dialog->OnClick(id);
        KvXEntferneWinObjekt(dialog);
        // 0 lets the system's dialog procedure process the cancel as well and close the window.
        return 0;
    }
    return dialog->OnHook(message, wParam, lParam);
}
