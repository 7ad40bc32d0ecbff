#include "app/shell/update/DialogUpdateProgramm.h"

#include <shellapi.h>

#include <cwchar>

namespace {

constexpr unsigned int Utf16 = 1200;
constexpr int BefehlSieben = 7;

bool BeginntMit(const wchar_t* text, size_t laenge, const wchar_t* anfang) {
    const size_t n = std::wcslen(anfang);
    return laenge > n && _wcsnicmp(text, anfang, n) == 0;
}

} // namespace

// Die Vorlage nennt "RichEdit20W": die Klasse muss vor dem Anlegen da sein.
DialogUpdateProgramm::DialogUpdateProgramm() : KvDialog(Vorlage) {
    KvRichEdit::LadeKlassen();
}

DialogUpdateProgramm::~DialogUpdateProgramm() = default;

long long DialogUpdateProgramm::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    if (id == IdOk || id == BefehlSieben) EndDialog(id);
    return 0;
}

void DialogUpdateProgramm::OnDestroy() {
    m_Text.DetachWnd();
    KvDialog::OnDestroy();
}

long long DialogUpdateProgramm::OnInitDialog(LPARAM /*lParam*/) {
    m_Text.AttachWnd(GetDlgItem(IdText));
    m_Text.SetAutoUrlDetect(TRUE);
    m_Text.SetEventMask(ENM_LINK);
    m_Text.SetTextEx(m_Inhalt.getData() ? m_Inhalt.getData() : L"", ST_DEFAULT, Utf16);
    SetzeFettMarken(m_Text);
    m_Text.SetSel(0, 0);
    // Keinen eigenen Fokus setzen: das System gibt ihn dem ersten Steuerelement.
    return 1;
}

long long DialogUpdateProgramm::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf,
                                         HWND /*von*/) {
    if (idFrom != static_cast<unsigned long long>(IdText) || code != EN_LINK || !kopf) return 0;
    const ENLINK* verweis = static_cast<const ENLINK*>(kopf);
    if (verweis->msg != WM_LBUTTONDOWN || verweis->chrg.cpMax <= verweis->chrg.cpMin) return 0;
    const KvStringW adresse = m_Text.GetTextRange(verweis->chrg.cpMin, verweis->chrg.cpMax);
    if (IstWebAdresse(adresse)) OeffneVerweis(adresse);
    return 0;
}

void DialogUpdateProgramm::OeffneVerweis(const KvStringW& adresse) {
    ShellExecuteW(m_hWnd, L"open", adresse.getData(), nullptr, nullptr, 0);
}

void DialogUpdateProgramm::SetzeFettMarken(KvRichEdit& feld) {
    long ab = 0;
    for (;;) {
        const long anfang = feld.FindTextW(FR_DOWN, ab, -1, L"<b>");
        if (anfang < 0) return;
        const long ende = feld.FindTextW(FR_DOWN, anfang, -1, L"</b>");
        // Ohne schließende Marke gäbe es nichts zu tun; weiter zu suchen hieße, dieselbe Stelle endlos zu
        // finden.
        if (ende < 0) return;
        feld.SetSel(anfang + 3, ende);
        feld.SetFettSchrift(TRUE, SCF_SELECTION);
        feld.SetSel(anfang, anfang + 3);
        feld.ReplaceSel(FALSE, L"");
        const long schluss = feld.FindTextW(FR_DOWN, anfang, -1, L"</b>");
        if (schluss < 0) return;
        feld.SetSel(schluss, schluss + 4);
        feld.ReplaceSel(FALSE, L"");
        ab = schluss;
    }
}

bool DialogUpdateProgramm::IstWebAdresse(const KvStringW& text) {
    const wchar_t* t = text.getData();
    const size_t laenge = text.getCount();
    if (!t || !(BeginntMit(t, laenge, L"http://") || BeginntMit(t, laenge, L"https://"))) return false;
    // Die Shell reicht die Adresse an die Befehlszeile des Browsers weiter: dort darf sie nichts anderes
    // sein.
    for (size_t i = 0; i < laenge; ++i)
        if (t[i] <= L' ' || t[i] == L'"' || t[i] == 0x7F) return false;
    return true;
}
