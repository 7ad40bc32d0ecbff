// Die beiden nothrow-Formen von new für das ganze Programm (siehe Speichermangel.h). Eine eigene Datei: ein
// Testprogramm, das new selbst ersetzt (tests/support/KvDateiPruefung), bindet sie dann nicht mit ein.
#include <cstdlib>
#include <new>

// Wer mit nothrow anlegt, prüft selbst und hat einen eigenen Weg ohne Speicher (die Ansichten eines Turniers,
// ein Leser, der "Speicher Fehler" meldet). Die Standardfassung riefe über das werfende new den Handler von InstalliereSpeichermangel,
// und der beendete das Programm, bevor der Aufrufer seine Null sieht; diese fragt ihn nicht.
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept {
    return std::malloc(groesse ? groesse : 1);
}

void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept {
    return std::malloc(groesse ? groesse : 1);
}
