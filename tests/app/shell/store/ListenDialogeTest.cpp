// Die globale Teilnehmerliste und die Trefferliste als echte modale Dialoge über echten SQLite-Dateien im
// Temp-Ordner: was gelöscht wird, sind genau die Zeilen der gewählten Einträge; Umbenennen, Torzahlen,
// die Wahl in einer Liste hebt die der anderen auf. Geprüft wird in den Dateien über eine eigene
// Verbindung.
#include "app/shell/store/ListenDialoge.h"

#include "app/resources/ListenDialogeIds.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;

// Die Zeilen einer Tabelle, frisch aus der Datei gelesen: Name -> Wert der zweiten Spalte.
std::multimap<std::string, std::string> Zeilen(const std::wstring& datei, const char* sql) {
    SqliteDb db;
    std::multimap<std::string, std::string> zeilen;
    if (!db.OeffneVorhandene(datei.c_str())) return zeilen;
    SqliteAnweisung a(db, sql);
    while (a.Schritt() == SqliteAnweisung::Zeile)
        zeilen.emplace(a.Text(0), a.Text(1));
    return zeilen;
}

// Wählt die Einträge mit diesen Texten (und nur sie) und meldet es, wie es ein Klick täte.
void Waehle(HWND d, int id, std::initializer_list<const wchar_t*> texte) {
    HWND liste = ::GetDlgItem(d, id);
    ::SendMessageW(liste, LB_SETSEL, FALSE, -1);
    for (const wchar_t* text : texte) {
        const LRESULT i = ::SendMessageW(liste, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(text));
        ASSERT_NE(i, LB_ERR) << kvtest::Utf8(text);
        ::SendMessageW(liste, LB_SETSEL, TRUE, i);
    }
    ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(liste));
}

int Gewaehlt(HWND d, int id) {
    return static_cast<int>(::SendDlgItemMessageW(d, id, LB_GETSELCOUNT, 0, 0));
}

bool Frei(HWND d, int id) {
    return ::IsWindowEnabled(::GetDlgItem(d, id)) != FALSE;
}

class ListenDialogeTest : public kvtest::MitDialog {
protected:
    void SetUp() override {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        MitDialog::SetUp();
        ASSERT_TRUE(speicher.Oeffne(temp.Pfad().c_str()));
    }
    std::wstring UserTln() const { return temp.Datei(L"UserTln.db"); }
    std::wstring ImportTore() const { return temp.Datei(L"ImportTore.db"); }

    kvtest::TempOrdner temp;
    TeilnehmerSpeicher speicher;
};

// Drei gewählte Teilnehmer gehen mit genau ihren Zeilen; ein Name mit Apostroph steht ohne ihn in der
// Liste, und das Umbenennen findet seine Zeile; ein leerer Name benennt nichts um.
TEST_F(ListenDialogeTest, GlobaleListeLoeschtUndBenenntUm) {
    for (const wchar_t* name : {L"Adler", L"Bären", L"O'Neill", L"Cobras", L"Delfine", L"Eulen"})
        ASSERT_TRUE(speicher.SpeichereTeilnehmerIcon(name, L"Liga", 3));

    DialogGlobaleListe dialog(speicher);
    std::wstring titel, anfangsZahl, nachLoeschen, nameBeiWahl;
    std::vector<std::wstring> anfang, nachUmbenennen;
    bool nameBeiZweien = true, nameNachLeerem = false;
    const INT_PTR ergebnis = Fuehre(dialog, [&](HWND d) {
        wchar_t t[64] = {};
        ::GetWindowTextW(d, t, 64);
        titel = t;
        anfang = kvtest::Eintraege(d, IDC_GL_LISTE);
        anfangsZahl = kvtest::Text(d, IDC_GL_ANZAHL);
        Waehle(d, IDC_GL_LISTE, {L"Adler", L"Delfine"});
        nameBeiZweien = Frei(d, IDC_GL_NAME);
        Waehle(d, IDC_GL_LISTE, {L"Adler", L"Cobras", L"Eulen"});
        Druecke(d, IDC_GL_LOESCHEN);
        nachLoeschen = kvtest::Text(d, IDC_GL_ANZAHL);
        Waehle(d, IDC_GL_LISTE, {L"ONeill"});
        nameBeiWahl = kvtest::Text(d, IDC_GL_NAME);
        Tippe(d, IDC_GL_NAME, L"");
        Druecke(d, IDC_GL_OK); // leer: nichts
        nameNachLeerem = kvtest::Eintraege(d, IDC_GL_LISTE).size() == 3 && Gewaehlt(d, IDC_GL_LISTE) == 1;
        Tippe(d, IDC_GL_NAME, L"O'Brien");
        Druecke(d, IDC_GL_OK);
        nachUmbenennen = kvtest::Eintraege(d, IDC_GL_LISTE);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogGlobaleListe.png")));
        Druecke(d, IDOK);
    });
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_EQ(titel, L"Trefferliste");
    EXPECT_EQ(anfang,
              (std::vector<std::wstring>{L"Adler", L"Bären", L"Cobras", L"Delfine", L"Eulen", L"ONeill"}));
    EXPECT_EQ(anfangsZahl, L"6");
    EXPECT_FALSE(nameBeiZweien);
    EXPECT_EQ(nachLoeschen, L"3");
    EXPECT_EQ(nameBeiWahl, L"ONeill");
    EXPECT_TRUE(nameNachLeerem);
    EXPECT_EQ(nachUmbenennen, (std::vector<std::wstring>{L"Bären", L"Delfine", L"OBrien"}));
    EXPECT_TRUE(Meldungen().empty());

    const auto zeilen = Zeilen(UserTln(), "SELECT Name, ImageListName FROM Teilnehmer;");
    EXPECT_EQ(zeilen, (std::multimap<std::string, std::string>{
                          {"B\xC3\xA4ren", "Liga"}, {"Delfine", "Liga"}, {"OBrien", "Liga"}}));
}

// Lokale Schützen: einer gewählt zeigt Name und Tore, zwei gewählt sperren den Namen und setzen "0";
// "OK" gibt dann beiden die getippte Zahl. Ein einzelner bekommt Name und Zahl zusammen; keine negativen.
TEST_F(ListenDialogeTest, TrefferlisteAendertToreUndNamen) {
    speicher.LegeTrefferAn(L"Müller", 3);
    speicher.LegeTrefferAn(L"Schmidt", 1);
    speicher.LegeTrefferAn(L"Wagner", 5);
    speicher.SpeichereImportTor(L"Erika", 99);

    DialogTrefferliste dialog(speicher);
    std::wstring nameEiner, toreEiner, toreZwei, zahlLokal, zahlImport;
    bool nameFreiZwei = true;
    std::vector<std::wstring> nachUmbenennen;
    Fuehre(dialog, [&](HWND d) {
        zahlLokal = kvtest::Text(d, IDC_GL_ANZAHL);
        zahlImport = kvtest::Text(d, IDC_TL_ANZAHLIMPORT);
        Waehle(d, IDC_GL_LISTE, {L"Müller"});
        nameEiner = kvtest::Text(d, IDC_GL_NAME);
        toreEiner = kvtest::Text(d, IDC_TL_TORE);
        Waehle(d, IDC_GL_LISTE, {L"Müller", L"Schmidt"});
        nameFreiZwei = Frei(d, IDC_GL_NAME);
        toreZwei = kvtest::Text(d, IDC_TL_TORE);
        Tippe(d, IDC_TL_TORE, L"7");
        Druecke(d, IDC_TL_OK);
        Waehle(d, IDC_GL_LISTE, {L"Wagner"});
        Tippe(d, IDC_GL_NAME, L"Wagner-Lang");
        Tippe(d, IDC_TL_TORE, L"12");
        Druecke(d, IDC_TL_OK);
        nachUmbenennen = kvtest::Eintraege(d, IDC_GL_LISTE);
        // Eingefügt statt getippt kommt auch ein Minus ins Zahlenfeld; Tore werden davon nicht negativ.
        Waehle(d, IDC_GL_LISTE, {L"Schmidt"});
        kvtest::SetzeText(d, IDC_TL_TORE, L"-5");
        Druecke(d, IDC_TL_OK);
        Druecke(d, IDOK);
    });
    EXPECT_EQ(zahlLokal, L"3");
    EXPECT_EQ(zahlImport, L"1");
    EXPECT_EQ(nameEiner, L"Müller");
    EXPECT_EQ(toreEiner, L"3");
    EXPECT_FALSE(nameFreiZwei);
    EXPECT_EQ(toreZwei, L"0");
    EXPECT_EQ(nachUmbenennen, (std::vector<std::wstring>{L"Müller", L"Schmidt", L"Wagner-Lang"}));
    EXPECT_EQ(Zeilen(UserTln(), "SELECT Name, Treffer FROM ListeTlnTore;"),
              (std::multimap<std::string, std::string>{
                  {"M\xC3\xBCller", "7"}, {"Schmidt", "0"}, {"Wagner-Lang", "12"}}));
}

// Löschen wirkt auf die Liste mit Wahl: eine Wahl in der Importliste hebt die lokale auf. Das Importtor
// 4711 von "Max Mustermann 2" geht, sein Tor 4712 und der gleichnamige Schütze ohne Ziffer bleiben.
TEST_F(ListenDialogeTest, TrefferlisteLoeschtGenauDieGewaehltenZeilen) {
    speicher.LegeTrefferAn(L"Max Mustermann 2", 2);
    speicher.LegeTrefferAn(L"Huber", 1);
    speicher.LegeTrefferAn(L"Kahn", 4);
    speicher.SpeichereImportTor(L"Max Mustermann 2", 4711);
    speicher.SpeichereImportTor(L"Max Mustermann 2", 4712);
    speicher.SpeichereImportTor(L"Max Mustermann", 815);

    DialogTrefferliste dialog(speicher);
    int lokalNachImportWahl = -1, importNachLokalWahl = -1;
    bool nameFreiNachImportWahl = true;
    std::wstring toreNachImportWahl, zahlImport, zahlLokal;
    std::vector<std::wstring> import;
    Fuehre(dialog, [&](HWND d) {
        import = kvtest::Eintraege(d, IDC_TL_IMPORT);
        Waehle(d, IDC_GL_LISTE, {L"Huber"});
        Waehle(d, IDC_TL_IMPORT, {L"4711 | Max Mustermann 2"});
        lokalNachImportWahl = Gewaehlt(d, IDC_GL_LISTE);
        nameFreiNachImportWahl = Frei(d, IDC_GL_NAME);
        toreNachImportWahl = kvtest::Text(d, IDC_TL_TORE);
        Druecke(d, IDC_GL_LOESCHEN);
        zahlImport = kvtest::Text(d, IDC_TL_ANZAHLIMPORT);
        Waehle(d, IDC_TL_IMPORT, {L"815 | Max Mustermann"});
        Waehle(d, IDC_GL_LISTE, {L"Huber", L"Kahn"});
        importNachLokalWahl = Gewaehlt(d, IDC_TL_IMPORT);
        Druecke(d, IDC_GL_LOESCHEN);
        zahlLokal = kvtest::Text(d, IDC_GL_ANZAHL);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogTrefferliste.png")));
        Druecke(d, IDOK);
    });
    EXPECT_EQ(import, (std::vector<std::wstring>{L"4711 | Max Mustermann 2", L"4712 | Max Mustermann 2",
                                                 L"815 | Max Mustermann"}));
    EXPECT_EQ(lokalNachImportWahl, 0);
    EXPECT_FALSE(nameFreiNachImportWahl);
    EXPECT_EQ(toreNachImportWahl, L"0");
    EXPECT_EQ(zahlImport, L"2");
    EXPECT_EQ(importNachLokalWahl, 0);
    EXPECT_EQ(zahlLokal, L"1");
    EXPECT_EQ(
        Zeilen(ImportTore(), "SELECT IdTor, Name FROM TlnTore;"),
        (std::multimap<std::string, std::string>{{"4712", "Max Mustermann 2"}, {"815", "Max Mustermann"}}));
    EXPECT_EQ(Zeilen(UserTln(), "SELECT Name, Treffer FROM ListeTlnTore;"),
              (std::multimap<std::string, std::string>{{"Max Mustermann 2", "2"}}));
}

TEST(ListenDialoge, ImportEintragZerlegen) {
    struct Fall {
        const wchar_t* eintrag;
        bool ok;
        long long id;
        const wchar_t* name;
    };
    const Fall faelle[] = {
        {L"4711 | Max Mustermann 2", true, 4711, L"Max Mustermann 2"},
        {L"12 | a | b", true, 12, L"a | b"},
        {L"-3 | X", true, -3, L"X"},
        {L"9007199254740993 | Groß", true, 9007199254740993LL, L"Groß"},
        {L"x | y", false, 0, L""},
        {L"12x | y", false, 0, L""},
        {L" | y", false, 0, L""},
        {L"4711", false, 0, L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.eintrag));
        long long id = 0;
        KvStringW name;
        ASSERT_EQ(DialogTrefferliste::TeileImportEintrag(f.eintrag, id, name), f.ok);
        if (!f.ok) continue;
        EXPECT_EQ(id, f.id);
        EXPECT_EQ(kvtest::Text(name), f.name);
    }
}

} // namespace
