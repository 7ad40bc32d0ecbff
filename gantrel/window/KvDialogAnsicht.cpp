#include "gantrel/window/KvDialogAnsicht.h"

KvDialogAnsicht::KvDialogAnsicht(unsigned int id) : KvDialog(id) {
    m_bDialogAnsicht = true;
}

KvDialogAnsicht::KvDialogAnsicht(const wchar_t* name) : KvDialog(name) {
    m_bDialogAnsicht = true;
}

KvDialogAnsicht::KvDialogAnsicht() {
    m_bDialogAnsicht = true;
}

KvDialogAnsicht::KvDialogAnsicht(const KvDialog& dialog) : KvDialog(dialog) {
    m_bDialogAnsicht = true;
}

KvDialogAnsicht::~KvDialogAnsicht() {
    m_pDokument = nullptr;
}

void KvDialogAnsicht::OnDestroy() {}

// Anders als in einer Ansicht wandern die Steuerelemente in beiden Richtungen mit.
long long KvDialogAnsicht::OnHScroll(int anforderung, int position, HWND /*rollbalken*/) {
    return RolleBalken(SB_HORZ, anforderung, position, true);
}

long long KvDialogAnsicht::OnVScroll(int anforderung, int position, HWND /*rollbalken*/) {
    return RolleBalken(SB_VERT, anforderung, position, true);
}

int KvDialogAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                  RECT* rollen, RECT* clip) {
    return KvDialog::ScrollWindow(dx, dy, merkmale | SW_SMOOTHSCROLL, update, updateRegion, rollen, clip);
}

// Eine Zeile je Radmeldung; ohne Balken in der Richtung bleibt auch das Bild, wie es ist.
long long KvDialogAnsicht::OnMouseWheel(short delta, short tasten, POINTS /*pt*/) {
    if (!RadZeile(delta, tasten)) return 0;
    InvalidateRect(nullptr, TRUE);
    UpdateWindow(); // ruft auch OnUpdate
    return 0;
}

long long KvDialogAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    return GroesseMitBalken(m_bBeschaeftigt, art, groesse);
}
