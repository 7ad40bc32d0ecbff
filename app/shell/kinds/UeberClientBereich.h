// Die Hauptansicht einer Art liegt über dem ganzen Client-Bereich des Rahmens: so legt jede Art sie an, beim
// Neu wie beim Öffnen; danach legt der Rahmen sie bei jeder Größenänderung neu aus.
#pragma once

class ArtRahmen;
class CFenster;
class KvFensterTab;

// Erzeugt fenster als Kind des Rahmens mit Fensterklasse, Stil und Kennung über dessen Client-Bereich; false,
// wenn das Fenster nicht entsteht.
bool LegeUeberClientBereichAn(ArtRahmen& rahmen, CFenster& fenster, const wchar_t* klasse, unsigned long stil,
                              unsigned id);
// Ebenso ein Reitercontainer, der seine Fensterklasse selbst mitbringt.
bool LegeUeberClientBereichAn(ArtRahmen& rahmen, KvFensterTab& reiter, unsigned long stil, unsigned id);
