// KvStringSpeicher: woher die Puffer von KvStringW und KvStringA kommen. Ein eigener Heap, dessen Anfang
// fest zugesagt ist: Jeder leere Text belegt 257 Zeichen; gäbe der Heap freigegebene Seiten gleich an das
// System zurück (so hält es der allgemeine Heap unter Wine), kostete jeder neue Text wieder Seitenfehler.
// Nur der Kern der Texte (KvStringKern.h) belegt und gibt hier frei; nichts davon geht über die DLL-Grenze.
#pragma once

#include <cstddef>

namespace kvstring {

// bytes genullte Bytes; nullptr, wenn der Speicher fehlt.
void* Belege(std::size_t bytes);
// Wie realloc: scheitert es, bleibt p gültig und unverändert.
void* Vergroessere(void* p, std::size_t bytes);
void Gib(void* p);

} // namespace kvstring
