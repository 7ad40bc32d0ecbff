// Die Texte, mit denen der Assistent Tabellentypen, Platzierungsfolgen und Feldgrößen anbietet, an einer
// Stelle für alle Arten. Welche eine Art davon anbietet, steht in ihrer Beschreibung (TurnierArt).
#pragma once

namespace tabellenarten {

// ---- Tabellentypen
inline constexpr const wchar_t* FussballVoll = L"SP | G | U | V | X+ | X- | XD | P";
inline constexpr const wchar_t* FussballKurz = L"SP | G | U | V | X | P";
inline constexpr const wchar_t* Eishockey = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.|";
inline constexpr const wchar_t* EishockeySchnitt = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.| Ø";
inline constexpr const wchar_t* Satz = L"SP | S | U | N | Spiele | Dif | Pkt.|";
inline constexpr const wchar_t* KeineTabelle = L"Keine Tabelle";

inline constexpr const wchar_t* TypenFussball[] = {FussballVoll, FussballKurz};
inline constexpr const wchar_t* TypenEishockey[] = {Eishockey, EishockeySchnitt};
inline constexpr const wchar_t* TypenSatz[] = {Satz};

// ---- Platzierungsfolgen
inline constexpr const wchar_t* FolgeFussball1 =
    L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt";
inline constexpr const wchar_t* FolgeFussball2 =
    L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.";
inline constexpr const wchar_t* FolgeFussball3 = L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich";
inline constexpr const wchar_t* FolgeFussballKurz = L"P | X | Erg. Vergleich";
inline constexpr const wchar_t* FolgeCl =
    L"P | XD | X+ | X+ Auswärts Vergleich | Siege | Siege auswärts | GesamtPunkte der "
    L"Gegner | Gesamt XD Gegner | Gesamt X+ Gegner";
inline constexpr const wchar_t* FolgeEishockey = L"Pkt. | Delta Tore | Tore+ | direkte Vergleich";
inline constexpr const wchar_t* FolgeSchnitt1 = L"Ø | Delta Tore | Tore+ | direkte Vergleich";
inline constexpr const wchar_t* FolgeSchnittDel =
    L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore direkter Vergleich";
inline constexpr const wchar_t* FolgeSchnittGrp =
    L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore dirketer Vergleich";
inline constexpr const wchar_t* FolgeChl =
    L"Pkt. | Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+";
inline constexpr const wchar_t* FolgeChlSchnitt =
    L"Ø | Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+";
inline constexpr const wchar_t* FolgeSatz = L"Pkt. | Diff | Spiele+ | Siege";

inline constexpr const wchar_t* FolgenFussball[] = {FolgeFussball1, FolgeFussball2, FolgeFussball3};
inline constexpr const wchar_t* FolgenFussballKurz[] = {FolgeFussballKurz};
inline constexpr const wchar_t* FolgenEishockey[] = {FolgeEishockey};
inline constexpr const wchar_t* FolgenSatz[] = {FolgeSatz};

// ---- Größen eines K.-o.-Felds
inline constexpr const wchar_t* FeldKo[] = {L"4", L"8", L"16", L"32", L"64", L"128"};

} // namespace tabellenarten
