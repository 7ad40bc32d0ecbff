// Der Rahmen des Teilnehmerdialogs des individuellen Plans: beide Listen hellgrau, auch hinter den
// Einträgen, die Schrift bleibt dunkel; nach dem Ende des Fensters hängt keine Hülle mehr, der Pinsel lebt
// bis zum Ende des Objekts.
#include "app/dialogs/DialogTeilnehmer.h"

#include "app/resources/ListenDialogeIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace {

class DialogTeilnehmerTest : public kvtest::MitDialog {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
    }
};

struct Flaeche {
    COLORREF hinterEintrag = 0; // rechts im ersten Eintrag, wo kein Buchstabe steht
    COLORREF leer = 0;          // unter den Einträgen
    int dunkle = 0;             // Punkte der Schrift im ersten Eintrag
};

Flaeche Lies(HWND liste) {
    Flaeche f;
    RECT c{}, zeile{};
    ::GetClientRect(liste, &c);
    ::SendMessageW(liste, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&zeile));
    const kvtest::Selbstbild bild(liste);
    f.hinterEintrag = bild.Pixel(zeile.right - 4, (zeile.top + zeile.bottom) / 2);
    f.leer = bild.Pixel(c.right / 2, c.bottom - 4);
    for (int x = zeile.left; x < zeile.left + 60; ++x)
        for (int y = zeile.top; y < zeile.bottom; ++y)
            if (GetRValue(bild.Pixel(x, y)) < 80) ++f.dunkle;
    return f;
}

TEST_F(DialogTeilnehmerTest, ListenHellgrauUndHuellenLoesenSich) {
    DialogTeilnehmer dialog;
    int gebundenOffen = 0;
    Flaeche teilnehmer, reihen;
    std::wstring titel;
    Fuehre(dialog, [&](HWND d) {
        wchar_t t[64] = {};
        ::GetWindowTextW(d, t, 64);
        titel = t;
        gebundenOffen = dialog.GebundeneHuellen();
        for (int id : {IDC_TN_TEILNEHMER, IDC_TN_REIHEN})
            for (const wchar_t* name : {L"Adler", L"Bären", L"Cobras"})
                ::SendDlgItemMessageW(d, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        ::RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogTeilnehmer.png")));
        teilnehmer = Lies(::GetDlgItem(d, IDC_TN_TEILNEHMER));
        reihen = Lies(::GetDlgItem(d, IDC_TN_REIHEN));
        kvtest::Druecke(d, IDCANCEL);
    });
    EXPECT_EQ(titel, L"Teilnehmer");
    EXPECT_EQ(gebundenOffen, 10);
    for (const Flaeche* f : {&teilnehmer, &reihen}) {
        EXPECT_EQ(f->hinterEintrag, DialogTeilnehmer::ListenFarbe);
        EXPECT_EQ(f->leer, DialogTeilnehmer::ListenFarbe);
        EXPECT_GT(f->dunkle, 10) << "die Schrift bleibt dunkel";
    }
    EXPECT_EQ(dialog.GebundeneHuellen(), 0);
    HBRUSH pinsel = dialog.GetListenPinsel();
    ASSERT_NE(pinsel, nullptr);
    EXPECT_EQ(::GetObjectType(pinsel), static_cast<DWORD>(OBJ_BRUSH));
    LOGBRUSH lb{};
    ::GetObjectW(pinsel, sizeof(lb), &lb);
    EXPECT_EQ(lb.lbColor, DialogTeilnehmer::ListenFarbe);
}

} // namespace
