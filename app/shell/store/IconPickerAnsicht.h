// Der Logo-Editor: ein kleines Fenster über dem Hauptfenster, in dem der Benutzer die Logo-Bilderlisten
// verwaltet (anlegen, löschen, Bilder aus PNG-Dateien hinzufügen oder ersetzen) und ein Logo für einen
// Teilnehmer wählt. IconPickerAnsicht trägt die Knöpfe und die Listenwahl, IconAnsicht das Raster der
// Bilder. Es lebt nur, solange die Anwendung ein Logo wählen lässt (WaehleTeilnehmerIcon): sie legt ihn an,
// gibt ihm ihre LogoListen mit, lässt seine eigene Nachrichtenschleife laufen, bis er "Image Zuweisen" (1)
// oder "Abbrechen" (2) meldet, und liest dann die Wahl. Jede Änderung an den Listen wird sofort gespeichert
// und den anderen Instanzen gemeldet.
#pragma once

#include "app/shell/store/LogoListen.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvButton.h"
#include "gantrel/window/KvComboBox.h"

#include <memory>

class KvImageList;

// Das Raster: Zellen von 33 x 33 Pixeln, 20 in einer Zeile, jedes 24er-Bild vergrößert in seiner Zelle.
class IconAnsicht : public KvAnsicht {
public:
    static constexpr int Zelle = 33;
    static constexpr int ProZeile = 20;

    IconAnsicht() = default;
    ~IconAnsicht() override;

    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    long long OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) override;
    long long OnMouseMove(unsigned long long tasten, short x, short y) override;
    void OnUpdateData() override;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Zeigt die Liste (null: keine) und passt die Rollhöhe an.
    void Zeige(KvImageList* liste);
    KvImageList* GetListe() const { return m_pListe; }
    int GetAuswahl() const { return m_Auswahl; }
    int GetHover() const { return m_Hover; }
    // Die Zelle eines Bilds in Rasterkoordinaten (ohne Rollposition).
    static KvRect ZellRect(int k);

private:
    int ZelleBei(int x, int y) const;
    void Invertiere(int k);
    void ZeichneRahmen();

    int m_Hover = -1;
    int m_Auswahl = -1;
    KvImageList* m_pListe = nullptr;
    KvRect m_HoverRect;
    bool m_RahmenGezeichnet = false;
};

class IconPickerAnsicht : public KvAnsicht {
public:
    static constexpr const wchar_t* Klasse = L"KvIconPicker";
    static constexpr const wchar_t* RasterKlasse = L"ZiDezedirAnsicht";
    enum : int {
        IdZuweisen = 1,
        IdAbbrechen = 2,
        IdErsetzen = 5025,
        IdListe = 49126,
        IdNeueListe = 49132,
        IdHinzufuegen = 49133,
        IdLoeschen = 49134,
        IdGlobal = 49135,
    };
    // Ab so vielen Bildern bietet der Editor "Add Imgage" nicht mehr an; ab MaxBilder lehnt er es ab.
    static constexpr int AnzeigeGrenze = 400;
    static constexpr int MaxBilder = 4096;

    // Der Name einer neuen Liste, über dem Editor gefragt; false, wenn der Benutzer abbricht. Der Dialog gehört
    // dem Programm: es reicht die Frage beim Anlegen herein.
    using NamensFrage = bool (*)(HWND besitzer, KvStringW& name);

    IconPickerAnsicht(LogoListen& logos, NamensFrage frageName);
    ~IconPickerAnsicht() override;

    long long OnClose() override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    long long OnMouseActivate(HWND oberstes, unsigned int trefferCode, unsigned int message) override;
    void OnDestroy() override;
    long long WM_Paint(HWND hwnd) override;

    // Sperrt das Hauptfenster und arbeitet Nachrichten ab, bis der Editor sein Ergebnis meldet: 1 nach
    // "Image Zuweisen", 2 nach "Abbrechen". Endet das Programm währenddessen, 0 (und das Ende bleibt für
    // die äußere Schleife stehen).
    int ModalSchleife();

    const KvStringW& GetGewaehlteListe() const { return m_GewaehlteListe; }
    int GetGewaehltesIcon() const { return m_GewaehltesIcon; }
    bool GetGlobalSpeichern() const { return m_GlobalSpeichern; }
    IconAnsicht* GetRaster() const { return m_pRaster.get(); }

    // Die im Kombinationsfeld zuletzt gewählte Liste, für die ganze Laufzeit des Programms.
    static KvStringW& GemerkteListe();

private:
    void Beende(int code);
    int ListeDesTexts();
    void ZeigeListe(int n);
    void Aktualisiere();
    void Sichere();
    bool FrageListenName(KvStringW& name);
    KvBitmapHalter LadePng();
    void Zuweisen();
    void ListeGewaehlt();
    void NeueListe();
    void Hinzufuegen();
    void Ersetzen();
    void LoescheListe();

    LogoListen& m_Logos;
    NamensFrage m_FrageName;
    std::unique_ptr<IconAnsicht> m_pRaster;
    KvButton m_Abbrechen;
    KvButton m_Zuweisen;
    KvButton m_NeueListe;
    KvButton m_Hinzufuegen;
    KvButton m_Ersetzen;
    KvButton m_Loeschen;
    KvButton m_Global;
    KvComboBox m_Listen;
    KvStringW m_GewaehlteListe;
    int m_GewaehltesIcon = -1;
    bool m_GlobalSpeichern = false;
};
