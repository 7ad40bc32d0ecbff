// SatzPhasenAnsicht: die Ansicht der Satzrunden (SatzTurnierDok), auch als Seite der K.-o.-Phase der
// Gruppenarten. Sie ist gebaut wie die anderen Rundenansichten (Kopfband, Rundenwahl, Namensfeld in Runde 1,
// Teilnehmerwahl danach, Suche, Logo im Kontextmenü) und zeigt unter jeder Paarung eine Zeile je Satz im
// Spiel. Ein Klick auf einen Satz öffnet den Ergebnisdialog; das Dokument zählt den Satz und bringt den
// nächsten ins Spiel. Dazu kommen der Teilnehmereditor und das Best-of einer Runde. Eine Torliste hat sie
// nicht. Gezeichnet wird in SatzPhasenAnsichtZeichnen.cpp.
#pragma once

#include "app/modes/rounds/RundenArtAnsicht.h"
#include "app/shell/kinds/ErgebnisWeg.h"

class SatzTurnierDok;

class SatzPhasenAnsicht : public RundenArtAnsicht<SatzTurnierDok> {
public:
    static constexpr unsigned Id = 49129;

    explicit SatzPhasenAnsicht(SatzTurnierDok& dok) : RundenArtAnsicht(dok) {}

    Treffer FindeFeld(POINT zeichen) const override;
    long long WM_Paint(HWND hwnd) override;

    // Die Schritte der Befehle ohne ihre Rückfragen, für Befehl und Tests: der Teilnehmereditor (eine Änderung
    // je Öffnen) und das Best-of einer Runde aus dem Dialog.
    void BearbeiteTeilnehmer();
    void AendereBestOf();

protected:
    std::vector<KvStringW> RundenNamen() const override;
    void KlickeName(const Treffer& t, POINT client) override;
    void KlickeErgebnis(const Treffer& t) override;
    void UebernimmWahl(const Treffer& t, const KvStringW& text, long long daten) override;
    void UebernimmName(const Treffer& t, const KvStringW& text) override;
    // Keine Torliste: die Tor-Schritte tun nichts.
    const KvArray<Trefferliste>* Tore(int partie, int& toreHeim, int& toreGast) const override;
    Gdiplus::RectF Kasten(int partie, bool knopf) const override;
    bool SuchePartie(int ab, const KvStringW& name, int& runde, int& partie) const override;
    std::vector<KvStringW> SuchNamen() const override;
    GemeinsameBefehle ArtBefehle() const override;
    bool Befehl(int id) override;
    void Logo(int partie, int seite, bool zuweisen) override;
    bool KontextErlaubt(const Treffer& t) const override;
    bool KontextBleibtOhneTreffer() const override { return true; }
    NamensFeld::Art NamensArt() const override;

private:
    KvStringW Seite(const Treffer& t) const;
    // Der Ergebnisdialog für Satz s, bis ein Ergebnis gilt, "Offen" gewählt oder der Dialog nicht aufging;
    // offen: die Punkte, die "Offen" setzt.
    ergebnisweg::Ende FrageSatz(int partie, int s, int (&offen)[2]);
};
