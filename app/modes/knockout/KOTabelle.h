// KOTabelle: die Rangliste eines K.-o.-Baums in einem eigenen Fenster: Platz und Name aller Teilnehmer,
// nach Platz geordnet (wer noch im Baum ist, steht auf Platz 1). Die Baumansicht besitzt das Objekt und
// öffnet höchstens eines. Gedruckt wird über so viele Seiten, wie die Zeilen brauchen; jede Seite fährt mit
// den nächsten Plätzen fort.
#pragma once

#include "gantrel/window/KvAnsicht.h"

#include <objidl.h>
#include <gdiplus.h>

class KOTurnierDok;

class KOTabelle : public KvAnsicht {
public:
    explicit KOTabelle(KOTurnierDok& dok);
    ~KOTabelle() override = default;
    KOTabelle(const KOTabelle&) = delete;
    KOTabelle& operator=(const KOTabelle&) = delete;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnCreate(CREATESTRUCTW* cs) override;
    int OnInitDruckDialog(tag_pi* pi) override;
    int OnStartDrucken(ZeichenDC* dc, tag_pi* pi) override;
    int OnDrucken(ZeichenDC* dc, tag_pi* pi) override;
    long long WM_Paint(HWND hwnd) override;

    int GetZeilenProSeite() const { return m_ZeilenProSeite; }
    int GetSeitenZahl() const { return m_Seiten; }

private:
    KOTurnierDok& m_Dok;
    // Plätze ab erster, höchstens anzahl Zeilen, mit Kopf und Linien; Einheiten 1/96 Zoll.
    void Zeichne(Gdiplus::Graphics& g, int erster, int anzahl);

    int m_ZeilenProSeite = 0;
    int m_Seiten = 0;
};
