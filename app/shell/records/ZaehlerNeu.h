// ZaehlerNeu: der erste Schritt, wenn eine Art nach dem Lesen ihre fertigen Spiele neu bucht. Er merkt sich
// die Zähler, die die Datei hielt, und setzt sie auf null; danach sagt Anders, ob das Buchen etwas anderes
// ergab. Nur dann ordnet die Art ihre Tabellen neu: eine stimmige Datei bleibt, wie sie war.
#pragma once

#include "app/shell/records/Teilnehmer.h"

#include <memory>

class ZaehlerNeu {
public:
    ZaehlerNeu(Teilnehmer* feld, int anzahl);
    ZaehlerNeu(const ZaehlerNeu&) = delete;
    ZaehlerNeu& operator=(const ZaehlerNeu&) = delete;

    // Ohne Speicher für den alten Stand gilt alles als anders: dann wird eben neu geordnet.
    bool Anders() const;

private:
    const Teilnehmer* m_Feld;
    int m_Anzahl;
    std::unique_ptr<int[]> m_Vorher;
};
