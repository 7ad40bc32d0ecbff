// TurnierApp: das eine Anwendungsobjekt des Programms. Es öffnet beim Start den Datenordner (den Mutex
// "inCrittSek", den kritischen Abschnitt, nach dem ersten Bild die Teilnehmerdatenbanken), lässt das
// Hauptfenster über die Fabrik des Programms anlegen (es kennt es nur als HauptRahmen und reicht sich ihm als
// RahmenAnwendung), besitzt das offene Turnier (OffenesTurnier: Arten, Dokumente in ihren Fächern,
// Ansichten), die eigenen Bilderlisten und die GDI+-Objekte, die es allen Ansichten als Zeichenvorrat leiht
// (beim Start angemeldet), und gibt beim Ende alles in einer Aufräumroutine frei, die beliebig oft laufen
// darf (Ende der Schleife und Prozessende). Dem Logo-Editor gibt es sich als seine LogoListen mit.
#pragma once

#include "app/shell/kinds/OffenesTurnier.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/HauptRahmen.h"
#include "app/shell/program/RahmenAnwendung.h"
#include "app/shell/store/ImageListenSpeicher.h"
#include "app/shell/store/LogoListen.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvApp.h"
#include "gantrel/window/KvImageList.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

class IconPickerAnsicht;
class KvDokument;
class TurnierFrame;

class TurnierApp : public KvApp, public Zeichenvorrat, public LogoListen, public RahmenAnwendung {
public:
    static constexpr const wchar_t* MutexName = L"inCrittSek";
    // Nur einer bearbeitet die Logo-Listen zugleich, über alle Instanzen.
    static constexpr const wchar_t* EditorMutexName = L"inCrittSekLogoEditor";
    static constexpr const wchar_t* DatenOrdnerName = L"ZiDezedir";
    static constexpr int AnzahlPinsel = 15;
    static constexpr int AnzahlStifte = 9;
    static constexpr int AnzahlSchriften = 5;
    static constexpr int AnzahlBilder = 2;

    TurnierApp();
    ~TurnierApp() override;
    TurnierApp(const TurnierApp&) = delete;
    TurnierApp& operator=(const TurnierApp&) = delete;

    bool OnInit() override;
    bool OnExit() override;
    // Der Rest des Starts nach dem ersten Bild: GDI+ und COM, Datenbanken, Logo-Listen, gelieferte
    // Teilnehmerliste, Symbolbilder, Zeichenobjekte, Datei der Befehlszeile. Läuft einmal, von selbst, sobald
    // die Schleife wartet, oder vor dem ersten Befehl, der schneller kommt; wer das Programm ohne Schleife
    // prüft, ruft es selbst.
    void SchliesseStartAb() override;
    // Gibt Dokumente, Rahmen, Zeichenobjekte, Bilderlisten und den Mutex frei; ein zweiter Lauf tut nichts.
    void Aufraeumen();

    // Die laufende Anwendung (die zuletzt gestartete), null vor dem Start.
    static TurnierApp* Get() { return s_pInstanz; }
    // Wie das Hauptfenster entsteht, bestimmt das Programm, wo es sich zusammensetzt; ohne Fabrik startet
    // keine Anwendung.
    static void SetzeRahmenFabrik(RahmenFabrik fabrik) { s_Fabrik = fabrik; }

    // Der Datenordner mit "\" am Ende. Tests setzen ihn vor dem Start; sonst gilt ZiDezedir unter dem
    // Profil "All Users".
    void SetDatenOrdner(const wchar_t* ordner) { m_DatenOrdner = ordner; }
    // Der Name des Mutex, den alle Instanzen teilen (sonst MutexName). Tests, die ihn lange halten, geben
    // ihrem Lauf einen eigenen, damit sie die Instanzen anderer Tests nicht aufhalten.
    void SetMutexName(const wchar_t* name) { m_MutexName = name; }
    const KvStringW& GetDatenOrdner() const override { return m_DatenOrdner; }
    // Wo die Update-Einstellungen liegen: der Ordner des Programms (nur Administratoren schreiben dort).
    // Tests setzen einen eigenen vor dem Start.
    void SetUpdateOrdner(const wchar_t* ordner) { m_UpdateOrdner = ordner; }
    const KvStringW& GetUpdateOrdner() const override { return m_UpdateOrdner; }
    HINSTANCE GetHinstance() const override { return KvApp::GetHinstance(); }
    KvStringW GetAppName() const override { return KvApp::GetAppName(); }

    // Das Hauptfenster; null vor dem Start und nach dem Ende.
    HauptRahmen* GetRahmen() const { return m_pRahmen.get(); }
    // Dasselbe als das, was das Programm angelegt hat: wer den Rahmen selbst bedient, kennt seinen Typ, die
    // Anwendung nicht.
    template <class Rahmen = TurnierFrame> Rahmen* GetTurnierFrame() const {
        return static_cast<Rahmen*>(m_pRahmen.get());
    }
    TeilnehmerSpeicher& GetSpeicher() override { return m_Speicher; }
    HANDLE GetMutex() const override { return m_Mutex.Get(); }
    CRITICAL_SECTION* GetAbschnitt() override { return m_AbschnittBereit ? &m_Abschnitt : nullptr; }
    bool GetEigeneSendung() const { return m_EigeneSendung; }
    void SetEigeneSendung(bool wert) { m_EigeneSendung = wert; }

    // ---- Das offene Turnier und die Fächer seiner Dokumente
    OffenesTurnier& GetTurnier() override { return m_Turnier; }
    const OffenesTurnier& GetTurnier() const override { return m_Turnier; }
    TurnierDokument* GetDokument(TurnierSlot slot) const override { return m_Turnier.Dokument(slot); }
    // Ersetzt das Dokument des Fachs durch ein neues, leeres; false, wenn die Art noch fehlt oder kein
    // Speicher da ist (das Fach bleibt dann leer).
    bool ErzeugeDokument(TurnierSlot slot);
    // Löscht das Dokument des Fachs samt seinen Ansichten; immer true.
    bool LoescheDokument(TurnierSlot slot);

    // ---- eigene Bilder und geliehene Zeichenobjekte (Nummern ab 1 wie in den Ansichten)
    KvImageList& GetBilder32() override { return m_Bilder32; }
    KvImageList& GetBilder24() override { return m_Bilder24; }
    Gdiplus::SolidBrush* GetPinsel(int nr) const override;
    Gdiplus::Pen* GetStift(int nr) const override;
    Gdiplus::Font* GetSchrift(int nr) const override;
    Gdiplus::Image* GetBild(int nr) const override;
    Gdiplus::ImageAttributes* GetBildAttribute() const override { return m_pBildAttribute.get(); }

    // ---- Logo-Bilderlisten (TurnierAppLogos.cpp); n ist ein Listenindex, i eine Bildnummer
    bool LadeImageListen();
    // Schreibt alle Listen und sagt es den anderen Instanzen; eine Meldung, wenn nicht alles ging.
    bool SpeichereImageListen() override;
    // Die Sendung "WM_IMGLSTLOSE" einer anderen Instanz: neu laden, bei offenem Logo-Editor erst danach.
    void ImageListenGeaendert();
    bool NimmSendung(unsigned nachricht) override;
    bool NeueImageListe(const wchar_t* name) override;
    bool LoescheImageListe(int n) override;
    int FuegeIconHinzu(int n, HBITMAP bild) override;
    bool ErsetzeIcon(int n, int i, HBITMAP bild) override;
    void ZeichneIcon(int n, int i, HDC dc, int x, int y) const override;
    int GetAnzahlImageListen() const override { return m_ImageListen.GetAnzahl(); }
    int GetAnzahlIcons(int n) const override { return m_ImageListen.GetAnzahlIcons(n); }
    KvImageList* GetImageListe(int n) const override { return m_ImageListen.GetListe(n); }
    int FindeImageListe(const wchar_t* name) const override { return m_ImageListen.Finde(name); }
    KvStringW GetImageListenName(int n) const override { return m_ImageListen.GetName(n); }
    ImageListenSpeicher& GetImageListenSpeicher() { return m_ImageListen; }
    // Lässt den Benutzer im Logo-Editor ein Logo wählen; false bei Abbruch, belegtem Datenordner oder
    // schon offenem Editor.
    bool WaehleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) override;
    IconPickerAnsicht* GetIconPicker() const { return m_pIconPicker; }

    // Nummern der registrierten Nachrichten "WM_IMGLSTLOSE", "WM_TLNTORE", "WM_WM_SUCHEN".
    static unsigned NachrichtImageListen;
    static unsigned NachrichtTlnTore;
    static unsigned NachrichtSuchen;

private:
    bool FindeDatenOrdner();
    void OeffneDatenbanken();
    bool OeffneMutex();
    bool RegistriereKlassen(const KvStringW& hauptKlasse);
    void ErzeugeZeichenobjekte();
    void GibZeichenobjekteFrei();
    void OeffneBefehlszeile();
    void MeldeImageListen(bool mitRahmen);
    static void BeimProzessende();
    static void CALLBACK StartTakt(HWND, UINT, UINT_PTR, DWORD);

    static TurnierApp* s_pInstanz;
    static RahmenFabrik s_Fabrik;

    std::unique_ptr<HauptRahmen> m_pRahmen;
    bool m_EigeneSendung = false;
    OffenesTurnier m_Turnier;
    KvImageList m_Bilder32;
    KvImageList m_Bilder24;
    std::unique_ptr<Gdiplus::ImageAttributes> m_pBildAttribute;
    std::unique_ptr<Gdiplus::SolidBrush> m_Pinsel[AnzahlPinsel];
    std::unique_ptr<Gdiplus::Pen> m_Stifte[AnzahlStifte];
    std::unique_ptr<Gdiplus::Font> m_Schriften[AnzahlSchriften];
    std::unique_ptr<Gdiplus::Image> m_Bilder[AnzahlBilder];
    KvKernelHalter m_Mutex;
    KvKernelHalter m_EditorMutex;
    ImageListenSpeicher m_ImageListen;
    IconPickerAnsicht* m_pIconPicker = nullptr;
    bool m_NeuLadenAusstehend = false;

    KvStringW m_DatenOrdner;
    KvStringW m_UpdateOrdner;
    KvStringW m_MutexName{MutexName};
    TeilnehmerSpeicher m_Speicher;
    CRITICAL_SECTION m_Abschnitt{};
    bool m_AbschnittBereit = false;
    bool m_EndeGemeldet = false;
    bool m_StartOffen = false;
    UINT_PTR m_StartTakt = 0;
};
