// TeilnehmerLogo: die Befehle "Logo zuweisen" und "Logo entfernen" der Kontextmenüs in den Plan- und
// Baumansichten (die Wahl fragt die Ansicht, das Dokument übernimmt sie), und das Logo als kleines Bild
// für die Ergebnisdialoge.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <type_traits>

struct Teilnehmer;

// Was der Benutzer für das Logo eines Teilnehmers namens name wählt: zuweisen lässt ein Symbol wählen
// (false bei Abbruch), entfernen gibt liste leer und icon -1 und nimmt das Logo aus der Teilnehmerdatenbank.
// Das Dokument übernimmt die Wahl danach in seinen Teilnehmer.
bool WaehleTeilnehmerLogo(const KvStringW& name, bool zuweisen, KvStringW& liste, int& icon);

// Das Logo eines Teilnehmers als 24 × 24-Bild für die Ergebnisdialoge; leer, wenn er keines hat oder seine
// Bildliste fehlt.
struct LogoBildLoescher {
    void operator()(HBITMAP bild) const;
};
using LogoBild = std::unique_ptr<std::remove_pointer_t<HBITMAP>, LogoBildLoescher>;
LogoBild ErzeugeLogoBild(const Teilnehmer* tln);
