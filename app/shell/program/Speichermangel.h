// Die eine Antwort des Programms auf fehlenden Speicher: die Meldung "Fehler bei der
// Speicherreservierung. Programm wird beendet." (Titel "Fehler", Fehlersymbol) und das Ende mit 3.
// Eigener Code legt mit new (std::nothrow) an und prüft; ein solches new gibt ohne Speicher null zurück und
// fragt den Handler nicht (ersetzt in NothrowAnlegen.cpp). Wo ein new ohne nothrow (auch in der
// Standardbibliothek) keinen Speicher findet, antwortet der Handler von InstalliereSpeichermangel mit der
// Meldung und dem Ende, bevor irgendetwas eine Ausnahme wirft.
#pragma once

#include "gantrel/base/KvBasis.h"

constexpr int SpeichermangelEnde = 3;

// Die Meldung allein, über `besitzer` (null: ohne Besitzer).
void MeldeSpeichermangel(HWND besitzer);
// Meldung, dann Ende des Prozesses mit 3. Aufgeräumt wird nichts mehr: ohne Speicher wäre jeder weitere
// Schritt selbst unsicher.
[[noreturn]] void BeendeOhneSpeicher(HWND besitzer);

// Setzt den new-Handler des Programms: er meldet über dem Hauptfenster, wenn er auf dessen Thread
// läuft, sonst ohne Besitzer.
void InstalliereSpeichermangel();
