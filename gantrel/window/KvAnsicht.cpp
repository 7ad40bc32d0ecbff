#include "gantrel/window/KvAnsicht.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

namespace {

constexpr int STANDARD_BREITE = 400; // Inhaltsbereich einer neuen Ansicht
constexpr int STANDARD_HOEHE = 300;
constexpr long STANDARD_RAND = 1000; // 10 mm
constexpr int FINGER_SCHWELLE = 4;   // so weit muss ein Finger wandern, bis eine Zeile rollt

} // namespace

KvAnsicht::KvAnsicht() {
    m_bAnsicht = true;
}

KvAnsicht::KvAnsicht(HWND hwnd) : KvAnsicht() {
    AttachWnd(hwnd);
}

KvAnsicht::KvAnsicht(KvAnsicht& andere)
    : CFenster(andere), m_TouchStart(andere.m_TouchStart), m_nKontakte(andere.m_nKontakte),
      m_DruckDialog(andere.m_DruckDialog), m_SeitenDialog(andere.m_SeitenDialog), m_Raender(andere.m_Raender),
      m_pDokument(andere.m_pDokument), m_VorschauMenue(andere.m_VorschauMenue),
      m_RahmenMenue(andere.m_RahmenMenue),
      m_AltMinGroesse(andere.m_AltMinGroesse), m_pGemerkteAnsicht(andere.m_pGemerkteAnsicht),
      m_bInSize(andere.m_bInSize), m_bDockStatus(andere.m_bDockStatus), m_bEinKontakt(andere.m_bEinKontakt) {
    m_bAnsicht = true;
}

KvAnsicht& KvAnsicht::operator=(KvAnsicht& andere) {
    if (&andere == this) return *this;
    CFenster::operator=(andere);
    m_TouchStart = andere.m_TouchStart;
    m_nKontakte = andere.m_nKontakte;
    m_DruckDialog = andere.m_DruckDialog;
    m_SeitenDialog = andere.m_SeitenDialog;
    m_Raender = andere.m_Raender;
    m_pDokument = andere.m_pDokument;
    m_VorschauMenue = andere.m_VorschauMenue;
    m_RahmenMenue = andere.m_RahmenMenue;
    m_AltMinGroesse = andere.m_AltMinGroesse;
    m_pGemerkteAnsicht = andere.m_pGemerkteAnsicht;
    m_bInSize = andere.m_bInSize;
    m_bDockStatus = andere.m_bDockStatus;
    m_bEinKontakt = andere.m_bEinKontakt;
    return *this;
}

KvAnsicht::~KvAnsicht() {
    BeendeSeitenAnsicht(true);
    SetzeZurueck();
}

void KvAnsicht::SetzeZurueck() {
    m_bAnsicht = true;
    m_pDokument = nullptr;
    m_bSeitenAnsicht = false;
    m_bInSize = false;
    m_AltMinGroesse = KvPoint(0, 0);
    m_Raender = KvRect(STANDARD_RAND, STANDARD_RAND, STANDARD_RAND, STANDARD_RAND);
    m_TouchStart = KvPoint(0, 0);
    m_nKontakte = 0;
    m_bEinKontakt = false;
    m_pGemerkteAnsicht = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

// Das Zerstören eines früheren Fensters hat das Ansichtsmerkmal gelöscht: eine wieder angelegte
// Ansicht hört wieder auf ihren Rahmen.
bool KvAnsicht::Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil,
                       int x, int y, int breite, int hoehe, HWND parent, HMENU menue) {
    if (!m_hWnd) m_bAnsicht = true;
    return CFenster::Create(klasse, exStil, titel, stil | WS_CLIPSIBLINGS, x, y, breite, hoehe, parent,
                            menue);
}

long long KvAnsicht::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    SetClientRange(STANDARD_BREITE, STANDARD_HOEHE);
    return CFenster::WM_Create(cs, hwnd);
}

// Die Vorschau zeichnet mit den Haken dieser Ansicht: sie darf sie nicht überleben.
void KvAnsicht::WM_Destroy() {
    BeendeSeitenAnsicht(true);
    SetzeZurueck();
    CFenster::WM_Destroy();
}

// ---------------------------------------------------------------------------------------------
// Aktivierung

CFenster* KvAnsicht::MeldeBeimRahmen(bool& hatRahmen) {
    CFenster* rahmen = GetFrameParent();
    hatRahmen = rahmen && rahmen->IsFrame();
    // Das Rahmenmerkmal setzt nur der Konstruktor von KvFrameFenster.
    return hatRahmen ? static_cast<KvFrameFenster*>(rahmen)->SetAktiveAnsicht(this) : nullptr;
}

CFenster* KvAnsicht::SetAktiveAnsicht() {
    bool hatRahmen = false;
    CFenster* alt = MeldeBeimRahmen(hatRahmen);
    SetFocus();
    return alt;
}

long long KvAnsicht::OnChildActivate() {
    SetActiveWindow();
    SetAktiveAnsicht();
    return DefWindowProcW(WM_CHILDACTIVATE, 0, 0);
}

long long KvAnsicht::OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) {
    CFenster* rahmen = GetFrameParent();
    if (!rahmen)
        SetFocus();
    else if (rahmen->IsFrame())
        SetAktiveAnsicht();
    return DefWindowProcW(WM_MOUSEACTIVATE, reinterpret_cast<unsigned long long>(oberstes),
                          MAKELPARAM(trefferCode, message));
}

// ---------------------------------------------------------------------------------------------
// Rollen beim Größenwechsel

// Hält die Rollbalken im Takt mit dem Inhaltsbereich und korrigiert groesse auf den Client, der danach
// bleibt.
long long KvAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    return GroesseMitBalken(m_bInSize, art, groesse);
}

// ---------------------------------------------------------------------------------------------
// Rad und Finger

// Eine Radmeldung rollt eine Zeile, wie groß ihr Ausschlag auch ist.
long long KvAnsicht::OnMouseWheel(short delta, short tasten, POINTS /*pt*/) {
    RadZeile(delta, tasten);
    return 0;
}

long long KvAnsicht::OnPointerDown(unsigned long long wParam, KvPoint pt) {
    m_bEinKontakt = m_nKontakte == 0;
    m_TouchStart = m_bEinKontakt ? pt : KvPoint(0, 0);
    ++m_nKontakte;
    return CFenster::OnPointerDown(wParam, pt);
}

long long KvAnsicht::OnPointerUp(unsigned long long wParam, KvPoint pt) {
    if (m_nKontakte > 0) --m_nKontakte;
    if (m_nKontakte == 1) {
        m_bEinKontakt = true;
        m_TouchStart = pt;
    } else if (m_nKontakte == 0) {
        m_bEinKontakt = false;
        m_TouchStart = KvPoint(0, 0);
    }
    return CFenster::OnPointerUp(wParam, pt);
}

// Ein Finger schiebt den Inhalt zeilenweise; mehrere Finger und ein schwebender Stift rollen nicht.
long long KvAnsicht::OnPointerUpdate(unsigned long long wParam, KvPoint pt) {
    if (m_bEinKontakt) {
        const int zeileH = m_nZeileH, zeileV = m_nZeileV;
        m_nZeileH = m_nZeileV = 1;
        // Der Finger nach rechts (unten) zieht den Inhalt mit: eine Zeile zum Anfang hin.
        auto ziehe = [this](int bar, long& start, long jetzt) {
            SCROLLINFO si{};
            const long weg = start - jetzt;
            if (!BalkenDa(bar) || !GetScrollInfo(bar, SIF_ALL, &si)) return;
            if (weg > -FINGER_SCHWELLE && weg < FINGER_SCHWELLE) return;
            const int anforderung = weg < 0 ? SB_LINEUP : SB_LINEDOWN;
            if (bar == SB_HORZ)
                OnHScroll(anforderung, si.nPos, nullptr);
            else
                OnVScroll(anforderung, si.nPos, nullptr);
            start = jetzt;
        };
        ziehe(SB_HORZ, m_TouchStart.x, pt.x);
        ziehe(SB_VERT, m_TouchStart.y, pt.y);
        m_nZeileH = zeileH;
        m_nZeileV = zeileV;
    }
    return CFenster::OnPointerUpdate(wParam, pt);
}
