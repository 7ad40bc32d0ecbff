// RundenArtAnsicht: die Schritte einer Rundenansicht, die nur ihr Dokument fragen oder ihm weitergeben
// (Runden zählen und wählen, Auslegen und Zeichengröße, die Torschritte, der Takt des Abgleichs), einmal für
// die drei Runden-Arten. Eine Art, die sich selbst auslegt (Satzrunden), tut es über ihr Dokument; eine Art
// ohne Tore hat keine Torschritte und keine Torschützenliste. Die Arten sind in RundenArtAnsicht.cpp
// ausgeprägt.
#pragma once

#include "app/modes/rounds/RundenPlanAnsicht.h"

class RndDok;
class RndHRDok;
class SatzTurnierDok;

template <class D> class RundenArtAnsicht : public RundenPlanAnsicht {
protected:
    // Das Dokument kommt beim Anlegen und bleibt, solange die Ansicht lebt.
    explicit RundenArtAnsicht(D& dok) : m_Dok(dok) { SetDokument(&dok); }

    TurnierDokument& Dok() const override;
    int AnzahlRunden() const override;
    int AktuelleRunde() const override;
    void SetzeAktuelleRunde(int r) override;
    void LegeAus(float breite) override;
    int ZeichenBreite() const override;
    int ZeichenHoehe() const override;
    int AnzahlPartien() const override;
    SpielTore<int, int>* Torschritte() const override;
    void KlappeTore(int partie) override;
    void SetzeKnopfAuswahl(int partie, bool an) override;
    void ErstelleTrefferListe(KvArray<TlnTore>& liste) const override;
    bool LiveTakt(const SYSTEMTIME& jetzt) override;
    bool LiveAktiv() const override;

    // Das Dokument der Art, für die Schritte der abgeleiteten Ansicht.
    D& m_Dok;
};

extern template class RundenArtAnsicht<RndDok>;
extern template class RundenArtAnsicht<RndHRDok>;
extern template class RundenArtAnsicht<SatzTurnierDok>;
