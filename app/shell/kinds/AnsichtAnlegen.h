// LegeAnsichtAn: Ansichten und Container eines neuen oder geöffneten Turniers entstehen ohne Ausnahme.
// Fehlt der Speicher, kommt null zurück und der Teil merkt es sich (OffeneArt::OhneSpeicher); der Rahmen
// antwortet nach dem Bauen der Ansichten darauf, wie die Art es will (TurnierArtAnmeldung::
// SpeichermangelSchliesst): Meldung und Programmende mit 3 oder still das Turnier schließen.
#pragma once

#include "app/shell/kinds/OffenesTurnier.h"

#include <memory>
#include <new>
#include <utility>

// Prüfhaken: liefert er true, findet die nächste Ansicht keinen Speicher. Im Programm nie gesetzt; nur
// ein Prüfprogramm setzt ihn, um den Weg ohne Speicher echt zu gehen.
using AnsichtsProbe = bool (*)();
void SetzeAnsichtsProbe(AnsichtsProbe probe);
bool AnsichtOhneSpeicher();

// Die Ansicht bekommt, was sie braucht, beim Anlegen (ihr Dokument, den Rahmen): args gehen an ihren Konstruktor.
template <class T, class... Args>
std::unique_ptr<T> LegeAnsichtAn(OffeneArt& teil, Args&&... args) {
    std::unique_ptr<T> neu(AnsichtOhneSpeicher() ? nullptr : new (std::nothrow) T(std::forward<Args>(args)...));
    if (!neu) teil.OhneSpeicher = true;
    return neu;
}
