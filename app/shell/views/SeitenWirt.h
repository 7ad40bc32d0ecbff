// SeitenWirt: was eine Seite von dem Reitercontainer erfragen darf, der sie trägt, als kleine Schnittstellen,
// eine je Fähigkeit. Ein Container leitet nur von denen ab, die er wirklich bietet, und setzt jede um; eine
// Seite nennt, was sie braucht, und bekommt den Container beim Anlegen in dieser Form (ohne Container keinen
// und tut, was sie allein kann). So sucht keine Seite ihren Container über das Elternfenster, und keine ruft
// etwas, das ihr Container still nicht tut.
#pragma once

namespace seitenwirt {

// Wählt den Reiter der Seite i und gibt sie; null, wenn es sie nicht gibt.
template <class Seite> class Zeigen {
public:
    virtual ~Zeigen() = default;
    virtual Seite* ZeigeSeite(int i) = 0;
};

// Die Seite geht: ihr Reiter verschwindet mit ihr.
template <class Seite> class Abgang {
public:
    virtual ~Abgang() = default;
    virtual void EntferneSeite(Seite& seite) = 0;
};

// Nach einem Import: was die Importe im Menü erlauben, neu schalten.
class Importe {
public:
    virtual ~Importe() = default;
    virtual void SchalteImporte() = 0;
};

// Was der Benutzer sieht, neu auslegen und zeichnen (nach einem Dialog, der den Plan änderte).
class Auslegen {
public:
    virtual ~Auslegen() = default;
    virtual void AktualisiereAktive() = 0;
};

// "Ergebnisse eines Teilnehmers": der Container fragt nach ihm und zeigt seinen Reiter.
class ErgebnisseTln {
public:
    virtual ~ErgebnisseTln() = default;
    virtual void ZeigeErgebnisseTln() = 0;
};

// "Suchen" über alle Seiten: der Container hält den Dialog und zeigt die Seite jedes Treffers.
class Suche {
public:
    virtual ~Suche() = default;
    virtual void OeffneSuche() = 0;
};

} // namespace seitenwirt
