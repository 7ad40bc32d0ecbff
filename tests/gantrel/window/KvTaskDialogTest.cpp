// Aufgabendialog: der Rückruf ordnet jede Meldung ihrer virtuellen Funktion zu, die volle Form läuft
// als echter Dialog und wird aus ihren eigenen Rückmeldungen gesteuert, die einfache Form beendet der
// Wächter der Testhilfe; Fehler des Systems landen im Knopffeld.
#include "gantrel/window/KvTaskDialog.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int KNOPF_WEITER = 101;
constexpr int KNOPF_FERTIG = 102;
constexpr int RADIO_HIN = 201;
constexpr int RADIO_RUECK = 202;

// Schreibt jede Rückmeldung mit und ob das Objekt dabei an das Dialogfenster gebunden war.
class Protokoll : public KvTaskDialog {
public:
    std::vector<std::string> ablauf;
    std::function<void(Protokoll&)> beimErstenTakt;
    int haeltOffen = 0; // dieser Knopf schließt den Dialog nicht
    bool gebundenBeimKnopf = false;

    void Schreibe(const std::string& was) { ablauf.push_back(was); }
    void OnCretae() override { Schreibe("angelegt"); }
    HRESULT OnButtonClick(int id) override {
        Schreibe("Knopf " + std::to_string(id));
        gebundenBeimKnopf = KvXIstWinObjekt(this) && ::IsWindow(m_hWnd);
        return id == haeltOffen ? S_FALSE : S_OK;
    }
    void OnDialogConstructed() override { Schreibe("gebaut"); }
    void OnExpandoButtonClicked(int auf) override { Schreibe("Details " + std::to_string(auf)); }
    void OnHelp() override { Schreibe("Hilfe"); }
    void OnNavigated() override { Schreibe("navigiert"); }
    void OnHyperlinkClick(wchar_t* link) override { Schreibe("Link " + kvtest::Utf8(link)); }
    void OnRadioButtonClick(int id) override { Schreibe("Radio " + std::to_string(id)); }
    void OnVerificationClicked(DWORD zustand) override { Schreibe("Haken " + std::to_string(zustand)); }
    void OnTimer(DWORD ms) override {
        Schreibe("Zeit " + std::to_string(ms));
        if (auto takt = std::move(beimErstenTakt)) {
            beimErstenTakt = nullptr;
            takt(*this);
        }
    }
    void OnDestroy() override { Schreibe("zerstört"); }
};

// Jede Meldung des Systems erreicht ihre Funktion mit ihrem Argument; gebunden wird das Objekt vom
// Anlegen bis zum Zerstören. Nur der Knopf antwortet selbst.
TEST(KvTaskDialog, RueckrufVerteiltJedeMeldung) {
    kvtest::ElternFenster fenster;
    ASSERT_TRUE(fenster.Anlegen());
    Protokoll dialog;
    dialog.haeltOffen = 7;
    wchar_t link[] = L"https://example.org/spielplan";
    const auto daten = reinterpret_cast<LONG_PTR>(&dialog);

    struct Fall {
        UINT meldung;
        WPARAM wParam;
        LPARAM lParam;
        const char* erwartet;
        HRESULT antwort;
    };
    const Fall faelle[] = {
        {TDN_DIALOG_CONSTRUCTED, 0, 0, "gebaut", S_OK},
        {TDN_CREATED, 0, 0, "angelegt", S_OK},
        {TDN_NAVIGATED, 0, 0, "navigiert", S_OK},
        {TDN_BUTTON_CLICKED, 7, 0, "Knopf 7", S_FALSE},
        {TDN_BUTTON_CLICKED, IDOK, 0, "Knopf 1", S_OK},
        {TDN_HYPERLINK_CLICKED, 0, reinterpret_cast<LPARAM>(link), "Link https://example.org/spielplan",
         S_OK},
        {TDN_TIMER, 1500, 0, "Zeit 1500", S_OK},
        {TDN_RADIO_BUTTON_CLICKED, RADIO_RUECK, 0, "Radio 202", S_OK},
        {TDN_VERIFICATION_CLICKED, 1, 0, "Haken 1", S_OK},
        {TDN_HELP, 0, 0, "Hilfe", S_OK},
        {TDN_EXPANDO_BUTTON_CLICKED, 1, 0, "Details 1", S_OK},
        {TDN_DESTROYED, 0, 0, "zerstört", S_OK},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        dialog.ablauf.clear();
        EXPECT_EQ(KvTaskDialog::TaskDialogProc(fenster, f.meldung, f.wParam, f.lParam, daten), f.antwort);
        EXPECT_EQ(dialog.ablauf, std::vector<std::string>{f.erwartet});
        if (f.meldung == TDN_CREATED) {
            EXPECT_EQ(static_cast<HWND>(dialog), static_cast<HWND>(fenster));
            EXPECT_EQ(KvXFindeWinObjekt(fenster), &fenster) << "das Fensterobjekt bleibt vorne";
            EXPECT_TRUE(KvXIstWinObjekt(&dialog));
        }
    }
    EXPECT_TRUE(dialog.gebundenBeimKnopf);
    EXPECT_FALSE(KvXIstWinObjekt(&dialog));

    // Unbekannte Meldungen und ein Rückruf ohne Objekt tun nichts.
    dialog.ablauf.clear();
    EXPECT_EQ(KvTaskDialog::TaskDialogProc(fenster, 99, 0, 0, daten), S_OK);
    EXPECT_EQ(KvTaskDialog::TaskDialogProc(fenster, TDN_CREATED, 0, 0, 0), S_OK);
    EXPECT_TRUE(dialog.ablauf.empty());
}

// Ein echter Dialog mit eigenen Knöpfen, Optionsfeldern, Haken und Fortschritt, gesteuert aus seinem
// ersten Zeittakt, wenn er fertig aufgebaut und gebunden ist: der erste Knopf hält ihn offen, der
// zweite beendet ihn.
TEST(KvTaskDialog, VolleFormLaeuftBisZumKnopfDerSchliesst) {
    const TASKDIALOG_BUTTON knoepfe[] = {{KNOPF_WEITER, L"Weiter"}, {KNOPF_FERTIG, L"Fertig"}};
    const TASKDIALOG_BUTTON radios[] = {{RADIO_HIN, L"Hinrunde"}, {RADIO_RUECK, L"Rückrunde"}};
    Protokoll dialog;
    dialog.clearTaskConfig();
    TASKDIALOGCONFIG& c = dialog.m_Config;
    c.dwFlags = TDF_SHOW_PROGRESS_BAR | TDF_CALLBACK_TIMER | TDF_NO_DEFAULT_RADIO_BUTTON;
    c.pszWindowTitle = L"Spielplan";
    c.pszMainInstruction = L"Welche Runde?";
    c.cButtons = 2;
    c.pButtons = knoepfe;
    c.cRadioButtons = 2;
    c.pRadioButtons = radios;
    c.pszVerificationText = L"Nicht mehr fragen";
    dialog.CreateIndirect();
    EXPECT_EQ(c.cbSize, sizeof(TASKDIALOGCONFIG));
    EXPECT_EQ(c.lpCallbackData, reinterpret_cast<LONG_PTR>(&dialog));
    EXPECT_EQ(c.pszWindowTitle, std::wstring(L"Spielplan")) << "der Rest des Satzes gehört dem Aufrufer";

    dialog.haeltOffen = KNOPF_WEITER;
    long long vorher = -1, danach = -1;
    dialog.beimErstenTakt = [&](Protokoll& d) {
        d.ClickRadioButton(RADIO_RUECK);
        d.ClickVerification(TRUE, FALSE);
        vorher = d.SetProgressBarPos(40);
        danach = d.SetProgressBarPos(70);
        d.ClickButton(KNOPF_WEITER);
        d.ClickButton(KNOPF_FERTIG);
    };
    kvtest::LeereDialoge();
    kvtest::AntworteMit(0); // der Test führt den Dialog selbst
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetButton(), KNOPF_FERTIG);
    EXPECT_EQ(dialog.GetRadioButton(), RADIO_RUECK);
    EXPECT_EQ(dialog.GetVFlagChecked(), 1);
    EXPECT_EQ(vorher, 0);
    EXPECT_EQ(danach, 40);
    std::vector<std::string> ohneTakte;
    for (const std::string& schritt : dialog.ablauf)
        if (schritt.rfind("Zeit ", 0) != 0) ohneTakte.push_back(schritt);
    const std::vector<std::string> erwartet = {"gebaut",    "angelegt",  "Radio 202", "Haken 1",
                                               "Knopf 101", "Knopf 102", "zerstört"};
    EXPECT_EQ(ohneTakte, erwartet);
    EXPECT_TRUE(dialog.gebundenBeimKnopf);
    EXPECT_FALSE(KvXIstWinObjekt(&dialog));
}

// Die einfache Form, beendet vom Wächter der Testhilfe. Vorher war die volle Form vorbereitet: Create
// schaltet zurück und lässt den Konfigurationssatz, wie er war. Nachrichten an den Dialog gibt es in
// der einfachen Form nicht.
TEST(KvTaskDialog, EinfacheFormNachVollerFormAntwortetMitNein) {
    kvtest::LeereDialoge();
    Protokoll dialog;
    dialog.m_Config.pszWindowTitle = L"bleibt";
    dialog.CreateIndirect();
    dialog.Create(L"Turnier", L"Spielplan speichern?", L"Ungesicherte Ergebnisse gehen sonst verloren.",
                  TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, TD_WARNING_ICON, nullptr, nullptr);
    EXPECT_EQ(dialog.m_Config.cbSize, sizeof(TASKDIALOGCONFIG));
    EXPECT_EQ(dialog.m_Config.pszWindowTitle, std::wstring(L"bleibt"));

    kvtest::AntworteMit(IDNO);
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.GetButton(), IDNO);
    EXPECT_TRUE(dialog.ablauf.empty()) << "die einfache Form hat keinen Rückruf";
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Turnier");
    EXPECT_NE(kvtest::Dialoge()[0].text.find(L"Spielplan speichern?"), std::wstring::npos)
        << kvtest::Utf8(kvtest::Dialoge()[0].text);

    // An ein Fenster gehängt, sendet ClickButton trotzdem nichts, solange die einfache Form gilt.
    kvtest::ElternFenster fenster;
    ASSERT_TRUE(fenster.Anlegen());
    kvtest::Spion ohr(fenster);
    ASSERT_TRUE(dialog.AttachWnd(fenster));
    EXPECT_EQ(dialog.ClickButton(IDYES), 0);
    EXPECT_EQ(ohr.Finde(TDM_CLICK_BUTTON), nullptr);
    dialog.CreateIndirect();
    dialog.ClickButton(IDYES);
    ASSERT_NE(ohr.Finde(TDM_CLICK_BUTTON), nullptr);
    EXPECT_EQ(ohr.Finde(TDM_CLICK_BUTTON)->wParam, static_cast<WPARAM>(IDYES));
}

// Ohne vorbereitete Form geschieht nichts; scheitert das System, steht sein Code im Knopffeld und die
// übrigen Ergebnisse bleiben.
TEST(KvTaskDialog, FehlerLandenImKnopffeld) {
    Protokoll dialog;
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_EQ(dialog.GetButton(), 0);

    dialog.CreateIndirect();
    dialog.m_Config.cbSize = 0; // ein Satz, den das System ablehnt
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_EQ(dialog.GetButton(), E_INVALIDARG);
    EXPECT_EQ(dialog.GetRadioButton(), 0);
    EXPECT_EQ(dialog.GetVFlagChecked(), 0);
    EXPECT_TRUE(dialog.ablauf.empty());
}

} // namespace
