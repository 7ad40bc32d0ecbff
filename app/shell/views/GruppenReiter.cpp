/*
 * Runs a tab control with one tab per group and, if SetzeSeite adds it, a further tab that shows a
 * window of its own. Erzeuge has to come before SetzeSeite, which adds no tab while the control is
 * missing. Gewechselt turns a notification into a tab index, the kind of index Waehle takes.
 */
#include "app/shell/views/GruppenReiter.h"

#include "app/shell/views/ReiterBild.h"

#include "gantrel/window/CFenster.h"

#include <commctrl.h>

bool GruppenReiter::Erzeuge(HWND container, unsigned id, int breite, const std::vector<KvStringW>& namen,
                            int aktiv) {
    m_Id = id;
    m_Feld = reiterbild::ErzeugeFeld(container, id, breite);
    if (!m_Feld) return false;
    for (size_t g = 0; g < namen.size(); ++g)
        reiterbild::FuegeEin(m_Feld, static_cast<int>(g), namen[g].getData() ? namen[g].getData() : L"");
    ::SendMessageW(m_Feld, TCM_SETCURSEL, aktiv, 0);
    return true;
}

void GruppenReiter::SetzeSeite(CFenster* seite, const wchar_t* reiter, const wchar_t* vorgabe) {
    m_pSeite = seite;
    m_SeitenText = reiter ? reiter : vorgabe;
    if (m_Feld && seite) reiterbild::FuegeEin(m_Feld, -1, m_SeitenText.getData());
}

bool GruppenReiter::Waehle(int i, int gruppen, const std::function<bool(int)>& setzeGruppe) {
    if (!m_Feld) return false;
    const bool seite = m_pSeite && i == gruppen;
    // With 4 groups, indexes 0 to 3 go to setzeGruppe and 4 is the page. If setzeGruppe refuses,
    // selection and page visibility stay untouched.
    if (!seite && !setzeGruppe(i)) return false;
    ::SendMessageW(m_Feld, TCM_SETCURSEL, i, 0);
    m_SeiteAktiv = seite;
    if (m_pSeite && *m_pSeite) ::ShowWindow(*m_pSeite, seite ? SW_SHOW : SW_HIDE);
    return true;
}

int GruppenReiter::Gewechselt(unsigned long long idFrom, unsigned int code) const {
    if (!m_Feld || idFrom != m_Id || code != TCN_SELCHANGE) return -1;
    return static_cast<int>(::SendMessageW(m_Feld, TCM_GETCURSEL, 0, 0));
}

void GruppenReiter::LegeAus(int breite, int hoehe, int oben) const {
    if (m_Feld) ::MoveWindow(m_Feld, 0, 0, breite, 30, TRUE);
    if (m_pSeite && *m_pSeite) ::MoveWindow(*m_pSeite, 0, oben, breite, hoehe > oben ? hoehe - oben : 0, TRUE);
}
