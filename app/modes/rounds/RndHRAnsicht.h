// RndHRAnsicht: die Ansicht der K.-o.-Runden mit Hin- und Rückspiel (RndHRDok), auch als Seite einer
// K.-o.-Phase. Sie zeigt einen Rundeneintrag (Hinspiele, Rückspiele oder das Endspiel); im ersten Eintrag
// benennt der Benutzer die Teilnehmer, in späteren Hinspielen wählt er sie, die Rückspiele folgen von
// selbst. Maskierte Spiele fehlen, "weiter" und "zurück" überspringen Einträge ohne sichtbares Spiel. Ein
// Ergebnis entscheidet über das Dokument die Paarung; die Zeichnung zeigt im Rückspiel das Gesamtergebnis
// (RndHRAnsichtZeichnen.cpp). Diese Ansicht druckt nicht.
#pragma once

#include "app/modes/rounds/RundenArtAnsicht.h"
#include "app/shell/kinds/ErgebnisWeg.h"

class RndHRDok;

class RndHRAnsicht : public RundenArtAnsicht<RndHRDok> {
public:
    static constexpr unsigned Id = 49128;

    explicit RndHRAnsicht(RndHRDok& dok) : RundenArtAnsicht(dok) {}
    static constexpr const wchar_t* FeldLeeren = L"Feld leeren";

    Treffer FindeFeld(POINT zeichen) const override;
    long long WM_Paint(HWND hwnd) override;
    // Das Häkchen von "Auswärtstore doppelt" im Menü des Rahmens nach der Regel des Dokuments.
    void ZeigeAuswaertsRegel();

protected:
    std::vector<KvStringW> RundenNamen() const override;
    void KlickeName(const Treffer& t, POINT client) override;
    void KlickeErgebnis(const Treffer& t) override;
    void UebernimmWahl(const Treffer& t, const KvStringW& text, long long daten) override;
    void UebernimmName(const Treffer& t, const KvStringW& text) override;
    const KvArray<Trefferliste>* Tore(int partie, int& toreHeim, int& toreGast) const override;
    Gdiplus::RectF Kasten(int partie, bool knopf) const override;
    bool SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const override;
    std::vector<KvStringW> SuchNamen() const override;
    GemeinsameBefehle ArtBefehle() const override;
    bool Befehl(int id) override;
    bool KopfbandSperrt() const override { return false; }
    void Logo(int partie, int seite, bool zuweisen) override;
    bool KontextErlaubt(const Treffer& t) const override;
    bool KontextSperrtImAbgleich() const override { return true; }
    bool EscapeUebernimmt() const override { return false; }
    bool FokusUebernimmt() const override { return false; }
    bool WahlBeiAenderung() const override { return true; }
    void UebernimmVorKlick() override;
    int Nachbar(int r, int schritt) const override;

private:
    int Teilnehmer(const Treffer& t) const;
    // Der Ergebnisdialog über Spiel m des Eintrags e; bucht, was er bringt.
    ergebnisweg::Ende FrageErgebnis(int e, int m);
};
