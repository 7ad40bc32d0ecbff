// Die Menübefehle "Trefferliste bearbeiten" und "globale Liste bearbeiten" im laufenden Programm: sie
// öffnen ihre Dialoge über dem Hauptfenster auf den Datenbanken des Datenordners, und was dort gelöscht
// wird, fehlt danach in den Dateien.
#include "app/resources/ListenDialogeIds.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Reads through its own connection, so only what reached the file counts. The set drops row order
// and duplicates; a file that can't be opened gives an empty set, which matches no case below
// because each expects at least one remaining value.
std::set<std::string> Spalte(const std::wstring& datei, const char* sql) {
    SqliteDb db;
    std::set<std::string> werte;
    if (!db.OeffneVorhandene(datei.c_str())) return werte;
    SqliteAnweisung a(db, sql);
    while (a.Schritt() == SqliteAnweisung::Zeile)
        werte.insert(a.Text(0));
    return werte;
}

// LB_SETSEL sends no notification to the parent, so LBN_SELCHANGE is sent by hand, as a click
// would cause it. An earlier selection is not cleared.
void Waehle(HWND d, int id, const wchar_t* text) {
    HWND liste = ::GetDlgItem(d, id);
    const LRESULT i =
        ::SendMessageW(liste, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    // The ASSERT only leaves this helper; the caller's dialog steps go on, so the dialog is still
    // closed.
    ASSERT_NE(i, LB_ERR);
    ::SendMessageW(liste, LB_SETSEL, TRUE, i);
    ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(liste));
}

struct Befehl {
    int nummer;
    int liste; // die Liste, in der gelöscht wird
    const wchar_t* eintrag;
    const wchar_t* datei;
    const char* sql;
    // Values of the column read by sql that must still be there after the deletion.
    std::set<std::string> bleibt;
};

TEST(ListenBefehle, OeffnenIhreDialogeAufDenDatenbanken) {
    const Befehl befehle[] = {
        {20160, IDC_GL_LISTE, L"Bären", L"UserTln.db", "SELECT Name FROM Teilnehmer;", {"Adler", "Cobras"}},
        {20053, IDC_GL_LISTE, L"Huber", L"UserTln.db", "SELECT Name FROM ListeTlnTore;", {"Kahn"}},
        {20053, IDC_TL_IMPORT, L"4711 | Huber", L"ImportTore.db", "SELECT IdTor FROM TlnTore;", {"4712"}},
    };
    for (const Befehl& b : befehle) {
        SCOPED_TRACE(b.nummer);
        kvtest::TempOrdner temp;
        const std::wstring ordner = temp.Pfad() + L"\\ZiDezedir\\";
        kvtest::PruefApp app;
        HWND besitzer = nullptr, rahmen = nullptr;
        std::wstring titel;
        int eintraege = 0;
        // Results go into the outer variables because they are compared only after Starte has
        // returned.
        app.pruefe = [&](kvtest::PruefApp& a) {
            TeilnehmerSpeicher& s = a.GetSpeicher();
            for (const wchar_t* name : {L"Adler", L"Bären", L"Cobras"})
                s.SpeichereTeilnehmerIcon(name, L"Liga", 1);
            s.LegeTrefferAn(L"Huber", 2);
            s.LegeTrefferAn(L"Kahn", 1);
            s.SpeichereImportTor(L"Huber", 4711);
            s.SpeichereImportTor(L"Huber", 4712);
            rahmen = *a.GetTurnierFrame();
            // Im Menü "Datei" stehen beide Befehle bereit, auch ohne offenes Turnier.
            const UINT zustand = ::GetMenuState(::GetMenu(rahmen), b.nummer, MF_BYCOMMAND);
            // A missing entry yields -1, which has all bits set; this check tells it apart from a
            // greyed one.
            EXPECT_NE(zustand, static_cast<UINT>(-1));
            EXPECT_FALSE(zustand & (MF_GRAYED | MF_DISABLED));
            // Empties the record first, so that the count of 1 below covers this command alone.
            kvtest::LeereDialoge();
            // The steps must be in place before WM_COMMAND is sent, since SendMessage returns only
            // once the modal dialog is closed.
            kvtest::FuehreDialog([&](HWND d) {
                besitzer = ::GetWindow(d, GW_OWNER);
                wchar_t t[64] = {};
                ::GetWindowTextW(d, t, 64);
                titel = t;
                // Counted before the deletion: 3 participants for 20160, 2 entries in either list
                // for 20053.
                eintraege = static_cast<int>(::SendDlgItemMessageW(d, b.liste, LB_GETCOUNT, 0, 0));
                Waehle(d, b.liste, b.eintrag);
                kvtest::Druecke(d, IDC_GL_LOESCHEN);
                kvtest::Druecke(d, IDOK);
            });
            ::SendMessageW(rahmen, WM_COMMAND, b.nummer, 0);
            EXPECT_EQ(kvtest::Dialoge().size(), 1u) << "nur der Dialog, keine Meldung";
        };
        EXPECT_EQ(app.Starte(ordner), 0);
        EXPECT_EQ(besitzer, rahmen);
        EXPECT_EQ(titel, L"Trefferliste");
        EXPECT_EQ(eintraege, b.liste == IDC_TL_IMPORT ? 2 : b.nummer == 20160 ? 3 : 2);
        EXPECT_EQ(Spalte(ordner + b.datei, b.sql), b.bleibt);
    }
}

} // namespace
