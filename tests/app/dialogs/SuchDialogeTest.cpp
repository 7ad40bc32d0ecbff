// Suchen, Springen und Sätze pro Runde als echte Dialoge: der nicht modale Suchdialog schickt seiner Ansicht
// (hier ein Testfenster, das mithört) "WM_WM_SUCHEN"; die modalen führt der Test.
#include "app/dialogs/SuchDialoge.h"

#include "app/resources/SpielDialogeIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;
using kvtest::KombiEingabe;
using kvtest::Schritte;

using SuchDialogeTest = kvtest::MitDialog;

// ---------------------------------------------------------------------------------------------
// Suchen

struct Gesendet {
    std::wstring name1, name2;
    bool vonAnfang, vonLetzter;
    // Compares all four members, which lets the test check whole lists of requests with one
    // EXPECT_EQ.
    bool operator==(const Gesendet&) const = default;
};

// GoogleTest finds this function by its name and uses it in failure messages. A request from the
// start prints as "Mainz/Augsburg 10", the two digits being vonAnfang and vonLetzter.
void PrintTo(const Gesendet& g, std::ostream* os) {
    *os << kvtest::Utf8(g.name1) << "/" << kvtest::Utf8(g.name2) << " " << g.vonAnfang << g.vonLetzter;
}

// Hört am Elternfenster mit, was der Dialog schickt; die Anfrage gilt nur während der Nachricht.
class Ansicht {
public:
    // The handler captures this, so an Ansicht must stay where it was created and must not be
    // copied or moved.
    explicit Ansicht(HWND hwnd) : m_Spion(hwnd) {
        m_Spion.beiNachricht = [this](unsigned int nachricht, WPARAM wParam, LPARAM lParam) {
            if (nachricht != DialogOLDBSuchen::SuchNachricht()) return;
            EXPECT_EQ(wParam, 0u);
            const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
            gesendet.push_back({kvtest::Text(anfrage->Name1), kvtest::Text(anfrage->Name2),
                                anfrage->VonAnfang, anfrage->VonLetzter});
        };
    }
    std::vector<Gesendet> gesendet;

private:
    // Declared after gesendet and therefore destroyed before it, so the handler goes while the
    // list it writes to still exists.
    kvtest::Spion m_Spion;
};

// Legt den Suchdialog an und zeigt ihn wie die Ansicht; der Wächter lässt ihn offen.
HWND Oeffne(DialogOLDBSuchen& dlg, HWND ansicht) {
    // Has to be set before the window appears, otherwise the dialog could be answered at once. On
    // failure the function returns nullptr, so callers check the handle before using it.
    kvtest::AntworteMit(0);
    if (!dlg.Create(MAKEINTRESOURCEW(IDD_OLDBSUCHEN), ansicht, 0)) return nullptr;
    ShowWindow(dlg, SW_SHOW);
    kvtest::LeereDialoge();
    return dlg;
}

// The -1 makes the search start at the top of the list. CB_SELECTSTRING takes the first entry that
// begins with the text, so the names in a test must differ at their start; if nothing fits, the
// old selection remains.
void WaehleName(HWND d, int id, const wchar_t* name) {
    SendDlgItemMessageW(d, id, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
}

// Choosing the same participant twice is refused and nothing is sent. The first valid search goes
// from the start, after which the dialog switches itself to "from the last match", so the next
// press sends that. SetSucheVonAnfang switches it back, and the third request equals the first.
TEST_F(SuchDialogeTest, SuchenSchicktDieAnfrage) {
    Ansicht ansicht(eltern);
    DialogOLDBSuchen dlg;
    for (const wchar_t* name : {L"Freiburg", L"Augsburg", L"Mainz"})
        dlg.Namen.AddElement(KvStringW(name));
    HWND d = Oeffne(dlg, eltern);
    ASSERT_TRUE(d);
    WaehleName(d, IDC_SU_NAME1, L"Mainz");
    WaehleName(d, IDC_SU_NAME2, L"Mainz");
    Druecke(d, IDOK);
    EXPECT_EQ(Meldungen(0), std::vector<std::wstring>{L"Teilnehmer gleich"});
    EXPECT_TRUE(ansicht.gesendet.empty());

    WaehleName(d, IDC_SU_NAME2, L"Augsburg");
    Druecke(d, IDOK);
    EXPECT_TRUE(kvtest::IstAn(d, IDC_SU_VON_LETZTER));
    EXPECT_FALSE(kvtest::IstAn(d, IDC_SU_VON_ANFANG));
    Druecke(d, IDOK);
    dlg.SetSucheVonAnfang(); // die Ansicht fand nichts mehr
    Druecke(d, IDOK);
    const std::vector<Gesendet> erwartet = {{L"Mainz", L"Augsburg", true, false},
                                            {L"Mainz", L"Augsburg", false, true},
                                            {L"Mainz", L"Augsburg", true, false}};
    EXPECT_EQ(ansicht.gesendet, erwartet);

    kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogOLDBSuchen.png"));
    Druecke(d, IDCANCEL);
    EXPECT_FALSE(IsWindow(d)) << "Abbrechen zerstört das Fenster";
    EXPECT_EQ(static_cast<HWND>(dlg), nullptr);
    // Cancelling also empties Namen, so the list has to be filled again before the dialog is next
    // opened.
    EXPECT_EQ(dlg.Namen.GetAnzahlElemente(), 0);
}

// Uses one object twice. The names are added in each pass because closing empties them. The search
// in the first pass moves the dialog on to "from the last match", yet the second pass must start
// from the beginning again, which is why both expected requests are the same.
TEST_F(SuchDialogeTest, EinTeilnehmerUndNeuesOeffnen) {
    Ansicht ansicht(eltern);
    DialogOLDBSuchen dlg;
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        for (const wchar_t* name : {L"Freiburg", L"Augsburg"})
            dlg.Namen.AddElement(KvStringW(name));
        dlg.SetNurEinTeilnehmer(true);
        HWND d = Oeffne(dlg, eltern);
        ASSERT_TRUE(d);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_SU_NAME2)));
        // Namen holds two entries, but with only one participant wanted the second list stays
        // empty as well as locked.
        EXPECT_EQ(SendDlgItemMessageW(d, IDC_SU_NAME2, CB_GETCOUNT, 0, 0), 0);
        EXPECT_TRUE(kvtest::IstAn(d, IDC_SU_VON_ANFANG)) << "jedes Öffnen beginnt von vorn";
        Druecke(d, IDOK);
        EXPECT_EQ(Meldungen(0), std::vector<std::wstring>{L"Teilnehmer gleich"}) << "niemand gewählt";
        WaehleName(d, IDC_SU_NAME1, L"Freiburg");
        Druecke(d, IDOK);
        // Der Dialogmanager macht aus dem Schließknopf ein "Abbrechen" in der Schlange.
        SendMessageW(d, WM_CLOSE, 0, 0);
        // This dialog has no modal loop of its own, so the posted command is handled only when the
        // test pumps the queue.
        kvtest::PumpeNachrichten();
        EXPECT_FALSE(IsWindow(d));
    }
    const std::vector<Gesendet> erwartet = {{L"Freiburg", L"", true, false}, {L"Freiburg", L"", true, false}};
    EXPECT_EQ(ansicht.gesendet, erwartet);
}

// The handle is copied out because the object is gone by the final check. While its window is
// open, a second Create on the same object must fail; the destructor then has to take the window
// with it.
TEST_F(SuchDialogeTest, OffenerSuchdialogGehtMitDemObjekt) {
    HWND d = nullptr;
    {
        DialogOLDBSuchen dlg;
        ASSERT_TRUE(dlg.Create(MAKEINTRESOURCEW(IDD_OLDBSUCHEN), eltern, 0));
        d = dlg;
        EXPECT_FALSE(dlg.Create(MAKEINTRESOURCEW(IDD_OLDBSUCHEN), eltern, 0)) << "nur ein Fenster";
    }
    EXPECT_FALSE(IsWindow(d));
}

// ---------------------------------------------------------------------------------------------
// Springen

class Baum : public SprungPartien {
public:
    // An entry with vorhanden false makes GetSprungPartie return false: the index is counted in
    // GetAnzahlPartien but has nothing to show.
    struct Partie {
        bool vorhanden;
        bool fertig;
        const wchar_t* name1;
        const wchar_t* name2;
    };
    std::vector<Partie> partien;

    int GetAnzahlPartien() const override { return static_cast<int>(partien.size()); }
    // When it returns false the output parameters are left unchanged, so a caller may use them
    // only after true.
    bool GetSprungPartie(int i, bool& fertig, KvStringW& name1, KvStringW& name2) const override {
        if (i < 0 || i >= GetAnzahlPartien() || !partien[i].vorhanden) return false;
        fertig = partien[i].fertig;
        name1 = partien[i].name1;
        name2 = partien[i].name2;
        return true;
    }
};

// Joins the four columns of each line with "|", for example "1|Ja|Bayern|Dortmund". The line index
// goes in wParam and the column in iSubItem; the buffer holds up to 255 characters per cell.
std::vector<std::wstring> ListenZeilen(HWND liste) {
    std::vector<std::wstring> zeilen;
    const int n = static_cast<int>(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::wstring zeile;
        for (int spalte = 0; spalte < 4; ++spalte) {
            wchar_t text[256] = {};
            LVITEMW item{};
            item.iSubItem = spalte;
            item.pszText = text;
            item.cchTextMax = 256;
            SendMessageW(liste, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
            zeile += (spalte ? L"|" : L"") + std::wstring(text);
        }
        zeilen.push_back(zeile);
    }
    return zeilen;
}

TEST_F(SuchDialogeTest, SpringeZuPartie) {
    Baum baum;
    baum.partien = {{true, true, L"Bayern", L"Dortmund"},
                    {false, false, L"", L""},
                    {true, false, L"Leipzig", L""},
                    {true, false, L"A", L"Köln"}};
    struct Fall {
        const char* name;
        Schritte schritte;
        INT_PTR ergebnis;
        int zeile, partie;
    };
    const Fall faelle[] = {
        {"Zeile angetippt, dann Springe zu",
         [](HWND d) {
             EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
             kvtest::KlickeZeile(GetDlgItem(d, IDC_SP_LISTE), 1);
             EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDOK)));
             PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0); // bleibt ohne Wirkung
             // Posted as well, so that it lines up behind the Escape. A sent click would be
             // handled first and close the dialog before the key had been tried.
             PostMessageW(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
         },
         IDOK, 1, 2},
        {"Schließknopf ohne Wahl", [](HWND d) { PostMessageW(d, WM_CLOSE, 0, 0); }, IDCANCEL, -1, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogSpringeZuPartie dlg(IDD_SPRINGEZUPARTIE);
        dlg.Dokument = &baum;
        std::vector<std::wstring> zeilen;
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             zeilen = ListenZeilen(GetDlgItem(d, IDC_SP_LISTE));
                             if (f.ergebnis == IDOK)
                                 kvtest::SpeichereBildschirmPng(
                                     d, kvtest::BildDatei(L"DialogSpringeZuPartie.png"));
                             f.schritte(d);
                         }),
                  f.ergebnis);
        const std::vector<std::wstring> erwartet = {
            L"1|Ja|Bayern|Dortmund", L"3|Nein|Leipzig|noch nicht besetzt", L"4|Nein|noch nicht besetzt|Köln"};
        EXPECT_EQ(zeilen, erwartet);
        EXPECT_EQ(dlg.Zeile, f.zeile);
        EXPECT_EQ(dlg.PartieIndex, f.partie);
    }
}

// Without a Dokument the dialog still opens and sets up its four columns, just without lines. The
// start values -1 and 0 differ from the expected ones, so both numbers must really have been read.
TEST_F(SuchDialogeTest, SpringeOhneDokumentZeigtNichts) {
    DialogSpringeZuPartie dlg(IDD_SPRINGEZUPARTIE);
    int zeilen = -1, spalten = 0;
    Fuehre(dlg, [&](HWND d) {
        HWND liste = GetDlgItem(d, IDC_SP_LISTE);
        zeilen = static_cast<int>(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0));
        spalten = static_cast<int>(SendMessageW(
            reinterpret_cast<HWND>(SendMessageW(liste, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
        PostMessageW(d, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(zeilen, 0);
    EXPECT_EQ(spalten, 4);
}

// ---------------------------------------------------------------------------------------------
// Sätze pro Runde

TEST_F(SuchDialogeTest, SaetzeProRundeNurUngeradeBis41) {
    struct Fall {
        const wchar_t* bestOf;
        bool eingefuegt; // am Zahlenfeld vorbei, wie eingefügt
        INT_PTR ergebnis;
        std::vector<std::wstring> meldungen;
    };
    // Odd numbers pass, shown at both ends with 1 and 41. Zero, even numbers and an empty field
    // share the message "BestOf", while a negative number gets its own.
    const Fall faelle[] = {
        {L"1", false, IDOK, {}},
        {L"3", false, IDOK, {}},
        {L"41", false, IDOK, {}},
        {L"0", false, IDCANCEL, {L"BestOf"}},
        {L"2", false, IDCANCEL, {L"BestOf"}},
        {L"42", false, IDCANCEL, {L"BestOf"}},
        {L"", false, IDCANCEL, {L"BestOf"}},
        {L"-3", true, IDCANCEL, {L"Negativ"}},
    };
    KvArray<KvStringW> runden;
    for (const wchar_t* r : {L"Achtelfinale", L"Viertelfinale", L"Halbfinale"})
        runden.AddElement(KvStringW(r));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.bestOf));
        DialogSaetzeproRunde dlg(IDD_SAETZEPRORUNDE);
        dlg.SetRunden(runden);
        std::wstring feldVorher = L"?";
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             feldVorher = kvtest::Text(d, IDC_SR_BESTOF);
                             SendDlgItemMessageW(d, IDC_SR_RUNDE, CB_SETCURSEL, 1, 0);
                             if (f.eingefuegt)
                                 kvtest::SetzeText(d, IDC_SR_BESTOF, f.bestOf);
                             else
                                 Tippe(d, IDC_SR_BESTOF, f.bestOf);
                             Druecke(d, IDOK);
                             // A refused input leaves the dialog open, so it has to be cancelled
                             // here or the modal loop would never end.
                             if (f.ergebnis != IDOK) Druecke(d, IDCANCEL);
                         }),
                  f.ergebnis);
        EXPECT_EQ(feldVorher, L"");
        EXPECT_EQ(Meldungen(), f.meldungen);
        if (f.ergebnis == IDOK) {
            EXPECT_EQ(dlg.BestOf, _wtoi(f.bestOf));
            EXPECT_EQ(dlg.Auswahl, 1);
        }
    }
}

// Auswahl is the index in the list given to SetRunden. A typed name counts if it matches a whole
// entry, ignoring case; "Finale" matches none and gives -1, although OK still closes with IDOK.
TEST_F(SuchDialogeTest, SaetzeProRundeRundenwahl) {
    KvArray<KvStringW> runden;
    for (const wchar_t* r : {L"Achtelfinale", L"Viertelfinale"})
        runden.AddElement(KvStringW(r));
    struct Fall {
        const char* name;
        Schritte rundeWaehlen;
        int auswahl;
    };
    const Fall faelle[] = {
        {"Erste Runde ist vorgewählt", [](HWND) {}, 0},
        {"Getippter Name ohne Runde",
         [](HWND d) { Tippe(GetDlgItem(d, IDC_SR_RUNDE), KombiEingabe, L"Finale"); }, -1},
        {"Getippter Name einer Runde",
         [](HWND d) { Tippe(GetDlgItem(d, IDC_SR_RUNDE), KombiEingabe, L"viertelfinale"); }, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogSaetzeproRunde dlg(IDD_SAETZEPRORUNDE);
        dlg.SetRunden(runden);
        EXPECT_EQ(Fuehre(dlg,
                         [&](HWND d) {
                             f.rundeWaehlen(d);
                             Tippe(d, IDC_SR_BESTOF, L"5");
                             if (f.auswahl == 0)
                                 kvtest::SpeichereBildschirmPng(
                                     d, kvtest::BildDatei(L"DialogSaetzeproRunde.png"));
                             Druecke(d, IDOK);
                         }),
                  IDOK);
        EXPECT_EQ(dlg.BestOf, 5);
        EXPECT_EQ(dlg.Auswahl, f.auswahl);
    }
}

TEST_F(SuchDialogeTest, SaetzeProRundeOhneRundenUngesehen) {
    DialogSaetzeproRunde dlg(IDD_SAETZEPRORUNDE);
    kvtest::LeereDialoge();
    // Called directly, because no dialog comes up in which steps could run. The caller gets the
    // same IDCANCEL as after a real cancel, so it can't tell from the result that there were no
    // rounds to choose from.
    EXPECT_EQ(dlg.DoModal(eltern), IDCANCEL);
    EXPECT_TRUE(kvtest::Dialoge().empty()) << "der Dialog wurde nie gezeigt";
}

} // namespace
