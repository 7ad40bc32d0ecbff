// Schritte der Tests der K.-o.-Runden-Ansichten (ein Spiel, Hin- und Rückspiel, Satzmodus): ein Feld oder
// einen Kasten eines Spiels anklicken (das Spiel wird dazu sichtbar gerollt), einen Namen ins Namensfeld tippen, aus der
// Teilnehmerwahl wählen, ein Ergebnis über den echten Ergebnisdialog eintragen, ein Tor über den Tordialog.
// Dazu die Spiele einer openfootball-Datei aus den Echtdaten. Nur für Tests des Programms.
#pragma once

#include "app/modes/rounds/RundenPlanAnsicht.h"
#include "app/resources/SpielDialogeIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

namespace kvtest::runden {

// Rollt, bis der Kasten unter dem Kopfband steht, und gibt den Punkt (dx, dy) im Kasten in Client-Koordinaten.
template <class Spiel> POINT Punkt(RundenPlanAnsicht& v, const Spiel& p, const Gdiplus::RectF& kasten, int dx, int dy) {
    const int ziel = static_cast<int>(kasten.Y) - 150;
    const int einheit = v.GetScrollFaktor(SB_VERT, 2) > 0 ? v.GetScrollFaktor(SB_VERT, 2) : 1;
    int min = 0, max = 0;
    ::GetScrollRange(v, SB_VERT, &min, &max);
    int pos = ziel / einheit;
    pos = pos < 0 ? 0 : pos > max ? max : pos;
    ::SendMessageW(v, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, pos), 0);
    ::SendMessageW(v, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, pos), 0);
    v.UpdateWindow();
    (void)p;
    return POINT{static_cast<int>(kasten.X) + dx - v.GetScrollPosx(), static_cast<int>(kasten.Y) + dy - v.GetScrollPosy()};
}

// Ein Klick auf ein Feld des Spiels.
template <class Spiel> void KlickeFeld(RundenPlanAnsicht& v, const Spiel& p, RundenPlanAnsicht::Feld feld) {
    const int w = static_cast<int>(p.Rechteck.Width) / 2;
    POINT pt{};
    switch (feld) {
    case RundenPlanAnsicht::FeldHeim: pt = Punkt(v, p, p.Rechteck, w - 100, 40); break;
    case RundenPlanAnsicht::FeldGast: pt = Punkt(v, p, p.Rechteck, w + 100, 40); break;
    case RundenPlanAnsicht::FeldErgebnis: pt = Punkt(v, p, p.Rechteck, w, 68); break;
    default:
        // Spiele ohne Torliste (Satzrunden) haben keinen Knopf und keine Torfelder.
        if constexpr (requires { p.TrefferKnopf; }) {
            if (feld == RundenPlanAnsicht::FeldKnopf) pt = Punkt(v, p, p.TrefferKnopf, 16, 16);
            else if (feld == RundenPlanAnsicht::FeldTorHeim) pt = Punkt(v, p, p.BildRechteck1, 12, 12);
            else if (feld == RundenPlanAnsicht::FeldTorGast) pt = Punkt(v, p, p.BildRechteck2, 12, 12);
            else return;
        } else {
            return;
        }
    }
    ASSERT_EQ(v.FindeFeld(POINT{pt.x + v.GetScrollPosx(), pt.y + v.GetScrollPosy()}).Art, feld);
    Klicke(v, pt.x, pt.y);
    PumpeNachrichten();
}

// Tippt einen Namen in das Namensfeld über einer Seite und drückt Enter.
template <class Spiel> void TippeName(RundenPlanAnsicht& v, const Spiel& p, int seite, const std::wstring& name) {
    KlickeFeld(v, p, seite == 1 ? RundenPlanAnsicht::FeldHeim : RundenPlanAnsicht::FeldGast);
    HWND feld = v.GetNamenFeld().GetHwnd();
    ASSERT_TRUE(::IsWindowVisible(feld));
    ::SetWindowTextW(feld, name.c_str());
    ::SendMessageW(feld, EM_SETMODIFY, TRUE, 0);
    ::SendMessageW(feld, WM_CHAR, VK_RETURN, 0);
    PumpeNachrichten();
}

// Wählt text in der offenen Teilnehmerwahl, wie mit Maus oder Enter bestätigt.
inline void Waehle(RundenPlanAnsicht& v, const std::wstring& text) {
    KvComboBox& wahl = v.GetTeilnehmerWahl();
    ASSERT_TRUE(::IsWindowVisible(wahl)) << Utf8(text);
    const int i = static_cast<int>(::SendMessageW(wahl, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(text.c_str())));
    ASSERT_GE(i, 0) << Utf8(text);
    wahl.SetCurSel(i);
    ::SendMessageW(v, WM_COMMAND, MAKEWPARAM(RundenplanSteuerung::TeilnehmerWahlId, 9), reinterpret_cast<LPARAM>(
                                                                                              static_cast<HWND>(wahl)));
    PumpeNachrichten();
}

// Was im Ergebnisdialog gewählt wird.
struct Ergebnis {
    enum Art { Normal, Entscheidung, LosHeim, LosGast, Aktiv, Offen };
    Art art;
    int heim, gast;
};

inline void FuehreErgebnis(const Ergebnis& e) {
    FuehreDialog([e](HWND d) {
        // Der Dialog wählt vor, was das Spiel hält: auch ein normales Ergebnis wird gewählt.
        if (e.art == Ergebnis::Normal) Druecke(d, IDC_HRR_NORMAL);
        if (e.art == Ergebnis::Entscheidung) Druecke(d, IDC_HRR_ENTSCHEIDUNG);
        if (e.art == Ergebnis::LosHeim || e.art == Ergebnis::LosGast) {
            Druecke(d, IDC_HRR_LOS);
            Druecke(d, e.art == Ergebnis::LosHeim ? IDC_HRR_SIEGER1 : IDC_HRR_SIEGER2);
        } else {
            Tippe(d, IDC_HRR_TORE1, std::to_wstring(e.heim).c_str());
            Tippe(d, IDC_HRR_TORE2, std::to_wstring(e.gast).c_str());
        }
        Druecke(d, e.art == Ergebnis::Aktiv ? IDC_SD_AKTIV : e.art == Ergebnis::Offen ? IDCANCEL : IDOK);
    });
}

// Ein Klick auf das Ergebnis; der Dialog bekommt e, und nach jeder Meldung (mit OK beantwortet) den nächsten
// Eintrag aus danach.
template <class Spiel>
void TrageEin(RundenPlanAnsicht& v, const Spiel& p, const Ergebnis& e, std::initializer_list<Ergebnis> danach = {}) {
    FuehreErgebnis(e);
    for (const Ergebnis& weiter : danach) {
        AntworteMit(IDOK);
        FuehreErgebnis(weiter);
    }
    KlickeFeld(v, p, RundenPlanAnsicht::FeldErgebnis);
}

// Ein Klick mitten in einen Kasten eines Spiels (etwa eine Satzzeile), der das Feld feld trifft.
template <class Spiel>
void KlickeKasten(RundenPlanAnsicht& v, const Spiel& p, const Gdiplus::RectF& kasten, RundenPlanAnsicht::Feld feld) {
    const POINT pt = Punkt(v, p, kasten, static_cast<int>(kasten.Width) / 2, static_cast<int>(kasten.Height) / 2);
    ASSERT_EQ(v.FindeFeld(POINT{pt.x + v.GetScrollPosx(), pt.y + v.GetScrollPosy()}).Art, feld);
    Klicke(v, pt.x, pt.y);
    PumpeNachrichten();
}

// Ein Tor über den Tordialog: das Plus der Seite im aufgeklappten Torkasten.
template <class Spiel>
void NeuesTor(RundenPlanAnsicht& v, const Spiel& p, int seite, const wchar_t* schuetze, const wchar_t* minute) {
    const long long vorher = p.Treffer.GetAnzahlElemente();
    int h = 0, g = 0;
    if (vorher > 0) {
        h = p.Treffer[vorher - 1].StandHeim;
        g = p.Treffer[vorher - 1].StandGast;
    }
    // Mehr Tore als das Ergebnis öffnet keinen Dialog.
    const bool offen = seite == 1 ? h + 1 <= p.ToreHeim : g + 1 <= p.ToreGast;
    if (offen)
        FuehreDialog([=](HWND d) {
            Tippe(d, IDC_TOR_NEU, schuetze);
            Tippe(d, IDC_TOR_MINUTE, minute);
            Druecke(d, IDOK);
        });
    KlickeFeld(v, p, seite == 1 ? RundenPlanAnsicht::FeldTorHeim : RundenPlanAnsicht::FeldTorGast);
    EXPECT_EQ(p.Treffer.GetAnzahlElemente(), vorher + (offen ? 1 : 0));
}

// ---- openfootball

struct Spiel {
    std::wstring Runde, Heim, Gast, Sieger;
    int Heimtore = 0, Gasttore = 0;     // nach 90 Minuten oder Verlängerung
    int ElfHeim = -1, ElfGast = -1;     // Elfmeterschießen, -1 ohne
};

inline std::wstring Breit(const std::string& utf8) {
    std::wstring w(utf8.size(), L'\0');
    w.resize(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(),
                                                       static_cast<int>(w.size()))));
    return w;
}

// Alle Spiele einer openfootball-Datei der Echtdaten (ohne Ergebnis: Tore -1); leer ohne Echtdaten.
inline std::vector<Spiel> LeseOpenfootball(const wchar_t* teilpfad) {
    std::vector<Spiel> spiele;
    const std::wstring datei = Realdaten(teilpfad);
    const std::vector<unsigned char> roh = datei.empty() ? std::vector<unsigned char>() : LeseDatei(datei);
    const std::string text(roh.begin(), roh.end());
    const std::regex spiel(
        R"re("round": "([^"]+)",[^{}]*?"team1": "([^"]+)",\s*"team2": "([^"]+)",\s*"score": \{([^}]*)\})re");
    const std::regex wert(R"re("(ft|et|p)": \[\s*(\d+),\s*(\d+)\s*\])re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), spiel); it != std::sregex_iterator(); ++it) {
        Spiel s{Breit((*it)[1]), Breit((*it)[2]), Breit((*it)[3]), {}};
        const std::string stand = (*it)[4];
        bool ft = false, et = false;
        for (auto w = std::sregex_iterator(stand.begin(), stand.end(), wert); w != std::sregex_iterator(); ++w) {
            const std::string art = (*w)[1];
            const int a = std::stoi((*w)[2]), b = std::stoi((*w)[3]);
            if (art == "p") {
                s.ElfHeim = a;
                s.ElfGast = b;
            } else if (art == "et" || !et) {
                // Nach Verlängerung gilt deren Stand.
                ft = true;
                et = et || art == "et";
                s.Heimtore = a;
                s.Gasttore = b;
            }
        }
        // Ein Spiel ohne Ergebnis (etwa ein noch nicht gespieltes Endspiel) nennt nur, wer es erreichte.
        if (!ft) {
            s.Heimtore = s.Gasttore = -1;
            spiele.push_back(s);
            continue;
        }
        const int h = s.ElfHeim >= 0 ? s.ElfHeim : s.Heimtore, g = s.ElfHeim >= 0 ? s.ElfGast : s.Gasttore;
        s.Sieger = h > g ? s.Heim : g > h ? s.Gast : L"";
        spiele.push_back(s);
    }
    return spiele;
}

// Der Eintrag im Ergebnisdialog für ein einzelnes Spiel: nach Elfmeterschießen eine Entscheidung mit den
// Toren samt Elfmetern, sonst das Ergebnis.
inline Ergebnis AusDaten(const Spiel& s) {
    if (s.ElfHeim >= 0) return {Ergebnis::Entscheidung, s.Heimtore + s.ElfHeim, s.Gasttore + s.ElfGast};
    return {Ergebnis::Normal, s.Heimtore, s.Gasttore};
}

} // namespace kvtest::runden
