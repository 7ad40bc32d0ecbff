// CL8PlayoffPhasenAnsicht: die Playoffseite der Ligaphase im Reitercontainer. Sie zeigt die 8 Hinspiele,
// darunter die 8 Rückspiele und die 16 Plätze der nächsten Runde. Teams kommen nur in die Hinspiele (das
// Rückspiel folgt mit vertauschten Seiten) und nur von den Plätzen 9 bis 24; Ergebnisse mit Entscheidung oder
// Los erst, wenn das andere Spiel fertig ist. Alles gilt erst, wenn alle Spieltage fertig sind; die Regeln
// selbst stehen im Dokument. Ein Klick auf einen Folgeplatz lässt ihn von Hand bearbeiten.
//
// Tore, Suche, Torknopf und Ergebniswahl teilt sie mit den Spieltagen (CL8SPPhasenAnsicht).
#pragma once

#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"

#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/window/KvEdit.h"

#include <memory>

class CL8PlayoffPhasenAnsicht : public CL8SPPhasenAnsicht {
public:
    static constexpr unsigned FolgeEditId = 49103;
    static constexpr int FolgeEditEnter = 1539;
    static constexpr int MaxNamensLaenge = 32;

    CL8PlayoffPhasenAnsicht(CL8SPTurnierDok& dok, AnsichtsRahmen& rahmen, CL8SPSpieltagWirt* wirt);
    ~CL8PlayoffPhasenAnsicht() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    void OnDestroy() override;
    long long OnLButtonDown(unsigned long long tasten, POINT* pt) override;
    // "Import Spieltag" unter dem Reiter "Playoff": kein Spieltag gewählt, das wird gesagt.
    bool BefehlAlsAktive(int id) override;

    KvEdit& GetFolgeEdit() { return m_FolgeEdit; }

protected:
    void Positioniere() override;
    void AktualisiereBereich() override;
    float FussOben() const override;
    int FussLinks() const override;
    Fussbild Fuss() const override;
    // Das Band oben ist schmaler als an einem Spieltag; der Titel rollt mit den Spielen.
    int Kopf() const override { return 50; }
    bool TitelImKopf() const override { return false; }
    int LiveOben() const override { return 10; }
    // Nur die Seiten eines Hinspiels setzen Teams; nur dort tauscht das Kontextmenü.
    bool HatKontextmenue(const Partie& p) const override;
    void ZeichneSpielKasten(Gdiplus::Graphics& g, Partie& p, int sx, int sy) override;
    KvStringW Titel() const override { return KvStringW(L"Playoff Hinrunde"); }
    bool SpielGesperrt() override;
    void KlickeNamensfeld(Partie& spiel, int seite) override;
    void WaehleTeilnehmer() override;
    void FrageErgebnis(Partie& spiel) override;
    void KontextBefehl(int id) override;
    void ZeichneZusatz(Gdiplus::Graphics& g) override;

private:
    void GibEditFrei();
    void VersteckeFolgeEdit();
    void UebernimmFolgeEdit();
    static LRESULT CALLBACK FolgeEditProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR kennung, DWORD_PTR daten);

    KvEdit m_FolgeEdit;
    KvXFont m_EditSchrift;
    Gdiplus::RectF m_EditKasten; // Zeichenkoordinaten des bearbeiteten Folgeplatzes
    bool m_EditUnterklasse = false;
};
