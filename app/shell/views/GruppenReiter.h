// GruppenReiter: was jeder Gruppencontainer an seinen Reitern gleich macht. Ein Reiter je Gruppe, dahinter
// einer für die Seite der K.-o.-Phase; wählt der Benutzer einen Reiter, wird die Gruppe aktiv oder die Seite
// der Phase gezeigt. Der Container hält ein GruppenReiter und reicht Erzeugen, Wechsel und Größe durch.
#pragma once

#include "gantrel/base/KvStringW.h"

#include <functional>
#include <vector>

class CFenster;

class GruppenReiter {
public:
    // Das Feld im Container mit den Gruppennamen; aktiv ist gewählt. false, wenn es nicht entsteht.
    bool Erzeuge(HWND container, unsigned id, int breite, const std::vector<KvStringW>& namen, int aktiv);
    // Die Seite der Phase mit ihrem Reitertext (null: vorgabe); sie steht unter dem Reiter hinter den Gruppen.
    void SetzeSeite(CFenster* seite, const wchar_t* reiter, const wchar_t* vorgabe);
    // Wählt Reiter i: hinter den Gruppen die Seite der Phase, sonst die Gruppe, wenn setzeGruppe(i) sie nimmt.
    bool Waehle(int i, int gruppen, const std::function<bool(int)>& setzeGruppe);
    // Der Reiter, den der Benutzer eben gewählt hat, wenn die Meldung vom Feld kommt; -1 sonst.
    int Gewechselt(unsigned long long idFrom, unsigned int code) const;
    // Feld oben über die ganze Breite, die Seite der Phase ab oben bis unten.
    void LegeAus(int breite, int hoehe, int oben) const;

    // Die Ansicht unter dem gewählten Reiter: die Seite der Phase oder gruppe, die Ansicht der gewählten Gruppe.
    CFenster* Gewaehlt(CFenster* gruppe) const { return m_SeiteAktiv ? m_pSeite : gruppe; }
    HWND Feld() const { return m_Feld; }
    CFenster* Seite() const { return m_pSeite; }
    bool SeiteAktiv() const { return m_SeiteAktiv; }

private:
    HWND m_Feld = nullptr;
    unsigned m_Id = 0;
    CFenster* m_pSeite = nullptr;
    KvStringW m_SeitenText;
    bool m_SeiteAktiv = false;
};
