// Anlegen einer angedockten Tabelle (TabellenBereich) am Hauptfenster, wie es jede Art mit Tabelle beim Neu
// und Öffnen tut.
#pragma once

#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/kinds/ArtRahmen.h"

#include <memory>
#include <type_traits>

class TabellenBereich;

// Erzeugt das Fenster zum Dokument mit Rechteck und Kennung aus der Beschreibung der Art des Fachs und dockt
// es rechts in der Breite groesse an; false (ohne Fenster), wenn eins davon nicht gelingt.
bool DockeTabellenBereichAn(ArtRahmen& rahmen, TabellenBereich& bereich, TurnierDokument& dok,
                            TurnierSlot slot,
                            long groesse);

// Legt die Tabelle der Klasse Bereich an, dockt sie an, setzt ihren Rollbereich und gibt sie dem Rahmen als
// Randbereich der Art (in der Breite groesse, sonst Bereich::DockGroesse). null, wenn das Fenster nicht
// entsteht. Die Tabelle bekommt beim Anlegen, was ihr Konstruktor nimmt: das Dokument, dazu den Rahmen.
template <class Bereich, class Dok>
Bereich* ErzeugeTabellenBereich(ArtRahmen& rahmen, Dok& dok, TurnierSlot slot,
                                long groesse = Bereich::DockGroesse) {
    OffeneArt& teil = rahmen.GetOffeneArt(slot);
    std::unique_ptr<Bereich> ansicht;
    if constexpr (std::is_constructible_v<Bereich, Dok&, AnsichtsRahmen&>)
        ansicht = LegeAnsichtAn<Bereich>(teil, dok, static_cast<AnsichtsRahmen&>(rahmen));
    else
        ansicht = LegeAnsichtAn<Bereich>(teil, dok);
    if (!ansicht || !DockeTabellenBereichAn(rahmen, *ansicht, dok, slot, groesse))
        return nullptr;
    ansicht->SetzeBereich();
    Bereich* zeiger = ansicht.get();
    rahmen.GetOffeneArt(slot).Bereich = std::move(ansicht);
    return zeiger;
}
