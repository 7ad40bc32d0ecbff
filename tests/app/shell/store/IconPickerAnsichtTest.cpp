// Der Logo-Editor im laufenden Programm: eine Liste anlegen (mit abgelehntem Namen), Bilder aus PNG-Dateien
// aufnehmen (eine unlesbare Datei nimmt er nicht), ein Bild wählen und zuweisen, auch rechnerweit, und die
// Liste wieder löschen.
// KV_TEST_FOKUS: eine Bahn mit eigenem Wine-Server, denn der Editor hält den Mutex, den alle Instanzen
// teilen, und jede Sicherung ruft alle Hauptfenster der Anzeige zum Neuladen ihrer Logos (WM_IMGLSTLOSE).
#include "app/shell/store/IconPickerAnsicht.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvMutexHalter.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include "gantrel/window/KvImageList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using P = IconPickerAnsicht;

using kvtest::Farbbild;

bool SchreibePng(const std::wstring& pfad, COLORREF farbe, int breite, int hoehe) {
    HBITMAP bild = Farbbild(farbe, breite, hoehe);
    const bool ok = kvtest::SchreibeBitmapPng(bild, pfad);
    ::DeleteObject(bild);
    return ok;
}

bool Aktiv(HWND editor, int id) {
    return ::IsWindowEnabled(::GetDlgItem(editor, id)) != FALSE;
}

// Der letzte Schritt im Editor: wie Druecke, aber ohne danach Nachrichten abzuarbeiten, denn das Ende des
// Editors ist eine Quit-Nachricht für seine eigene Schleife.
void DrueckeZumSchluss(HWND editor, int id) {
    ::SendMessageW(editor, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(editor, id)));
}

bool Gibt(const std::wstring& pfad) {
    return ::GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(IconPicker, ListeAnlegenBilderAufnehmenZuweisenUndLoeschen) {
    kvtest::TempOrdner temp;
    const std::wstring ordner = temp.Pfad() + L"\\ZiDezedir\\";
    const std::wstring rot = temp.Datei(L"rot.png"), gruen = temp.Datei(L"gruen.png"),
                       kaputt = temp.Datei(L"kaputt.png");
    ASSERT_TRUE(SchreibePng(rot, RGB(220, 0, 0), 48, 48));
    ASSERT_TRUE(SchreibePng(gruen, RGB(0, 180, 0), 64, 32)); // wird aufs Quadrat gestreckt
    ASSERT_TRUE(kvtest::SchreibeDatei(kaputt, "kein Bild", 9));

    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten = {rot, kaputt, gruen};
        KvStringW liste;
        int icon = -1;
        kvtest::LeereDialoge();
        kvtest::InSchleife([&] {
            P* editor = a.GetIconPicker();
            ASSERT_NE(editor, nullptr);
            HWND h = *editor;
            EXPECT_FALSE(::IsWindowEnabled(*a.GetTurnierFrame()));
            // Der offene Editor hält den Datenordner nicht: andere Instanzen laden und speichern weiter. Einen
            // zweiten Editor bekommen sie nicht.
            EXPECT_TRUE(kvtest::AndererBekommtMutex(a.GetMutex()));
            HANDLE editorMutex = ::OpenMutexW(MUTEX_ALL_ACCESS, FALSE, TurnierApp::EditorMutexName);
            ASSERT_NE(editorMutex, nullptr);
            EXPECT_FALSE(kvtest::AndererBekommtMutex(editorMutex));
            ::CloseHandle(editorMutex);
            // Erster Gebrauch ohne Listen: nur "Create ImgList" und "Abbrechen" tun etwas.
            for (int id : {P::IdHinzufuegen, P::IdLoeschen, P::IdErsetzen, P::IdZuweisen})
                EXPECT_FALSE(Aktiv(h, id)) << id;

            // Ein Name mit "/" wird abgelehnt, der Dialog kommt wieder.
            kvtest::FuehreDialog([](HWND d) {
                kvtest::Tippe(d, 5022, L"a/b");
                kvtest::Druecke(d, IDOK);
            });
            kvtest::AntworteMit(IDOK);
            kvtest::FuehreDialog([](HWND d) {
                kvtest::Tippe(d, 5022, L"Liga 2");
                kvtest::Druecke(d, IDOK);
            });
            kvtest::Druecke(h, P::IdNeueListe);
            ASSERT_EQ(a.FindeImageListe(L"Liga 2"), 0);
            EXPECT_EQ(kvtest::Text(P::GemerkteListe()), L"Liga 2");
            EXPECT_TRUE(Aktiv(h, P::IdHinzufuegen));
            EXPECT_TRUE(Aktiv(h, P::IdLoeschen));
            EXPECT_FALSE(Aktiv(h, P::IdZuweisen));
            EXPECT_TRUE(Gibt(ordner + L"Liga 2.iml"));

            kvtest::Druecke(h, P::IdHinzufuegen);
            kvtest::Druecke(h, P::IdHinzufuegen); // unlesbar: Meldung, nichts aufgenommen
            kvtest::Druecke(h, P::IdHinzufuegen);
            EXPECT_EQ(a.GetAnzahlIcons(0), 2);
            EXPECT_EQ(editor->GetRaster()->GetListe(), a.GetImageListe(0));

            // Zuweisen ohne gewähltes Bild tut nichts.
            kvtest::Druecke(h, P::IdZuweisen);
            EXPECT_EQ(a.GetIconPicker(), editor);
            // Ein zweiter Klick auf das gewählte Bild und einer hinter das letzte heben die Wahl auf.
            HWND raster = *editor->GetRaster();
            const struct {
                int x, y, auswahl;
            } klicks[] = {{50, 10, 1}, {50, 10, -1}, {10, 10, 0}, {200, 10, -1}, {670, 10, -1}, {40, 20, 1}};
            for (const auto& k : klicks) {
                kvtest::Klicke(raster, k.x, k.y);
                EXPECT_EQ(editor->GetRaster()->GetAuswahl(), k.auswahl) << k.x << "," << k.y;
            }
            ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            EXPECT_TRUE(kvtest::SpeichereBildschirmPng(h, kvtest::BildDatei(L"IconPicker.png")));
            ::SendDlgItemMessageW(h, P::IdGlobal, BM_SETCHECK, BST_CHECKED, 0);
            DrueckeZumSchluss(h, P::IdZuweisen);
        });
        ASSERT_TRUE(a.WaehleTeilnehmerIcon(L"FC Probe", liste, icon));
        EXPECT_EQ(a.GetIconPicker(), nullptr);
        EXPECT_TRUE(::IsWindowEnabled(*a.GetTurnierFrame()));
        EXPECT_EQ(kvtest::Text(liste), L"Liga 2");
        EXPECT_EQ(icon, 1);
        KvStringW gespeichert;
        int index = -1, listenIndex = 0;
        ASSERT_TRUE(a.GetSpeicher().HoleTeilnehmerIcon(L"FC Probe", gespeichert, index, listenIndex));
        EXPECT_EQ(kvtest::Text(gespeichert), L"Liga 2");
        EXPECT_EQ(index, 1);
        std::vector<std::wstring> titel;
        for (const auto& d : kvtest::Dialoge()) titel.push_back(d.titel);
        EXPECT_EQ(titel, (std::vector<std::wstring>{L"Name Imagelist", L"falsche Eingabe", L"Name Imagelist",
                                                     L"Bild nicht lesbar"}));
        ASSERT_EQ(wahl.anfragen.size(), 3u);
        EXPECT_EQ(wahl.anfragen[0].typen, (std::vector<std::wstring>{L"PNG Bild", L"*.png;"}));
        EXPECT_EQ(wahl.anfragen[0].endung, L"png");

        // Beim nächsten Öffnen steht die gemerkte Liste da; Löschen fragt erst, dann ist alles leer.
        kvtest::LeereDialoge();
        kvtest::InSchleife([&] {
            P* editor = a.GetIconPicker();
            ASSERT_NE(editor, nullptr);
            HWND h = *editor;
            EXPECT_EQ(kvtest::Text(h, P::IdListe), L"Liga 2");
            EXPECT_EQ(editor->GetRaster()->GetListe(), a.GetImageListe(0));
            // Eine andere Instanz speichert eine Liste: geladen wird erst, wenn der Editor zu ist, damit die
            // gezeigte Liste nicht unter ihm verschwindet.
            ImageListenSpeicher andere;
            andere.SetOrdner(ordner.c_str());
            ASSERT_EQ(andere.NeueListe(L"Extern"), ImageListenSpeicher::Neu::Angelegt);
            ASSERT_EQ(andere.Speichere(), ImageListenSpeicher::Gespeichert::Alle);
            KvImageList* gezeigt = a.GetImageListe(0);
            a.GetTurnierFrame()->SendMessageW(TurnierApp::NachrichtImageListen, 0, 0);
            EXPECT_EQ(a.GetImageListe(0), gezeigt);
            EXPECT_EQ(a.FindeImageListe(L"Extern"), -1);
            kvtest::AntworteMit(IDCANCEL);
            kvtest::Druecke(h, P::IdLoeschen);
            EXPECT_EQ(a.GetAnzahlImageListen(), 1);
            kvtest::AntworteMit(IDOK);
            kvtest::Druecke(h, P::IdLoeschen);
            EXPECT_EQ(a.GetAnzahlImageListen(), 0);
            EXPECT_FALSE(Gibt(ordner + L"Liga 2.iml"));
            EXPECT_EQ(editor->GetRaster()->GetListe(), nullptr);
            for (int id : {P::IdHinzufuegen, P::IdLoeschen, P::IdErsetzen, P::IdZuweisen})
                EXPECT_FALSE(Aktiv(h, id)) << id;
            DrueckeZumSchluss(h, P::IdAbbrechen);
        });
        liste = L"unverändert";
        EXPECT_FALSE(a.WaehleTeilnehmerIcon(L"FC Probe", liste, icon));
        EXPECT_EQ(kvtest::Text(liste), L"unverändert");
        EXPECT_EQ(a.GetAnzahlImageListen(), 1);
        EXPECT_EQ(a.FindeImageListe(L"Extern"), 0);
        ASSERT_EQ(kvtest::Dialoge().size(), 2u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Warnung");
    };
    EXPECT_EQ(app.Starte(ordner), 0);
}

// Hat eine andere Instanz den Editor offen, öffnet sich keiner: eine Meldung, keine Wahl.
TEST(IconPicker, ZweiterEditorEinerAnderenInstanz) {
    kvtest::TempOrdner temp;
    HANDLE editorMutex = ::CreateMutexW(nullptr, FALSE, TurnierApp::EditorMutexName);
    ASSERT_NE(editorMutex, nullptr);
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        kvtest::MutexHalter andere(editorMutex);
        kvtest::LeereDialoge();
        KvStringW liste(L"unverändert");
        int icon = 7;
        EXPECT_FALSE(a.WaehleTeilnehmerIcon(L"FC Probe", liste, icon));
        EXPECT_EQ(kvtest::Text(liste), L"unverändert");
        EXPECT_EQ(icon, 7);
        EXPECT_EQ(a.GetIconPicker(), nullptr);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Achtung");
    };
    EXPECT_EQ(app.Starte(temp), 0);
    ::CloseHandle(editorMutex);
}

} // namespace
