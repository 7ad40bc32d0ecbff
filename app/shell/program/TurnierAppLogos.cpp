// Die Logo-Bilderlisten der Anwendung: Laden, Speichern mit Sendung an die anderen Instanzen, und die
// Wahl eines Logos im Logo-Editor.
#include "app/shell/program/TurnierApp.h"

#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/store/IconPickerAnsicht.h"

#include <memory>
#include <new>

namespace {

constexpr int EditorBreite = 715;
constexpr int EditorHoehe = 695;

// Der Name einer neuen Bildliste: der Einstellungsdialog nur mit seinem Namensfeld.
bool FrageListenName(HWND besitzer, KvStringW& name) {
    DialogEinstellungen dialog;
    dialog.NurName = 1;
    dialog.Titel.Empty();
    if (dialog.DoModal(besitzer) != IDOK) return false;
    name = dialog.Titel;
    return true;
}

} // namespace

void TurnierApp::MeldeImageListen(bool mitRahmen) {
    const KvStringW& meldung = m_ImageListen.GetMeldung();
    if (meldung.getCount() == 0) return;
    HWND besitzer = mitRahmen && m_pRahmen ? static_cast<HWND>(*m_pRahmen) : nullptr;
    ::MessageBoxW(besitzer, meldung, L"Bilderlisten", MB_OK | MB_ICONWARNING);
}

bool TurnierApp::LadeImageListen() {
    // Der Editor zeigt eine der Listen; sie darf unter ihm nicht verschwinden. Geladen wird, wenn er zu ist.
    if (m_pIconPicker) {
        m_NeuLadenAusstehend = true;
        return true;
    }
    const bool ok = m_ImageListen.Lade();
    MeldeImageListen(m_pRahmen != nullptr);
    return ok;
}

bool TurnierApp::SpeichereImageListen() {
    const ImageListenSpeicher::Gespeichert ergebnis = m_ImageListen.Speichere();
    if (ergebnis != ImageListenSpeicher::Gespeichert::Nichts) {
        m_EigeneSendung = true;
        ::PostMessageW(HWND_BROADCAST, NachrichtImageListen, 0, 0);
    }
    MeldeImageListen(true);
    return ergebnis == ImageListenSpeicher::Gespeichert::Alle;
}

void TurnierApp::ImageListenGeaendert() {
    LadeImageListen();
}

bool TurnierApp::NimmSendung(unsigned nachricht) {
    if (nachricht == 0 || (nachricht != NachrichtImageListen && nachricht != NachrichtTlnTore)) return false;
    // Die eigene Sendung kommt zurück: nichts neu laden, was diese Instanz gerade selbst gespeichert hat.
    if (m_EigeneSendung) {
        m_EigeneSendung = false;
        return false;
    }
    if (nachricht == NachrichtImageListen) ImageListenGeaendert();
    return true;
}

bool TurnierApp::NeueImageListe(const wchar_t* name) {
    // Gefragt hat der Logo-Editor: die Meldung sperrt ihn, sonst das Hauptfenster.
    HWND besitzer = m_pIconPicker && m_pIconPicker->IsWindow() ? static_cast<HWND>(*m_pIconPicker)
                    : m_pRahmen                                ? static_cast<HWND>(*m_pRahmen)
                                                               : nullptr;
    switch (m_ImageListen.NeueListe(name)) {
    case ImageListenSpeicher::Neu::Angelegt:
        return true;
    case ImageListenSpeicher::Neu::Doppelt:
        ::MessageBoxW(besitzer, L"Name schon vergeben, bitte anderen Namen verwenden", L"Name doppelt", MB_OK);
        return false;
    case ImageListenSpeicher::Neu::Unerlaubt:
        ::MessageBoxW(besitzer, L"Dieser Name kann nicht als Dateiname im Datenordner dienen, bitte anderen "
                                L"Namen verwenden",
                      L"Name nicht erlaubt", MB_OK);
        return false;
    default:
        return false;
    }
}

bool TurnierApp::LoescheImageListe(int n) {
    const bool ok = m_ImageListen.LoescheListe(n);
    if (!ok) MeldeImageListen(true);
    return ok;
}

int TurnierApp::FuegeIconHinzu(int n, HBITMAP bild) {
    return m_ImageListen.FuegeIconHinzu(n, bild);
}

bool TurnierApp::ErsetzeIcon(int n, int i, HBITMAP bild) {
    return m_ImageListen.ErsetzeIcon(n, i, bild);
}

void TurnierApp::ZeichneIcon(int n, int i, HDC dc, int x, int y) const {
    m_ImageListen.ZeichneIcon(n, i, dc, x, y);
}

// Die Sperre des Datenordners hält der Editor nicht: sie nähme allen anderen Instanzen für die ganze Zeit,
// die er offen steht, das Laden. Jedes Speichern aus dem Editor nimmt sie selbst. Dass nicht zwei Instanzen
// zugleich Listen bearbeiten (die eine überschriebe die andere), sagt ein eigener Mutex nur für den Editor.
bool TurnierApp::WaehleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) {
    HWND rahmen = m_pRahmen ? static_cast<HWND>(*m_pRahmen) : nullptr;
    if (m_pIconPicker) return false;
    if (m_EditorMutex.IstLeer()) m_EditorMutex.Besitze(::CreateMutexW(nullptr, FALSE, EditorMutexName));
    const DWORD rc = !m_EditorMutex.IstLeer() ? ::WaitForSingleObject(m_EditorMutex, 0) : WAIT_FAILED;
    if (rc != WAIT_OBJECT_0 && rc != WAIT_ABANDONED) {
        ::MessageBoxW(rahmen, L"Eine andere Instanz bearbeitet gerade die Imagelist, bitte dort erst fertig machen",
                      L"Achtung", MB_OK | MB_ICONERROR);
        return false;
    }
    struct Freigabe {
        HANDLE mutex;
        ~Freigabe() { ::ReleaseMutex(mutex); }
    } freigabe{m_EditorMutex.Get()};

    std::unique_ptr<IconPickerAnsicht> editor(new (std::nothrow) IconPickerAnsicht(*this, &FrageListenName));
    if (!editor) return false;
    m_pIconPicker = editor.get();
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    const int x = desktop.right / 2 - 360;
    const int y = desktop.bottom / 2 - 350;
    int code = 2;
    if (editor->Create(IconPickerAnsicht::Klasse, WS_EX_TOOLWINDOW, L"",
                       WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION, x, y, EditorBreite,
                       EditorHoehe, rahmen, nullptr))
        code = editor->ModalSchleife();

    if (code == 1) {
        indexIcon = editor->GetGewaehltesIcon();
        imageListName = editor->GetGewaehlteListe();
        if (editor->GetGlobalSpeichern()) m_Speicher.SpeichereTeilnehmerIcon(name, imageListName, indexIcon);
    }
    if (*editor) editor->DestroyWindow();
    editor.reset();
    m_pIconPicker = nullptr;
    if (rahmen) ::EnableWindow(rahmen, TRUE);
    if (m_NeuLadenAusstehend) {
        m_NeuLadenAusstehend = false;
        LadeImageListen();
    }
    return code == 1;
}
