// SeitenWirt: was eine Seite von dem Reitercontainer erfragen darf, der sie trägt. Der Container reicht sich
// jeder Seite, die er anlegt; eine Seite ohne Container bekommt keinen und tut, was sie allein kann. So sucht
// keine Seite ihren Container über das Elternfenster, und der Container bleibt der, der Reiter wählt und zeigt.
#pragma once

template <class Seite> class SeitenWirt {
public:
    virtual ~SeitenWirt() = default;

    // Wählt den Reiter der Seite i und gibt sie; null, wenn es sie nicht gibt.
    virtual Seite* ZeigeSeite(int i) = 0;
    // Die Seite unter dem gewählten Reiter; null, wenn dort keine dieser Art steht.
    virtual Seite* AktiveSeite() = 0;
    // Nach einem Import: was die Importe im Menü erlauben, neu schalten.
    virtual void SchalteImporte() {}
    // Die Seite geht: ihr Reiter verschwindet mit ihr.
    virtual void EntferneSeite(Seite& /*seite*/) {}
    // Was der Benutzer sieht, neu auslegen und zeichnen (nach einem Dialog, der den Plan änderte).
    virtual void AktualisiereAktive() {}
    // "Ergebnisse eines Teilnehmers": der Container fragt nach ihm und zeigt seinen Reiter.
    virtual void ZeigeErgebnisseTln() {}
    // "Suchen" über alle Seiten: der Container hält den Dialog und zeigt die Seite jedes Treffers.
    virtual void OeffneSuche() {}
};
