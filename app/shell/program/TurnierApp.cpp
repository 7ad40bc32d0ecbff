/*
 * Starts the program in two stages and takes it down again from several places. OnInit sets up the
 * locks, window classes and main window and arms a timer; SchliesseStartAb, run by that timer or
 * an earlier caller, does the slow rest once, with m_StartOffen as its latch. OnExit, the
 * destructor and the atexit handler all lead into Aufraeumen, so its steps leave null pointers and
 * empty holders behind. The static callbacks carry no object pointer and find the application
 * through s_pInstanz. The getters for drawing objects answer null outside the span between
 * ErzeugeZeichenobjekte and GibZeichenobjekteFrei.
 */
#include "app/shell/program/TurnierApp.h"

#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvFensterListe.h"

#include <dwmapi.h>
#include <userenv.h>

#include <cstdlib>

TurnierApp* TurnierApp::s_pInstanz = nullptr;
RahmenFabrik TurnierApp::s_Fabrik = nullptr;
unsigned TurnierApp::NachrichtImageListen = 0;
unsigned TurnierApp::NachrichtTlnTore = 0;
unsigned TurnierApp::NachrichtSuchen = 0;

namespace {

constexpr wchar_t StandardKlasse[] = L"HauptFensterKvX";
constexpr unsigned MenueHaupt = 100;
constexpr unsigned Beschleuniger = 100;
constexpr unsigned IconProgramm = 100;
constexpr unsigned BitmapBilder32 = 146;
constexpr unsigned BitmapBilder24 = 147;
constexpr unsigned TextKlasse = 100;
constexpr unsigned TextAppName = 101;

// ARGB values; GetPinsel counts from 1, so GetPinsel(3) is 0x140AD20A with alpha 0x14, 20 of 255,
// a faint tint. A list shorter than AnzahlPinsel would still compile and leave the missing brushes
// fully transparent.
constexpr Gdiplus::ARGB Pinselfarben[TurnierApp::AnzahlPinsel] = {
    0xFFA0A0A0, 0xFFBEBEBE, 0x140AD20A, 0xFF00000A, 0xFF9999BB, 0xFF444466, 0xFFFFFF00, 0xFF007800,
    0xFFE1E1E1, 0xFFE1E1E1, 0xFF9999BB, 0x14FAFAFA, 0xFF00BFFF, 0xFF4682B4, 0xC86494FF,
};
constexpr struct {
    Gdiplus::ARGB farbe;
    float breite;
} Stiftwerte[TurnierApp::AnzahlStifte] = {
    {0xFF000000, 2}, {0xFF0AD20A, 4}, {0xFF505050, 4}, {0xFFE60A0A, 4}, {0xFFF0F00A, 4},
    {0xFFFFFFFF, 2}, {0xFFF4CD53, 2}, {0xC8CDBE6E, 2}, {0xFFFF7F27, 4},
};
constexpr struct {
    float groesse;
    int stil;
} Schriftwerte[TurnierApp::AnzahlSchriften] = {
    {11, Gdiplus::FontStyleRegular}, {10, Gdiplus::FontStyleRegular}, {8, Gdiplus::FontStyleRegular},
    {11, Gdiplus::FontStyleBold},    {18, Gdiplus::FontStyleRegular},
};
constexpr const wchar_t* Bilddateien[TurnierApp::AnzahlBilder] = {L"Bilder\\Online.gif", L"Bilder\\Online2.gif"};

template <class T, size_t N>
T* Aus(const std::unique_ptr<T> (&feld)[N], int nr) {
    // With N = 5, number 5 gives feld[4], while 0 and 6 give null. A valid number also gives null
    // as long as its object does not exist, so callers have to check.
    return nr >= 1 && nr <= static_cast<int>(N) ? feld[nr - 1].get() : nullptr;
}

// Der Ordner des Programms mit "\" am Ende.
KvStringW ProgrammOrdner() {
    wchar_t pfad[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    // A return of MAX_PATH means the path was cut off. The empty string then makes the picture
    // names relative to the current directory.
    if (n == 0 || n >= MAX_PATH) return KvStringW(L"");
    KvStringW ordner(pfad);
    size_t trenner = ordner.FindLast(L'\\');
    // The +1 keeps the separator: in C:\P\a.exe the last one is at 4, and left(5) gives C:\P\.
    return trenner == KvStringW::npos ? KvStringW(L"") : ordner.left(trenner + 1);
}

} // namespace

// Das erste Bild zeichnet mit GDI allein; GDI+ und COM kommen mit dem Rest des Starts.
TurnierApp::TurnierApp() {
    m_bGdiplusUndComSpaeter = true;
}

TurnierApp::~TurnierApp() {
    Aufraeumen();
    // An application object started later may have taken over the pointer; it must not be cleared
    // for that one.
    if (s_pInstanz == this) s_pInstanz = nullptr;
    if (Zeichenvorrat::Get() == this) Zeichenvorrat::Setze(nullptr);
}

// Bis zum ersten Bild nur, was das Hauptfenster braucht; GDI+ und COM, Datenbanken, Logo-Listen, die
// gelieferte Teilnehmerliste, die Symbolbilder der Ansichten, die geliehenen Zeichenobjekte und die Datei
// der Befehlszeile kommen danach (SchliesseStartAb), sobald die Nachrichtenschleife zum ersten Mal wartet
// oder ein Befehl kommt.
bool TurnierApp::OnInit() {
    s_pInstanz = this;
    // Nur der Zeiger: die Zeichenobjekte selbst (und mit ihnen GDI+) kommen erst nach dem ersten Bild.
    Zeichenvorrat::Setze(this);
    if (!FindeDatenOrdner()) return false;
    ::InitializeCriticalSection(&m_Abschnitt);
    m_AbschnittBereit = true;
    if (!OeffneMutex()) return false;
    m_ImageListen.SetOrdner(m_DatenOrdner);
    m_ImageListen.SetSperren(m_Mutex, &m_Abschnitt);

    KvStringW klasse;
    if (!klasse.LoadStringW(TextKlasse) || klasse.getCount() == 0) klasse = StandardKlasse;

    const HINSTANCE instanz = GetHinstance();
    if (!s_Fabrik) return false;
    m_pRahmen = s_Fabrik(*this);
    if (!m_pRahmen) return false;
    m_pFrame = m_pRahmen.get();

    LoadAcceleratorsW(Beschleuniger);
    KvStringW name;
    if (name.LoadStringW(TextAppName)) SetAppName(name);

    if (!RegistriereKlassen(klasse)) return false;
    HMENU menue = ::LoadMenuW(instanz, MAKEINTRESOURCEW(MenueHaupt));
    if (!m_pRahmen->Create(klasse, 0, GetAppName(),
                           WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menue)) {
        if (menue) ::DestroyMenu(menue);
        return false;
    }

    // Windows gives the same number for the same string to all programs of a session, which is how
    // a broadcast from one instance is recognised in another.
    NachrichtImageListen = ::RegisterWindowMessageW(L"WM_IMGLSTLOSE");
    NachrichtTlnTore = ::RegisterWindowMessageW(L"WM_TLNTORE");
    NachrichtSuchen = ::RegisterWindowMessageW(L"WM_WM_SUCHEN");

    BOOL dunkel = TRUE;
    ::DwmSetWindowAttribute(*m_pRahmen, 20 /* DWMWA_USE_IMMERSIVE_DARK_MODE */, &dunkel, sizeof(dunkel));
    ::UpdateWindow(*m_pRahmen);

    // Ein Zeitgeber kommt erst, wenn keine andere Nachricht mehr wartet: dann steht das Fenster gezeichnet da.
    m_StartOffen = true;
    // Without a window Windows picks the timer id itself, so the return value is the one KillTimer
    // needs.
    m_StartTakt = ::SetTimer(nullptr, 0, 0, &TurnierApp::StartTakt);

    if (!m_EndeGemeldet) {
        m_EndeGemeldet = true;
        std::atexit(&TurnierApp::BeimProzessende);
    }
    return true;
}

void CALLBACK TurnierApp::StartTakt(HWND, UINT, UINT_PTR, DWORD) {
    if (s_pInstanz) s_pInstanz->SchliesseStartAb();
}

void TurnierApp::SchliesseStartAb() {
    if (m_StartTakt) ::KillTimer(nullptr, m_StartTakt);
    m_StartTakt = 0;
    if (!m_StartOffen) return;
    // Cleared before the work begins: the message boxes below dispatch messages, and a call that
    // comes in during that time must find the start already taken.
    m_StartOffen = false;
    StarteGdiplusUndCom();
    OeffneDatenbanken();
    // Hält eine andere Instanz den Datenordner, wartet die gelieferte Liste auf den nächsten Start: eine
    // Meldung genügt.
    if (LadeImageListen() && !m_Speicher.UebernehmeTlnDb(m_Mutex, &m_Abschnitt) &&
        m_Speicher.GetMeldung().getCount() > 0) {
        HWND besitzer = m_pRahmen ? static_cast<HWND>(*m_pRahmen) : nullptr;
        ::MessageBoxW(besitzer, m_Speicher.GetMeldung(), L"Teilnehmerliste", MB_OK | MB_ICONWARNING);
    }
    const HINSTANCE instanz = GetHinstance();
    m_Bilder32.LoadBitmapW(instanz, MAKEINTRESOURCEW(BitmapBilder32), 32, 32, RGB(255, 255, 255));
    m_Bilder24.LoadBitmapW(instanz, MAKEINTRESOURCEW(BitmapBilder24), 24, 24, RGB(255, 255, 255));
    ErzeugeZeichenobjekte();
    if (m_pRahmen && ::IsWindow(*m_pRahmen)) OeffneBefehlszeile();
}

bool TurnierApp::OnExit() {
    m_Speicher.Schliesse();
    if (m_AbschnittBereit) {
        ::DeleteCriticalSection(&m_Abschnitt);
        // Cleared so that BeimProzessende, which runs later, does not delete the section a second
        // time; GetAbschnitt returns null from here on.
        m_AbschnittBereit = false;
    }
    Aufraeumen();
    return true;
}

void TurnierApp::Aufraeumen() {
    if (m_StartTakt) ::KillTimer(nullptr, m_StartTakt);
    m_StartTakt = 0;
    m_StartOffen = false;
    // Documents go before the frame because ErzeugeDokument gave them a pointer to the environment
    // that the frame hands out.
    m_Turnier.Leere();
    if (m_pRahmen) {
        if (m_pFrame == m_pRahmen.get()) m_pFrame = nullptr;
        // Moved out first, so that code called back during DestroyWindow gets null from GetRahmen
        // and a nested Aufraeumen skips this block. The frame object itself lives until the end of
        // the block, past the death of its window.
        std::unique_ptr<HauptRahmen> rahmen = std::move(m_pRahmen);
        if (::IsWindow(*rahmen)) rahmen->DestroyWindow();
    }
    GibZeichenobjekteFrei();
    m_Bilder32.Destroy();
    m_Bilder24.Destroy();
    m_Mutex.Leere();
    m_EditorMutex.Leere();
}

void TurnierApp::BeimProzessende() {
    TurnierApp* app = s_pInstanz;
    if (!app) return;
    if (app->m_AbschnittBereit) {
        ::DeleteCriticalSection(&app->m_Abschnitt);
        app->m_AbschnittBereit = false;
    }
    app->Aufraeumen();
}

bool TurnierApp::ErzeugeDokument(TurnierSlot slot) {
    return m_Turnier.ErzeugeDokument(slot, m_pRahmen ? &m_pRahmen->GetUmgebung() : nullptr);
}

bool TurnierApp::LoescheDokument(TurnierSlot slot) {
    m_Turnier.Loesche(slot);
    return true;
}

Gdiplus::SolidBrush* TurnierApp::GetPinsel(int nr) const {
    return Aus(m_Pinsel, nr);
}
Gdiplus::Pen* TurnierApp::GetStift(int nr) const {
    return Aus(m_Stifte, nr);
}
Gdiplus::Font* TurnierApp::GetSchrift(int nr) const {
    return Aus(m_Schriften, nr);
}
Gdiplus::Image* TurnierApp::GetBild(int nr) const {
    return Aus(m_Bilder, nr);
}

bool TurnierApp::FindeDatenOrdner() {
    if (m_DatenOrdner.getCount() == 0) {
        wchar_t profil[512] = {};
        DWORD laenge = 512;
        // Wine kennt den Profilordner "All Users" nicht (ihm fehlt der Registrierungswert dazu), setzt aber
        // wie Windows ALLUSERSPROFILE auf denselben Ordner.
        if (!::GetAllUsersProfileDirectoryW(profil, &laenge)) {
            DWORD n = ::GetEnvironmentVariableW(L"ALLUSERSPROFILE", profil, 512);
            // For a buffer that is too small n is the size needed, so 512 or more means that
            // profil holds no usable path.
            if (n == 0 || n >= 512) return false;
        }
        m_DatenOrdner = profil;
        m_DatenOrdner += L"\\";
        m_DatenOrdner += DatenOrdnerName;
        m_DatenOrdner += L"\\";
    }
    // Auf einem frischen Rechner gibt es den Ordner noch nicht; ohne ihn bliebe jede Datenbank zu.
    ::CreateDirectoryW(m_DatenOrdner, nullptr);
    // The result of CreateDirectoryW does not count here: it also reports failure when the folder
    // already exists, the normal case from the second start on.
    return true;
}

void TurnierApp::OeffneDatenbanken() {
    // Was nicht aufgeht, bleibt zu; der Start geht ohne die Datenbanken weiter.
    m_Speicher.Oeffne(m_DatenOrdner);
}

bool TurnierApp::OeffneMutex() {
    m_Mutex.Besitze(::OpenMutexW(MUTEX_ALL_ACCESS, FALSE, m_MutexName));
    // Another instance may create the mutex between the two calls; CreateMutexW then opens that
    // one, so both still share it. FALSE leaves it unowned, so taking it is up to the code that
    // uses it.
    if (m_Mutex.IstLeer()) m_Mutex.Besitze(::CreateMutexW(nullptr, FALSE, m_MutexName));
    return !m_Mutex.IstLeer();
}

bool TurnierApp::RegistriereKlassen(const KvStringW& hauptKlasse) {
    const HINSTANCE instanz = GetHinstance();
    HICON symbol = ::LoadIconW(instanz, MAKEINTRESOURCEW(IconProgramm));
    HICON pfeil = reinterpret_cast<HICON>(::LoadCursorW(nullptr, IDC_ARROW));
    const unsigned stil = CS_HREDRAW | CS_VREDRAW;
    // A window class takes a system colour as its index plus 1 in place of a brush: COLOR_WINDOW
    // is 5 and goes in as 6. Such a value is no real handle and needs no DeleteObject.
    auto grund = [](int wert) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(wert)); };
    if (!KvXMDIFrameRegisterKlasse(nullptr, symbol, stil, hauptKlasse, grund(COLOR_WINDOWFRAME + 1), nullptr,
                                   pfeil, nullptr, 0, 0, instanz))
        return false;
    const struct {
        const wchar_t* name;
        int grund;
    } klassen[] = {{L"ZiDezedirAnsicht", COLOR_WINDOW + 1}, {L"KOAnsicht", COLOR_WINDOW + 1},
                   {L"KvIconPicker", COLOR_WINDOWFRAME + 1}};
    for (const auto& k : klassen) {
        if (!KvXRegisterKlasse(nullptr, nullptr, stil, k.name, grund(k.grund), nullptr, pfeil, nullptr, 0, 0,
                               instanz))
            return false;
    }
    return true;
}

void TurnierApp::ErzeugeZeichenobjekte() {
    // Fehlschläge bleiben im Status des GDI+-Objekts; die Ansichten zeichnen dann eben nichts damit.
    m_pBildAttribute = std::make_unique<Gdiplus::ImageAttributes>();
    // Lower and upper bound are the same, so only pure white becomes transparent; 0xFFFEFEFE stays
    // visible.
    m_pBildAttribute->SetColorKey(Gdiplus::Color(0xFFFFFFFF), Gdiplus::Color(0xFFFFFFFF),
                                  Gdiplus::ColorAdjustTypeDefault);
    for (int i = 0; i < AnzahlPinsel; ++i)
        m_Pinsel[i] = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(Pinselfarben[i]));
    for (int i = 0; i < AnzahlStifte; ++i)
        m_Stifte[i] = std::make_unique<Gdiplus::Pen>(Gdiplus::Color(Stiftwerte[i].farbe), Stiftwerte[i].breite);
    // Fehlt "Verdana", nimmt GDI+ seine serifenlose Standardfamilie.
    Gdiplus::FontFamily verdana(L"Verdana");
    std::unique_ptr<Gdiplus::FontFamily> ersatz;
    const Gdiplus::FontFamily* familie = &verdana;
    if (!verdana.IsAvailable()) {
        // GenericSansSerif returns a shared object that belongs to GDI+, so ersatz owns a clone
        // that it may delete.
        ersatz.reset(Gdiplus::FontFamily::GenericSansSerif()->Clone());
        familie = ersatz.get();
    }
    for (int i = 0; i < AnzahlSchriften; ++i)
        m_Schriften[i] = std::make_unique<Gdiplus::Font>(familie, Schriftwerte[i].groesse, Schriftwerte[i].stil,
                                                         Gdiplus::UnitPoint);
    const KvStringW ordner = ProgrammOrdner();
    // A GDI+ image opened from a file keeps that file in use until the object is deleted, here in
    // GibZeichenobjekteFrei.
    for (int i = 0; i < AnzahlBilder; ++i)
        m_Bilder[i] = std::make_unique<Gdiplus::Image>(static_cast<const wchar_t*>(ordner + Bilddateien[i]));
}

void TurnierApp::GibZeichenobjekteFrei() {
    m_pBildAttribute.reset();
    for (auto& p : m_Pinsel) p.reset();
    for (auto& p : m_Stifte) p.reset();
    for (auto& p : m_Schriften) p.reset();
    for (auto& p : m_Bilder) p.reset();
}

void TurnierApp::OeffneBefehlszeile() {
    const wchar_t* befehlszeile = GetCmdLine();
    if (!befehlszeile || !*befehlszeile) return;
    // The whole command line is taken as one path and not split at blanks, so a file name with
    // spaces arrives in one piece once the quotes around it are gone. The frame is used below
    // without a check; SchliesseStartAb has made sure of it before calling.
    KvStringW pfad(befehlszeile);
    pfad.Trim(L"\"");
    m_pRahmen->LadeBefehlszeile(pfad);
}
